/*
 * Turns play requests on a component into voices of the audio service and remembers their ids. The
 * clip's own voice has one id, 0 meaning none, and one-shots sit in a list beside it with their
 * volume scales. A voice that ends by itself leaves its id behind, so whether something sounds is
 * asked of the service rather than read from the id.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

// A copy has the settings; it plays nothing.
AudioSource::AudioSource(const AudioSource& o) : Behaviour(o), clip_(o.clip_), volume_(o.volume_), loop_(o.loop_) {}

void AudioSource::SetClip(std::shared_ptr<AudioClip> c) {
    // Setting the same clip again leaves its voice running.
    if (c == clip_) return;
    if (voice_) {
        AudioService::Get().StopVoice(voice_);
        voice_ = 0;
    }
    clip_ = std::move(c);
}

void AudioSource::SetVolume(float v) {
    volume_ = Mathf::Clamp01(v);
    AudioService& a = AudioService::Get();
    if (voice_) a.SetVoiceVolume(voice_, volume_);
    // Each one-shot keeps its own scale: source volume 0.5 and scale 0.4 give 0.2.
    for (auto& [id, scale] : oneShots_) a.SetVoiceVolume(id, volume_ * scale);
}

bool AudioSource::CanPlay(const char* what) const {
    if (!isActiveAndEnabled()) {
        // name() reads through the object, so a source without one logs an empty name.
        Log::Warning(std::string("AudioSource.") + what + ": can not play a disabled audio source ('" +
                     (gameObject() ? name() : std::string()) + "')");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    AudioService& a = AudioService::Get();
    // Playing again restarts the clip, and the old voice ends even when no clip is set.
    if (voice_) a.StopVoice(voice_);
    voice_ = 0;
    if (!clip_) {
        Log::Warning("AudioSource.Play: no clip on '" + name() + "'");
        return;
    }
    VoiceInfo info;
    info.channel = AudioChannel::Source;
    info.name = clip_->name;
    info.clip = clip_->name;
    info.owner = name();
    info.volume = volume_;
    info.loop = loop_;
    info.requestedAt = Time::unscaledTime();
    voice_ = a.StartVoice(info, clip_->length());
}

void AudioSource::Stop() {
    AudioService& a = AudioService::Get();
    if (voice_) a.StopVoice(voice_);
    voice_ = 0;
    for (auto& [id, scale] : oneShots_) a.StopVoice(id);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (voice_) AudioService::Get().PauseVoice(voice_);
}

void AudioSource::UnPause() {
    if (voice_) AudioService::Get().ResumeVoice(voice_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!c) {
        Log::Warning("AudioSource.PlayOneShot: no clip given on '" + name() + "'");
        return;
    }
    AudioService& a = AudioService::Get();
    // Ended one-shots are dropped here, so the list does not grow with every play.
    std::erase_if(oneShots_, [&a](const std::pair<uint64_t, float>& s) { return !a.IsVoiceAlive(s.first); });
    VoiceInfo info;
    info.channel = AudioChannel::Source;
    info.name = c->name;
    info.clip = c->name;
    info.owner = name();
    info.volume = volume_ * std::max(0.0f, volumeScale);
    info.requestedAt = Time::unscaledTime();
    uint64_t id = a.StartVoice(info, c->length());
    // A voice may already be over on return; its id is then not kept.
    if (a.IsVoiceAlive(id)) oneShots_.emplace_back(id, std::max(0.0f, volumeScale));
}

bool AudioSource::isPlaying() const { return voice_ && AudioService::Get().IsVoicePlaying(voice_); }

float AudioSource::time() const { return voice_ ? AudioService::Get().VoiceTime(voice_) : 0.0f; }

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
