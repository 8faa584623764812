/*
 * Steps audio sources frame by frame and compares what they report with what the recording back
 * end logged. Time moves only through the fixture's Step calls, in quarter seconds that floats
 * hold exactly, so a clip's end falls on a known frame. The log tells explicit stops, pauses and
 * resumes apart from clips that simply run out.
 */
#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {
class AudioSources : public AudioTest {
protected:
    // The object is always named speaker, the name the owner check and the warning texts look for.
    AudioSource* Source(float clipLength, bool loop = false) {
        auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->SetClip(AudioClip::Create("tune", clipLength));
        s->SetLoop(loop);
        return s;
    }
};
}  // namespace

TEST_F(AudioSources, PlaybackEndsAfterTheClipLengthInUnscaledTime) {
    AudioSource* once = Source(1.0f);
    AudioSource* looping = Source(1.0f, true);
    once->Play();
    looping->Play();
    EXPECT_TRUE(once->isPlaying());
    // At this scale three frames are only 0.075 s of game time, so the 0.75 expected below can
    // come only from unscaled time.
    t->engine().SetTimeScale(0.1f);
    t->StepFrames(3, 0.25f);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_FLOAT_EQ(once->time(), 0.75f);
    t->Step(0.25f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0);
    t->StepFrames(5, 0.25f);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_FLOAT_EQ(looping->time(), 0.25f);  // 2.25 s into a 1 s loop
    // One play per source: the looping one has wrapped twice by now without adding a record.
    ASSERT_EQ(rec().PlayCount("tune"), 2);
    EXPECT_EQ(rec().Plays("tune")[0].voice.owner, "speaker");
    EXPECT_TRUE(rec().Find(AudioRecord::Kind::Stop).empty());  // natural ends are not stops
}

TEST_F(AudioSources, PauseHoldsTheClipAndPlayRestartsIt) {
    AudioSource* s = Source(1.0f);
    s->Play();
    t->StepFrames(2, 0.25f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Two seconds, twice the clip's length: a position that moved during the pause could not still
    // be 0.5 afterwards.
    t->StepFrames(8, 0.25f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
    t->StepFrames(2, 0.25f);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    s->Play();  // a second Play restarts: the first voice stops
    // The first Play plus the two above; UnPause is logged as a resume, not as a play.
    EXPECT_EQ(rec().PlayCount("tune"), 3);
    EXPECT_EQ(rec().Find(AudioRecord::Kind::Stop, "tune").size(), 1u);
    EXPECT_EQ(rec().Find(AudioRecord::Kind::Pause).size(), 1u);
    EXPECT_EQ(rec().Find(AudioRecord::Kind::Resume).size(), 1u);
}

TEST_F(AudioSources, OneShotsSoundBesideTheClipUntilStop) {
    AudioSource* s = Source(1.0f);
    s->SetVolume(0.5f);
    s->PlayOneShot(AudioClip::Create("pop", 3.0f), 0.5f);
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(rec().PlayCount("pop"), 1);
    // The source's volume times the one-shot's own: 0.5 × 0.5.
    EXPECT_FLOAT_EQ(rec().Plays("pop")[0].voice.volume, 0.25f);
    s->Play();
    s->SetVolume(1.0f);  // applies to both voices
    EXPECT_EQ(rec().Find(AudioRecord::Kind::Volume).size(), 2u);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec().Find(AudioRecord::Kind::Stop).size(), 2u);
    EXPECT_EQ(AudioService::Get().VoiceCount(), 0u);
}

TEST_F(AudioSources, DisabledSourcesPlayNothingAndDisablingStops) {
    AudioSource* s = Source(5.0f);
    s->Play();
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec().Find(AudioRecord::Kind::Stop).size(), 1u);
    s->Play();
    EXPECT_TRUE(t->LogContains("can not play a disabled audio source ('speaker')", LogLevel::Warning));
    s->gameObject()->SetActive(true);
    s->SetEnabled(false);
    s->PlayOneShot(AudioClip::Create("pop", 1));
    // Only the very first Play is in the log; neither the inactive object nor the disabled
    // component added one.
    EXPECT_EQ(rec().Plays().size(), 1u);
    s->SetEnabled(true);
    s->SetClip(nullptr);
    s->Play();
    EXPECT_TRUE(t->LogContains("no clip on 'speaker'", LogLevel::Warning));
    // Destroying a sounding source stops it.
    s->SetClip(AudioClip::Create("tune", 5.0f));
    s->Play();
    Destroy(s->gameObject());
    // The frame lets the destruction be carried out before the voices are counted.
    t->Step();
    EXPECT_EQ(AudioService::Get().VoiceCount(), 0u);
}
