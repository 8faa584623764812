// A sparkle that weaves down: `slot` (holding particle systems) falls in world y from `pos1` to
// `pos2`'s height over `time` seconds (linear) while swinging in world x, `waveCount` full waves of
// a half-wave right and a half-wave left, each swing going out by `offsetX` (out-quad) and back
// (in-quad). Its emitters start on the frame after the start and stop 2 x `time` after it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class STypeParticle : public engine::Behaviour {
    ENGINE_COMPONENT(STypeParticle, engine::Behaviour)
public:
    STypeParticle() = default;
    STypeParticle(const STypeParticle&) = default;

    engine::Ref<engine::RectTransform> slot;
    engine::Ref<engine::RectTransform> pos1;
    engine::Ref<engine::RectTransform> pos2;
    float offsetX = 0;  // x of pos2 minus x of pos1 (world), taken at each start
    float time = 2;
    engine::Vector3 posOld{0, 0, 0};  // world position of pos1, taken at each start
    int waveCount = 1;

    void Play();
    // To the start point, the emitters started on the next frame.
    void Reset();
    // Starts (true) or stops every particle system under the slot.
    void ParticlePlay(bool value);
    void ToBottom(float time, float delay);
    void ToTop(float time, float delay);
    void ToRight(float time, float delay);
    void ToLeft(float time, float delay);

    static void Reflect(engine::TypeBuilder<STypeParticle>& t);

protected:
    void Awake() override;

private:
    void Swing(float towardsX, float time, float delay);
};
