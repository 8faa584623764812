// A short rubbing wiggle: AnimPlay moves `displayTran` (anchored position) out to (20, 20) and back
// to (0, 0) twice, 0.1 s each way, the second time 0.2 s later, with the sound "shua" at each turn.
#pragma once

#include "engine/core/GameObject.h"

class DragItemRub : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemRub, engine::Behaviour)
public:
    DragItemRub() = default;
    DragItemRub(const DragItemRub&) = default;

    engine::Ref<engine::Transform> displayTran;

    void AnimPlay();

    static void Reflect(engine::TypeBuilder<DragItemRub>& t);
};
