// The finish marker of a repeated-drag target. The first hit of the TriggerActivation on its object
// (got or added) marks it finished, raises `TriggerEvent`, removes the trigger and its 2D collider
// (so the target cannot be hit again), sends "Show" to its own object (its new look) and asks its
// StepFinish to check the board.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class StepFinish;

class ItemFinish : public engine::Behaviour {
    ENGINE_COMPONENT(ItemFinish, engine::Behaviour)
public:
    ItemFinish() = default;
    ItemFinish(const ItemFinish&) = default;

    engine::Ref<StepFinish> stepFinish;
    bool isFinish = false;
    engine::Event<> TriggerEvent;

    void Init(StepFinish* finisher) { stepFinish = finisher; }

protected:
    void Start() override;

private:
    void OnHit(engine::Vector3 position, engine::GameObject* by);
};
