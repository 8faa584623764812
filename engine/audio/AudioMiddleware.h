// The audio middleware: named sound groups played once by name, and a persistent music volume.
//
// A group is registered with its clips (its variations) and its volume; PlaySound plays one clip
// of it once at volume × the group's volume. Variations are taken in turn (first, second, ...,
// then the first again), so runs are repeatable. A group without clips still plays (the back end
// sees the play) and ends at once. A name that names no group plays nothing and logs a warning.
//
// A delay is held by the middleware itself, counted in unscaled seconds (sound is not slowed by
// the time scale, and cancelling the game's delayed calls does not cancel it); the play starts in
// the Platform phase of the first frame at or after the due time. A delay of 0 plays at once.
// StopAllOfSound stops every voice of the group and drops its pending delayed plays.
//
// The persistent music volume (0..1, default 1) is kept in the preference store under
// "AudioMiddleware.MusicVolume" and read back by a new engine. The middleware plays no music of its
// own (the background-music package does), so the value is only kept for its callers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

struct SoundGroup {
    float volume = 1;
    std::vector<std::shared_ptr<AudioClip>> clips;
};

class AudioMiddleware : public Service, public System {
public:
    static constexpr const char* kMusicVolumeKey = "AudioMiddleware.MusicVolume";

    AudioMiddleware();
    ~AudioMiddleware() override;
    static AudioMiddleware& Get();

    void Tick(Phase phase) override;

    // Registers (or replaces) a group.
    void RegisterGroup(std::string name, SoundGroup group = {});
    void RemoveGroup(std::string_view name);
    bool HasGroup(std::string_view name) const;

    // Plays the group once after `delay` seconds. False when nothing will play: an unknown group,
    // or a negative delay (logged as an error).
    bool PlaySound(std::string_view group, float volume = 1.0f, float delay = 0.0f);
    void StopAllOfSound(std::string_view group);
    // A voice of the group is sounding now.
    bool IsSoundPlaying(std::string_view group) const;
    size_t PendingCount(std::string_view group) const;

    float persistentMusicVolume() const;
    void SetPersistentMusicVolume(float v);

private:
    struct Group {
        SoundGroup data;
        size_t nextClip = 0;
    };
    struct Pending {
        std::string group;
        float volume;
        float delay;
        float requestedAt;
        float due;
        uint64_t seq;
    };
    void Start(const std::string& group, float volume, float delay, float requestedAt);

    std::unordered_map<std::string, Group> groups_;
    std::vector<Pending> pending_;  // in order of (due, seq)
    uint64_t seq_ = 0;
    mutable float musicVolume_ = 1;
    mutable bool musicVolumeRead_ = false;  // read from the store on first use
};

}  // namespace engine
