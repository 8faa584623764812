// The engine's audio: the back end in use and the voices sounding now. Sources, sound groups and
// the background music start voices here; the voices are tracked by unscaled time (the time scale
// does not slow sound): a voice that does not loop ends once its clip's length has passed while it
// was not paused. A voice without a clip (a group registered without clips) ends at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioService : public Service, public System {
public:
    AudioService();
    ~AudioService() override;
    static AudioService& Get();

    void Tick(Phase phase) override;

    AudioBackend& backend() { return *backend_; }
    // nullptr puts a new recorder in place. Voices sounding now are forgotten, not stopped.
    void SetBackend(std::unique_ptr<AudioBackend> b);

    // Starts a voice now; `length` < 0 means it never ends by itself. Returns its id (never 0).
    uint64_t StartVoice(VoiceInfo info, float length);
    // Each does nothing for a voice that has ended.
    void StopVoice(uint64_t id);
    void PauseVoice(uint64_t id);
    void ResumeVoice(uint64_t id);
    void SetVoiceVolume(uint64_t id, float volume);
    bool IsVoicePlaying(uint64_t id) const;  // sounding: started, not ended, not paused
    bool IsVoiceAlive(uint64_t id) const;    // started and not ended (maybe paused)
    bool IsVoicePaused(uint64_t id) const;
    // Seconds played (0 for an ended voice).
    float VoiceTime(uint64_t id) const;
    // Ids of the voices alive with that channel and name, oldest first.
    std::vector<uint64_t> VoicesOf(AudioChannel channel, std::string_view name) const;
    size_t VoiceCount() const;

private:
    struct Voice {
        VoiceInfo info;
        float length;
        float played = 0;     // seconds played before the last resume
        float resumedAt = 0;  // unscaled time of the start or last resume
        bool paused = false;
    };
    float Now() const;
    float Played(const Voice& v) const;
    bool Ended(const Voice& v) const;
    Voice* Find(uint64_t id);
    const Voice* Find(uint64_t id) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    uint64_t nextId_ = 1;
};

struct Audio {
    static AudioBackend& backend() { return AudioService::Get().backend(); }
    static void SetBackend(std::unique_ptr<AudioBackend> b) { AudioService::Get().SetBackend(std::move(b)); }
    // The back end when it is the recorder, else nullptr.
    static RecordingAudioBackend* recorder() { return dynamic_cast<RecordingAudioBackend*>(&backend()); }
};

}  // namespace engine
