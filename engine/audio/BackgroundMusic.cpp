/*
 * Keeps one looping music voice in step with the chosen clip, the play state and the music switch.
 * The play state says what the caller wants and survives switching the music off, so switching it
 * on can tell whether to start again. Sound effects are started without keeping their ids. Each
 * setter of a switch or volume writes the preferences.
 */
#include "engine/audio/BackgroundMusic.h"

#include "engine/audio/Audio.h"
#include "engine/io/PlayerPrefs.h"

namespace engine {

// Stored values are clamped too: a saved volume of 1.7 loads as 1, and a nonzero switch counts as
// on.
BackgroundMusic::BackgroundMusic()
    : musicOn_(PlayerPrefs::GetInt(kMusicOnKey, 1) != 0),
      soundOn_(PlayerPrefs::GetInt(kSoundOnKey, 1) != 0),
      musicVolume_(Mathf::Clamp01(PlayerPrefs::GetFloat(kMusicVolumeKey, 1.0f))),
      soundVolume_(Mathf::Clamp01(PlayerPrefs::GetFloat(kSoundVolumeKey, 1.0f))) {}

BackgroundMusic& BackgroundMusic::Instance() { return Engine::Get().GetService<BackgroundMusic>(); }

void BackgroundMusic::Save() const {
    PlayerPrefs::SetFloat(kMusicVolumeKey, musicVolume_);
    PlayerPrefs::SetFloat(kSoundVolumeKey, soundVolume_);
    PlayerPrefs::SetInt(kMusicOnKey, musicOn_ ? 1 : 0);
    PlayerPrefs::SetInt(kSoundOnKey, soundOn_ ? 1 : 0);
}

void BackgroundMusic::StartVoice() {
    // Stopping first keeps the music to one voice; with the switch off, voice_ then stays 0.
    StopVoice();
    if (!clip_ || !musicOn_) return;
    VoiceInfo info;
    info.channel = AudioChannel::Music;
    info.name = clip_->name;
    info.clip = clip_->name;
    info.volume = musicVolume_;
    info.loop = true;
    info.requestedAt = Time::unscaledTime();
    voice_ = AudioService::Get().StartVoice(info, clip_->length());
}

void BackgroundMusic::StopVoice() {
    if (voice_) AudioService::Get().StopVoice(voice_);
    voice_ = 0;
}

void BackgroundMusic::PlayMusic(std::shared_ptr<AudioClip> clip) {
    if (!clip) {
        Log::Warning("BackgroundMusic.PlayMusic: no clip given");
        return;
    }
    // A paused clip asked for again does not match here and starts from its beginning.
    if (clip == clip_ && state_ == State::Playing) return;
    clip_ = std::move(clip);
    state_ = State::Playing;
    StartVoice();
}

void BackgroundMusic::StopMusic() {
    // The clip is kept, but ResumeMusic does nothing from this state.
    state_ = State::Stopped;
    StopVoice();
}

void BackgroundMusic::PauseMusic() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (voice_) AudioService::Get().PauseVoice(voice_);
}

void BackgroundMusic::ResumeMusic() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // Switching the music off during a pause removes the voice, so resuming has to start a new
    // one. If the switch is still off, StartVoice sounds nothing and SetMusicOn starts the clip
    // later.
    if (voice_ && AudioService::Get().IsVoiceAlive(voice_))
        AudioService::Get().ResumeVoice(voice_);
    else
        StartVoice();
}

bool BackgroundMusic::isMusicAudible() const { return voice_ && AudioService::Get().IsVoicePlaying(voice_); }

void BackgroundMusic::PlaySound(std::shared_ptr<AudioClip> clip) {
    if (!clip) {
        Log::Warning("BackgroundMusic.PlaySound: no clip given");
        return;
    }
    if (!soundOn_) return;
    VoiceInfo info;
    info.channel = AudioChannel::Sound;
    info.name = clip->name;
    info.clip = clip->name;
    info.volume = soundVolume_;
    info.requestedAt = Time::unscaledTime();
    AudioService::Get().StartVoice(info, clip->length());
}

void BackgroundMusic::SetMusicOn(bool on) {
    if (on != musicOn_) {
        musicOn_ = on;
        if (!on)
            StopVoice();
        else if (state_ == State::Playing)
            StartVoice();
    }
    Save();
}

void BackgroundMusic::SetSoundOn(bool on) {
    // Effects already sounding play on, as their ids are not kept.
    soundOn_ = on;
    Save();
}

void BackgroundMusic::SetMusicVolume(float v) {
    musicVolume_ = Mathf::Clamp01(v);
    if (voice_) AudioService::Get().SetVoiceVolume(voice_, musicVolume_);
    Save();
}

void BackgroundMusic::SetSoundVolume(float v) {
    soundVolume_ = Mathf::Clamp01(v);
    Save();
}

}  // namespace engine
