/*
 * Runs the baking step as a chain of callbacks, where the end of one interaction sets up and
 * starts the next and no stage variable is kept. Control goes from the oil to the tray game,
 * through BaiPanEnd to the oven view, and then from one door event to the next until Finish raises
 * finEvent. The stages share the oven's doorChangeEvent, so each must put its own handler in place
 * of the previous one. A missing oil, oven or knob logs an error and stops the chain there,
 * leaving the step unfinished.
 */
#include "progress/restaurant/chicken/Lv3JiXiongRouKaoGame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "interaction/boards/RepeatedlyDragItemToChange.h"
#include "interaction/drag/DragItem.h"
#include "interaction/knobs/OvenKnobCtrl.h"
#include "minigames/oven/KaoXiangCtrl.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

// Installs the handler of the coming stage by replacement. If handlers were added instead, closing
// the door would also run the opening stage's handler and start the tray drag again.
void Lv3JiXiongRouKaoGame::OnDoor(engine::Action<> action) {
    if (KaoXiangCtrl* oven = kaoXiang.Get())
        MethodExtensionForVextaEvent::ChangeListener(oven->doorChangeEvent, std::move(action));
}

void Lv3JiXiongRouKaoGame::Play() {
    DragItem* oil = ganLanYou.Get();
    RepeatedlyDragItemToChange* tray = baiPan.Get();
    // Both objects are checked before anything is subscribed, so a failed start leaves no
    // half-connected listeners behind.
    if (!oil || !tray) {
        engine::Log::Error("Lv3JiXiongRouKaoGame: no oil or no tray game");
        return;
    }
    // The tray game's end is connected before the oil starts, since the tray game is launched
    // later from the oil's own end event.
    tray->GetFinEvent().AddListener(engine::Action<>::Method(this, &Lv3JiXiongRouKaoGame::BaiPanEnd));
    oil->finEvent.AddListener(engine::Action<>::Owned(this, [this] {
        if (RepeatedlyDragItemToChange* t = baiPan.Get()) t->Play();
    }));
    oil->PlayWithAnim();
}

void Lv3JiXiongRouKaoGame::BaiPanEnd() {
    if (engine::Transform* tray = panZi.Get()) {
        // The scale and the move share 0.5 s, so the tray reaches full size just as it arrives.
        // Without panZiPos2 it is still scaled but stays where it is.
        engine::Tweens::Scale(tray, {1, 1, 1}, kTrayMove);
        if (engine::Transform* at = panZiPos2.Get()) engine::Tweens::Move(tray, at->position(), kTrayMove);
    }
    // This timer starts together with the tray's move, not after it: the oven view is shown at 0.3
    // s, while the tray still has 0.2 s to travel.
    MySuperInvoke::Run(kOvenDelay, engine::Action<>::Owned(this, [this] {
                           if (ViewItemDisplay* view = kaoXiangView.Get()) view->Show();
                           KaoXiangStandByOpen();
                       }));
}

void Lv3JiXiongRouKaoGame::KaoXiangStandByOpen() {
    KaoXiangCtrl* oven = kaoXiang.Get();
    if (!oven) {
        engine::Log::Error("Lv3JiXiongRouKaoGame: the oven is gone");
        return;
    }
    oven->StandByOpen();
    OnDoor(engine::Action<>::Owned(this, [this] {
        // The drag component is found on panZi's own object, so the node that was moved before is
        // the one the player now drags into the oven.
        DragItem* tray = panZi ? panZi->gameObject()->GetComponent<DragItem>() : nullptr;
        if (!tray) {
            engine::Log::Error("Lv3JiXiongRouKaoGame: the tray is gone");
            return;
        }
        tray->ChangeParent(panZiPos2.Get());
        // Replacing the listener keeps a single closing handler on the tray even if the door event
        // comes more than once during this stage.
        MethodExtensionForVextaEvent::ChangeListener(
            tray->finEvent, engine::Action<>::Method(this, &Lv3JiXiongRouKaoGame::KaoXiangStandByClose));
        tray->Play();
    }));
}

