// A listener of the photo view's event: listens while enabled; the base handler logs the name.
#pragma once

#include "engine/core/Component.h"
#include "services/screenshots/ScreenShotEvent.h"

class MyScreenShotEventBase : public engine::Behaviour {
    ENGINE_COMPONENT(MyScreenShotEventBase, engine::Behaviour)
public:
    MyScreenShotEventBase() = default;
    MyScreenShotEventBase(const MyScreenShotEventBase&) = default;

    // The entry the event bus calls; hands the record to the overridable handler.
    virtual void OnEvent(const ScreenShotEvent& record) { HandleEvent(record); }
    // Logs " Receive message: " and the name.
    virtual void HandleEvent(const ScreenShotEvent& record);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
