#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AudioFixture.h"
#include "engine/audio/Microphone.h"

using namespace engine;

TEST_F(AudioTest, WithoutADeviceNothingRecords) {
    EXPECT_TRUE(Microphone::devices().empty());
    EXPECT_EQ(Microphone::Start("", true, 10, 44100), nullptr);
    EXPECT_TRUE(t->LogContains("no microphone device", LogLevel::Error));
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    Microphone::Feed("", {0.5f});  // nobody listens
}

TEST_F(AudioTest, AFakeDeviceRecordsWhatItIsFed) {
    Microphone::SetDevices({"Built-in", "Headset"});
    EXPECT_EQ(Microphone::Start("Headset", true, 0, 44100), nullptr);
    auto clip = Microphone::Start("", true, 1, 4);  // the first device; 4 samples, looping
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 4);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_TRUE(Microphone::IsRecording("Built-in"));
    EXPECT_FALSE(Microphone::IsRecording("Headset"));
    Microphone::Feed("Built-in", {0.1f, 0.2f, 0.3f});
    EXPECT_EQ(Microphone::GetPosition(""), 3);
    Microphone::Feed("Built-in", {0.4f, 0.5f});  // wraps: 0.5 overwrites the first sample
    EXPECT_EQ(Microphone::GetPosition(""), 1);
    std::vector<float> data(4);
    ASSERT_TRUE(clip->GetData(data, 0));
    EXPECT_EQ(data, (std::vector<float>{0.5f, 0.2f, 0.3f, 0.4f}));
    std::vector<float> tail(3);
    clip->GetData(tail, 2);  // reading wraps too
    EXPECT_EQ(tail, (std::vector<float>{0.3f, 0.4f, 0.5f}));
    EXPECT_FALSE(clip->GetData(tail, 4));
    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording("Built-in"));
    Microphone::Feed("Built-in", {0.9f});
    clip->GetData(data, 0);
    EXPECT_EQ(data[1], 0.2f);
}

TEST_F(AudioTest, ARecordingThatDoesNotLoopEndsWhenFull) {
    Microphone::SetDevices({"Mic"});
    auto clip = Microphone::Start("Mic", false, 1, 3);
    Microphone::Feed("Mic", {1, 2});
    EXPECT_TRUE(Microphone::IsRecording("Mic"));
    Microphone::Feed("Mic", {3, 4, 5});
    EXPECT_FALSE(Microphone::IsRecording("Mic"));
    std::vector<float> data(3);
    clip->GetData(data, 0);
    EXPECT_EQ(data, (std::vector<float>{1, 2, 3}));
    // Starting again gives a new clip.
    auto again = Microphone::Start("Mic", true, 2, 3);
    EXPECT_NE(again, clip);
    EXPECT_EQ(again->samples(), 6);
    EXPECT_EQ(Microphone::GetPosition("Mic"), 0);
}

// ---- the capture side of the back end ----

namespace {

// The largest absolute value of `count` samples of the clip ending at `end`.
float PeakBefore(const AudioClip& clip, int end, int count) {
    std::vector<float> data(static_cast<size_t>(count));
    EXPECT_TRUE(clip.GetData(data, end - count));
    float peak = 0;
    for (float v : data) peak = std::max(peak, std::abs(v));
    return peak;
}

// A back end with devices of its own whose samples come from another thread.
class ThreadedBackend : public AudioBackend {
public:
    void Play(const VoiceInfo&, float) override {}
    void Stop(const VoiceInfo&, float) override {}
    void Pause(const VoiceInfo&, float) override {}
    void Resume(const VoiceInfo&, float) override {}
    void SetVolume(const VoiceInfo&, float, float) override {}
    const std::vector<std::string>& CaptureDevices() const override { return names; }
    void StartCapture(const std::string& device, int frequency, bool loop, float time) override { started = device; }
    void PumpCapture(float) override {}  // its samples come from its own thread
    std::vector<std::string> names{"USB"};
    std::string started;
};

}  // namespace

TEST_F(AudioTest, StartsAndEndsReachTheBackEnd) {
    Microphone::SetDevices({"Sample mic"});
    ASSERT_NE(Microphone::Start("", true, 10, 44100), nullptr);
    t->Step(0.25f);
    Microphone::End("Sample mic");
    Microphone::End("Sample mic");  // not recording: nothing more is told
    const std::vector<CaptureRecord>& r = rec().captureRecords();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].kind, CaptureRecord::Kind::Start);
    EXPECT_EQ(r[0].device, "Sample mic");
    EXPECT_EQ(r[0].frequency, 44100);
    EXPECT_TRUE(r[0].loop);
    EXPECT_EQ(r[1].kind, CaptureRecord::Kind::End);
    EXPECT_FLOAT_EQ(r[1].time, 0.25f);
    EXPECT_FALSE(rec().IsCapturing("Sample mic"));

    // A start while recording ends the old recording first; a device that goes ends its recording.
    Microphone::Start("", true, 1, 100);
    Microphone::Start("", false, 1, 100);
    Microphone::SetDevices({"Other"});
    EXPECT_FALSE(Microphone::IsRecording("Sample mic"));
    std::vector<CaptureRecord::Kind> kinds;
    for (const CaptureRecord& c : rec().captureRecords()) kinds.push_back(c.kind);
    using K = CaptureRecord::Kind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Start, K::End, K::Start, K::End, K::Start, K::End}));
}

