// The start screen: what starts when, the tap on the start button, the pulse of the button and the
// two title reveals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/BackgroundMusic.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "tests/ui/LoaderFixture.h"
#include "ui/anims/UIScaleAnim.h"
#include "ui/start/StartSceneTemplate.h"
#include "ui/start/TitleDisplay.h"
#include "ui/start/TitleDisplay2.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Tests the start screen as a timed sequence: titles and music first, detail views later, then a
// tap that plays a sound, spawns an effect and, after a wait, begins loading the map. StartScreen
// builds that screen on top of the scene-loading fixture and notes the time of the first frame,
// from which the opening delays are measured. The two title tests at the end run the reveals alone
// in a bare engine and call Play themselves. Time mostly moves in frames of 0.01 s, which lets
// checks sit close to the moment something is due.
constexpr float kFrame = 0.01f;
constexpr Vector2 kButton{960, 290};  // the start button's centre on the 1920 x 1080 screen

RectTransform* Place(GameObject* g, Vector2 at, Vector2 size) {
    auto* rect = static_cast<RectTransform*>(g->transform());
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

// The scene set of the scene-flow tests with a start screen built in the start scene: both titles,
// two grouped detail views, a glow view, the start button and its tap effect.
struct StartScreen {
    LoaderFixture f;
    StartSceneTemplate* screen = nullptr;
    GameObject* startBtn = nullptr;
    std::shared_ptr<AudioClip> music = AudioClip::Create("Theme", 30);
    float activeAt = 0;  // game time of the screen's first frame

    StartScreen() {
        Screen::SetResolution(1920, 1080);
        // Must come before Build, where Resources::Load asks for the same name.
        f.t.engine().RegisterResource("TapEffect", [] { return GameObject::CreateUI("TapEffect"); });
        f.t.Build([&] {
            GameObject* canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Canvas>();
            auto* title = canvas->AddComponent<TitleDisplay>();
            // Neither title is given an effect or an end mark here, so on the start screen the
            // reveals have to run without them.
            title->title = GameObject::CreateUI("Title", canvas->transform())->AddComponent<Image>();
            auto* title2 = canvas->AddComponent<TitleDisplay2>();
            title2->mask = GameObject::CreateUI("Mask", canvas->transform())->transform();
            title2->title = GameObject::CreateUI("Title2", canvas->transform())->transform();
            auto view = [&](const char* name) {
                GameObject* v = GameObject::CreateUI(name, canvas->transform());
                GameObject* group = GameObject::CreateUI("group_Items_fade", v->transform());
                GameObject::CreateUI("Item", group->transform())->AddComponent<Image>();
                return v->AddComponent<ViewDisplay>();
            };
            startBtn = GameObject::CreateUI("StartBtn", canvas->transform());
            // Centred 250 below the middle of the canvas, at 540 - 250 = 290 on the screen, which
            // is where kButton points.
            Place(startBtn, {0, -250}, {360, 160});
            startBtn->AddComponent<Image>();
            screen = GameObject::Create("StartScreen")->AddComponent<StartSceneTemplate>();
            screen->title = title;
            screen->title2 = title2;
            screen->detailView = view("Details");
            screen->detailView2 = view("Details2");
            screen->EffectAfterShow =
                GameObject::CreateUI("Glow", canvas->transform())->AddComponent<ViewItemDisplay>();
            screen->startBtn = startBtn->transform();
            screen->BGMusic = music;
            screen->EffectPrefab = Resources::Load("TapEffect");
        });
        f.t.Step(kFrame);
        activeAt = Time::time();
    }

    // Takes an absolute game time, not a span, and advances by the difference; the target must lie
    // ahead of the current time.
    void AdvanceTo(float at) { f.t.Advance(at - Time::time(), kFrame); }
    int Effects() const {
        int n = 0;
        for (Transform* c : startBtn->transform()->Children())
            if (c->gameObject()->name.rfind("TapEffect", 0) == 0) ++n;
        return n;
    }
    bool MusicOn() const {
        return BackgroundMusic::Instance().currentMusic() == music && BackgroundMusic::Instance().isMusicPlaying();
    }
};

// Each delay is bracketed by one frame of 0.01 s: nothing has happened at 0.09 and 1.49 s, and the
// sounds and views are there at 0.11 and 1.51 s.
TEST(StartSceneTemplate, MusicAndTitlesAfterATenthDetailViewsAfterOneAndAHalfSeconds) {
    StartScreen s;
    s.AdvanceTo(s.activeAt + 0.09f);
    EXPECT_FALSE(s.MusicOn());
    EXPECT_EQ(s.f.t.LogCount("play sound:开屏按钮"), 0u);
    s.AdvanceTo(s.activeAt + 0.11f);
    EXPECT_TRUE(s.MusicOn());
    EXPECT_EQ(s.f.t.LogCount("play sound:开屏按钮"), 2u);  // one sound per title
    s.AdvanceTo(s.activeAt + 1.49f);
    EXPECT_EQ(s.f.t.LogCount("play sound:chuxian"), 0u);
    EXPECT_FALSE(s.screen->EffectAfterShow->isShowing());
    s.AdvanceTo(s.activeAt + 1.51f);
    EXPECT_EQ(s.f.t.LogCount("play sound:chuxian"), 2u);  // both detail views
    EXPECT_TRUE(s.screen->EffectAfterShow->isShowing());
}

TEST(StartSceneTemplate, TheMapStartsLoadingOneAndAHalfSecondsAfterTheTap) {
    StartScreen s;
    s.AdvanceTo(2);
    s.f.t.Click(kButton);
    const float tappedAt = Time::time();
    EXPECT_EQ(s.f.t.LogCount("play sound:琴"), 1u);
    EXPECT_EQ(s.Effects(), 1);
    s.AdvanceTo(tappedAt + 1.45f);
    // The loader may not exist yet, which counts as not loading; the null test has to come first.
    EXPECT_TRUE(s.f.loader() == nullptr || !s.f.loader()->Loading);
    s.AdvanceTo(tappedAt + 1.52f);
    ASSERT_NE(s.f.loader(), nullptr);
    EXPECT_TRUE(s.f.loader()->Loading);
    s.f.t.Advance(6);
    EXPECT_EQ(s.f.scene(), "Map");
}

// The second tap falls about 0.3 s after the first, inside the 1.5 s wait. Sound and effect belong
// to each tap, but the scene change happens once, which the load counts of both Map and Loading
// confirm.
TEST(StartSceneTemplate, TwoTapsPlayTwiceMakeTwoEffectsAndChangeTheSceneOnce) {
    StartScreen s;
    s.AdvanceTo(1);
    s.f.t.Click(kButton);
    s.AdvanceTo(1.3f);
    s.f.t.Click(kButton);
    EXPECT_EQ(s.f.t.LogCount("play sound:琴"), 2u);
    EXPECT_EQ(s.Effects(), 2);
    for (Transform* c : s.startBtn->transform()->Children())  // placed at the button
        EXPECT_LT(Vector2::Distance(c->position(), s.startBtn->transform()->position()), 1e-3f);
    s.f.t.Advance(8);
    EXPECT_EQ(s.f.scene(), "Map");
    EXPECT_EQ(s.f.loads["Map"], 1);
    EXPECT_EQ(s.f.loads["Loading"], 1);
}

// Catches NaN and infinity. With the button's z scale at 0, turning a world position into one
// local to the button could divide by zero.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// x and y scale together while z drops to 0 and stays there. Each frame up to 4.5 s is sampled,
// and every object that is not a template is checked for finite coordinates, because the tap
// effect is created under a parent with no depth.
TEST(StartSceneTemplate, TheStartButtonPulsesBetween09And12WithZeroDepthScale) {
    StartScreen s;
    auto* pulse = s.startBtn->GetComponent<UIScaleAnim>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->autoStart);
    float low = 10, high = 0;
    bool tapped = false;
    while (Time::time() < 4.5f) {
        s.f.t.Step(kFrame);
        const Vector3 scale = s.startBtn->transform()->localScale();
        // z goes from 1 to 0 with the first leg and stays flat.
        if (Time::time() > s.activeAt + 1.0f + kFrame) {
            EXPECT_EQ(scale.z, 0);
        }
        EXPECT_FLOAT_EQ(scale.x, scale.y);
        low = std::min(low, scale.x);
        high = std::max(high, scale.x);
        // The tap comes just after 3 s, so the scene change, due 1.5 s later, falls past the end
        // of the loop and the button exists throughout.
        if (!tapped && Time::time() > 3) {
            s.f.t.Click(kButton);  // an effect under the flat button
            tapped = true;
        }
        for (GameObject* g : s.f.t.engine().AllObjects()) {
            if (g->IsTemplate()) continue;
            ASSERT_TRUE(Finite(g->transform()->position())) << g->name;
            ASSERT_TRUE(Finite(g->transform()->localScale())) << g->name;
            ASSERT_TRUE(Finite(g->transform()->localPosition())) << g->name;
        }
    }
    // These two show that the pulse reaches its limits; the two after them show that it does not
    // overshoot.
    EXPECT_NEAR(high, 1.2f, 0.005f);
    EXPECT_NEAR(low, 0.9f, 0.005f);
    EXPECT_GE(low, 0.9f - 1e-4f);
    EXPECT_LE(high, 1.2f + 1e-4f);
    EXPECT_EQ(s.Effects(), 1);
}

