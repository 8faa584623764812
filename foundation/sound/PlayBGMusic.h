// Plays `BGMusic` as the background music when its object first becomes active.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

class PlayBGMusic : public engine::Behaviour {
    ENGINE_COMPONENT(PlayBGMusic, engine::Behaviour)
public:
    PlayBGMusic() = default;
    PlayBGMusic(const PlayBGMusic&) = default;

    std::shared_ptr<engine::AudioClip> BGMusic;

protected:
    void Awake() override;
};
