// The microphone test panel on the recorder's fake devices: the device text, recording into a looping
// 10 s clip, the level of the last 128 samples, the end and the play-back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/BackgroundMusic.h"
#include "engine/audio/Microphone.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/scene/UseMicrophone.h"
#include "foundation/sound/BGSoundPlay.h"

using namespace engine;

namespace {

// Fixture with a complete microphone panel. The raw pointers refer to objects built inside t, so
// they are of use only while the fixture lives.
struct MicPanel {
    TestEngine t;
    UseMicrophone* panel = nullptr;
    AudioSource* aud = nullptr;
    Text *txt = nullptr, *level = nullptr;
    Button *start = nullptr, *end = nullptr, *play = nullptr;

    // `devices`: the recorder's fake devices; `wired`: the buttons are set.
    explicit MicPanel(std::vector<std::string> devices, bool wired = true) {
        // The devices must be set before the panel is built, because its device, flag and text are
        // derived from them during start-up.
        Audio::recorder()->SetCaptureDevices(std::move(devices));
        t.Build([&] {
            GameObject* g = GameObject::CreateUI("MicPanel");
            aud = g->AddComponent<AudioSource>();
            panel = g->AddComponent<UseMicrophone>();
            txt = GameObject::CreateUI("txt", g->transform())->AddComponent<Text>();
            level = GameObject::CreateUI("level", g->transform())->AddComponent<Text>();
            // The dash is a marker that the panel has not written yet; an initial "0" could not be
            // told from a displayed level of 0.
            level->SetText("-");
            panel->txt = txt;
            panel->soundPowerTxt = level;
            auto* music = GameObject::Create("music")->AddComponent<BGSoundPlay>();
            music->BGMusic = AudioClip::Create("PanelBGM", 30);
            panel->bGSoundPlay = music;
            // Without wiring, start, end and play stay null in the fixture as well, so a test
            // passing false must not use them.
            if (!wired) return;
            start = GameObject::CreateUI("start", g->transform())->AddComponent<Button>();
            end = GameObject::CreateUI("end", g->transform())->AddComponent<Button>();
            play = GameObject::CreateUI("play", g->transform())->AddComponent<Button>();
            panel->Startbtn = start;
            panel->Endbtn = end;
            panel->Playbtn = play;
        });
        // One frame passes here, so each test starts with the device text and button wiring in
        // place.
        t.Step();
    }
    RecordingAudioBackend& rec() { return *Audio::recorder(); }
    // The signal goes to the device named "Sample mic", so a test using it must include that name
    // in its devices.
    void Signal(float amplitude) { rec().SetCaptureSignal("Sample mic", amplitude, 440); }
};

TEST(UseMicrophone, WithoutADeviceItSaysSoAndTheButtonsAreSilent) {
    MicPanel s({});
    EXPECT_FALSE(s.panel->isHaveMicrophone);
    EXPECT_EQ(s.txt->text(), "设备没有麦克风");
    // With a device, the start button would play the music. Stopping it first lets the check below
    // show that the press had no effect.
    BackgroundMusic::Instance().StopMusic();
    for (Button* b : {s.start, s.end, s.play}) b->onClick.Invoke();
    s.t.StepFrames(3);
    EXPECT_TRUE(s.rec().captureRecords().empty());
    EXPECT_FALSE(BackgroundMusic::Instance().isMusicPlaying());
    EXPECT_EQ(s.aud->clip(), nullptr);
    EXPECT_EQ(s.panel->GetMaxVolume(), 0);
    EXPECT_EQ(s.level->text(), "-");
}

TEST(UseMicrophone, RecordsALoopingClipAndReadsTheLevelOfTheLast128Samples) {
    MicPanel s({"Sample mic", "Headset"});
    EXPECT_TRUE(s.panel->isHaveMicrophone);
    EXPECT_EQ(s.txt->text(), "设备有麦克风:Sample mic");
    EXPECT_EQ(s.panel->device, "Sample mic");
    BackgroundMusic::Instance().StopMusic();

    s.start->onClick.Invoke();
    EXPECT_TRUE(BackgroundMusic::Instance().isMusicPlaying());  // the start plays the music
    ASSERT_EQ(s.rec().captureRecords().size(), 1u);
    const CaptureRecord& started = s.rec().captureRecords()[0];
    EXPECT_EQ(started.kind, CaptureRecord::Kind::Start);
    EXPECT_EQ(started.device, "Sample mic");
    EXPECT_EQ(started.frequency, 44100);
    EXPECT_TRUE(started.loop);
    ASSERT_NE(s.aud->clip(), nullptr);
    EXPECT_EQ(s.aud->clip()->name, "Microphone");
    EXPECT_EQ(s.aud->clip()->samples(), 441000);  // 10 s
    // Holding the shared pointer keeps the first clip alive, so a new clip could not reuse its
    // address and pass the comparison below.
    const std::shared_ptr<AudioClip> clip = s.aud->clip();
    s.start->onClick.Invoke();  // recording already: the same clip goes on
    EXPECT_EQ(s.aud->clip(), clip);

    // Positions 0 to 127 give 0 and show nothing; from 128 the level is read.
    EXPECT_EQ(s.panel->GetMaxVolume(), 0);
    // This puts the position at 127, one sample short of a full window, so even a loud signal must
    // still read as 0.
    Microphone::Feed("Sample mic", std::vector<float>(127, -0.9f));
    EXPECT_EQ(s.panel->GetMaxVolume(), 0);
    EXPECT_EQ(s.level->text(), "-");
    // The 128th sample completes the window: 127 values of -0.9 and one of 0.2. A signed maximum
    // would give 0.2, so 0.9 shows that the sign is dropped.
    Microphone::Feed("Sample mic", {0.2f});
    EXPECT_NEAR(s.panel->GetMaxVolume(), 0.9f, 1e-6f);  // the largest absolute value
    EXPECT_EQ(s.level->text(), "0.90");

    struct Row {
        float amplitude;
        const char* shown;
    };
    // Rounded to two decimals, 0.009 would read 0.01, yet "0" is shown. Tiny levels are cut only
    // in the text; GetMaxVolume still returns the measured value.
    for (Row r : {Row{0.5f, "0.50"}, Row{0, "0"}, Row{0.009f, "0"}, Row{0.25f, "0.25"}}) {
        s.Signal(r.amplitude);
        // One frame of a sixtieth at 44100 Hz brings 735 samples, more than the window of 128, so
        // nothing of the previous row is left in the reading.
        s.t.StepFrames(2);
        EXPECT_NEAR(s.panel->GetMaxVolume(), r.amplitude, 0.002f) << r.amplitude;
        EXPECT_EQ(s.level->text(), r.shown) << r.amplitude;
    }

    // The end stops the recording; play stops the music and plays the clip on `aud`.
    s.end->onClick.Invoke();
    EXPECT_FALSE(Microphone::IsRecording("Sample mic"));
    EXPECT_EQ(s.rec().captureRecords().back().kind, CaptureRecord::Kind::End);
    // The recorded clip is kept for playing, but once the device has stopped recording the level
    // reads 0.
    EXPECT_EQ(s.panel->GetMaxVolume(), 0);
    s.play->onClick.Invoke();
    EXPECT_FALSE(BackgroundMusic::Instance().isMusicPlaying());
    EXPECT_TRUE(s.aud->isPlaying());
    const std::vector<AudioRecord> plays = s.rec().Plays("Microphone");
    ASSERT_EQ(plays.size(), 1u);
    // Channel and owner together show that the clip was played by the source on the panel's own
    // object and not by the music player.
    EXPECT_EQ(plays[0].voice.channel, AudioChannel::Source);
    EXPECT_EQ(plays[0].voice.owner, "MicPanel");
}

TEST(UseMicrophone, SixtyFramesOfASixtiethRecordOneSecond) {
    MicPanel s({"Sample mic"});
    s.panel->OnClickStartBtn();
    s.t.StepFrames(60);
    // 60 frames of 735 samples make exactly 44100, so no samples are lost or counted twice between
    // frames.
    EXPECT_EQ(Microphone::GetPosition("Sample mic"), 44100);
    // Play is refused while recording.
    s.panel->OnClickPlayBtn();
    EXPECT_FALSE(s.aud->isPlaying());
}

TEST(UseMicrophone, UnsetButtonsAreReportedAndNotWired) {
    MicPanel s({"Sample mic"}, false);
    // Each missing button is named in a warning of its own, logged once.
    for (const char* b : {"Startbtn is not set", "Endbtn is not set", "Playbtn is not set"})
        EXPECT_EQ(s.t.LogCount(b, LogLevel::Warning), 1u) << b;
    // The device text is still filled in, so a missing button does not cut the start-up short.
    EXPECT_EQ(s.txt->text(), "设备有麦克风:Sample mic");
}

}  // namespace
