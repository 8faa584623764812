/*
 * Keeps one recording per device and moves captured samples into its clip. Starting opens a
 * capture on the back end and hands out the clip at once; each tick then pumps the back end,
 * empties its queue and passes the chunks to Feed, which writes them and advances the position. A
 * recording ends by request, when a clip that does not loop is full, or when its device is no
 * longer named.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

MicrophoneService::MicrophoneService() { Engine::Get().AddSystem(Phase::Platform, this); }

MicrophoneService::~MicrophoneService() {
    // At shutdown the engine may already be gone, and there is then nothing to unregister from.
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
}

MicrophoneService& MicrophoneService::Get() { return Engine::Get().GetService<MicrophoneService>(); }

const std::vector<std::string>& MicrophoneService::devices() const { return Audio::backend().CaptureDevices(); }

void MicrophoneService::SetDevices(std::vector<std::string> names) {
    RecordingAudioBackend* recorder = Audio::recorder();
    if (!recorder) {
        Log::Warning("Microphone.SetDevices: the audio back end names its own devices");
        return;
    }
    recorder->SetCaptureDevices(std::move(names));
    // Ends recordings of dropped names now rather than at the next tick.
    EndVanished();
}

// The result points into the back end's device list, so it must not be kept across a change of
// devices.
const std::string* MicrophoneService::Resolve(std::string_view device) const {
    const std::vector<std::string>& names = devices();
    if (device.empty()) return names.empty() ? nullptr : &names.front();
    for (const std::string& d : names)
        if (d == device) return &d;
    return nullptr;
}

// Goes through Resolve, so a device that is no longer named is not found even if its record
// remains.
MicrophoneService::Recording* MicrophoneService::Find(std::string_view device) {
    const std::string* name = Resolve(device);
    if (!name) return nullptr;
    for (Recording& r : recordings_)
        if (r.device == *name) return &r;
    return nullptr;
}

const MicrophoneService::Recording* MicrophoneService::Find(std::string_view device) const {
    return const_cast<MicrophoneService*>(this)->Find(device);
}

void MicrophoneService::Stop(Recording& r) {
    // Keeps EndCapture to one call per started recording.
    if (!r.recording) return;
    r.recording = false;
    Audio::backend().EndCapture(r.device, Engine::Get().unscaledTime());
}

void MicrophoneService::EndVanished() {
    for (Recording& r : recordings_)
        if (r.recording && !Resolve(r.device)) Stop(r);
}

std::shared_ptr<AudioClip> MicrophoneService::Start(std::string_view device, bool loop, int lengthSec, int frequency) {
    const std::string* resolved = Resolve(device);
    if (!resolved) {
        Log::Error("Microphone.Start: no microphone device '" + std::string(device) + "'");
        return nullptr;
    }
    // Widening before the product matters: 50000 s at 48000 Hz is 2.4 billion, past a 32-bit int.
    // Within the limit, the int product used for the clip below fits.
    if (lengthSec <= 0 || frequency <= 0 || static_cast<long long>(lengthSec) * frequency > (1LL << 30)) {
        Log::Error("Microphone.Start: length and frequency must be positive and the clip at most 2^30 samples (" +
                   std::to_string(lengthSec) + " s, " + std::to_string(frequency) + " Hz)");
        return nullptr;
    }
    const std::string name = *resolved;
    Recording* r = Find(name);
    if (!r) {
        recordings_.push_back({name, nullptr, false, 0, false});
        r = &recordings_.back();
    }
    Stop(*r);
    // Samples of the last recording still waiting in the queue belong to it, not to the new clip.
    Audio::backend().captureQueue()->TakeAll(taken_);
    for (CaptureQueue::Chunk& c : taken_)
        if (c.device == name) c.samples.clear();
    r->clip = AudioClip::CreateSamples("Microphone", lengthSec * frequency, 1, frequency);
    r->loop = loop;
    r->position = 0;
    r->recording = true;
    Audio::backend().StartCapture(name, frequency, loop, Engine::Get().unscaledTime());
    return r->clip;
}

void MicrophoneService::End(std::string_view device) {
    if (Recording* r = Find(device)) Stop(*r);
}

bool MicrophoneService::IsRecording(std::string_view device) const {
    const Recording* r = Find(device);
    return r && r->recording;
}

int MicrophoneService::GetPosition(std::string_view device) const {
    const Recording* r = Find(device);
    return r && r->recording ? r->position : 0;
}

void MicrophoneService::Feed(std::string_view device, const float* samples, size_t count) {
    Recording* r = Find(device);
    if (!r || !r->recording || count == 0) return;
    const int total = r->clip->samples();
    size_t take = count;
    // Without looping, samples past the end are dropped: at position 90 of 100, 25 samples become
    // 10.
    if (!r->loop) take = std::min(take, static_cast<size_t>(total - r->position));
    if (take > 0) r->clip->SetData(samples, take, r->position);
    // With looping, 90 + 25 in a clip of 100 gives position 15; without it, the 10 taken give 0,
    // which the next test reads as full.
    r->position = static_cast<int>((r->position + static_cast<int64_t>(take % static_cast<size_t>(total))) % total);
    if (!r->loop && r->position == 0 && take > 0) {
        // The clip is full: the recording ends at its last sample.
        Stop(*r);
        r->position = 0;
    }
}

void MicrophoneService::Tick(Phase) {
    // Vanished devices end first, so Feed ignores what they still have queued.
    EndVanished();
    AudioBackend& backend = Audio::backend();
    backend.PumpCapture(Engine::Get().unscaledDeltaTime());
    backend.captureQueue()->TakeAll(taken_);
    for (CaptureQueue::Chunk& c : taken_) {
        if (c.samples.empty()) continue;
        Feed(c.device, c.samples.data(), c.samples.size());
        c.samples.clear();
    }
}

}  // namespace engine
