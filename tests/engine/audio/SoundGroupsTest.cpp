/*
 * Checks named sound groups: immediate and delayed plays, cancelling, variations and the stored
 * music volume. A play request either sounds at once or waits as pending until its delay has
 * passed in unscaled time, and then shows up in the recording back end under the group's name. The
 * tests therefore read both the middleware's pending count and the recorder's log, stepping the
 * engine in between.
 */
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/audio/AudioMiddleware.h"

using namespace engine;

namespace {
class SoundGroups : public AudioTest {
protected:
    // The base SetUp must come first, as it makes the engine the groups are registered with. The
    // three groups differ on purpose: click_btn has no clips, hecai has one clip at half volume,
    // and ok has two variations.
    void SetUp() override {
        AudioTest::SetUp();
        AudioMiddleware& m = AudioMiddleware::Get();
        m.RegisterGroup("click_btn");
        m.RegisterGroup("hecai", {0.5f, {AudioClip::Create("cheer", 2.0f)}});
        m.RegisterGroup("ok", {1, {AudioClip::Create("ok-a", 0.5f), AudioClip::Create("ok-b", 0.5f)}});
    }
};
}  // namespace

TEST_F(SoundGroups, PlaysAreRecordedWithTheirDelaysInUnscaledTime) {
    AudioMiddleware& m = AudioMiddleware::Get();
    t->StepFrames(6, 0.25f);  // t = 1.5
    EXPECT_TRUE(m.PlaySound("click_btn"));
    EXPECT_TRUE(m.PlaySound("hecai", 0.8f, 1.0f));
    ASSERT_EQ(rec().PlayCount("click_btn"), 1);  // no delay: at once
    EXPECT_FLOAT_EQ(rec().Plays("click_btn")[0].time, 1.5f);
    EXPECT_EQ(rec().PlayCount("hecai"), 0);
    EXPECT_EQ(m.PendingCount("hecai"), 1u);

    t->engine().SetTimeScale(0);  // the game is paused; sound goes on
    t->StepFrames(3, 0.25f);      // 2.25
    EXPECT_EQ(rec().PlayCount("hecai"), 0);
    t->Step(0.25f);  // 2.5: due
    ASSERT_EQ(rec().PlayCount("hecai"), 1);
    AudioRecord r = rec().Plays("hecai")[0];
    EXPECT_FLOAT_EQ(r.time, 2.5f);
    EXPECT_FLOAT_EQ(r.voice.delay, 1.0f);
    // The request time and the delay add up to the time of the play: 1.5 + 1.0 = 2.5.
    EXPECT_FLOAT_EQ(r.voice.requestedAt, 1.5f);
    EXPECT_FLOAT_EQ(r.voice.volume, 0.4f);  // asked volume × the group's
    EXPECT_EQ(r.voice.clip, "cheer");
    EXPECT_EQ(r.voice.channel, AudioChannel::SoundGroup);
    EXPECT_TRUE(m.IsSoundPlaying("hecai"));
    t->StepFrames(8, 0.25f);  // the 2 s clip is over
    EXPECT_FALSE(m.IsSoundPlaying("hecai"));
    EXPECT_EQ(m.PendingCount("hecai"), 0u);
}

TEST_F(SoundGroups, UnknownGroupsAndBadDelaysPlayNothing) {
    AudioMiddleware& m = AudioMiddleware::Get();
    EXPECT_FALSE(m.PlaySound("nope"));
    EXPECT_FALSE(m.PlaySound(""));
    EXPECT_TRUE(t->LogContains("no sound group named 'nope'", LogLevel::Warning));
    EXPECT_FALSE(m.PlaySound("ok", 1, -1));
    EXPECT_TRUE(t->LogContains("must not be negative", LogLevel::Error));
    t->StepFrames(3);
    EXPECT_TRUE(rec().records().empty());
    // A group removed while a play waits plays nothing.
    m.PlaySound("click_btn", 1, 0.1f);
    m.RemoveGroup("click_btn");
    // Half a second runs well past the 0.1 s delay, so an empty log means the play was dropped and
    // is not merely waiting.
    t->Advance(0.5f);
    EXPECT_TRUE(rec().records().empty());
}

