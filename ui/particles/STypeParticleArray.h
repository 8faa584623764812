// Two S-shaped sparkles down a target rectangle: Play (target) puts both start points at the
// target's top centre and the end points at its bottom corners, then every sparkle of the array
// plays and the effect's object is removed 5 s later.
#pragma once

#include <vector>

#include "ui/particles/DIYParticle.h"
#include "ui/particles/STypeParticle.h"

class STypeParticleArray : public DIYParticle {
    ENGINE_COMPONENT(STypeParticleArray, DIYParticle)
public:
    STypeParticleArray() = default;
    STypeParticleArray(const STypeParticleArray&) = default;

    engine::Ref<engine::Transform> pos1_1, pos1_2, pos2_1, pos2_2;
    std::vector<engine::Ref<STypeParticle>> particleArray;

    void Play(engine::Transform* target) override;
    void Play();

    static void Reflect(engine::TypeBuilder<STypeParticleArray>& t);
};
