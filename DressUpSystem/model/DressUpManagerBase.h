// Base of every listener of DressUpEvent: listens while enabled. The base handler only logs the
// event's name.
#pragma once

#include "DressUpSystem/model/DressUpEvent.h"
#include "engine/core/GameObject.h"

class DressUpManagerBase : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpManagerBase, engine::Behaviour)
public:
    DressUpManagerBase() = default;
    DressUpManagerBase(const DressUpManagerBase&) = default;

    virtual void OnDressUpEvent(const DressUpEvent& event);
    virtual void StartListening();
    virtual void StopListening();

protected:
    void OnEnable() override { StartListening(); }
    void OnDisable() override { StopListening(); }
};
