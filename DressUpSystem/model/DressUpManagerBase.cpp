/*
 * Connects a component's event handler to the event bus and takes it off again.
 */
#include "DressUpSystem/model/DressUpManagerBase.h"

#include "engine/core/EventBus.h"
#include "engine/core/Log.h"

namespace {
engine::Action<const DressUpEvent&> Listener(DressUpManagerBase* m) {
    // Adding and removing build matching actions from the same object and method; the method is
    // virtual, so a derived handler is the one that runs.
    return engine::Action<const DressUpEvent&>::Method(m, &DressUpManagerBase::OnDressUpEvent);
}
}  // namespace

void DressUpManagerBase::OnDressUpEvent(const DressUpEvent& event) {
    engine::Log::Info(" Receive message: " + event.EventName);
}

void DressUpManagerBase::StartListening() { engine::EventBus::AddListener<DressUpEvent>(Listener(this)); }

void DressUpManagerBase::StopListening() { engine::EventBus::RemoveListener<DressUpEvent>(Listener(this)); }
