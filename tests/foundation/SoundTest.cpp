#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/audio/BackgroundMusic.h"
#include "engine/core/Engine.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "foundation/sound/BGSoundPlay.h"
#include "foundation/sound/MusicBtnScript.h"
#include "foundation/sound/MyButtonSound.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/sound/PlayBGMusic.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/relays/PointerDown.h"

using namespace engine;

namespace {

constexpr Vector2 kCentre{960, 540};

// A fresh engine with its preference store in a folder of its own, every preset group registered,
// and an overlay canvas (canvas units are pixels) for buttons.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "sound-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Paths::SetPersistentDataPath(folder);
        t = std::make_unique<TestEngine>();
        for (const char* g : {"click_btn", "dianji", "小成功", "xiaochenggong", "hecai", "换装小件", "错误音", "失败", "琴"})
            AudioMiddleware::Get().RegisterGroup(g, {1, {AudioClip::Create(g, 0.5f)}});
        Screen::SetResolution(1920, 1080);
        t->Build([&] {
            canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Canvas>();
        });
    }
    void TearDown() override {
        t.reset();
        Paths::SetPersistentDataPath("");
        std::filesystem::remove_all(folder);
    }
    RecordingAudioBackend& rec() { return *Audio::recorder(); }
    int Plays(const std::string& group) { return static_cast<int>(rec().Find(AudioRecord::Kind::Play, group).size()); }
    int GroupPlays() {
        int n = 0;
        for (const AudioRecord& r : rec().Plays())
            if (r.voice.channel == AudioChannel::SoundGroup) ++n;
        return n;
    }
    // A 200 x 200 picture at the screen centre, built like a scene object (awakes after the builder).
    GameObject* MakeButton(const std::string& name, const std::function<void(GameObject*)>& fill) {
        GameObject* g = nullptr;
        t->Build([&] {
            g = GameObject::CreateUI(name, canvas->transform());
            static_cast<RectTransform*>(g->transform())->SetSizeDelta({200, 200});
            g->AddComponent<Image>();
            fill(g);
        });
        return g;
    }

    std::string folder;
    std::unique_ptr<TestEngine> t;
    GameObject* canvas = nullptr;
};

TEST_F(SoundTest, PresetsPlayTheirGroupsByExactName) {
    const struct {
        SoundName preset;
        const char* group;
    } table[] = {
        {SoundName::Btn, "click_btn"},   {SoundName::MusicBtn, "dianji"}, {SoundName::SmallSuccess, "小成功"},
        {SoundName::Cheer, "hecai"},     {SoundName::ChangeItem, "换装小件"}, {SoundName::Error, "错误音"},
        {SoundName::Failure, "失败"},
    };
    for (const auto& row : table) {
        rec().Clear();
        MyPlaySound::PlayDef(row.preset);
        EXPECT_EQ(Plays(row.group), 1) << row.group;
        EXPECT_EQ(GroupPlays(), 1) << row.group;
        EXPECT_TRUE(t->LogContains(std::string("play sound:") + row.group)) << row.group;
    }
    // "小成功" is its own group: the one spelled in pinyin is another and does not play.
    rec().Clear();
    MyPlaySound::SmallSuccess();
    MyPlaySound::Success();
    EXPECT_EQ(Plays("小成功"), 1);
    EXPECT_EQ(Plays("hecai"), 1);
    EXPECT_EQ(Plays("xiaochenggong"), 0);
    // A value outside the presets names the group "", which plays nothing.
    rec().Clear();
    MyPlaySound::PlayDef(static_cast<SoundName>(7));
    EXPECT_EQ(GroupPlays(), 0);
    EXPECT_TRUE(t->LogContains("play sound:"));
    MyPlaySound::Play("no such group");
    EXPECT_EQ(GroupPlays(), 0);
}

