/*
 * Lets an item follow the pointer while it is held and reports the start and end of the drag by
 * message. SetActive begins the drag, Update places the item each frame, and the first frame
 * without a held pointer ends it through DragEnd. Start also enters each item in the shared
 * ActiveScrollViewDragItems, from which ClearGroup removes and destroys whole groups.
 */
#include "ui/lists/ScrollViewDragItem.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/PointerInput.h"
#include "interaction/triggers/TriggerActivation.h"

void ScrollViewDragItem::Reflect(engine::TypeBuilder<ScrollViewDragItem>& t) {
    t.Method("SetActive", &ScrollViewDragItem::SetActive).Method("DragEnd", &ScrollViewDragItem::DragEnd);
}

void ScrollViewDragItem::StoreSelf() {
    dragStartMsg.value = gameObject();
    dragEndMsg.value = gameObject();
}

void ScrollViewDragItem::Start() {
    StoreSelf();
    ActiveScrollViewDragItems.emplace_back(this);
}

// The copy is its messages' value from the start message on, so receivers of both see the copy.
void ScrollViewDragItem::SetActive() {
    isActive = true;
    StoreSelf();
    dragStartMsg.SendMessage();
}

void ScrollViewDragItem::Update() {
    if (!isActive) return;
    if (pointer::Held()) {
        pointer::PlaceUnder(transform());
    } else {
        DragEnd();
    }
}

void ScrollViewDragItem::DragEnd() {
    // Cleared before the message goes out, so Update does not end the same drag twice.
    isActive = false;
    dragEndMsg.SendMessage();
}

void ScrollViewDragItem::InTrigger(engine::Vector3, engine::GameObject* target) {
    engine::Log::Info("todo: changeItem");
    if (target)
        if (auto* trigger = target->GetComponent<TriggerActivation>()) trigger->Activation(gameObject());
}

void ScrollViewDragItem::ClearGroup(const std::string& id) {
    // Walks backwards so that an erase does not shift entries still to be visited. Entries whose
    // item no longer exists are dropped whatever group was asked for.
    for (size_t i = ActiveScrollViewDragItems.size(); i-- > 0;) {
        ScrollViewDragItem* item = ActiveScrollViewDragItems[i].Get();
        if (!item) {
            ActiveScrollViewDragItems.erase(ActiveScrollViewDragItems.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (item->groupId == id) {
            ActiveScrollViewDragItems.erase(ActiveScrollViewDragItems.begin() + static_cast<std::ptrdiff_t>(i));
            engine::Destroy(item->gameObject());
        }
    }
}
