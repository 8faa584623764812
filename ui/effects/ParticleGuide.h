// A hint sparkle switched on and off: Play shows `liZi` and starts every particle system on it and
// on its active descendants; Stop hides it. AnimPlay does nothing.
#pragma once

#include "engine/core/GameObject.h"

class ParticleGuide : public engine::Behaviour {
    ENGINE_COMPONENT(ParticleGuide, engine::Behaviour)
public:
    ParticleGuide() = default;
    ParticleGuide(const ParticleGuide&) = default;

    engine::Ref<engine::GameObject> liZi;  // the sparkle's particle systems

    void Play();
    void Stop();
    void AnimPlay() {}

    static void Reflect(engine::TypeBuilder<ParticleGuide>& t);
};
