/*
 * Runs the frying as a chain of callbacks: an item's arrival starts a beat, and the beat ends by
 * calling the member function that starts the next part. FlyIn and Beat hold the shared mechanics,
 * while Play, Part2 and Part3 only choose items and nodes. A missing item is logged and the chain
 * goes no further, whereas missing fade nodes or a missing bar are just skipped.
 */
#include "progress/restaurant/salmon/Lv3SanWenYuJianGuoGame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/boxes/ItemFlyInOut.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"

void Lv3SanWenYuJianGuoGame::FlyIn(ItemFlyInOut* item, const char* what, std::function<void()> arrived) {
    if (!item) {
        engine::Log::Error(std::string("Lv3SanWenYuJianGuoGame: no ") + what + " to fly in");
        return;
    }
    // The listener goes on before Play, so even an arrival raised during that call would be heard.
    item->finEvent.AddListener(engine::Action<>::Owned(this, [arrived] { arrived(); }));
    item->Play();
}

void Lv3SanWenYuJianGuoGame::Beat(engine::Transform* beforeNode, engine::Transform* afterNode, engine::Transform* effectAt,
                                  void (Lv3SanWenYuJianGuoGame::*next)()) {
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->Show(kBeatTime);
    if (beforeNode) MyUGUI::Fade(beforeNode, 0, kBeatTime);
    if (afterNode) MyUGUI::Fade(afterNode, 1, kBeatTime);
    // Kept as a Ref because it is used 1.5 s later; if the node is gone by then, the burst falls
    // back to this step's own transform.
    engine::Ref<engine::Transform> at(effectAt);
    MySuperInvoke::Run(kBurstAt, engine::Action<>::Owned(this, [this, at, next] {
                           ParticleManager::SmallSuccess(at ? at.Get() : transform());
                           MyPlaySound::SmallSuccess();
                           // Only the rest of the beat is waited here: 2.0 - 1.5 = 0.5 s after the
                           // burst, which puts the next part at 2 s.
                           MySuperInvoke::Run(kBeatTime - kBurstAt, engine::Action<>::Method(this, next));
                       }));
}

void Lv3SanWenYuJianGuoGame::Play() {
    MyPlaySound::Play("点火燃烧Loop", 0);
    FlyIn(you.Get(), "oil", [this] { Beat(youBefore.Get(), youAfter.Get(), youAfter.Get(), &Lv3SanWenYuJianGuoGame::Part2); });
}

void Lv3SanWenYuJianGuoGame::Part2() {
    FlyIn(yu.Get(), "fish", [this] { Beat(yuBefore.Get(), yuAfter.Get(), yuAfter.Get(), &Lv3SanWenYuJianGuoGame::Part3); });
}

void Lv3SanWenYuJianGuoGame::Part3() {
    FlyIn(shuCai1.Get(), "first vegetable", [this] {
        // The second vegetable starts from the first one's arrival. Their shared beat fades
        // nothing, hence the two nulls, and bursts over the fish.
        FlyIn(shuCai2.Get(), "second vegetable",
              [this] { Beat(nullptr, nullptr, yuAfter.Get(), &Lv3SanWenYuJianGuoGame::Finish); });
    });
}

void Lv3SanWenYuJianGuoGame::Finish() {
    finEvent.Invoke();
    MyPlaySound::Stop("点火燃烧Loop");
}

void Lv3SanWenYuJianGuoGame::Reflect(engine::TypeBuilder<Lv3SanWenYuJianGuoGame>& t) {
    t.Method("Play", &Lv3SanWenYuJianGuoGame::Play)
        .Method("Part2", &Lv3SanWenYuJianGuoGame::Part2)
        .Method("Part3", &Lv3SanWenYuJianGuoGame::Part3)
        .Method("Finish", &Lv3SanWenYuJianGuoGame::Finish);
}
