/*
 * Steps through the dough pictures with `index` as the only progress state. ShowNext starts a
 * stroke or finishes, the traced arrow chain calls Rolled, and Rolled's timers call ShowNext
 * again, so the loop runs on events until the pictures are used up. Nothing here sets `index`
 * back, so a Play after the last stroke goes straight to Finish.
 */
#include "minigames/kitchen/GanMianCtrl.h"

#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

void GanMianCtrl::Start() {
    // Only the first picture is visible at the start; the pin waits at the upper end because
    // stroke 0 goes down.
    for (size_t i = 0; i < displayArray.size(); ++i) MyUGUI::FadeImmediate(displayArray[i].Get(), i == 0 ? 1.0f : 0.0f);
    if (ganMianZhang && UpPos) ganMianZhang->SetPosition(UpPos->position());
    if (engine::ParticleSystem* p = liZi.Get()) p->gameObject()->SetActive(false);
}

void GanMianCtrl::ShowNext() {
    // Signed on purpose of the test below: with no pictures n - 1 is -1 and the game finishes at
    // once, where an unsigned size would wrap round. Three pictures give strokes 0 and 1, and
    // index 2 finishes.
    const int n = static_cast<int>(displayArray.size());
    if (index >= n - 1) {
        Finish();
        return;
    }
    // Kept before `index` advances, because the callbacks run later and need the number of their
    // own stroke.
    const int stroke = index;
    engine::GameObject* original = (stroke % 2 == 0 ? ToBottomBtnPrefab : ToUpBtnPrefab).Get();
    ++index;
    engine::GameObject* made = GameObjectTools::CreateEntity(original, transform());
    if (!made) return;
    // The copy hangs under this object, so it is given the template's world position to lie where
    // the template lies.
    made->transform()->SetPosition(original->transform()->position());
    auto* chain = made->GetComponent<ArrowOrbitBtn>();
    if (!chain) return;
    chain->finishEvent.AddListener(engine::Action<>::Owned(this, [this, stroke] { Rolled(stroke); }));
    // The delayed start holds a Ref and checks it, since the chain may be gone when the timer
    // fires.
    engine::Ref<ArrowOrbitBtn> ref(chain);
    MySuperInvoke::Run(kChainDelay, engine::Action<>::Owned(this, [ref] {
                           if (ArrowOrbitBtn* c = ref.Get()) c->Play();
                       }));
}

void GanMianCtrl::Rolled(int stroke) {
    engine::Transform* end = (stroke % 2 == 0 ? BottomPos : UpPos).Get();
    if (ganMianZhang && end) engine::Tweens::Move(ganMianZhang.Get(), end->position(), kRollTime);
    if (engine::ParticleSystem* p = liZi.Get()) {
        p->gameObject()->SetActive(true);
        p->Play();
    }
    MySuperInvoke::Run(kRollTime, engine::Action<>::Owned(this, [this, stroke] {
                           // Stroke 0 brings in picture 1 when the pin arrives, 1 s after the
                           // trace; at 1.5 s picture 0 starts to fade and ShowNext runs in the
                           // same step, without waiting for the fade.
                           if (static_cast<size_t>(stroke + 1) < displayArray.size())
                               ParticleManager::SmallSuccess(displayArray[stroke + 1].Get(), true, true);
                           MySuperInvoke::Run(kFadeTime, engine::Action<>::Owned(this, [this, stroke] {
                                                  MyUGUI::Fade(displayArray[stroke].Get(), 0, kFadeTime);
                                                  ShowNext();
                                              }));
                       }));
}

void GanMianCtrl::Finish() {
    if (!IsGanMianZhangHideWhenFinish) {
        finEvent.Invoke();
        return;
    }
    if (engine::Transform* pin = ganMianZhang.Get())
        if (auto* view = pin->gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
    MySuperInvoke::Run(kHideDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void GanMianCtrl::Reflect(engine::TypeBuilder<GanMianCtrl>& t) {
    t.Method("Play", &GanMianCtrl::Play)
        .Method("ShowNext", &GanMianCtrl::ShowNext)
        .Method("Finish", &GanMianCtrl::Finish);
}