TEST_F(SoundTest, DelayedPlayIsHeldByTheMiddlewareAndStopCutsIt) {
    MyPlaySound::Play("琴", 0.5f);
    EXPECT_EQ(Plays("琴"), 0);
    MySuperInvoke::KillAll();  // the game's delayed calls do not hold it
    t->engine().SetTimeScale(0);  // nor does the time scale slow it
    t->Advance(0.4f);
    EXPECT_EQ(Plays("琴"), 0);
    t->Advance(0.2f);
    EXPECT_EQ(Plays("琴"), 1);

    MyPlaySound::Play("琴", 0);
    EXPECT_TRUE(AudioMiddleware::Get().IsSoundPlaying("琴"));
    MyPlaySound::Play("琴", 1);
    MyPlaySound::Stop("琴");
    EXPECT_FALSE(AudioMiddleware::Get().IsSoundPlaying("琴"));
    t->Advance(2);
    EXPECT_EQ(Plays("琴"), 2);  // the pending one was dropped
}

TEST_F(SoundTest, PlayWithIntervalPlaysOncePerIntervalAndComponent) {
    auto* a = GameObject::Create("a")->AddComponent<Behaviour>();
    auto* b = GameObject::Create("b")->AddComponent<Behaviour>();
    for (int frame = 0; frame < 3; ++frame) {
        MyPlaySound::PlayWithInterval("hecai", 1, a);
        t->Step();
    }
    EXPECT_EQ(Plays("hecai"), 1);
    MyPlaySound::PlayWithInterval("hecai", 1, b);  // another component has its own window
    EXPECT_EQ(Plays("hecai"), 2);
    t->Advance(1.05f);
    MyPlaySound::PlayWithInterval("hecai", 1, a);
    EXPECT_EQ(Plays("hecai"), 3);
    MyPlaySound::PlayWithInterval("hecai", 1, nullptr);  // refused and logged by the rate limiter
    EXPECT_EQ(Plays("hecai"), 3);
    EXPECT_TRUE(t->LogContains("the component is empty", LogLevel::Error));
}

TEST_F(SoundTest, ButtonSoundListensAfterATenthOfASecond) {
    GameObject* g = MakeButton("Btn", [](GameObject* g) {
        g->AddComponent<Button>();
        g->AddComponent<MyButtonSound>();
    });
    t->Step();
    t->Click(kCentre);  // within 0.1 s of the first activation: nothing yet
    EXPECT_EQ(Plays("click_btn"), 0);
    t->Advance(0.1f);
    t->Click(kCentre);
    EXPECT_EQ(Plays("click_btn"), 1);

    // The sound is taken when the press comes, so a change of soundName counts.
    g->GetComponent<MyButtonSound>()->soundName = "琴";
    t->Click(kCentre);
    EXPECT_EQ(Plays("琴"), 1);
}

TEST_F(SoundTest, ButtonSoundOnPressRelayAndOnBoth) {
    MakeButton("Pad", [](GameObject* g) {
        g->AddComponent<PointerDown>();
        g->AddComponent<MyButtonSound>()->soundName = "hecai";
    });
    t->Advance(0.2f);
    t->PointerDown(kCentre);  // the press alone plays, before any release
    EXPECT_EQ(Plays("hecai"), 1);
    t->PointerUp();
    EXPECT_EQ(Plays("hecai"), 1);

    MakeButton("Both", [](GameObject* g) {
        g->AddComponent<Button>();
        g->AddComponent<PointerDown>();
        g->AddComponent<MyButtonSound>()->soundName = "失败";
    });
    t->Advance(0.2f);
    t->Click(kCentre);  // "Both" is drawn on top: its press and its click each play
    EXPECT_EQ(Plays("失败"), 2);

}

struct MusicButton {
    MusicBtnScript* script;
    Image* image;
    std::shared_ptr<Sprite> open = Sprite::Solid(2, 2, {0, 255, 0, 255}, "open");
    std::shared_ptr<Sprite> close = Sprite::Solid(2, 2, {255, 0, 0, 255}, "close");
};

