#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/moves/SundownAnim.h"
#include "ui/moves/UIJumpAnim.h"
#include "ui/moves/UIJumpAnim2.h"
#include "ui/moves/UIMoveAnim.h"
#include "ui/moves/UIMoveAnim2.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Jumps with one fixed duration; each take-off logs "play sound:hop", each landing copies the effect.
struct JumpScene {
    UIJumpAnim* jump = nullptr;
    GameObject* parent = nullptr;
    GameObject* effect = nullptr;
};

JumpScene BuildJump(TestEngine& t, float interval, bool autoStart) {
    JumpScene s;
    t.Build([&] {
        s.parent = GameObject::Create("panel");
        GameObject* holder = GameObject::Create("holder", s.parent->transform());
        GameObject* g = GameObject::Create("jumper", holder->transform());
        GameObject* exportPos = GameObject::Create("export", s.parent->transform());
        exportPos->transform()->SetPosition({7, 8, 0});
        s.effect = GameObject::Create("landing");
        s.effect->AddComponent<ParticleSystem>();
        s.jump = g->AddComponent<UIJumpAnim>();
        s.jump->durationMin = s.jump->durationMax = 1;
        s.jump->jumpSoundName = "hop";
        s.jump->intervalTime = interval;
        s.jump->autoStart = autoStart;
        s.jump->startLiZiPrefab = s.effect;
        s.jump->liZiExportPos = exportPos->transform();
    });
    return s;
}

int Effects(const JumpScene& s) { return s.parent->transform()->childCount() - 2; }  // beside holder and export

TEST(UIJumpAnim, LoopsWithItsPauseAndLandingEffects) {
    for (float interval : {0.0f, 2.0f}) {
        TestEngine t;
        JumpScene s = BuildJump(t, interval, true);
        t.Step();
        EXPECT_EQ(t.LogCount("play sound:hop"), 1u);
        t.Advance(0.5f);
        EXPECT_GT(s.jump->transform()->localPosition().y, 10);  // in the air
        t.Advance(0.6f);                                         // landed at 1 s
        if (interval > 0) {
            EXPECT_EQ(s.jump->transform()->localPosition().y, 0);  // resting in the pause
        }
        EXPECT_EQ(Effects(s), 1);
        // The copy sits under the parent of the jumper's parent, at the export point, playing.
        GameObject* copy = s.parent->transform()->GetChild(2)->gameObject();
        EXPECT_EQ(copy->transform()->position(), (Vector3{7, 8, 0}));
        EXPECT_TRUE(copy->GetComponent<ParticleSystem>()->isPlaying());
        EXPECT_EQ(t.LogCount("play sound:hop"), interval > 0 ? 1u : 2u);
        t.Advance(1.5f);  // 2.6 s
        EXPECT_EQ(t.LogCount("play sound:hop"), interval > 0 ? 1u : 3u);
        t.Advance(0.5f);  // 3.1 s: with the pause the second take-off came at 3 s
        EXPECT_EQ(t.LogCount("play sound:hop"), interval > 0 ? 2u : 4u);
        // Effect copies remove themselves 10 s after they were made.
        // At 11.6 s the copy of the landing at 1 s is gone, the later ones are still there.
        t.Advance(8.5f);
        EXPECT_EQ(Effects(s), interval > 0 ? 3 : 10);
    }
}

TEST(UIJumpAnim, PlayOnARunningJumpRestartsItOnce) {
    TestEngine t;
    JumpScene s = BuildJump(t, 0, true);
    t.Advance(0.5f);
    s.jump->Play();  // lands the running jump (one landing) and starts once more
    EXPECT_EQ(s.jump->transform()->localPosition().y, 0);
    EXPECT_EQ(Effects(s), 1);
    EXPECT_EQ(t.LogCount("play sound:hop"), 2u);
    // One chain only: one take-off and one landing per second from here on.
    t.Advance(3.05f);
    EXPECT_EQ(t.LogCount("play sound:hop"), 5u);
    EXPECT_EQ(Effects(s), 4);
}

TEST(UIJumpAnim, StopInTheAirKeepsItThere) {
    TestEngine t;
    JumpScene s = BuildJump(t, 0, true);
    t.Advance(0.5f);
    s.jump->Stop();
    float y = s.jump->transform()->localPosition().y;
    EXPECT_GT(y, 10);
    t.Advance(3);
    EXPECT_EQ(s.jump->transform()->localPosition().y, y);
    EXPECT_EQ(t.LogCount("play sound:hop"), 1u);
}

