/*
 * Runs the board from its set-up to its closing by wiring other components together. FirstEnable
 * blocks the items and hooks up the guide, Play opens the board and registers what follows the
 * finish, and the StepFinish on the same object decides when that finish comes. Delayed work goes
 * through MySuperInvoke, and items get their hint messages by name.
 */
#include "interaction/boards/RepeatedlyDragItemToChange.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/boards/StepFinish.h"
#include "interaction/drag/DragItem.h"
#include "interaction/guide/Guide.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
// The direct children as handles: a message sent to one may remove others.
std::vector<engine::Ref<engine::Transform>> ChildrenOf(engine::Transform* node) {
    // A null node gives an empty list, so callers pass DragItemParent.Get() unchecked.
    std::vector<engine::Ref<engine::Transform>> out;
    if (node)
        for (engine::Transform* c : node->Children()) out.emplace_back(c);
    return out;
}
}  // namespace

void RepeatedlyDragItemToChange::Reflect(engine::TypeBuilder<RepeatedlyDragItemToChange>& t) {
    t.Method("Play", &RepeatedlyDragItemToChange::Play)
        .Method("Finish", &RepeatedlyDragItemToChange::Finish)
        .Method("AnimPlay", &RepeatedlyDragItemToChange::AnimPlay)
        .Method("AnimStop", &RepeatedlyDragItemToChange::AnimStop)
        .Method("ShowGuide", &RepeatedlyDragItemToChange::ShowGuide)
        .Method("HideSelf", &RepeatedlyDragItemToChange::HideSelf)
        .Method("UnRaySelf", &RepeatedlyDragItemToChange::UnRaySelf);
}

StepFinish* RepeatedlyDragItemToChange::Finisher() const { return GetComponent<StepFinish>(); }

// Returns a copy, so changing it does not alter the finish; SetFinMsg stores a message, and
// without a StepFinish it stores nothing.
MyMessage RepeatedlyDragItemToChange::finMsg() const {
    StepFinish* f = Finisher();
    return f ? f->finishMessage : MyMessage();
}

void RepeatedlyDragItemToChange::SetFinMsg(const MyMessage& message) {
    if (StepFinish* f = Finisher()) f->finishMessage = message;
}

// Without a StepFinish the board's own finEvent stands in, so callers can always add listeners to
// the result.
engine::Event<>& RepeatedlyDragItemToChange::GetFinEvent() {
    StepFinish* f = Finisher();
    return f ? f->finishEvent : finEvent;
}

// Replaces the whole event with its listeners, including those Play added for closing the view, so
// call it before Play.
void RepeatedlyDragItemToChange::SetFinEvent(engine::Event<> e) {
    if (StepFinish* f = Finisher()) f->finishEvent = std::move(e);
    else finEvent = std::move(e);
}

void RepeatedlyDragItemToChange::OnEnable() {
    // Switching the board off and on again during play must neither block the items again nor add
    // a second ShowGuide listener.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    FirstEnable();
}

void RepeatedlyDragItemToChange::FirstEnable() {
    // Adds the CanvasGroup that Play later looks up with a plain GetComponent to let the pointer
    // through again.
    if (engine::Transform* items = DragItemParent.Get())
        items->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    if (GuideWhen)
        if (StepFinish* f = Finisher())
            f->checkEvent.AddListener(engine::Action<>::Method(this, &RepeatedlyDragItemToChange::ShowGuide));
}

void RepeatedlyDragItemToChange::PlaySequences() {
    if (engine::Transform* items = DragItemParent.Get())
        for (UIInteractiveManager* m : items->gameObject()->GetComponentsInChildren<UIInteractiveManager>()) m->Play();
}

