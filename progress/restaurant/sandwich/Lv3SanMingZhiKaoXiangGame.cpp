/*
 * Drives the toasting with two events that are reused: the oven's door event and the slice's
 * finish event. Each serves twice, so the handler for the coming stage replaces the old one before
 * the door or the slice is put into play. Control runs from `Play` to `KaoXiangOpen`,
 * `KaoXiangClose`, `Bake`, `KaoXiangOpen2` and `Finish`, partly through events and partly through
 * timers. A missing oven, slice or knob chain stops the sequence where it is needed, while the
 * plate view and progress bar are optional.
 */
#include "progress/restaurant/sandwich/Lv3SanMingZhiKaoXiangGame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/drag/DragItem.h"
#include "minigames/oven/KaoXiangCtrl.h"
#include "progress/restaurant/RecipeShapes.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

// Takes the next stage as a member pointer and makes it the door's listener in place of the last
// one. Without an oven it does nothing and logs nothing, so the callers check the oven themselves.
void Lv3SanMingZhiKaoXiangGame::OnDoor(void (Lv3SanMingZhiKaoXiangGame::*next)()) {
    if (KaoXiangCtrl* oven = kaoXiang.Get())
        MethodExtensionForVextaEvent::ChangeListener(oven->doorChangeEvent, engine::Action<>::Method(this, next));
}

void Lv3SanMingZhiKaoXiangGame::Play() {
    if (ViewItemDisplay* plate = panZiView.Get()) plate->Show();
    MySuperInvoke::Run(kOfferDelay, engine::Action<>::Owned(this, [this] {
                           KaoXiangCtrl* oven = kaoXiang.Get();
                           if (!oven) {
                               engine::Log::Error("Lv3SanMingZhiKaoXiangGame: the oven is gone");
                               return;
                           }
                           // The handler must be in place before the oven is told to stand by, or
                           // a door move could still reach the previous stage.
                           OnDoor(&Lv3SanMingZhiKaoXiangGame::KaoXiangOpen);
                           oven->StandByOpen();
                       }));
}

void Lv3SanMingZhiKaoXiangGame::KaoXiangOpen() {
    DragItem* slice = tuSiDragItem.Get();
    if (!slice) {
        engine::Log::Error("Lv3SanMingZhiKaoXiangGame: the bread is gone");
        return;
    }
    // The same slice is dragged again after baking. Replacing the listener, here and in
    // `KaoXiangOpen2`, keeps one drop from running the other's handler; a leftover one would ask
    // for the door to be closed again when the toast lands on the plate.
    MethodExtensionForVextaEvent::ChangeListener(slice->finEvent, engine::Action<>::Owned(this, [this] {
                                                     if (KaoXiangCtrl* oven = kaoXiang.Get()) {
                                                         OnDoor(&Lv3SanMingZhiKaoXiangGame::KaoXiangClose);
                                                         oven->StandByClose();
                                                     }
                                                 }));
    slice->Play();
}

void Lv3SanMingZhiKaoXiangGame::KaoXiangClose() {
    ArrowOrbitBtn* first = arrowOrbitBtn1.Get();
    if (!first) {
        engine::Log::Error("Lv3SanMingZhiKaoXiangGame: no knob chain");
        return;
    }
    // The second knob's chain is started from inside the first one's callback, so the knobs can be
    // turned in one order only.
    first->finishEvent.AddListener(engine::Action<>::Owned(this, [this] {
        engine::Tweens::LocalRotate(xuanNiu1.Get(), {0, 0, kKnob1Angle}, kKnobTime);
        MyPlaySound::Play("转螺丝", 0);
        // Waits exactly as long as the turn lasts, so the second chain appears once the first knob
        // has come to rest.
        MySuperInvoke::Run(kKnobTime, engine::Action<>::Owned(this, [this] {
                               ArrowOrbitBtn* second = arrowOrbitBtn2.Get();
                               if (!second) {
                                   engine::Log::Error("Lv3SanMingZhiKaoXiangGame: no knob chain");
                                   return;
                               }
                               second->finishEvent.AddListener(engine::Action<>::Owned(this, [this] {
                                   engine::Tweens::LocalRotate(xuanNiu2.Get(), {0, 0, kKnob2Angle}, kKnobTime);
                                   MyPlaySound::Play("转螺丝", 0);
                                   // `Bake` tweens this same knob back to 0, so it has to wait
                                   // until the turn to -179 is over; otherwise two rotations would
                                   // compete for one transform.
                                   MySuperInvoke::Run(kKnobTime, engine::Action<>::Owned(this, [this] { Bake(); }));
                               }));
                               second->Play();
                           }));
    }));
    first->Play();
}

