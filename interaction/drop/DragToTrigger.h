// A placeholder drag tester: each frame while `isDraging` it reads its point's position and tests
// nothing.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

class DragToTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(DragToTrigger, engine::Behaviour)
public:
    DragToTrigger() = default;
    DragToTrigger(const DragToTrigger&) = default;

    engine::Ref<engine::Transform> Point;
    bool isDraging = false;
    engine::LayerMask castLayerMask;

    void TriggerCheck();
    void TriggerCheck(engine::Vector3 position) {}

    static void Reflect(engine::TypeBuilder<DragToTrigger>& t) {
        t.Method("TriggerCheck", static_cast<void (DragToTrigger::*)()>(&DragToTrigger::TriggerCheck));
    }

protected:
    void Update() override {
        if (isDraging) TriggerCheck();
    }
};
