// The microphone. The headless engine has no device of its own: tests (or a platform back end)
// name the devices with SetDevices and hand in what a device hears with Feed. A device records
// into the clip that Start returns; the recording position advances by the samples fed (not by
// time), wraps round the clip when it loops and ends the recording when a clip that does not loop
// is full. A device name of "" means the first device.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

class MicrophoneService : public Service {
public:
    static MicrophoneService& Get();

    const std::vector<std::string>& devices() const { return devices_; }
    void SetDevices(std::vector<std::string> names);

    std::shared_ptr<AudioClip> Start(std::string_view device, bool loop, int lengthSec, int frequency);
    void End(std::string_view device);
    bool IsRecording(std::string_view device) const;
    int GetPosition(std::string_view device) const;
    void Feed(std::string_view device, const std::vector<float>& samples);

private:
    struct Recording {
        std::string device;
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        int position = 0;
        bool recording = false;
    };
    // The device's full name ("" → the first device), or "" when there is no such device.
    std::string Resolve(std::string_view device) const;
    Recording* Find(std::string_view device);
    const Recording* Find(std::string_view device) const;

    std::vector<std::string> devices_;
    std::vector<Recording> recordings_;
};

struct Microphone {
    static std::vector<std::string> devices() { return MicrophoneService::Get().devices(); }
    // Starts recording into a new clip of lengthSec × frequency samples (one channel). An unknown
    // device or a length or frequency of 0 or less is logged as an error and gives nullptr. A
    // device already recording starts over with the new clip.
    static std::shared_ptr<AudioClip> Start(std::string_view device, bool loop, int lengthSec, int frequency) {
        return MicrophoneService::Get().Start(device, loop, lengthSec, frequency);
    }
    static void End(std::string_view device) { MicrophoneService::Get().End(device); }
    static bool IsRecording(std::string_view device) { return MicrophoneService::Get().IsRecording(device); }
    // The sample position of the recording (0 when the device is not recording).
    static int GetPosition(std::string_view device) { return MicrophoneService::Get().GetPosition(device); }

    // ---- the fake devices ----
    static void SetDevices(std::vector<std::string> names) { MicrophoneService::Get().SetDevices(std::move(names)); }
    // Samples the device hears now; dropped when it is not recording.
    static void Feed(std::string_view device, const std::vector<float>& samples) {
        MicrophoneService::Get().Feed(device, samples);
    }
};

}  // namespace engine