void RepeatedlyDragItemToChange::Play() {
    if (engine::Transform* items = DragItemParent.Get())
        if (auto* group = items->gameObject()->GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(true);
    PlaySequences();
    if (useAnim) AnimPlay();
    if (engine::Transform* targets = TargetParent.Get())
        for (engine::Collider2D* c : targets->gameObject()->GetComponentsInChildren<engine::Collider2D>()) {
            c->SetEnabled(true);
            // A target without a CanvasGroup is left as it is; only its collider is switched on.
            if (auto* group = c->gameObject()->GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(true);
        }
    if (auto* view = GetComponent<ViewDisplay>()) view->Show();
    if (auto* view = GetComponent<ViewItemDisplay>()) view->Show();
    // The two flags are read here, so changing them after Play has no effect on this round, while
    // disableDrag and disableTarget are read only at the finish.
    if (StepFinish* f = Finisher()) {
        if (closeWhenFinish) f->finishEvent.AddListener(engine::Action<>::Method(this, &RepeatedlyDragItemToChange::HideSelf));
        if (unRayWhenFinish) f->finishEvent.AddListener(engine::Action<>::Method(this, &RepeatedlyDragItemToChange::UnRaySelf));
    }
}

void RepeatedlyDragItemToChange::Finish() {
    if (StepFinish* f = Finisher()) f->Finish();
}

void RepeatedlyDragItemToChange::HideSelf() {
    MySuperInvoke::Run(kHideDelay, engine::Action<>::Owned(this, [this] { Hide(); }));
}

// With neither disableDrag nor disableTarget set this changes nothing, even when unRayWhenFinish
// registered it.
void RepeatedlyDragItemToChange::UnRaySelf() {
    if (disableDrag)
        if (engine::Transform* items = DragItemParent.Get()) items->gameObject()->SetActive(false);
    if (disableTarget)
        if (engine::Transform* targets = TargetParent.Get()) targets->gameObject()->SetActive(false);
}

void RepeatedlyDragItemToChange::ShowGuide() {
    // The items are collected when the delay ends, not at the hit, so an item that was removed or
    // faded out in between gets no arrow.
    MySuperInvoke::Run(kGuideDelay, engine::Action<>::Owned(this, [this] {
                           for (const auto& ref : ChildrenOf(DragItemParent.Get())) {
                               engine::Transform* child = ref.Get();
                               if (!child || !child->gameObject()->GetComponentInChildren<UIInteractiveManager>()) continue;
                               auto* group = child->gameObject()->GetComponent<engine::CanvasGroup>();
                               // An item at alpha 0 counts as used up; one without a CanvasGroup
                               // counts as shown.
                               if (group && group->alpha() <= 0) continue;
                               Guide::Instance()->CreateArrowAt(child);
                           }
                       }));
}

void RepeatedlyDragItemToChange::AnimPlay() {
    // Guards against sending the hint twice; after one AnimPlay, another has no effect until
    // AnimStop clears the flag.
    if (isAnimPlaying) return;
    isAnimPlaying = true;
    for (const auto& child : ChildrenOf(DragItemParent.Get())) ItemAnimPlay(child.Get());
}

void RepeatedlyDragItemToChange::AnimStop() {
    if (!isAnimPlaying) return;
    isAnimPlaying = false;
    for (const auto& child : ChildrenOf(DragItemParent.Get())) ItemAnimStop(child.Get());
}

void RepeatedlyDragItemToChange::ItemAnimPlay(engine::Transform* item) {
    // The handle is null when the message to an earlier item removed this one.
    if (!item) return;
    // A step sequence takes precedence over a drag item, and the message goes to the object that
    // holds the component found, which may lie below the item.
    if (auto* m = item->gameObject()->GetComponentInChildren<UIInteractiveManager>()) {
        m->gameObject()->SendMessage("AnimPlay");
    } else if (auto* d = item->gameObject()->GetComponentInChildren<DragItem>()) {
        d->gameObject()->SendMessage("AnimPlay");
    }
}

// Looks the sequence up afresh, so a component replaced since AnimPlay does no harm.
void RepeatedlyDragItemToChange::ItemAnimStop(engine::Transform* item) {
    if (!item) return;
    if (auto* m = item->gameObject()->GetComponentInChildren<UIInteractiveManager>())
        m->gameObject()->SendMessage("AnimStop", {}, true);
}
