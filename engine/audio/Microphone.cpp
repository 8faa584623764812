#include "engine/audio/Microphone.h"

#include <algorithm>

namespace engine {

MicrophoneService& MicrophoneService::Get() { return Engine::Get().GetService<MicrophoneService>(); }

void MicrophoneService::SetDevices(std::vector<std::string> names) {
    devices_ = std::move(names);
    // Recordings of devices that went away end.
    for (Recording& r : recordings_)
        if (std::find(devices_.begin(), devices_.end(), r.device) == devices_.end()) r.recording = false;
}

std::string MicrophoneService::Resolve(std::string_view device) const {
    if (device.empty()) return devices_.empty() ? std::string() : devices_.front();
    for (const std::string& d : devices_)
        if (d == device) return d;
    return {};
}

MicrophoneService::Recording* MicrophoneService::Find(std::string_view device) {
    std::string name = Resolve(device);
    if (name.empty()) return nullptr;
    for (Recording& r : recordings_)
        if (r.device == name) return &r;
    return nullptr;
}

const MicrophoneService::Recording* MicrophoneService::Find(std::string_view device) const {
    return const_cast<MicrophoneService*>(this)->Find(device);
}

std::shared_ptr<AudioClip> MicrophoneService::Start(std::string_view device, bool loop, int lengthSec, int frequency) {
    std::string name = Resolve(device);
    if (name.empty()) {
        Log::Error("Microphone.Start: no microphone device '" + std::string(device) + "'");
        return nullptr;
    }
    if (lengthSec <= 0 || frequency <= 0) {
        Log::Error("Microphone.Start: length and frequency must be positive (" + std::to_string(lengthSec) + " s, " +
                   std::to_string(frequency) + " Hz)");
        return nullptr;
    }
    Recording* r = Find(name);
    if (!r) {
        recordings_.push_back({name, nullptr, false, 0, false});
        r = &recordings_.back();
    }
    r->clip = AudioClip::CreateSamples("Microphone", lengthSec * frequency, 1, frequency);
    r->loop = loop;
    r->position = 0;
    r->recording = true;
    return r->clip;
}

void MicrophoneService::End(std::string_view device) {
    if (Recording* r = Find(device)) r->recording = false;
}

bool MicrophoneService::IsRecording(std::string_view device) const {
    const Recording* r = Find(device);
    return r && r->recording;
}

int MicrophoneService::GetPosition(std::string_view device) const {
    const Recording* r = Find(device);
    return r && r->recording ? r->position : 0;
}

void MicrophoneService::Feed(std::string_view device, const std::vector<float>& samples) {
    Recording* r = Find(device);
    if (!r || !r->recording || samples.empty()) return;
    int total = r->clip->samples();
    size_t take = samples.size();
    if (!r->loop) take = std::min(take, static_cast<size_t>(total - r->position));
    std::vector<float> part(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(take));
    if (take > 0) r->clip->SetData(part, r->position);
    r->position = static_cast<int>((r->position + static_cast<int64_t>(take)) % total);
    if (!r->loop && r->position == 0 && take > 0) {
        // The clip is full: the recording ends at its last sample.
        r->recording = false;
        r->position = 0;
    }
}

}  // namespace engine
