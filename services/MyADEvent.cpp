/*
 * Fills the shared record with a name and broadcasts a local copy of it.
 */
#include "services/MyADEvent.h"

#include "engine/core/EventBus.h"

MyADEvent MyADEvent::e;

void MyADEvent::Trigger(const std::string& name) {
    e.EventName = name;
    const MyADEvent record = e;
    engine::EventBus::Broadcast(record);
}
