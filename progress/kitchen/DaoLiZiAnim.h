// A target that pours with particles: the brought item is seated in `slot`; 0.2 s later the sound
// (when set), the particles for 1 s, the result in and the old look out in 0.5 s; the item goes on
// 1.2 s after its arrival.
#pragma once

#include <string>

#include "interaction/drag/DragItemAnimLauncher.h"

namespace engine {
class ParticleSystem;
}

class DaoLiZiAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(DaoLiZiAnim, DragItemAnimLauncher)
public:
    DaoLiZiAnim() = default;
    DaoLiZiAnim(const DaoLiZiAnim&) = default;

    static constexpr float kParticleTime = 1.0f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kContinueDelay = 1.2f;

    engine::Ref<engine::Transform> slot;
    std::string soundName;
    engine::Ref<engine::ParticleSystem> liZi;
    engine::Ref<engine::Transform> displayItem;
    engine::Ref<engine::Transform> hideItem;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}
    void Finish() {}

    static void Reflect(engine::TypeBuilder<DaoLiZiAnim>& t);

protected:
    void Start() override;
};
