/*
 * Plays one drop as a timed chain and then swaps in the result. Start hides `goNew` and ties
 * `guide` to the item's start and stop events; Action runs the slide and the fade, and Dropped
 * does the reveal. Nothing here subscribes Action to the item's trigger, so it has to be called
 * from outside. Finish raises `finEvent` directly, independent of the delayed raise in Dropped.
 */
#include "interaction/drop/DragItemTrigger1Time_Display.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "ui/views/ViewItemDisplay.h"

void DragItemTrigger1Time_Display::Reflect(engine::TypeBuilder<DragItemTrigger1Time_Display>& t) {
    t.Method("Play", &DragItemTrigger1Time_Display::Play)
        .Method("ChangeTarget", &DragItemTrigger1Time_Display::ChangeTarget)
        .Method("Action", &DragItemTrigger1Time_Display::Action)
        .Method("ShowGuideLoop", &DragItemTrigger1Time_Display::ShowGuideLoop)
        .Method("HideGuideLoop", &DragItemTrigger1Time_Display::HideGuideLoop)
        .Method("Finish", &DragItemTrigger1Time_Display::Finish);
}

DragItem* DragItemTrigger1Time_Display::dragItem() {
    if (!m_dragItem) m_dragItem = GetComponent<DragItem>();
    return m_dragItem.Get();
}

void DragItemTrigger1Time_Display::SetGuide(bool shown) {
    if (engine::Transform* g = guide.Get()) g->gameObject()->SetActive(shown);
}

// `goNew` is hidden whether or not there is a guide. Without a guide the item is not needed here,
// so its absence is not reported.
void DragItemTrigger1Time_Display::Start() {
    if (engine::GameObject* g = goNew.Get()) g->SetActive(false);
    if (!guide) return;
    SetGuide(false);
    if (DragItem* item = dragItem()) {
        item->ChildActionStartEvent.AddListener(engine::Action<>::Method(this, &DragItemTrigger1Time_Display::ShowGuideNode));
        item->ChildActionStopEvent.AddListener(engine::Action<>::Method(this, &DragItemTrigger1Time_Display::HideGuideNode));
    } else {
        engine::Log::Error("dragItem is null");
    }
}

void DragItemTrigger1Time_Display::Play() {
    DragItem* item = dragItem();
    if (!item) {
        engine::Log::Error("dragItem is null");
        return;
    }
    // The view is shown, and the delay applied, even if it is already showing.
    auto* view = GetComponent<ViewItemDisplay>();
    if (!view) {
        item->Play();
        return;
    }
    view->Show();
    MySuperInvoke::Run(kPlayDelay, engine::Action<>::Owned(this, [this] {
                           if (DragItem* i = dragItem()) i->Play();
                       }));
}

// The new `goNew` is left as visible as it was, since only Start hides it. Both fields are set
// even when no item is found.
void DragItemTrigger1Time_Display::ChangeTarget(engine::GameObject* target) {
    goNew = target;
    triggerPos = target ? target->transform() : nullptr;
    if (DragItem* item = dragItem()) item->ChangeTarget(triggerPos.Get());
    else engine::Log::Info("Error");
}

void DragItemTrigger1Time_Display::Action() {
    DragItem* item = dragItem();
    if (!item) {
        engine::Log::Error("dragItem is null");
        return;
    }
    // Frozen for the slide, or the held item would go on following the finger.
    item->ActionStart();
    item->MoveTo(triggerPos.Get(), kMoveTime, true);
    // With `fadeTime` 0.3 the fade and the sound start at 0.25 s, Dropped runs at 0.55 s and
    // `finEvent` follows at 1.55 s.
    MySuperInvoke::Run(kMoveTime, engine::Action<>::Owned(this, [this] {
                           MyUGUI::Fade(transform(), 0, fadeTime);
                           if (!soundName.empty()) MyPlaySound::Play(soundName, 0);
                           // A negative `fadeTime` would make no sense as a delay, so the wait is
                           // at least 0.
                           MySuperInvoke::Run(fadeTime < 0 ? 0 : fadeTime, engine::Action<>::Owned(this, [this] { Dropped(); }));
                       }));
}

// Tells the listeners first, while the item is still on the spot and the old result objects are in
// place. The reveal steps are independent of each other: an empty `goNew`, `goHide` or `liZi`
// skips only its own part.
void DragItemTrigger1Time_Display::Dropped() {
    actionMsg.SendMessage();
    triggerEvent.Invoke();
    if (IsDestoryWhenFinish) {
        // The steps below still read this component's fields, so they rely on it staying alive
        // until Dropped returns.
        engine::Destroy(gameObject());
    } else if (DragItem* item = dragItem()) {
        item->BackHomeImmediate();
        item->PlayNext();
        MyUGUI::Fade(transform(), 1, fadeTime);
    }
    if (engine::GameObject* g = goNew.Get()) {
        g->SetActive(true);
        if (auto* view = g->GetComponent<ViewItemDisplay>()) view->Show();
    }
    // Comes after `goNew` is shown, so an object set as both ends up hidden.
    if (engine::GameObject* g = goHide.Get()) g->SetActive(false);
    if (engine::ParticleSystem* p = liZi.Get()) {
        p->gameObject()->SetActive(true);
        p->Play();
    }
    // A copy of the event: the object may be gone by then, its listeners are not.
    engine::Event<> fin = finEvent;
    // Not owned by this component, unlike the other delayed actions, so that its end does not
    // cancel the call. The lambda is mutable because it invokes its own captured event.
    MySuperInvoke::Run(kFinEventDelay, engine::Action<>([fin]() mutable { fin.Invoke(); }));
}

void DragItemTrigger1Time_Display::ShowMark(engine::Action<> action) {
    if (DragItem* item = dragItem()) item->ShowMark(std::move(action));
}

void DragItemTrigger1Time_Display::ShowGuideLoop() {
    if (DragItem* item = dragItem()) item->ShowGuideLoop();
}

void DragItemTrigger1Time_Display::HideGuideLoop() {
    if (DragItem* item = dragItem()) item->HideGuideLoop();
}
