// The audio back end: what actually makes sound. The engine tells it when a voice starts, stops,
// pauses, resumes or changes volume; voices that reach their end are not reported (the back end
// ends them itself). The headless engine's default back end is the recorder below, which keeps
// every call so tests can check "sound X played at t"; a real one is plugged in with
// Audio::SetBackend.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioChannel {
    Source,      // an AudioSource (Play or PlayOneShot)
    SoundGroup,  // a named sound group of the audio middleware
    Music,       // the background-music package's music
    Sound,       // the background-music package's sound effects
};

struct VoiceInfo {
    uint64_t id = 0;
    AudioChannel channel = AudioChannel::Source;
    std::string name;   // the group's name for sound groups, else the clip's name
    std::string clip;   // the clip's name ("" for a group without clips)
    std::string owner;  // the object's name for sources, else ""
    float volume = 1;
    bool loop = false;
    float delay = 0;        // seconds asked between the request and the start
    float requestedAt = 0;  // unscaled time of the request
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // `time` is the engine's unscaled time of the call.
    virtual void Play(const VoiceInfo& voice, float time) = 0;
    virtual void Stop(const VoiceInfo& voice, float time) = 0;
    virtual void Pause(const VoiceInfo& voice, float time) = 0;
    virtual void Resume(const VoiceInfo& voice, float time) = 0;
    virtual void SetVolume(const VoiceInfo& voice, float volume, float time) = 0;
};

struct AudioRecord {
    enum class Kind { Play, Stop, Pause, Resume, Volume };
    Kind kind;
    VoiceInfo voice;
    float volume;    // the new volume for Volume, else the voice's volume
    float time;      // unscaled time of the call
    float gameTime;  // scaled game time of the call
    int64_t frame;
};

// Keeps at most `Capacity` records (the oldest tenth is dropped first), as the log does.
class RecordingAudioBackend : public AudioBackend {
public:
    static constexpr size_t Capacity = 100000;

    void Play(const VoiceInfo& voice, float time) override { Add(AudioRecord::Kind::Play, voice, voice.volume, time); }
    void Stop(const VoiceInfo& voice, float time) override { Add(AudioRecord::Kind::Stop, voice, voice.volume, time); }
    void Pause(const VoiceInfo& voice, float time) override { Add(AudioRecord::Kind::Pause, voice, voice.volume, time); }
    void Resume(const VoiceInfo& voice, float time) override { Add(AudioRecord::Kind::Resume, voice, voice.volume, time); }
    void SetVolume(const VoiceInfo& voice, float volume, float time) override {
        Add(AudioRecord::Kind::Volume, voice, volume, time);
    }

    const std::vector<AudioRecord>& records() const { return records_; }
    // Records of one kind, optionally only those of a name (group or clip).
    std::vector<AudioRecord> Find(AudioRecord::Kind kind, std::string_view name = {}) const;
    std::vector<AudioRecord> Plays(std::string_view name = {}) const { return Find(AudioRecord::Kind::Play, name); }
    int PlayCount(std::string_view name) const { return static_cast<int>(Plays(name).size()); }
    bool Played(std::string_view name) const { return PlayCount(name) > 0; }
    void Clear() { records_.clear(); }

private:
    void Add(AudioRecord::Kind kind, const VoiceInfo& voice, float volume, float time);
    std::vector<AudioRecord> records_;
};

}  // namespace engine
