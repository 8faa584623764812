// A customer shown without moving: only the current customer's look under `displayParent`.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

// Picks the look once in Start and has no link to later changes of the customer id, so whoever
// changes the id must call UpdateDisplay again. With no displayParent the call does nothing.
class CustomerDisplayCtrl2 : public engine::Behaviour {
    ENGINE_COMPONENT(CustomerDisplayCtrl2, engine::Behaviour)
public:
    CustomerDisplayCtrl2() = default;
    CustomerDisplayCtrl2(const CustomerDisplayCtrl2&) = default;

    engine::Ref<engine::Transform> displayParent;
    engine::Event<> finEvent;

    void UpdateDisplay();
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<CustomerDisplayCtrl2>& t);

protected:
    void Start() override { UpdateDisplay(); }
};
