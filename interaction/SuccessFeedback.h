// The small success feedback of the target animations and drawings: the sound "小成功" and a node
// faded in (or out) over 0.5 s, as the shared burst at a node plays them, and a particle effect placed
// in the scene switched on and started. The burst graphic itself is the particle-burst manager's; each
// caller marks where it goes.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/ui/MyUGUI.h"

namespace interaction {

constexpr float kSuccessFadeSeconds = 0.5f;

// The burst at the node (ParticleManager::SmallSuccess(node, withSound, withDisplay)): with the sound
// when asked, then the node fades to 1 (withDisplay) or 0 over 0.5 s.
inline void SmallSuccessAt(engine::Transform* node, bool withSound, bool withDisplay) {
    // ParticleManager::SmallSuccess(node): the burst comes with the particle-burst manager.
    if (withSound) MyPlaySound::SmallSuccess();
    MyUGUI::Fade(node, MyUGUI::FadeValue(withDisplay ? 1.0f : 0.0f), kSuccessFadeSeconds);
}

// A particle effect of the scene switched on and started (as ParticleManager::Play does); an empty
// one is logged.
inline void PlaceParticle(engine::ParticleSystem* effect) {
    if (!effect) {
        engine::Log::Error("缺失粒子");
        return;
    }
    effect->gameObject()->SetActive(true);
    effect->Play();
}

}  // namespace interaction