TEST(UIJumpAnim, StopInThePauseAndPlayOneTime) {
    TestEngine t2;
    JumpScene p = BuildJump(t2, 2, true);
    t2.Advance(1.5f);  // landed, waiting out the pause
    p.jump->Stop();
    t2.Advance(5);
    EXPECT_EQ(t2.LogCount("play sound:hop"), 1u);

    // PlayOneTime: a bare jump, no sound, no landing effect, no loop.
    p.jump->PlayOneTime();
    t2.Advance(0.5f);
    EXPECT_GT(p.jump->transform()->localPosition().y, 10);
    t2.Advance(3);
    EXPECT_EQ(p.jump->transform()->localPosition().y, 0);
    EXPECT_EQ(t2.LogCount("play sound:hop"), 1u);
    EXPECT_EQ(Effects(p), 1);
}

TEST(UIJumpAnim2, SwapsThePicturesInTheAir) {
    EngineSettings settings;
    TestEngine t(settings);
    UIJumpAnim2* jump = nullptr;
    GameObject *air = nullptr, *ground = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::Create("jumper");
        air = GameObject::Create("air", g->transform());
        ground = GameObject::Create("ground", g->transform());
        ground->SetActive(false);
        jump = g->AddComponent<UIJumpAnim2>();
        jump->displayOnAir = air;
        jump->displayOnGround = ground;
    });
    const float dt = 1.0f / 64;  // lands exactly on the swap times
    t.Step(dt);                  // start-up: ground picture shown, the first jump starts
    EXPECT_FALSE(air->activeSelf());
    EXPECT_TRUE(ground->activeSelf());
    const float start = Time::time();
    auto stepTo = [&](float time) {
        while (Time::time() < start + time - 1e-4f) t.Step(dt);
    };
    stepTo(0.125f - dt);
    EXPECT_FALSE(air->activeSelf());
    stepTo(0.125f);
    EXPECT_TRUE(air->activeSelf());
    EXPECT_FALSE(ground->activeSelf());
    stepTo(0.625f - dt);
    EXPECT_TRUE(air->activeSelf());
    stepTo(0.625f);
    EXPECT_FALSE(air->activeSelf());
    EXPECT_TRUE(ground->activeSelf());
    // It loops without pause: the next jump is in the air again a little after 1.125 s.
    stepTo(1.25f);
    EXPECT_TRUE(air->activeSelf());
    jump->Stop();
    float y = jump->transform()->localPosition().y;
    stepTo(3);
    EXPECT_EQ(jump->transform()->localPosition().y, y);
}

// The least and greatest value read over the frames until `seconds` more have passed.
struct Range {
    float min = 1e30f, max = -1e30f;
};
Range Track(TestEngine& t, float seconds, const std::function<float()>& read) {
    Range r;
    float end = Time::time() + seconds;
    while (Time::time() < end) {
        t.Step();
        r.min = std::min(r.min, read());
        r.max = std::max(r.max, read());
    }
    return r;
}

TEST(UIMoveAnim, FloatsAroundItsStart) {
    {
        TestEngine t;
        UIMoveAnim* anim = nullptr;
        t.Build([&] {
            GameObject* g = GameObject::Create("floater");
            g->transform()->SetLocalPosition({100, 200, 0});
            anim = g->AddComponent<UIMoveAnim>();
            anim->timeMin = anim->timeMax = 1;
        });
        Transform* node = anim->transform();
        auto y = [&] { return node->localPosition().y; };
        Range first = Track(t, 0.99f, y);  // first up to 25 above
        EXPECT_GE(first.min, 200);
        EXPECT_NEAR(first.max, 225, 1);
        Range swing = Track(t, 4, y);  // then between 25 above and 25 below
        EXPECT_EQ(swing.min, 175);
        EXPECT_EQ(swing.max, 225);
        EXPECT_EQ(node->localPosition().x, 100);
    }
    // Sideways, starting left, turning to face each way.
    TestEngine t;
    UIMoveAnim* anim = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::Create("swimmer");
        g->transform()->SetLocalPosition({100, 0, 0});
        anim = g->AddComponent<UIMoveAnim>();
        anim->OffsetY = 0;
        anim->OffsetX = 40;
        anim->turnChangeAngle = true;
        anim->timeMin = anim->timeMax = 1;
    });
    Transform* node = anim->transform();
    auto x = [&] { return node->localPosition().x; };
    auto turned = [&] { return Quaternion::Angle(node->localRotation(), Quaternion::Euler(0, 180, 0)); };
    Range left = Track(t, 0.5f, x);
    EXPECT_LT(left.max, 100);
    EXPECT_NEAR(turned(), 180, 0.01f);  // at its start angles
    left = Track(t, 0.55f, x);
    EXPECT_EQ(left.min, 60);
    EXPECT_NEAR(turned(), 0, 0.01f);  // on the way right: turned 180 about y
    Range right = Track(t, 1, x);
    EXPECT_EQ(right.max, 140);
    EXPECT_EQ(node->localPosition().y, 0);
}

