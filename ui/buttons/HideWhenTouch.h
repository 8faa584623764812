// A part that vanishes while the player holds the pointer down: when it starts it gets or adds the
// group on its object and lets pointer hits through it; each frame the group alpha is 0 while the
// primary pointer is held and 1 otherwise.
#pragma once

#include "engine/core/GameObject.h"

class HideWhenTouch : public engine::Behaviour {
    ENGINE_COMPONENT(HideWhenTouch, engine::Behaviour)
public:
    HideWhenTouch() = default;
    HideWhenTouch(const HideWhenTouch&) = default;

protected:
    void Start() override;
    void Update() override;
};
