// The drag demo's gate: a trigger check at the drag item (its own node) that finds the gate objects
// listed in `check`, run every frame. The first enter after being outside logs
// "DragDemo: <item> entered <gate>" and lights the gate up (alpha 1); the leave logs
// "DragDemo: <item> left <gate>" and dims it again (alpha 0.5). Enter events raised again while the
// item moves on inside the gate are not logged.
#pragma once

#include "engine/core/GameObject.h"
#include "interaction/triggers/MyTriggerCheck.h"

namespace content {

class DragDemoGateCheck : public engine::Behaviour {
    ENGINE_COMPONENT(DragDemoGateCheck, engine::Behaviour)
public:
    DragDemoGateCheck() = default;
    DragDemoGateCheck(const DragDemoGateCheck&) = default;

    MyTriggerCheck check;  // scene data: the gates, and whether the item starts inside one

protected:
    void Start() override;
    void Update() override;

private:
    void Entered(engine::GameObject* gate);
    void Left();
    engine::Ref<engine::GameObject> inside_;  // the gate the item is in
};

}  // namespace content
