// Reward stars: how many spring out and where, their timing in both speeds, their sounds, and what
// happens when the target moves or goes away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/anims/UIRotate.h"
#include "ui/effects/MarkDisplayEffect.h"
#include "ui/effects/MarkDisplayEffect2.h"

using namespace engine;

namespace {

// The step of the simulated clock; the time checks below leave a margin of two or more steps
// around each expected moment.
constexpr float kFrame = 0.01f;
const Vector3 kStart{1, 2, 0};

// A root "Root" holding the effect (on a child, so the stars go to the root), its markers and a
// target; the star template carries a UIRotate that waits to be started.
template <class Effect>
struct StarScene {
    TestEngine t;
    Effect* effect = nullptr;
    Transform* root = nullptr;
    Transform* target = nullptr;

    StarScene() {
        // The groups are registered up front, since the tests recognise a sound by the line logged
        // when it plays.
        for (const char* group : {"daojuchuxian", "变身音效", "小成功"}) AudioMiddleware::Get().RegisterGroup(group);
        t.engine().RegisterResource("Star", [] {
            GameObject* star = GameObject::CreateUI("Star");
            // With AutoStart off, a turning star proves that the effect itself started the
            // rotation.
            star->AddComponent<UIRotate>()->AutoStart = false;
            return star;
        });
        t.Build([&] {
            root = GameObject::Create("Root")->transform();
            effect = GameObject::Create("Effect", root)->template AddComponent<Effect>();
            auto marker = [&](const char* name, Vector3 at) {
                Transform* m = GameObject::Create(name, root)->transform();
                m->SetPosition(at);
                return m;
            };
            // The markers share the origin, away from kStart and the target, so a star that used
            // the wrong one would miss its expected place.
            effect->screenCenterPos = marker("Center", {0, 0, 0});
            effect->pos1 = marker("Pos1", {0, 0, 0});
            effect->pos2 = marker("Pos2", {0, 0, 0});
            effect->prefab = Resources::Load("Star");
            target = marker("Target", {5, -3, 0});
        });
    }

    std::vector<Transform*> Stars() {
        std::vector<Transform*> out;
        // The template is also called "Star", so it has to be filtered out, as do stars that are
        // destroyed but still listed.
        for (GameObject* g : t.engine().AllObjects())
            if (!g->IsTemplate() && g->name == "Star" && !g->destroyed()) out.push_back(g->transform());
        return out;
    }
    // Takes a time on the engine's clock, not a duration. The tests create their stars before any
    // step, so the times also count from the creation.
    void AdvanceTo(float at) { t.Advance(at - Time::time(), kFrame); }
};

bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) { return Vector3::Distance(a, b) < eps; }

// One star is the least and three the most: 5 acts like 3, and 0 or -2 still gives the top star.
// Smaller counts drop left first, then right.
TEST(MarkDisplayEffect, StarCountPicksTheOffsetsInOrderLeftRightTop) {
    struct Row {
        int count;
        std::vector<Vector3> offsets;
    };
    const Vector3 left{-1, 0.5f, 0}, right{1, 0.5f, 0}, top{0, 1, 0};  // canvas units x 0.01
    for (const Row& r : {Row{3, {left, right, top}}, Row{5, {left, right, top}}, Row{2, {right, top}}, Row{1, {top}},
                         Row{0, {top}}, Row{-2, {top}}}) {
        StarScene<MarkDisplayEffect> s;
        s.effect->Create(kStart, s.target, r.count);
        std::vector<Transform*> stars = s.Stars();
        ASSERT_EQ(stars.size(), r.offsets.size()) << r.count;
        for (Transform* star : stars) {
            EXPECT_EQ(star->parent(), s.root);
            EXPECT_TRUE(Near(star->position(), kStart));
            EXPECT_NEAR(star->localScale().x, 0.1f, 1e-6f);
        }
        // At 0.2 the spring of 0.15 is over and the flight at 0.4 has not begun, so the stars rest
        // at their offsets in full size.
        s.AdvanceTo(0.2f);
        for (size_t i = 0; i < stars.size(); ++i) {
            EXPECT_TRUE(Near(stars[i]->position(), kStart + r.offsets[i])) << r.count << " star " << i;
            EXPECT_NEAR(stars[i]->localScale().x, 1, 1e-4f);
        }
    }
}