// The bar, both fades, the knob and the closing timer start together and share `kBakeTime`, so
// they end together. An effect with a length of its own would fall out of step with the door
// opening.
void Lv3SanMingZhiKaoXiangGame::Bake() {
    KaoXiangCtrl* oven = kaoXiang.Get();
    if (!oven) {
        engine::Log::Error("Lv3SanMingZhiKaoXiangGame: the oven is gone");
        return;
    }
    oven->StartWork();
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->Show(kBakeTime);
    // The toasted look fades in over the same time as the raw one fades out, which makes a
    // cross-fade.
    MyUGUI::Fade(tuSiShu.Get(), 1, kBakeTime);
    MyUGUI::Fade(tuSiSheng.Get(), 0, kBakeTime);
    // From -179 the way to 0 is 179 degrees in one direction and 181 in the other, so the shorter
    // path takes the knob back the way it came.
    engine::Tweens::LocalRotate(xuanNiu2.Get(), {0, 0, 0}, kBakeTime);
    MySuperInvoke::Run(kBakeTime, engine::Action<>::Owned(this, [this] {
                           KaoXiangCtrl* o = kaoXiang.Get();
                           if (!o) {
                               engine::Log::Error("Lv3SanMingZhiKaoXiangGame: the oven is gone");
                               return;
                           }
                           o->StopWork();
                           // The door now leads to `KaoXiangOpen2`; with `KaoXiangOpen` still
                           // attached, opening it would begin the loading stage again.
                           OnDoor(&Lv3SanMingZhiKaoXiangGame::KaoXiangOpen2);
                           o->StandByOpenWithEffect();
                       }));
}

void Lv3SanMingZhiKaoXiangGame::KaoXiangOpen2() {
    // The last stage runs once: a later door move must not offer the toast again.
    if (KaoXiangCtrl* oven = kaoXiang.Get()) oven->doorChangeEvent.RemoveAllListeners();
    DragItem* slice = tuSiDragItem.Get();
    if (!slice) {
        engine::Log::Error("Lv3SanMingZhiKaoXiangGame: the bread is gone");
        return;
    }
    // The target is changed before the slice is played, so this second drag ends at the plate and
    // not in the oven.
    slice->ChangeTarget(panZiSlot.Get());
    MethodExtensionForVextaEvent::ChangeListener(slice->finEvent,
                                                 engine::Action<>::Method(this, &Lv3SanMingZhiKaoXiangGame::Finish));
    slice->Play();
}

// Runs when the toast reaches the plate. If the slice is gone only the burst is skipped; the sound
// and the delayed `finEvent` still come, so the recipe can go on.
void Lv3SanMingZhiKaoXiangGame::Finish() {
    // The burst at the toast (its display-false form would fade the toast out).
    if (DragItem* slice = tuSiDragItem.Get()) ParticleManager::SmallSuccess(slice->transform());
    MyPlaySound::SmallSuccess();
    MySuperInvoke::Run(RecipeShapes::kStepEndDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void Lv3SanMingZhiKaoXiangGame::Reflect(engine::TypeBuilder<Lv3SanMingZhiKaoXiangGame>& t) {
    t.Method("Play", &Lv3SanMingZhiKaoXiangGame::Play)
        .Method("KaoXiangOpen", &Lv3SanMingZhiKaoXiangGame::KaoXiangOpen)
        .Method("KaoXiangClose", &Lv3SanMingZhiKaoXiangGame::KaoXiangClose)
        .Method("KaoXiangOpen2", &Lv3SanMingZhiKaoXiangGame::KaoXiangOpen2)
        .Method("Finish", &Lv3SanMingZhiKaoXiangGame::Finish);
}
