// A spot of the wiping game wiped by a fixed three-second animation once the tool arrives: the dirt
// fades out, the effect plays, then the tool goes on.
#pragma once

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

namespace engine {
class ParticleSystem;
}
class UIMovePath;

class MaBuCaAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(MaBuCaAnim, DragItemAnimLauncher)
public:
    MaBuCaAnim() = default;
    MaBuCaAnim(const MaBuCaAnim&) = default;

    static constexpr float kWipeTime = 3;

    engine::Ref<engine::Transform> slot;
    engine::Ref<UIMovePath> movePath;
    engine::Ref<engine::Transform> display;
    engine::Ref<engine::ParticleSystem> liZi;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<MaBuCaAnim>& t);
};
