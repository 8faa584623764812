// The background-music package: one music clip at a time, and sound effects, each behind an
// on/off switch, with their volumes.
//
// Its state lives in the preference store under "BGMVol" and "SFXVol" (the music and sound
// volumes, floats, default 1) and "BGMMute" and "SFXMute" (the music and sound switches as
// integers, 1 meaning on and 0 off, default on). It is read when the manager is first used in an
// engine and written at every change, so a restarted engine (or one after a crash) finds it.
//
// Music: PlayMusic replaces the current clip at once (no cross-fade); asking for the clip that is
// already playing lets it go on. The music loops. With the music switch off the package keeps the
// clip and its play state but sounds nothing; switching it on starts the clip again from the
// beginning when it is meant to be playing. Pause and Resume act on the playing music; Stop ends it.
// Sound effects (PlaySound) play once at the sound volume while the sound switch is on; they are
// independent of the audio middleware's sound groups.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

class BackgroundMusic : public Service {
public:
    static constexpr const char* kMusicVolumeKey = "BGMVol";
    static constexpr const char* kSoundVolumeKey = "SFXVol";
    static constexpr const char* kMusicOnKey = "BGMMute";
    static constexpr const char* kSoundOnKey = "SFXMute";

    BackgroundMusic();
    // The package's single manager.
    static BackgroundMusic& Instance();

    void PlayMusic(std::shared_ptr<AudioClip> clip);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    const std::shared_ptr<AudioClip>& currentMusic() const { return clip_; }
    // Meant to be playing (also while the music switch is off) and not paused or stopped.
    bool isMusicPlaying() const { return state_ == State::Playing; }
    bool isMusicPaused() const { return state_ == State::Paused; }
    // Actually sounding now.
    bool isMusicAudible() const;

    void PlaySound(std::shared_ptr<AudioClip> clip);

    bool IsMusicOn() const { return musicOn_; }
    void SetMusicOn(bool on);
    bool IsSoundOn() const { return soundOn_; }
    void SetSoundOn(bool on);
    float musicVolume() const { return musicVolume_; }
    void SetMusicVolume(float v);  // clamped to 0..1
    float soundVolume() const { return soundVolume_; }
    void SetSoundVolume(float v);  // clamped to 0..1

private:
    enum class State { Stopped, Playing, Paused };
    void Save() const;
    void StartVoice();
    void StopVoice();

    std::shared_ptr<AudioClip> clip_;
    State state_ = State::Stopped;
    uint64_t voice_ = 0;
    bool musicOn_ = true, soundOn_ = true;
    float musicVolume_ = 1, soundVolume_ = 1;
};

}  // namespace engine
