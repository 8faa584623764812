// The microphone. The devices are the audio back end's (AudioBackend::CaptureDevices; the recorder's
// fake ones are named with SetDevices). A device records into the clip that Start returns: the back
// end is told of the start and the end, and what the device hears comes in through the back end's
// capture queue, which the engine drains in the Platform phase of each frame into the recording clip
// (Feed hands samples in directly, for tests). The recording position counts the samples taken (not
// time), wraps round the clip when it loops and ends the recording when a clip that does not loop is
// full. A device name of "" means the first device.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

class MicrophoneService : public Service, public System {
public:
    MicrophoneService();
    ~MicrophoneService() override;
    static MicrophoneService& Get();

    // Platform phase: the back end pumps its devices, then the queue is drained into the recordings.
    void Tick(Phase phase) override;

    const std::vector<std::string>& devices() const;
    void SetDevices(std::vector<std::string> names);

    std::shared_ptr<AudioClip> Start(std::string_view device, bool loop, int lengthSec, int frequency);
    void End(std::string_view device);
    bool IsRecording(std::string_view device) const;
    int GetPosition(std::string_view device) const;
    void Feed(std::string_view device, const float* samples, size_t count);

private:
    struct Recording {
        std::string device;
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        int position = 0;
        bool recording = false;
    };
    // The device's full name ("" → the first device), or nullptr when there is no such device.
    const std::string* Resolve(std::string_view device) const;
    Recording* Find(std::string_view device);
    const Recording* Find(std::string_view device) const;
    void Stop(Recording& r);
    // Recordings of devices the back end no longer names end.
    void EndVanished();

    std::vector<Recording> recordings_;
    std::vector<CaptureQueue::Chunk> taken_;  // the drain's buffers, reused every frame
};

struct Microphone {
    static std::vector<std::string> devices() { return MicrophoneService::Get().devices(); }
    // Starts recording into a new clip "Microphone" of lengthSec × frequency samples (one channel).
    // An unknown device or a length or frequency of 0 or less is logged as an error and gives
    // nullptr. A device already recording starts over with the new clip.
    static std::shared_ptr<AudioClip> Start(std::string_view device, bool loop, int lengthSec, int frequency) {
        return MicrophoneService::Get().Start(device, loop, lengthSec, frequency);
    }
    static void End(std::string_view device) { MicrophoneService::Get().End(device); }
    static bool IsRecording(std::string_view device) { return MicrophoneService::Get().IsRecording(device); }
    // The sample position of the recording (0 when the device is not recording).
    static int GetPosition(std::string_view device) { return MicrophoneService::Get().GetPosition(device); }

    // ---- the fake devices ----
    // Names the recorder's devices (with another back end: a warning, nothing changes).
    static void SetDevices(std::vector<std::string> names) { MicrophoneService::Get().SetDevices(std::move(names)); }
    // Samples the device hears now, bypassing the queue; dropped when it is not recording.
    static void Feed(std::string_view device, const std::vector<float>& samples) {
        MicrophoneService::Get().Feed(device, samples.data(), samples.size());
    }
};

}  // namespace engine