void Lv3JiXiongRouKaoGame::KaoXiangStandByClose() {
    KaoXiangCtrl* oven = kaoXiang.Get();
    if (!oven) {
        engine::Log::Error("Lv3JiXiongRouKaoGame: the oven is gone");
        return;
    }
    oven->StandByClose();
    OnDoor(engine::Action<>::Owned(this, [this] {
        OvenKnobCtrl* knob1 = ovenKnobCtrl1.Get();
        OvenKnobCtrl* knob2 = ovenKnobCtrl2.Get();
        if (!knob1 || !knob2) {
            engine::Log::Error("Lv3JiXiongRouKaoGame: a knob is gone");
            return;
        }
        // The callback holds a Ref and resolves it when knob 1 ends, so a knob destroyed in
        // between is skipped instead of being reached through an old pointer.
        engine::Ref<OvenKnobCtrl> second(knob2);
        MethodExtensionForVextaEvent::ChangeListener(knob1->finEvent, engine::Action<>::Owned(this, [second] {
                                                         if (OvenKnobCtrl* k = second.Get()) k->Play();
                                                     }));
        // Both knob listeners are in place before knob 1 is played. The order is knob 1, then knob
        // 2, then KaoXiangStartWork.
        MethodExtensionForVextaEvent::ChangeListener(
            knob2->finEvent, engine::Action<>::Method(this, &Lv3JiXiongRouKaoGame::KaoXiangStartWork));
        knob1->Play();
    }));
}

void Lv3JiXiongRouKaoGame::KaoXiangStartWork() {
    KaoXiangCtrl* oven = kaoXiang.Get();
    if (!oven) {
        engine::Log::Error("Lv3JiXiongRouKaoGame: the oven is gone");
        return;
    }
    oven->StartWork();
    // The bar, the return of knob 2 and the timer below are all given kBakeTime, so they end
    // together. Changing one duration alone would let the oven stop before or after the bar is
    // full.
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->Show(kBakeTime);
    if (OvenKnobCtrl* knob2 = ovenKnobCtrl2.Get()) knob2->Back0(kBakeTime);
    MySuperInvoke::Run(kBakeTime, engine::Action<>::Owned(this, [this] {
                           KaoXiangCtrl* o = kaoXiang.Get();
                           if (!o) {
                               engine::Log::Error("Lv3JiXiongRouKaoGame: the oven is gone");
                               return;
                           }
                           // Work is stopped before the door is made ready again, and the door
                           // then gets Finish as its last handler.
                           o->StopWork();
                           o->StandByOpenWithEffect();
                           OnDoor(engine::Action<>::Method(this, &Lv3JiXiongRouKaoGame::Finish));
                       }));
}

void Lv3JiXiongRouKaoGame::Finish() {
    // The last stage runs once: a later door move must not end the step again.
    if (KaoXiangCtrl* oven = kaoXiang.Get()) oven->doorChangeEvent.RemoveAllListeners();
    // The 0.8 s pause leaves the opened oven in view before the step's end is announced.
    MySuperInvoke::Run(kFinDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void Lv3JiXiongRouKaoGame::Reflect(engine::TypeBuilder<Lv3JiXiongRouKaoGame>& t) {
    t.Method("Play", &Lv3JiXiongRouKaoGame::Play)
        .Method("BaiPanEnd", &Lv3JiXiongRouKaoGame::BaiPanEnd)
        .Method("KaoXiangStandByOpen", &Lv3JiXiongRouKaoGame::KaoXiangStandByOpen)
        .Method("KaoXiangStandByClose", &Lv3JiXiongRouKaoGame::KaoXiangStandByClose)
        .Method("KaoXiangStartWork", &Lv3JiXiongRouKaoGame::KaoXiangStartWork)
        .Method("Finish", &Lv3JiXiongRouKaoGame::Finish);
}
