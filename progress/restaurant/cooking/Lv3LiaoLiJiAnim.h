// The blender's run: for 3 s its node shakes, the blended look fades in over the unblended one, the
// shared bar fills, its particles play and "搅拌机Loop" sounds, stopped at the end.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class ParticleSystem;
}

class Lv3LiaoLiJiAnim : public engine::Behaviour {
    ENGINE_COMPONENT(Lv3LiaoLiJiAnim, engine::Behaviour)
public:
    Lv3LiaoLiJiAnim() = default;
    Lv3LiaoLiJiAnim(const Lv3LiaoLiJiAnim&) = default;

    static constexpr float kRunTime = 3.0f;

    engine::Ref<engine::Transform> displayItem;
    engine::Ref<engine::Transform> hideItem;
    engine::Ref<engine::ParticleSystem> liZi;

    void Play();
    void Finish() {}

    static void Reflect(engine::TypeBuilder<Lv3LiaoLiJiAnim>& t);
};
