// A dirty spot of the bubble game: the sponge reaching it foams it up and counts (finEvent); the
// sponge is free again 0.001 s later.
#pragma once

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

namespace engine {
class ParticleSystem;
}
class ViewItemDisplay;

class PaoPaoDisplayAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(PaoPaoDisplayAnim, DragItemAnimLauncher)
public:
    PaoPaoDisplayAnim() = default;
    PaoPaoDisplayAnim(const PaoPaoDisplayAnim&) = default;

    static constexpr float kFreeDelay = 0.001f;

    engine::Ref<ViewItemDisplay> paoPao;  // the one on the first child when empty
    engine::Ref<engine::ParticleSystem> liZi;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}

    static void Reflect(engine::TypeBuilder<PaoPaoDisplayAnim>& t);

protected:
    void Start() override;
};
