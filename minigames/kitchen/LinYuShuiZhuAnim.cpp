/*
 * Repeats a show, wait and fall cycle on one reused object: Play sets a timer for the fall, and
 * the fall sets a timer that calls Play again. A cycle takes 4.5 to 7.5 s.
 */
#include "minigames/kitchen/LinYuShuiZhuAnim.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"

namespace {
constexpr float kShowTime = 0.25f;
}

void LinYuShuiZhuAnim::Play() {
    engine::Transform* drop = moveItem.Get();
    // Without a drop no timer is set, so the cycle ends here.
    if (!drop) return;
    const int n = drop->childCount();
    if (n > 1) {
        const int pick = engine::Random::Range(0, n);
        for (int i = 0; i < n; ++i) drop->GetChild(i)->gameObject()->SetActive(i == pick);
    }
    // The last fall left the drop 50 units lower and faded out, so both are undone.
    drop->SetLocalPosition({0, 0, 0});
    MyUGUI::Fade(drop, 1, kShowTime);
    const float wait = engine::Random::Range(1.0f, 2.0f) + 0.5f;
    MySuperInvoke::Run(wait, engine::Action<>::Owned(this, [this] {
                           const float d = engine::Random::Range(3.0f, 5.0f);
                           MyUGUI::AnchorMoveToWithFade(moveItem.Get(), {0, -kFall}, d);
                           // The same `d` times the fall and the restart, so the next drop begins
                           // as this one lands.
                           MySuperInvoke::Run(d, engine::Action<>::Method(this, &LinYuShuiZhuAnim::Play));
                       }));
}

void LinYuShuiZhuAnim::Reflect(engine::TypeBuilder<LinYuShuiZhuAnim>& t) {
    t.Method("Play", &LinYuShuiZhuAnim::Play).Method("Finish", &LinYuShuiZhuAnim::Finish);
}