// Spring, flight, fade and removal of the fast effect and of its slower copy.
template <class Effect>
void CheckTimeline(float spring, float flightAt, float flight) {
    // A count of 1 makes just the top star, so the sprung position is one unit above the start.
    StarScene<Effect> s;
    s.effect->Create(kStart, s.target, 1);
    Transform* star = s.Stars().at(0);
    const Vector3 sprung = kStart + Vector3{0, 1, 0};
    s.AdvanceTo(spring * 0.5f);
    EXPECT_FALSE(Near(star->position(), sprung));
    s.AdvanceTo(spring + 2 * kFrame);
    EXPECT_TRUE(Near(star->position(), sprung, 1e-2f));
    EXPECT_EQ(star->parent(), s.root);
    s.AdvanceTo(flightAt + 2 * kFrame);  // flying in the target's space, spinning
    // The star becomes a child of the target for the flight, so it has arrived when its local
    // position is zero.
    EXPECT_EQ(star->parent(), s.target);
    const float z = star->localEulerAngles().z;
    s.t.Step(kFrame);
    EXPECT_NE(star->localEulerAngles().z, z);
    s.AdvanceTo(flightAt + flight - 3 * kFrame);
    EXPECT_GT(star->localPosition().Magnitude(), 1e-4f);
    s.AdvanceTo(flightAt + flight + 2 * kFrame);
    EXPECT_TRUE(Near(star->localPosition(), {0, 0, 0}, 1e-4f));
    // The fade ends half a second after the landing and the removal follows another half second
    // later. After the last step the star is gone, so only the list may be asked, not the pointer.
    s.AdvanceTo(flightAt + flight + 0.5f + 2 * kFrame);
    EXPECT_NEAR(star->gameObject()->GetComponent<CanvasGroup>()->alpha(), 0, 1e-4f);
    s.AdvanceTo(flightAt + flight + 1.0f - 3 * kFrame);
    EXPECT_EQ(s.Stars().size(), 1u);
    s.AdvanceTo(flightAt + flight + 1.0f + 3 * kFrame);
    EXPECT_TRUE(s.Stars().empty());
}

// The fast star lands at 0.4 + 0.75 = 1.15, has faded by 1.65 and is removed at 2.15.
TEST(MarkDisplayEffect, FastStarsSpringFlyFadeAndGo) { CheckTimeline<MarkDisplayEffect>(0.15f, 0.4f, 0.75f); }

// All three times are doubled, but fade and removal keep their length: landing at 2.3, faded by
// 2.8, removed at 3.3.
TEST(MarkDisplayEffect2, SlowStarsSpringFlyFadeAndGo) { CheckTimeline<MarkDisplayEffect2>(0.3f, 0.8f, 1.5f); }

TEST(MarkDisplayEffect, SoundsAtOnceAt08AndAt2SecondsAndNoneButTheFirstWithoutSound) {
    struct Row {
        bool silent;
        size_t later;  // plays of each delayed sound
    };
    for (Row r : {Row{false, 1}, Row{true, 0}}) {
        StarScene<MarkDisplayEffect> s;
        if (r.silent)
            s.effect->CreateNoSound(kStart, {4, 4, 0}, 3);
        else
            s.effect->Create(kStart, Vector3{4, 4, 0}, 3);
        EXPECT_EQ(s.t.LogCount("play sound:daojuchuxian"), 1u);
        // The checks sit just before and just after 0.8 and 2 seconds, so a sound that comes early
        // fails as well as one that is late or missing.
        s.AdvanceTo(0.78f);
        EXPECT_EQ(s.t.LogCount("play sound:变身音效"), 0u);
        s.AdvanceTo(0.82f);
        EXPECT_EQ(s.t.LogCount("play sound:变身音效"), r.later);
        s.AdvanceTo(1.98f);
        EXPECT_EQ(s.t.LogCount("play sound:小成功"), 0u);
        s.AdvanceTo(2.05f);
        EXPECT_EQ(s.t.LogCount("play sound:小成功"), r.later);
        // The position forms fly into pos2, moved to the end point.
        EXPECT_TRUE(Near(s.effect->pos2->position(), {4, 4, 0}));
    }
}

