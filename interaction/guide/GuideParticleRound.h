// A pulsing ring: every `interval` game seconds a copy of `prefab` is made under this node at scale
// 0.2, grows to 2 in 2 s, fades out from 1.5 s and is removed at 3 s.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class GuideParticleRound : public engine::Behaviour {
    ENGINE_COMPONENT(GuideParticleRound, engine::Behaviour)
public:
    GuideParticleRound() = default;
    GuideParticleRound(const GuideParticleRound&) = default;

    engine::Ref<engine::GameObject> prefab;
    float interval = 0.5f;
    float lastTime = engine::Mathf::MinValue;

    // Makes one ring.
    void CreateEntity();
    // Does nothing: the rings come by themselves.
    void Play() {}

    static void Reflect(engine::TypeBuilder<GuideParticleRound>& t);

protected:
    void Update() override;

private:
    bool missingPrefabLogged_ = false;
};
