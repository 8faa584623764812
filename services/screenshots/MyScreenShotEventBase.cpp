/*
 * Ties the event subscription to enable and disable; a derived class changes the reaction by
 * overriding HandleEvent.
 */
#include "services/screenshots/MyScreenShotEventBase.h"

#include "engine/core/EventBus.h"
#include "engine/core/Log.h"

namespace {
engine::Action<const ScreenShotEvent&> Listener(MyScreenShotEventBase* b) {
    return engine::Action<const ScreenShotEvent&>::Method(b, &MyScreenShotEventBase::OnEvent);
}
}  // namespace

void MyScreenShotEventBase::HandleEvent(const ScreenShotEvent& record) {
    engine::Log::Info(" Receive message: " + record.EventName);
}

// A subclass with its own OnEnable or OnDisable must call these too, or it is not subscribed or
// not removed.
void MyScreenShotEventBase::OnEnable() { engine::EventBus::AddListener<ScreenShotEvent>(Listener(this)); }

void MyScreenShotEventBase::OnDisable() { engine::EventBus::RemoveListener<ScreenShotEvent>(Listener(this)); }