TEST(MarkDisplayEffect2, PlaysTheSameSounds) {
    StarScene<MarkDisplayEffect2> s;
    s.effect->Create(s.target, 2);
    EXPECT_EQ(s.Stars().size(), 2u);
    EXPECT_EQ(s.t.LogCount("play sound:daojuchuxian"), 1u);
    // The slower copy does not stretch the sound delays: both have played by 2.05, before its
    // stars land at 2.3.
    s.AdvanceTo(2.05f);
    EXPECT_EQ(s.t.LogCount("play sound:变身音效"), 1u);
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 1u);
}

TEST(MarkDisplayEffect, StarsLandOnAMovingTarget) {
    StarScene<MarkDisplayEffect> s;
    s.effect->Create(kStart, s.target, 3);
    // At 0.7 the stars are in flight, between 0.4 and 1.15. As children of the target they are
    // carried along by the jump and still land on it.
    s.AdvanceTo(0.7f);
    s.target->SetPosition({-6, 4, 0});
    s.AdvanceTo(1.2f);
    for (Transform* star : s.Stars()) EXPECT_TRUE(Near(star->position(), {-6, 4, 0}));
}

TEST(MarkDisplayEffect, StarsWhoseTargetGoesAwayEndQuietly) {
    struct Row {
        float goneAt;
        float emptyBy;  // before the flight: removed when it would start; during it: gone with the target
    };
    // At 0.2 the stars still belong to the root and outlive the target until the flight is due at
    // 0.4. At 0.8 they are its children and go with it.
    for (Row r : {Row{0.2f, 0.42f}, Row{0.8f, 0.82f}}) {
        StarScene<MarkDisplayEffect> s;
        s.effect->Create(kStart, s.target, 3);
        s.AdvanceTo(r.goneAt);
        Destroy(s.target->gameObject());
        s.AdvanceTo(r.emptyBy);
        EXPECT_TRUE(s.Stars().empty()) << r.goneAt;
        // Running on past 2.15, when the stars would have been removed, gives leftover fade and
        // removal steps the chance to complain.
        s.AdvanceTo(3);
        EXPECT_FALSE(s.t.LogContains("", LogLevel::Warning)) << r.goneAt;
    }
}

// Show creates three stars without being given a count. They last until about 2.15, so they are
// still there when the target has become visible at 1.3.
TEST(MarkDisplayEffect, ShowFadesTheTargetInAfterOneSecond) {
    StarScene<MarkDisplayEffect> s;
    auto* group = s.target->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    s.effect->Show(s.target);
    EXPECT_EQ(s.Stars().size(), 3u);
    s.AdvanceTo(0.98f);
    EXPECT_EQ(group->alpha(), 0);
    s.AdvanceTo(1.12f);
    EXPECT_GT(group->alpha(), 0.1f);
    EXPECT_LT(group->alpha(), 0.95f);
    s.AdvanceTo(1.3f);
    EXPECT_NEAR(group->alpha(), 1, 1e-4f);
    // Still flying meanwhile.
    EXPECT_EQ(s.Stars().size(), 3u);
}

TEST(MarkDisplayEffect, MissingPiecesAreLoggedAndMakeNoStars) {
    StarScene<MarkDisplayEffect> s;
    s.effect->prefab.Reset();
    s.effect->Create(kStart, s.target, 3);
    EXPECT_TRUE(s.Stars().empty());
    EXPECT_TRUE(s.t.LogContains("the template is empty", LogLevel::Error));
    s.effect->screenCenterPos.Reset();
    // The form without a start point depends on screenCenterPos, so this call is the one that
    // reports it missing.
    s.effect->Create(s.target, 3);
    EXPECT_TRUE(s.t.LogContains("screenCenterPos is missing", LogLevel::Error));
    s.AdvanceTo(3);
    EXPECT_TRUE(s.Stars().empty());
}

}  // namespace
