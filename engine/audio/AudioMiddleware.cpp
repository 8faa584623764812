/*
 * Plays named sound groups, at once or after a delay, as voices of AudioService. PlaySound either
 * calls Start directly or files the request in pending_, sorted by due time, from which Tick
 * starts what has come due by unscaled time. Start picks the group's next clip and fixes the
 * volume. The music volume is kept apart from this: it is read from PlayerPrefs once, then served
 * from memory.
 */
#include "engine/audio/AudioMiddleware.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/io/PlayerPrefs.h"

namespace engine {

AudioMiddleware::AudioMiddleware() {
    Engine::Get().AddSystem(Phase::Platform, this);
}

AudioMiddleware::~AudioMiddleware() {
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
}

AudioMiddleware& AudioMiddleware::Get() { return Engine::Get().GetService<AudioMiddleware>(); }

// Registering a name again replaces the group and starts its clips from the first; pending plays
// hold only the name, so they use the new group.
void AudioMiddleware::RegisterGroup(std::string name, SoundGroup group) { groups_[std::move(name)] = Group{std::move(group), 0}; }

void AudioMiddleware::RemoveGroup(std::string_view name) {
    // Comes before the erase so that waiting plays are dropped too and can't start a group
    // registered later under the same name.
    StopAllOfSound(name);
    groups_.erase(std::string(name));
}

bool AudioMiddleware::HasGroup(std::string_view name) const { return groups_.count(std::string(name)) > 0; }

bool AudioMiddleware::PlaySound(std::string_view group, float volume, float delay) {
    std::string name(group);
    if (!HasGroup(name)) {
        Log::Warning("AudioMiddleware: no sound group named '" + name + "'");
        return false;
    }
    // The negated test also rejects NaN, which would break the sorted order of pending_.
    if (!(delay >= 0)) {
        Log::Error("AudioMiddleware.PlaySound: the delay must not be negative (" + std::to_string(delay) + ") for '" +
                   name + "'");
        return false;
    }
    float now = Engine::Get().unscaledTime();
    if (delay == 0) {
        Start(name, volume, 0, now);
        return true;
    }
    Pending p{name, volume, delay, now, now + delay, seq_++};
    // upper_bound places a play after those due at the same time, so equal times keep the order of
    // the requests. With plays due at 3, 5 and 5, a new one due at 5 goes last.
    auto it = std::upper_bound(pending_.begin(), pending_.end(), p,
                               [](const Pending& a, const Pending& b) { return a.due < b.due; });
    pending_.insert(it, std::move(p));
    return true;
}

void AudioMiddleware::Start(const std::string& name, float volume, float delay, float requestedAt) {
    auto it = groups_.find(name);
    if (it == groups_.end()) return;  // removed while the play was pending
    Group& g = it->second;
    std::shared_ptr<AudioClip> clip;
    if (!g.data.clips.empty()) {
        // Clips take turns: a group of three plays 0, 1, 2, then 0 again.
        clip = g.data.clips[g.nextClip % g.data.clips.size()];
        g.nextClip = (g.nextClip + 1) % g.data.clips.size();
    }
    VoiceInfo info;
    info.channel = AudioChannel::SoundGroup;
    info.name = name;
    info.clip = clip ? clip->name : std::string();
    // A negative request counts as silence; a request of 0.5 in a group at 0.8 gives 0.4.
    info.volume = std::max(0.0f, volume) * g.data.volume;
    info.delay = delay;
    info.requestedAt = requestedAt;
    AudioService::Get().StartVoice(info, clip ? clip->length() : 0.0f);
}

void AudioMiddleware::Tick(Phase) {
    if (pending_.empty()) return;
    float now = Engine::Get().unscaledTime();
    // Plays that come due now, in order; anything asked for meanwhile waits for the next pass.
    size_t due = 0;
    while (due < pending_.size() && pending_[due].due <= now) ++due;
    if (due == 0) return;
    // pending_ is sorted, so the due plays are its front part. They are moved out before any
    // starts, leaving this loop independent of changes to the list.
    std::vector<Pending> ready(std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.begin() + due));
    pending_.erase(pending_.begin(), pending_.begin() + due);
    for (Pending& p : ready) Start(p.group, p.volume, p.delay, p.requestedAt);
}

void AudioMiddleware::StopAllOfSound(std::string_view group) {
    std::erase_if(pending_, [group](const Pending& p) { return p.group == group; });
    AudioService& a = AudioService::Get();
    // VoicesOf returns a list of ids of its own, so StopVoice can erase voices while this loop
    // runs.
    for (uint64_t id : a.VoicesOf(AudioChannel::SoundGroup, group)) a.StopVoice(id);
}

bool AudioMiddleware::IsSoundPlaying(std::string_view group) const {
    AudioService& a = AudioService::Get();
    // A group whose voices are all paused, or whose plays are still pending, does not count as
    // playing.
    for (uint64_t id : a.VoicesOf(AudioChannel::SoundGroup, group))
        if (a.IsVoicePlaying(id)) return true;
    return false;
}

size_t AudioMiddleware::PendingCount(std::string_view group) const {
    return static_cast<size_t>(std::count_if(pending_.begin(), pending_.end(), [group](const Pending& p) { return p.group == group; }));
}

float AudioMiddleware::persistentMusicVolume() const {
    if (!musicVolumeRead_) {
        musicVolume_ = Mathf::Clamp01(PlayerPrefs::GetFloat(kMusicVolumeKey, 1.0f));
        musicVolumeRead_ = true;
    }
    return musicVolume_;
}

void AudioMiddleware::SetPersistentMusicVolume(float v) {
    musicVolume_ = Mathf::Clamp01(v);
    // Marks the value as read, so that the getter won't load the preference over it.
    musicVolumeRead_ = true;
    PlayerPrefs::SetFloat(kMusicVolumeKey, musicVolume_);
}

}  // namespace engine