// The fill waits about 0.3 s, while the effect is already moving. At 0.29 + 1.3 = 1.59 s the
// picture is partly filled, and at 2.34 s it is full and the effect has reached x 4.
TEST(TitleDisplay, FillsInAfterADelayWhileTheEffectSweepsToItsMark) {
    TestEngine t;
    TitleDisplay* title = nullptr;
    Image* image = nullptr;
    GameObject* effect = nullptr;
    t.Build([&] {
        title = GameObject::Create("Title")->AddComponent<TitleDisplay>();
        image = GameObject::CreateUI("Picture")->AddComponent<Image>();
        title->title = image;
        effect = GameObject::Create("Sparkle");
        effect->transform()->SetPosition({-4, 1, 0});
        title->effect = effect;
        title->movePos = GameObject::Create("End")->transform();
        title->movePos->SetPosition({4, 9, 9});
    });
    EXPECT_EQ(image->fillAmount(), 0);
    // A value other than 0, so the next check proves that Play resets the fill.
    image->SetFillAmount(0.7f);
    title->Play();
    EXPECT_EQ(image->fillAmount(), 0);
    EXPECT_EQ(t.LogCount("play sound:开屏按钮"), 1u);
    t.Advance(0.29f, kFrame);
    EXPECT_EQ(image->fillAmount(), 0);
    EXPECT_GT(effect->transform()->position().x, -4);
    t.Advance(1.3f, kFrame);
    EXPECT_GT(image->fillAmount(), 0.3f);
    EXPECT_LT(image->fillAmount(), 1);
    t.Advance(0.75f, kFrame);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    EXPECT_FLOAT_EQ(effect->transform()->position().x, 4);
    EXPECT_FLOAT_EQ(effect->transform()->position().y, 1);  // only x moves
}

