/*
 * Cuts two vegetables by running Cut twice with one shared knife: Play leads to Cut(0), whose
 * animation end calls Qie2, and Cut(1) leads to QieEnd and finEvent. Since the knife is reused,
 * each cut must give it its own chain and switch it back on afterwards.
 */
#include "progress/restaurant/salmon/Lv3SanWenYuShuCaiGame.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiAnim.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
// The view is looked up on the animation's own object; a missing animation or view is passed over
// silently.
void ShowView(Lv3QieShuCaiAnim* anim) {
    if (!anim) return;
    if (auto* view = anim->gameObject()->GetComponent<ViewItemDisplay>()) view->Show();
}
}  // namespace

void Lv3SanWenYuShuCaiGame::Play() {
    ShowView(qieAnim1.Get());
    DragItemWithArrowBtn* knife = dragItem.Get();
    if (!knife) {
        engine::Log::Error("Lv3SanWenYuShuCaiGame: no knife");
        return;
    }
    knife->PlayWithShow();
    // The knife is shown first and gets its chain 0.5 s later.
    MySuperInvoke::Run(kChainDelay, engine::Action<>::Owned(this, [this] { Cut(0); }));
}

void Lv3SanWenYuShuCaiGame::Qie2() {
    ShowView(qieAnim2.Get());
    Cut(1);
}

// v picks a matching pair: 0 takes arrowOrbitBtn1 and qieAnim1, 1 takes arrowOrbitBtn2 and
// qieAnim2.
void Lv3SanWenYuShuCaiGame::Cut(int v) {
    DragItemWithArrowBtn* knife = dragItem.Get();
    ArrowOrbitBtn* chain = v == 0 ? arrowOrbitBtn1.Get() : arrowOrbitBtn2.Get();
    if (!knife || !chain) {
        engine::Log::Error("Lv3SanWenYuShuCaiGame: no knife or no chain for vegetable " + std::to_string(v + 1));
        return;
    }
    knife->btn = chain;
    chain->finishEvent.AddListener(engine::Action<>::Owned(this, [this, v] {
        Lv3QieShuCaiAnim* anim = v == 0 ? qieAnim1.Get() : qieAnim2.Get();
        if (DragItemWithArrowBtn* k = dragItem.Get()) k->gameObject()->SetActive(false);
        if (!anim) {
            engine::Log::Error("Lv3SanWenYuShuCaiGame: no cutting animation for vegetable " + std::to_string(v + 1));
            return;
        }
        anim->finEvent.AddListener(engine::Action<>::Owned(this, [this, v] {
            // Has to come before Qie2, because the second cut uses this same knife object.
            if (DragItemWithArrowBtn* k = dragItem.Get()) k->gameObject()->SetActive(true);
            if (v == 0)
                Qie2();
            else
                QieEnd();
        }));
        anim->Play();
    }));
}

void Lv3SanWenYuShuCaiGame::Reflect(engine::TypeBuilder<Lv3SanWenYuShuCaiGame>& t) {
    t.Method("Play", &Lv3SanWenYuShuCaiGame::Play).Method("Qie2", &Lv3SanWenYuShuCaiGame::Qie2).Method("QieEnd", &Lv3SanWenYuShuCaiGame::QieEnd);
}
