// A placed burst drawn as a picture: the picture shows while the particle system on its object plays.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/ui/MyUGUI.h"

namespace content {

class BurstPicture : public engine::Behaviour {
    ENGINE_COMPONENT(BurstPicture, engine::Behaviour)
protected:
    void Update() override {
        if (auto* ps = GetComponent<engine::ParticleSystem>()) MyUGUI::FadeImmediate(transform(), ps->isPlaying() ? 1.0f : 0.0f);
    }
};

}  // namespace content
