// Costs of the microphone: one recording frame at 44100 Hz (1/60 s, 735 samples), the recorder's
// sine or silence pushed into the capture queue and drained into the looping recording clip, alone
// and as a whole engine frame; and samples pushed from another thread while the engine drains.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A recording of 10 s at 44100 Hz from the recorder's device, hearing a 440 Hz sine of 0.5 (or
// silence), after a few frames so the clip and the queue's buffers have grown.
void StartRecording(float amplitude) {
    Microphone::SetDevices({"Sample mic"});
    Audio::recorder()->SetCaptureSignal("Sample mic", amplitude, 440);
    Microphone::Start("Sample mic", true, 10, 44100);
    for (int i = 0; i < 3; ++i) Engine::Get().Step(kFrame);
}

// The capture pass alone (the Platform phase's microphone work): pump, drain, write.
void BM_RecordingFrameCapture(benchmark::State& s) {
    Engine e;
    StartRecording(s.range(0) ? 0.5f : 0.0f);
    MicrophoneService& mic = MicrophoneService::Get();
    AllocationCounter a;
    for (auto _ : s) mic.Tick(Phase::Platform);
    a.Report(s);
    benchmark::DoNotOptimize(Microphone::GetPosition(""));
    s.SetLabel(s.range(0) ? "sine" : "silence");
}
BENCHMARK(BM_RecordingFrameCapture)->Arg(1)->Arg(0);

// A whole engine frame of an empty scene while recording.
void BM_RecordingFrameStep(benchmark::State& s) {
    Engine e;
    StartRecording(0.5f);
    AllocationCounter a;
    for (auto _ : s) e.Step(kFrame);
    a.Report(s);
}
BENCHMARK(BM_RecordingFrameStep);

// The same frame with the samples coming from a device thread (735 a push, as fast as it can, up
// to the queue's cap) instead of the recorder.
class PushedBackend : public RecordingAudioBackend {
public:
    void PumpCapture(float) override {}
};

void BM_RecordingFrameFromAThread(benchmark::State& s) {
    Engine e;
    Audio::SetBackend(std::make_unique<PushedBackend>());
    Microphone::SetDevices({"Sample mic"});
    Microphone::Start("Sample mic", true, 10, 44100);
    std::shared_ptr<CaptureQueue> queue = Audio::backend().captureQueue();
    std::atomic<bool> stop{false};
    std::thread device([&] {
        std::vector<float> chunk(735, 0.5f);
        while (!stop.load(std::memory_order_relaxed)) {
            if (queue->PendingCount("Sample mic") < 735 * 4) queue->Push("Sample mic", chunk);
            else std::this_thread::yield();
        }
    });
    for (int i = 0; i < 10; ++i) e.Step(kFrame);
    for (auto _ : s) e.Step(kFrame);
    stop = true;
    device.join();
}
BENCHMARK(BM_RecordingFrameFromAThread);

}  // namespace