TEST_F(SoundTest, MusicButtonFlipsTheSwitchAndPictureAndPlaysItsSound) {
    MusicButton m;
    MakeButton("MusicBtn", [&](GameObject* g) {
        m.image = g->GetComponent<Image>();
        m.script = g->AddComponent<MusicBtnScript>();
        m.script->btn = g->AddComponent<Button>();
        m.script->openSprite = m.open;
        m.script->closeSprite = m.close;
    });
    BackgroundMusic& music = BackgroundMusic::Instance();
    ASSERT_TRUE(music.IsMusicOn());
    t->Advance(0.3f);
    t->Click(kCentre);  // before Init at 0.5 s nothing listens
    EXPECT_TRUE(music.IsMusicOn());
    EXPECT_EQ(m.image->sprite(), nullptr);
    t->Advance(0.25f);
    EXPECT_EQ(m.image->sprite(), m.open);  // Init showed the switch once

    t->Click(kCentre);
    EXPECT_FALSE(music.IsMusicOn());
    EXPECT_EQ(m.image->sprite(), m.close);
    EXPECT_EQ(Plays("dianji"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("BGMMute", -1), 0);  // 1 means on, 0 off
    t->Click(kCentre);
    EXPECT_TRUE(music.IsMusicOn());
    EXPECT_EQ(m.image->sprite(), m.open);
    EXPECT_EQ(Plays("dianji"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("BGMMute", -1), 1);

    // The toggles set the switches by name and leave the picture alone.
    m.script->gameObject()->SendMessage("ToggleBGMusic", false);
    m.script->gameObject()->SendMessage("ToggleSoundFx", false);
    EXPECT_FALSE(music.IsMusicOn());
    EXPECT_FALSE(music.IsSoundOn());
    EXPECT_EQ(m.image->sprite(), m.open);
    // The sound switch does not silence the sound groups.
    MyPlaySound::Play("hecai");
    EXPECT_EQ(Plays("hecai"), 1);
}

TEST_F(SoundTest, MusicButtonWithoutButtonIsLogged) {
    MakeButton("NoBtn", [](GameObject* g) { g->AddComponent<MusicBtnScript>(); });
    t->Advance(0.6f);
    EXPECT_TRUE(t->LogContains("MusicBtnScript.Init: btn is empty on NoBtn", LogLevel::Error));
}

TEST_F(SoundTest, SceneMusicStartsOnActivationAndPassesControlsOn) {
    auto clip = AudioClip::Create("bgm", 30);
    auto other = AudioClip::Create("other", 30);
    BGSoundPlay* player = nullptr;
    t->Build([&] {
        GameObject* g = GameObject::Create("Music");
        g->SetActive(false);
        player = g->AddComponent<BGSoundPlay>();
        player->BGMusic = clip;
        GameObject::Create("Empty")->AddComponent<BGSoundPlay>();  // no clip: plays nothing
    });
    BackgroundMusic& music = BackgroundMusic::Instance();
    EXPECT_EQ(music.currentMusic(), nullptr);
    player->gameObject()->SetActive(true);  // first activation
    EXPECT_EQ(music.currentMusic(), clip);
    EXPECT_TRUE(music.isMusicPlaying());

    player->gameObject()->SendMessage("Pause");
    EXPECT_TRUE(music.isMusicPaused());
    player->gameObject()->SendMessage("Resume");
    EXPECT_TRUE(music.isMusicPlaying());
    player->gameObject()->SendMessage("Stop");
    EXPECT_FALSE(music.isMusicPlaying());
    BGSoundPlay::PlaySound(other);
    EXPECT_EQ(music.currentMusic(), other);

    t->Build([&] { GameObject::Create("Scene music")->AddComponent<PlayBGMusic>()->BGMusic = clip; });
    EXPECT_EQ(music.currentMusic(), clip);
    EXPECT_EQ(static_cast<int>(rec().Find(AudioRecord::Kind::Play, "bgm").size()), 2);
}

}  // namespace
