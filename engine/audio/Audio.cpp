/*
 * Keeps a list of sounding voices beside the back end and works out from unscaled time which have
 * ended. StartVoice tells the back end and stores the voice; later calls look it up by id, change
 * the stored state and pass the change on. Tick sweeps out ended voices, but lookups and counts
 * test for the end themselves, so their answers don't depend on when the sweep last ran.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

namespace engine {

AudioService::AudioService() : backend_(std::make_unique<RecordingAudioBackend>()) {
    Engine::Get().AddSystem(Phase::Platform, this);
}

AudioService::~AudioService() {
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
}

AudioService& AudioService::Get() { return Engine::Get().GetService<AudioService>(); }

void AudioService::SetBackend(std::unique_ptr<AudioBackend> b) {
    backend_ = b ? std::move(b) : std::make_unique<RecordingAudioBackend>();
    // nextId_ runs on, so an id handed out before the swap can't match a later voice and reads as
    // ended.
    voices_.clear();
}

float AudioService::Now() const { return Engine::Get().unscaledTime(); }

float AudioService::Played(const Voice& v) const { return v.paused ? v.played : v.played + (Now() - v.resumedAt); }

// Paused time doesn't count towards the length, because Played stands still meanwhile.
bool AudioService::Ended(const Voice& v) const { return v.length >= 0 && !v.info.loop && Played(v) >= v.length; }

AudioService::Voice* AudioService::Find(uint64_t id) {
    for (Voice& v : voices_)
        if (v.info.id == id) return Ended(v) ? nullptr : &v;
    return nullptr;
}

const AudioService::Voice* AudioService::Find(uint64_t id) const {
    for (const Voice& v : voices_)
        if (v.info.id == id) return Ended(v) ? nullptr : &v;
    return nullptr;
}

// Drops the voices that have ended (the back end ends them by itself).
void AudioService::Tick(Phase) {
    std::erase_if(voices_, [this](const Voice& v) { return Ended(v); });
}

uint64_t AudioService::StartVoice(VoiceInfo info, float length) {
    info.id = nextId_++;
    Voice v{info, length, 0, Now(), false};
    backend_->Play(info, Now());
    // A voice of length 0 that does not loop has already ended: the back end hears of the play,
    // but nothing is stored.
    if (!Ended(v)) voices_.push_back(std::move(v));
    return info.id;
}

void AudioService::StopVoice(uint64_t id) {
    for (auto it = voices_.begin(); it != voices_.end(); ++it)
        if (it->info.id == id) {
            if (!Ended(*it)) {
                // Copied first, since the erase destroys the voice that the back end must still be
                // told about.
                VoiceInfo info = it->info;
                voices_.erase(it);
                backend_->Stop(info, Now());
            } else {
                voices_.erase(it);
            }
            return;
        }
}

void AudioService::PauseVoice(uint64_t id) {
    Voice* v = Find(id);
    if (!v || v->paused) return;
    // Must come before the flag is set, because Played then leaves out the running stretch: 2 s
    // played, resumed at 10 and paused at 13 gives 5.
    v->played = Played(*v);
    v->paused = true;
    backend_->Pause(v->info, Now());
}

void AudioService::ResumeVoice(uint64_t id) {
    Voice* v = Find(id);
    if (!v || !v->paused) return;
    v->paused = false;
    v->resumedAt = Now();
    backend_->Resume(v->info, Now());
}

void AudioService::SetVoiceVolume(uint64_t id, float volume) {
    Voice* v = Find(id);
    if (!v || v->info.volume == volume) return;
    v->info.volume = volume;
    backend_->SetVolume(v->info, volume, Now());
}

bool AudioService::IsVoicePlaying(uint64_t id) const {
    const Voice* v = Find(id);
    return v && !v->paused;
}

bool AudioService::IsVoiceAlive(uint64_t id) const { return Find(id) != nullptr; }

bool AudioService::IsVoicePaused(uint64_t id) const {
    const Voice* v = Find(id);
    return v && v->paused;
}

float AudioService::VoiceTime(uint64_t id) const {
    const Voice* v = Find(id);
    if (!v) return 0;
    float t = Played(*v);
    // Takes off the whole rounds: 5 s into a 2 s loop gives 5 - 2 * 2 = 1.
    if (v->info.loop && v->length > 0) t -= v->length * static_cast<float>(static_cast<int64_t>(t / v->length));
    return t;
}

std::vector<uint64_t> AudioService::VoicesOf(AudioChannel channel, std::string_view name) const {
    std::vector<uint64_t> out;
    for (const Voice& v : voices_)
        if (v.info.channel == channel && v.info.name == name && !Ended(v)) out.push_back(v.info.id);
    return out;
}

size_t AudioService::VoiceCount() const {
    size_t n = 0;
    for (const Voice& v : voices_)
        if (!Ended(v)) ++n;
    return n;
}

}  // namespace engine