TEST_F(SoundGroups, StopCancelsPendingPlaysAndStopsVoicesOfThatGroupOnly) {
    AudioMiddleware& m = AudioMiddleware::Get();
    m.PlaySound("ok");            // sounding
    m.PlaySound("ok", 1, 0.5f);   // pending
    m.PlaySound("ok", 1, 2.0f);   // pending
    m.PlaySound("hecai", 1, 0.5f);
    m.StopAllOfSound("ok");
    EXPECT_EQ(m.PendingCount("ok"), 0u);
    ASSERT_EQ(rec().Find(AudioRecord::Kind::Stop, "ok").size(), 1u);
    // Three seconds outlast the longest delay of 2.0, so a pending play that survived the stop
    // would be counted here.
    t->Advance(3.0f);
    EXPECT_EQ(rec().PlayCount("ok"), 1);
    EXPECT_EQ(rec().PlayCount("hecai"), 1);
    // Stopping a group that is silent does nothing.
    m.StopAllOfSound("ok");
    EXPECT_EQ(rec().Find(AudioRecord::Kind::Stop).size(), 1u);
}

TEST_F(SoundGroups, VariationsComeInTurnAndDelayedPlaysKeepTheirOrder) {
    AudioMiddleware& m = AudioMiddleware::Get();
    m.PlaySound("ok", 1, 0.2f);
    m.PlaySound("ok", 1, 0.1f);
    m.PlaySound("ok", 1, 0.2f);
    m.PlaySound("ok");
    t->Advance(0.5f, 0.05f);
    std::vector<AudioRecord> plays = rec().Plays("ok");
    ASSERT_EQ(plays.size(), 4u);
    std::vector<float> delays;
    std::vector<std::string> clips;
    for (const AudioRecord& r : plays) {
        delays.push_back(r.voice.delay);
        clips.push_back(r.voice.clip);
    }
    // The clip is chosen when a play sounds, not when it is asked for. The undelayed request came
    // fourth but sounds first and gets ok-a; then 0.1 gets ok-b, and the two at 0.2 get ok-a and
    // ok-b. Choosing at request time would give the undelayed play ok-b instead.
    EXPECT_EQ(delays, (std::vector<float>{0, 0.1f, 0.2f, 0.2f}));
    EXPECT_EQ(clips, (std::vector<std::string>{"ok-a", "ok-b", "ok-a", "ok-b"}));
}

TEST_F(SoundGroups, PersistentMusicVolumeSurvivesARestart) {
    EXPECT_EQ(AudioMiddleware::Get().persistentMusicVolume(), 1.0f);
    // Zero is a telling value to store: if it were mistaken for a missing setting, the default of
    // 1 would come back.
    AudioMiddleware::Get().SetPersistentMusicVolume(0);
    Restart();
    EXPECT_EQ(AudioMiddleware::Get().persistentMusicVolume(), 0.0f);
    EXPECT_FALSE(AudioMiddleware::Get().HasGroup("ok"));  // groups are scene data, not kept
}

TEST_F(SoundGroups, ABackEndCanBeReplaced) {
    struct Counter : AudioBackend {
        int* plays;
        explicit Counter(int* p) : plays(p) {}
        void Play(const VoiceInfo&, float) override { ++*plays; }
        void Stop(const VoiceInfo&, float) override {}
        void Pause(const VoiceInfo&, float) override {}
        void Resume(const VoiceInfo&, float) override {}
        void SetVolume(const VoiceInfo&, float, float) override {}
    };
    // The back end keeps a pointer to this local, while the fixture's engine lives on until
    // TearDown. Counter must therefore be replaced before the test body ends.
    int plays = 0;
    Audio::SetBackend(std::make_unique<Counter>(&plays));
    // While another back end is installed there is no recorder, so the fixture's rec() must not be
    // called: it dereferences this pointer.
    EXPECT_EQ(Audio::recorder(), nullptr);
    AudioMiddleware::Get().PlaySound("click_btn");
    EXPECT_EQ(plays, 1);
    // A null back end brings the recording one back.
    Audio::SetBackend(nullptr);
    ASSERT_NE(Audio::recorder(), nullptr);
}
