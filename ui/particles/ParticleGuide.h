// A hint sparkle switched on and off: Play switches `liZi` on and starts its particle systems (its
// own and those of its active descendants); Stop switches it off.
#pragma once

#include "engine/core/GameObject.h"

class ParticleGuide : public engine::Behaviour {
    ENGINE_COMPONENT(ParticleGuide, engine::Behaviour)
public:
    ParticleGuide() = default;
    ParticleGuide(const ParticleGuide&) = default;

    engine::Ref<engine::GameObject> liZi;

    void Play();
    void Stop();
    void AnimPlay() {}

    static void Reflect(engine::TypeBuilder<ParticleGuide>& t);
};
