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
