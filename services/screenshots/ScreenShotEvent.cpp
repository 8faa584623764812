/*
 * Broadcasts a copy of the shared record, so a nested Trigger cannot alter the one being
 * delivered.
 */
#include "services/screenshots/ScreenShotEvent.h"

#include "engine/core/EventBus.h"

ScreenShotEvent ScreenShotEvent::e;

void ScreenShotEvent::Trigger(const std::string& name) {
    e.EventName = name;
    const ScreenShotEvent record = e;
    engine::EventBus::Broadcast(record);
}
