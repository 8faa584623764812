// A drop target for a pouring bottle: the bottle snaps into the holder (0.2 s), 0.3 s after its
// arrival the holder follows the pouring path with the flowing particles and "倒牛奶" while the
// result fades in and the old look out over 3 s; 3.5 s after the arrival the bottle takes the
// pointer again and goes on.
#pragma once

#include "interaction/drag/DragItemAnimLauncher.h"

namespace engine {
class ParticleSystem;
}
class DragItem;
class UIMovePath;

class ShaLaJiangAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(ShaLaJiangAnim, DragItemAnimLauncher)
public:
    ShaLaJiangAnim() = default;
    ShaLaJiangAnim(const ShaLaJiangAnim&) = default;

    static constexpr float kSeatTime = 0.2f;
    static constexpr float kPourDelay = 0.3f;
    static constexpr float kPourFade = 3.0f;
    static constexpr float kContinueDelay = 3.5f;

    engine::Ref<engine::Transform> slot;
    engine::Ref<UIMovePath> movePath;
    engine::Ref<engine::ParticleSystem> liZi;
    engine::Ref<engine::Transform> displayItem;
    engine::Ref<engine::Transform> hideItem;

    void AnimPlay(engine::GameObject* targetGO) override;

    static void Reflect(engine::TypeBuilder<ShaLaJiangAnim>&) {}
};
