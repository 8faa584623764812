// Starts a scene's background music when its object first becomes active (when `BGMusic` is set)
// and passes play, stop, pause and resume on to the background-music package.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

class BGSoundPlay : public engine::Behaviour {
    ENGINE_COMPONENT(BGSoundPlay, engine::Behaviour)
public:
    BGSoundPlay() = default;
    BGSoundPlay(const BGSoundPlay&) = default;

    std::shared_ptr<engine::AudioClip> BGMusic;

    // Plays `BGMusic` as the background music (the clip already playing goes on).
    void Play();
    void Stop();
    void Pause();
    void Resume();
    // Plays the clip as the background music, replacing the current one.
    static void PlaySound(std::shared_ptr<engine::AudioClip> clip);

    static void Reflect(engine::TypeBuilder<BGSoundPlay>& t);

protected:
    void Awake() override;
};