TEST_F(AudioTest, TheRecorderPlaysItsSignalAsFrequencyTimesDtSamplesAFrame) {
    Microphone::SetDevices({"Sample mic"});
    auto clip = Microphone::Start("Sample mic", true, 10, 44100);
    ASSERT_NE(clip, nullptr);
    rec().SetCaptureSignal("Sample mic", 0.5f, 440);
    t->StepFrames(60);  // 1/60 s each: 735 samples a frame, the float remainder carried
    EXPECT_EQ(Microphone::GetPosition(""), 44100);
    EXPECT_NEAR(PeakBefore(*clip, 44100, 128), 0.5f, 0.002f);
    // The samples are the sine itself, its phase running on across frames.
    std::vector<float> data(3);
    clip->GetData(data, 1000);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(data[i], 0.5f * std::sin(2 * 3.14159265358979 * 440 * (1000 + i) / 44100.0), 1e-5) << i;

    rec().SetCaptureSignal("Sample mic", 0);  // silence
    t->StepFrames(2);
    EXPECT_EQ(Microphone::GetPosition(""), 44100 + 1470);
    EXPECT_EQ(PeakBefore(*clip, 44100 + 1470, 128), 0.0f);

    // Fractions of a sample are carried: 100 Hz at 1/60 s gives 1, 2, 2, 1, 2, 2, ... (5 in 3 frames).
    ASSERT_NE(Microphone::Start("", true, 10, 100), nullptr);
    std::vector<int> positions;
    for (int i = 0; i < 6; ++i) {
        t->Step(1.0f / 60);
        positions.push_back(Microphone::GetPosition(""));
    }
    EXPECT_EQ(positions, (std::vector<int>{1, 3, 5, 6, 8, 10}));
    // No recording: the recorder makes nothing and the queue stays empty.
    Microphone::End("");
    t->StepFrames(3);
    EXPECT_EQ(Audio::backend().captureQueue()->PendingCount("Sample mic"), 0u);
}

TEST_F(AudioTest, SamplesHandedInFromAnotherThreadReachTheClipInOrder) {
    Audio::SetBackend(std::make_unique<ThreadedBackend>());
    auto* backend = static_cast<ThreadedBackend*>(&Audio::backend());
    EXPECT_EQ(Microphone::devices(), (std::vector<std::string>{"USB"}));
    Microphone::SetDevices({"x"});  // the back end's own devices stay
    EXPECT_TRUE(t->LogContains("names its own devices", LogLevel::Warning));
    auto clip = Microphone::Start("", true, 1, 1000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(backend->started, "USB");

    std::shared_ptr<CaptureQueue> queue = Audio::backend().captureQueue();
    std::thread device([queue] {
        for (int i = 0; i < 100; ++i) {
            const float chunk[3] = {float(3 * i), float(3 * i + 1), float(3 * i + 2)};
            queue->Push("USB", chunk, 3);
        }
    });
    device.join();
    EXPECT_EQ(Microphone::GetPosition(""), 0);  // taken in the next Platform phase
    t->Step();
    EXPECT_EQ(Microphone::GetPosition(""), 300);
    std::vector<float> data(300);
    clip->GetData(data, 0);
    for (int i = 0; i < 300; ++i) ASSERT_EQ(data[i], float(i)) << i;

    // A stalled engine: beyond the cap the queue drops and counts.
    std::vector<float> big(CaptureQueue::kMaxPendingSamples - 10, 0.25f);
    queue->Push("USB", big);
    queue->Push("USB", std::vector<float>(25, 0.25f));
    EXPECT_EQ(queue->PendingCount("USB"), CaptureQueue::kMaxPendingSamples);
    EXPECT_EQ(queue->droppedCount(), 15u);
}

TEST(CaptureQueue, TakeAllSwapsBuffersAndAppendsToWhatIsLeft) {
    CaptureQueue q;
    std::vector<CaptureQueue::Chunk> out;
    q.Push("a", {1, 2});
    q.Push("b", {9});
    q.Push("a", {3});
    q.TakeAll(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].device, "a");
    EXPECT_EQ(out[0].samples, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(out[1].samples, (std::vector<float>{9}));
    q.Push("a", {4});
    q.TakeAll(out);  // "a" was not cleared: appended after what it holds
    EXPECT_EQ(out[0].samples, (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(out[1].samples, (std::vector<float>{9}));
    EXPECT_EQ(q.PendingCount("a"), 0u);
}