TEST(UIMoveAnim, StopHaltsBothAxesAndBackDefPosReturns) {
    TestEngine t;
    UIMoveAnim* anim = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::Create("floater");
        anim = g->AddComponent<UIMoveAnim>();
        anim->OffsetX = 30;
        anim->timeMin = anim->timeMax = 1;
    });
    Transform* node = anim->transform();
    t.Advance(0.5f);
    anim->Stop();
    Vector3 at = node->localPosition();
    EXPECT_NE(at.x, 0);
    EXPECT_NE(at.y, 0);
    t.Advance(3);
    EXPECT_EQ(node->localPosition(), at);
    anim->BackDefPos();
    EXPECT_EQ(node->localPosition(), (Vector3{0, 0, 0}));

    // Play again restarts both axes, one chain each: both turning points are reached together.
    anim->Play();
    Range x = Track(t, 0.99f, [&] { return node->localPosition().x; });
    EXPECT_NEAR(x.min, -30, 1);
    t.Step();
    EXPECT_EQ(node->localPosition().y, 25);
    EXPECT_EQ(node->localPosition().x, -30);
}

TEST(UIMoveAnim2, GoesBackAndForthBetweenItsAnchors) {
    TestEngine t;
    UIMoveAnim2* anim = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("bird");
        anim = g->AddComponent<UIMoveAnim2>();
        anim->AnchorPos1 = {100, 0};
        anim->AnchorPos2 = {-100, 50};
        anim->timeMin = anim->timeMax = 1;
    });
    auto* rect = static_cast<RectTransform*>(anim->transform());
    auto x = [&] { return rect->anchoredPosition().x; };
    Range r = Track(t, 3, x);
    EXPECT_EQ(r.max, 100);
    EXPECT_EQ(r.min, -100);
    anim->Stop();
    Vector2 at = rect->anchoredPosition();
    t.Advance(2);
    EXPECT_EQ(rect->anchoredPosition(), at);
    anim->Play();
    EXPECT_EQ(Track(t, 1.02f, x).max, 100);
}

TEST(SundownAnim, PlaysTheSunsetTimeline) {
    EngineSettings settings;
    TestEngine t(settings);
    SundownAnim* sun = nullptr;
    ViewItemDisplay* view = nullptr;
    GameObject *bg = nullptr, *black = nullptr, *disc = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("sundown");
        view = g->AddComponent<ViewItemDisplay>();
        view->displayAnimType = DisplayAnimType::Fade;
        sun = g->AddComponent<SundownAnim>();
        bg = GameObject::CreateUI("bg", g->transform());
        black = GameObject::CreateUI("black", g->transform());
        disc = GameObject::CreateUI("sun", g->transform());
        bg->AddComponent<CanvasGroup>()->SetAlpha(0);
        black->AddComponent<CanvasGroup>()->SetAlpha(0);
        sun->BG = bg->transform();
        sun->black = black->transform();
        sun->sunRotate = disc->transform();
    });
    t.Step();
    sun->Play();
    float start = Time::time();
    auto at = [&](float time) {
        while (Time::time() - start < time - 1e-3f) t.Step(1.0f / 100);
    };
    auto alpha = [](GameObject* g) { return g->GetComponent<CanvasGroup>()->alpha(); };
    EXPECT_TRUE(view->isShowing());
    at(0.45f);
    EXPECT_EQ(alpha(black), 0);
    at(1.35f);
    EXPECT_NEAR(alpha(black), 1, 1e-4f);
    EXPECT_NEAR(alpha(bg), 0, 1e-4f);
    at(2.05f);
    EXPECT_NEAR(disc->transform()->localEulerAngles().z, 180, 0.5f);  // half a turn
    at(2.75f);
    EXPECT_NEAR(alpha(bg), 1, 1e-4f);
    at(3.95f);
    EXPECT_TRUE(view->isShowing());
    at(4.05f);
    EXPECT_FALSE(view->isShowing());
    EXPECT_NEAR(Quaternion::Angle(disc->transform()->localRotation(), Quaternion::identity()), 0, 0.5f);  // full circle
    at(4.35f);
    EXPECT_NEAR(alpha(black), 0, 1e-4f);
    at(5.05f);
    EXPECT_NEAR(alpha(bg), 0, 1e-4f);

    int finished = 0;
    sun->finEvent.AddListener([&] { ++finished; });
    EXPECT_EQ(finished, 0);  // the sunset itself never finishes
    sun->Finish();
    EXPECT_EQ(finished, 1);
}

}  // namespace
