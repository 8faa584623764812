/*
 * Exercises the shared music player through its two switches, its volumes and its stored
 * preferences. The tests separate the music that is meant to play from the music that can be
 * heard, since switching music off silences a track without forgetting it. Restart swaps in a new
 * engine on the same preference folder, so whatever is still set afterwards must have been stored.
 */
#include "AudioFixture.h"
#include "engine/audio/BackgroundMusic.h"
#include "engine/io/PlayerPrefs.h"

using namespace engine;

namespace {
using Kind = AudioRecord::Kind;
// Reduces the log to its order of events, so one comparison also catches records that should not
// be there.
std::vector<Kind> Kinds(const RecordingAudioBackend& r) {
    std::vector<Kind> out;
    for (const AudioRecord& a : r.records()) out.push_back(a.kind);
    return out;
}
}  // namespace

TEST_F(AudioTest, MusicPlaysReplacesPausesAndStops) {
    BackgroundMusic& bgm = BackgroundMusic::Instance();
    auto a = AudioClip::Create("theme", 30);
    auto b = AudioClip::Create("map", 30);
    bgm.PlayMusic(a);
    bgm.PlayMusic(a);  // already playing: goes on
    EXPECT_TRUE(bgm.isMusicAudible());
    t->StepFrames(4, 0.25f);
    bgm.PlayMusic(b);
    EXPECT_EQ(bgm.currentMusic(), b);
    bgm.PauseMusic();
    EXPECT_TRUE(bgm.isMusicPaused());
    EXPECT_FALSE(bgm.isMusicAudible());
    bgm.ResumeMusic();
    bgm.StopMusic();
    EXPECT_FALSE(bgm.isMusicPlaying());
    // The second PlayMusic(a) leaves no record, and the change to b stops a before b starts.
    EXPECT_EQ(Kinds(rec()), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play, Kind::Pause, Kind::Resume, Kind::Stop}));
    EXPECT_EQ(rec().Plays()[0].voice.name, "theme");
    EXPECT_EQ(rec().Plays()[1].voice.name, "map");
    // Four steps of 0.25 s came before the change of track.
    EXPECT_FLOAT_EQ(rec().Plays()[1].time, 1.0f);
    EXPECT_TRUE(rec().Plays()[1].voice.loop);
    EXPECT_EQ(rec().Plays()[1].voice.channel, AudioChannel::Music);
}

TEST_F(AudioTest, TheMusicSwitchSilencesAndRestartsTheMusic) {
    BackgroundMusic& bgm = BackgroundMusic::Instance();
    EXPECT_TRUE(bgm.IsMusicOn());
    bgm.PlayMusic(AudioClip::Create("theme", 30));
    bgm.SetMusicOn(false);
    EXPECT_TRUE(bgm.isMusicPlaying());  // still the music meant to play
    EXPECT_FALSE(bgm.isMusicAudible());
    bgm.PlayMusic(AudioClip::Create("map", 30));  // taken, but silent
    EXPECT_EQ(rec().PlayCount("map"), 0);
    // Switching on starts the track taken last, so map sounds and theme does not come back.
    bgm.SetMusicOn(true);
    EXPECT_EQ(rec().PlayCount("map"), 1);
    EXPECT_TRUE(bgm.isMusicAudible());
    // Sounds obey the sound switch only.
    auto click = AudioClip::Create("click", 0.2f);
    bgm.SetSoundVolume(0.5f);
    bgm.PlaySound(click);
    bgm.SetSoundOn(false);
    bgm.PlaySound(click);
    ASSERT_EQ(rec().PlayCount("click"), 1);
    EXPECT_FLOAT_EQ(rec().Plays("click")[0].voice.volume, 0.5f);
    EXPECT_TRUE(bgm.isMusicAudible());
}

TEST_F(AudioTest, MusicSwitchesAndVolumesPersistAcrossARestart) {
    {
        // The reference stays inside this block because Restart destroys the engine; the player is
        // fetched anew afterwards.
        BackgroundMusic& bgm = BackgroundMusic::Instance();
        bgm.SetMusicOn(false);
        bgm.SetSoundOn(true);
        bgm.SetMusicVolume(0.25f);
        bgm.SetSoundVolume(2.0f);  // clamped
    }
    // Kept in the package's own keys, switches as 1 (on) and 0 (off).
    EXPECT_EQ(PlayerPrefs::GetInt("BGMMute", -1), 0);
    // The default of -1 is neither switch value nor a valid volume, so a key that was never
    // written fails the check.
    EXPECT_EQ(PlayerPrefs::GetInt("SFXMute", -1), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGMVol", -1), 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SFXVol", -1), 1.0f);
    Restart();
    BackgroundMusic& bgm = BackgroundMusic::Instance();
    EXPECT_FALSE(bgm.IsMusicOn());
    EXPECT_TRUE(bgm.IsSoundOn());
    EXPECT_FLOAT_EQ(bgm.musicVolume(), 0.25f);
    bgm.PlayMusic(AudioClip::Create("theme", 30));
    EXPECT_FALSE(bgm.isMusicAudible());
    bgm.SetMusicOn(true);
    ASSERT_EQ(rec().PlayCount("theme"), 1);
    // The stored volume already applies to the first play after the restart.
    EXPECT_FLOAT_EQ(rec().Plays("theme")[0].voice.volume, 0.25f);
    // The first restart showed that off is kept; this one shows that on is kept too.
    Restart();
    EXPECT_TRUE(BackgroundMusic::Instance().IsMusicOn());
}