// The title becomes a child of the mask but must keep its world place while the mask moves from x
// -7 to 0, so its local x has to fall from 8 to 1. The mask still waits at 0.29 s and has moved by
// 1.29 s; at 2.04 s the particles are on and the effect is at its mark, and by 2.34 s the mask has
// arrived.
TEST(TitleDisplay2, TheMaskSlidesWhileTheTitleStandsStillAndParticlesFollowAfterTwoSeconds) {
    TestEngine t;
    TitleDisplay2* title = nullptr;
    Transform *mask = nullptr, *picture = nullptr;
    ParticleSystem* particles = nullptr;
    t.Build([&] {
        title = GameObject::Create("Title2")->AddComponent<TitleDisplay2>();
        mask = GameObject::Create("Mask")->transform();
        mask->SetPosition({-7, 0, 0});
        picture = GameObject::Create("Picture")->transform();
        picture->SetPosition({1, 2, 0});
        title->mask = mask;
        title->title = picture;
        title->movePos = GameObject::Create("MaskEnd")->transform();
        title->movePos->SetPosition({0, 5, 0});
        title->effect = GameObject::Create("Sparkle");
        title->effectMovePos = GameObject::Create("SparkleEnd")->transform();
        title->effectMovePos->SetPosition({3, 0, 0});
        GameObject* burst = GameObject::Create("Burst");
        burst->SetActive(false);
        particles = burst->AddComponent<ParticleSystem>();
        title->liZi = particles;
    });
    EXPECT_EQ(picture->parent(), mask);
    title->Play();
    EXPECT_EQ(t.LogCount("play sound:开屏按钮"), 1u);
    t.Advance(0.29f, kFrame);
    EXPECT_FLOAT_EQ(mask->position().x, -7);
    t.Advance(1.0f, kFrame);
    EXPECT_GT(mask->position().x, -7);
    EXPECT_TRUE(Vector3::Distance(picture->position(), {1, 2, 0}) < 1e-4f);
    EXPECT_FALSE(particles->gameObject()->activeSelf());
    t.Advance(0.75f, kFrame);
    EXPECT_TRUE(particles->gameObject()->activeSelf());
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_FLOAT_EQ(title->effect->transform()->position().x, 3);
    t.Advance(0.3f, kFrame);
    EXPECT_FLOAT_EQ(mask->position().x, 0);
    EXPECT_TRUE(Vector3::Distance(picture->position(), {1, 2, 0}) < 1e-4f);
}

}  // namespace
