/*
 * Runs each drop as a chain of timed steps: OnReached calls Action, which waits out the slide,
 * then the fade, and ends in Dropped. Dropped either sets the item up for another drop or finishes
 * it. The steps are paced by delays, not by completion callbacks, so the waits must match the
 * slide and fade times. Each step fetches the item anew through dragItem(), since it may have gone
 * during a wait.
 */
#include "interaction/drop/DragItemTrigger1Time.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "ui/views/ViewItemDisplay.h"

void DragItemTrigger1Time::Reflect(engine::TypeBuilder<DragItemTrigger1Time>& t) {
    t.Method("Play", &DragItemTrigger1Time::Play)
        .Method("ChangeTarget", &DragItemTrigger1Time::ChangeTarget)
        .Method("Action", &DragItemTrigger1Time::Action)
        .Method("ShowGuideLoop", &DragItemTrigger1Time::ShowGuideLoop)
        .Method("HideGuideLoop", &DragItemTrigger1Time::HideGuideLoop);
}

DragItem* DragItemTrigger1Time::dragItem() {
    if (!m_dragItem) m_dragItem = GetComponent<DragItem>();
    return m_dragItem.Get();
}

void DragItemTrigger1Time::Awake() {
    DragItem* item = dragItem();
    if (!item) {
        engine::Log::Error("dragItem is null");
        return;
    }
    ItemActionTrigger* trigger = item->GetItemActionTrigger();
    if (!trigger) {
        engine::Log::Error("itemActionTrigger is null");
        return;
    }
    // The trigger's triggerEvent is one of its members, so it cannot be missing here.
    trigger->triggerEvent.AddListener(engine::Action<engine::GameObject*>::Method(this, &DragItemTrigger1Time::OnReached));
}

void DragItemTrigger1Time::Play() {
    DragItem* item = dragItem();
    if (!item) {
        engine::Log::Error("dragItem is null");
        return;
    }
    auto* view = GetComponent<ViewItemDisplay>();
    // Only a view that still has to be shown delays the item.
    if (!view || view->isShowing()) {
        item->Play();
        return;
    }
    view->Show();
    MySuperInvoke::Run(kPlayDelay, engine::Action<>::Owned(this, [this] {
                           if (DragItem* i = dragItem()) i->Play();
                       }));
}

// A null target clears `triggerPos` and passes null on to the item.
void DragItemTrigger1Time::ChangeTarget(engine::GameObject* target) {
    DragItem* item = dragItem();
    if (!item) {
        engine::Log::Info("Error");
        return;
    }
    triggerPos = target ? target->transform() : nullptr;
    item->ChangeTarget(triggerPos.Get());
}

void DragItemTrigger1Time::Action() {
    DragItem* item = dragItem();
    if (!item) return;
    // Frozen for the slide, or the held item would go on following the finger.
    item->ActionStart();
    item->MoveTo(triggerPos.Get(), kMoveTime, true);
    // The wait equals the slide time, so the fade starts as the slide ends. With `fadeTime` 0.5,
    // Dropped runs 0.75 s after the reach.
    MySuperInvoke::Run(kMoveTime, engine::Action<>::Owned(this, [this] {
                           MyUGUI::Fade(transform(), 0, fadeTime);
                           // A negative `fadeTime` counts as no wait here, though Fade still gets
                           // the raw value.
                           MySuperInvoke::Run(fadeTime < 0 ? 0 : fadeTime, engine::Action<>::Owned(this, [this] { Dropped(); }));
                       }));
}

// The message and the event go out before the count drops, so listeners see the old `triggerTime`.
// Starting from 2, the first drop leaves 1 and the item goes round again; the second leaves 0 and
// finishes it. `triggerPos` is read after the event, so a listener may call ChangeTarget to move
// the next drop elsewhere.
void DragItemTrigger1Time::Dropped() {
    actionMsg.SendMessage();
    triggerEvent.Invoke();
    --triggerTime;
    DragItem* item = dragItem();
    if (!item) return;  // gone meanwhile
    item->BackHomeImmediate();
    if (triggerTime > 0) {
        item->ChangeTarget(triggerPos.Get());
        MyUGUI::Fade(transform(), 1, fadeTime);
        return;
    }
    item->PlayNext();
    // Destroying wins when both flags are set.
    if (IsDestoryWhenFinish) {
        engine::Destroy(gameObject(), kDestroyDelay);
    } else if (IsHideWhenFinish) {
        MyUGUI::FadeWithRay(this, 0, 0);
    } else {
        MyUGUI::Fade(transform(), 1, fadeTime);
    }
}

void DragItemTrigger1Time::ShowMark(engine::Action<> action) {
    if (DragItem* item = dragItem()) item->ShowMark(std::move(action));
}

void DragItemTrigger1Time::ShowGuideLoop() {
    if (DragItem* item = dragItem()) item->ShowGuideLoop();
}

void DragItemTrigger1Time::HideGuideLoop() {
    if (DragItem* item = dragItem()) item->HideGuideLoop();
}
