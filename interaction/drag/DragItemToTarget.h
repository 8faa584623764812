// Scene data pairing a drag item with its target objects and a particle template; no operations.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

class DragItemToTarget : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemToTarget, engine::Behaviour)
public:
    DragItemToTarget() = default;
    DragItemToTarget(const DragItemToTarget&) = default;

    engine::Ref<engine::GameObject> DragItemGO;
    engine::Ref<engine::GameObject> TargetGO;
    std::vector<engine::Ref<engine::Transform>> TargetGOs;
    engine::Ref<engine::GameObject> particlePrefab;  // template object
};
