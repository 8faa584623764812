#include "engine/audio/AudioBackend.h"

#include "engine/core/Engine.h"

namespace engine {

std::vector<AudioRecord> RecordingAudioBackend::Find(AudioRecord::Kind kind, std::string_view name) const {
    std::vector<AudioRecord> out;
    for (const AudioRecord& r : records_)
        if (r.kind == kind && (name.empty() || r.voice.name == name)) out.push_back(r);
    return out;
}

void RecordingAudioBackend::Add(AudioRecord::Kind kind, const VoiceInfo& voice, float volume, float time) {
    if (records_.size() >= Capacity) records_.erase(records_.begin(), records_.begin() + Capacity / 10);
    bool engine = Engine::Exists();
    records_.push_back({kind, voice, volume, time, engine ? Engine::Get().time() : 0.0f,
                        engine ? Engine::Get().frameCount() : 0});
}

}  // namespace engine
