/*
 * Fills the shared event record field by field and broadcasts it.
 */
#include "DressUpSystem/model/DressUpEvent.h"

#include "engine/core/EventBus.h"

DressUpEvent DressUpEvent::e;

void DressUpEvent::ChangeType(DressType type) {
    e.EventName = "ChangeType";
    e.dressType = type;
    Send();
}

void DressUpEvent::ChangeItem(int id) {
    e.EventName = "ChangeItem";
    e.itemId = id;
    Send();
}

void DressUpEvent::Trigger(const std::string& name) {
    e.EventName = name;
    Send();
}

void DressUpEvent::Send() {
    // A listener that raises another event during the broadcast changes `e`, not the copy being
    // delivered.
    DressUpEvent copy = e;
    engine::EventBus::Broadcast(copy);
}
