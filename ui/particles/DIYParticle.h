// Base of the custom effects played on a target node; the base plays nothing.
#pragma once

#include "engine/core/GameObject.h"

class DIYParticle : public engine::Behaviour {
    ENGINE_COMPONENT(DIYParticle, engine::Behaviour)
public:
    DIYParticle() = default;
    DIYParticle(const DIYParticle&) = default;

    virtual void Play(engine::Transform* target) {}
};
