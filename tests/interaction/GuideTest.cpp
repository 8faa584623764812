/*
 * Drives the guide hints through a simulated engine and checks what a player would see: which
 * graphics are active, where they sit, how opaque they are and when they go. Most of the Guide
 * tests build a fresh GuideScene, request a hint, advance the clock past a known moment and read
 * the scene objects again. Times are chosen just before and just after an expected change, so a
 * pair of checks brackets a duration. Several tests slow the time scale down, to show that hints
 * keep their real-time length. The later tests cover the companion components: hint descriptions,
 * growing rings, time-scaled animations and the pointer log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "foundation/timing/LoopExec.h"
#include "interaction/guide/Guide.h"
#include "interaction/guide/Guide2.h"
#include "interaction/guide/GuideClickPos.h"
#include "interaction/guide/GuideInfo.h"
#include "interaction/guide/GuideParticleRound.h"
#include "interaction/guide/GuideWithTimeScale.h"
#include "ui/anims/UILoopRotateAnim.h"
#include "ui/moves/UIJumpAnim.h"

using namespace engine;

namespace {

// A 1920 x 1080 screen seen by a camera at the origin with 0.01 world units a pixel, so the world
// point (x, y) lies under the screen point (960 + 100 x, 540 + 100 y). The click zone is 1 x 1.
struct GuideScene {
    // Declared first, so the engine exists before the constructor body creates objects in it and
    // is destroyed after the other members.
    TestEngine t;
    Guide* guide = nullptr;
    // Not initialised here; the Build callback in the constructor fills them, so they hold nothing
    // usable before that.
    GameObject *hand, *finger, *circle, *zone, *arrow, *arrowLeft, *ring;

    GuideScene() {
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            cam->transform()->SetPosition({0, 0, -10});
            // Half the view height in world units: 5.4 units cover 540 pixels, which gives 100
            // pixels a unit.
            cam->AddComponent<Camera>()->SetOrthographicSize(5.4f);
            GameObject* root = GameObject::Create("guide");
            hand = GameObject::Create("hand", root->transform());
            finger = GameObject::Create("finger", hand->transform());
            circle = GameObject::Create("circle", root->transform());
            zone = GameObject::CreateUI("click", root->transform());
            static_cast<RectTransform*>(zone->transform())->SetSizeDelta({1, 1});
            arrow = GameObject::Create("arrow", root->transform());
            arrowLeft = GameObject::Create("arrowLeft", root->transform());
            ring = GameObject::Create("ring", root->transform());
            // The ring starts inactive, so a test that later finds it active knows that the guide
            // turned it on.
            ring->SetActive(false);
            guide = root->AddComponent<Guide>();
            guide->hand = hand->transform();
            guide->finger = finger->transform();
            guide->circle = circle->transform();
            guide->ClickPosition = zone->transform();
            guide->arrow = arrow->transform();
            guide->arrowLeft = arrowLeft->transform();
            guide->particleCircle = ring->transform();
        });
        // One frame runs before any test body, so the tests start from the state the guide has set
        // up for itself.
        t.Step();
    }
    // For example, world (2, 1) gives screen (1160, 640). The z value is ignored.
    static Vector2 ScreenOf(Vector3 world) { return {960 + 100 * world.x, 540 + 100 * world.y}; }
    // Press and release happen in one call. A test that must look at the scene while the button is
    // down calls PointerDown itself.
    void Press(Vector3 world) {
        t.PointerDown(ScreenOf(world));
        t.PointerUp();
    }
    // There is no null check and the fixture adds no CanvasGroup, so call this only for a node
    // that has been given one by then, as the arrows have once their hint was requested.
    float Alpha(GameObject* g) { return g->GetComponent<CanvasGroup>()->alpha(); }
};

TEST(Guide, IsTheLastCreatedAndHidesItsGraphics) {
    GuideScene s;
    EXPECT_EQ(Guide::Instance(), s.guide);
    EXPECT_FALSE(s.hand->activeSelf());
    EXPECT_FALSE(s.circle->activeSelf());
    EXPECT_FALSE(s.arrow->activeSelf());
    EXPECT_TRUE(s.arrowLeft->activeSelf());  // keeps its scene state
    // The first guide still exists here, so this shows that a later one takes over Instance().
    auto* second = GameObject::Create("second")->AddComponent<Guide>();
    EXPECT_EQ(Guide::Instance(), second);
}

TEST(Guide, PointHintEndsOnAPressInsideItsZone) {
    GuideScene s;
    // With the zone centred here, a press counts from x 1.5 to 2.5 and from y 0.5 to 1.5.
    const Vector3 spot{2, 1, 0};
    s.guide->CreateAt(spot);
    EXPECT_TRUE(s.guide->isPointGuide);
    EXPECT_TRUE(s.hand->activeSelf());
    EXPECT_TRUE(s.circle->activeSelf());
    EXPECT_EQ(s.hand->transform()->position(), spot);
    EXPECT_EQ(s.circle->transform()->position(), spot);
    EXPECT_EQ(s.zone->transform()->position(), spot);
    // A point hint is put in place at once; a tween on the hand would mean it was sliding there.
    EXPECT_FALSE(Tweens::IsTweening(s.hand->transform()));

    // Four units left of and two below the centre, far beyond the half unit the zone reaches.
    s.Press({-2, -1, 0});  // elsewhere: the hint stays
    EXPECT_TRUE(s.hand->activeSelf());
    EXPECT_FALSE(s.t.LogContains("点上了"));
    // Off the centre by 0.3 and -0.2, both under the half size of 0.5. It is deliberately not the
    // exact centre, so the zone's size matters and not just its position.
    s.Press({2.3f, 0.8f, 0});  // inside the 1 x 1 zone
    EXPECT_TRUE(s.t.LogContains("点上了"));
    EXPECT_FALSE(s.guide->isPointGuide);
    EXPECT_FALSE(s.hand->activeSelf());
    EXPECT_FALSE(s.circle->activeSelf());

    // CreateAtPos shows nothing while the button is held.
    Input::System().SetButton(0, true);
    // A frame has to pass for the changed button state to be in force before the hint is
    // requested.
    s.t.Step();
    s.guide->CreateAtPos(spot);
    EXPECT_FALSE(s.hand->activeSelf());
    Input::System().SetButton(0, false);
    s.t.Step();
    s.guide->CreateAtPos(spot);
    EXPECT_TRUE(s.hand->activeSelf());
}

TEST(Guide, SlidingHandKeepsItsRealTimeLengthAtAnyTimeScale) {
    // The second scale makes game time a thousand times slower. A slide timed in plain game
    // seconds would hardly have moved by the checks below.
    for (float scale : {1.0f, 0.001f}) {
        GuideScene s;
        s.t.engine().SetTimeScale(scale);
        // The factor cancels the time scale: at 0.001 it is 1000, so tweens sped up by it run at
        // real speed.
        EXPECT_FLOAT_EQ(s.guide->tweenTimeScale(), 1 / scale);
        GameObject* from = GameObject::Create("from");
        GameObject* to = GameObject::Create("to");
        to->transform()->SetPosition({4, 0, 0});
        s.guide->CreateAt(from->transform(), to->transform());
        EXPECT_TRUE(s.guide->isLineGuide);
        EXPECT_FALSE(s.circle->activeSelf());
        EXPECT_EQ(s.zone->transform()->position(), (Vector3{4, 0, 0}));
        // Half of a slide of about 0.5 s, so the hand should be near the middle of the path from 0
        // to 4, at x = 2.
        s.t.Advance(0.25f);
        EXPECT_NEAR(s.hand->transform()->position().x, 2, 0.1f) << scale;
        EXPECT_TRUE(s.hand->activeSelf());
        // At 0.45 s the hand must still be up. Together with the check at 0.55 s this pins the
        // slide's length from both sides.
        s.t.Advance(0.2f);
        EXPECT_TRUE(s.hand->activeSelf()) << scale;
        s.t.Advance(0.1f);  // 0.55 s of real time: arrived, the hint is gone
        EXPECT_FALSE(s.hand->activeSelf()) << scale;
        EXPECT_FALSE(s.guide->isLineGuide);
    }
    GuideScene s;
    // A reciprocal would divide by zero here; the expected factor for stopped time is 1.
    s.t.engine().SetTimeScale(0);
    EXPECT_EQ(s.guide->tweenTimeScale(), 1);
}

TEST(Guide, PressOnASlidesEndPointAndPointHintDuringASlide) {
    GuideScene s;
    s.guide->CreateAt2Pos({0, 0, 0}, {3, 2, 0});
    // The state is read before PointerUp, which shows that the press itself ends the slide and
    // that no release is needed.
    s.t.PointerDown(GuideScene::ScreenOf({3, 2, 0}));
    EXPECT_FALSE(s.hand->activeSelf());
    EXPECT_FALSE(s.guide->isLineGuide);
    s.t.PointerUp();

    // A point hint during a running slide goes with the slide's end.
    s.guide->CreateAt2Pos({0, 0, 0}, {3, 2, 0});
    s.t.Advance(0.2f);
    // Requested 0.2 s into the slide. The circle belongs to the point hint, so seeing it proves
    // that both hints are up together.
    s.guide->CreateAt({-3, 0, 0});
    EXPECT_TRUE(s.circle->activeSelf());
    // Now 0.6 s after the slide began, past its half second. Its end also clears the circle and
    // the point flag.
    s.t.Advance(0.4f);
    EXPECT_FALSE(s.hand->activeSelf());
    EXPECT_FALSE(s.circle->activeSelf());
    EXPECT_FALSE(s.guide->isPointGuide);
}

TEST(Guide, RepeatingHintsUnderAKey) {
    GuideScene s;
    s.guide->CreateAtLoop(Vector3{0, 0, 0}, Vector3{1, 0, 0}, "drag");
    s.t.Step();
    EXPECT_TRUE(s.hand->activeSelf());  // first run at the next pass
    // Replaced by a second call under the same key: one entry, the new points.
    s.guide->CreateAtLoop(Vector3{0, 3, 0}, Vector3{1, 3, 0}, "drag");
    size_t entries = 0;
    // Entries marked removed can still be in the list at this moment, so they are skipped;
    // counting them would make a correct replacement look like a duplicate.
    for (const ActionInfo& a : LoopExec::Instance()->actions)
        if (!a.removed && a.key == "drag") ++entries;
    EXPECT_EQ(entries, 1u);
    s.t.Step();
    // Height 3 occurs only in the second pair of points, so the replaced run is not the one being
    // played.
    EXPECT_EQ(s.hand->transform()->position().y, 3);
    s.t.Advance(1);
    EXPECT_FALSE(s.hand->activeSelf());  // the slide ended by itself
    s.t.Advance(1.05f);
    EXPECT_TRUE(s.hand->activeSelf());  // shown again 2 s after the last run

    // A run while the button is held shows nothing; the next one after release does.
    s.guide->End();
    // World (-9.5, -5.3), well away from the slide's end point, so holding the button there is not
    // a press on the click zone.
    Input::System().SetPointer({10, 10});
    Input::System().SetButton(0, true);
    // Longer than the 2 s period, so a run falls due while the button is down. Counted from the
    // first run with the new points, this ends at about 4.15 s, just after the run at 4 s.
    s.t.Advance(2.1f);
    EXPECT_FALSE(s.hand->activeSelf());
    Input::System().SetButton(0, false);
    // Ends at about 6.25 s, a quarter second after the run at 6 s, so that run's half-second slide
    // is still on screen when it is checked.
    s.t.Advance(2.1f);
    EXPECT_TRUE(s.hand->activeSelf());

    // Cancel stops the repeats and leaves the hint on screen; an unknown key does nothing.
    s.guide->Cancel("nothing");
    s.guide->Cancel("drag");
    // Long enough for the slide already under way to finish by itself.
    s.t.Advance(0.6f);
    EXPECT_FALSE(s.hand->activeSelf());
    // Two full periods: a repeat that had survived Cancel would have run, though its slide could
    // be over again by the check.
    s.t.Advance(4);
    EXPECT_FALSE(s.hand->activeSelf());

    // Point repeats every 2 game seconds and read the node at each run.
    GameObject* target = GameObject::Create("target");
    s.guide->CreateAtLoop(target->transform(), "tap");
    s.t.Step();
    EXPECT_TRUE(s.circle->activeSelf());
    // Moved between two runs, so the position checked at the end can come only from reading the
    // node again.
    target->transform()->SetPosition({-1, -1, 0});
    // Takes the first showing down; the circle's return below is then the work of a new run.
    s.guide->End();
    s.t.Advance(1.9f);
    EXPECT_FALSE(s.circle->activeSelf());
    s.t.Advance(0.2f);
    EXPECT_TRUE(s.circle->activeSelf());
    EXPECT_EQ(s.circle->transform()->position(), (Vector3{-1, -1, 0}));
}

TEST(Guide, SlideRepeatsEveryTwoRealSecondsInSlowMotion) {
    GuideScene s;
    // Two real seconds are one game second here. A period counted in game time would bring the
    // next run only after 4 real seconds, and the check at 2.1 s would fail.
    s.t.engine().SetTimeScale(0.5f);
    s.guide->CreateAtLoop(Vector3{0, 0, 0}, Vector3{1, 0, 0}, "slow");
    s.t.Step();
    EXPECT_TRUE(s.hand->activeSelf());
    s.t.Advance(1.9f);
    EXPECT_FALSE(s.hand->activeSelf());
    s.t.Advance(0.2f);
    EXPECT_TRUE(s.hand->activeSelf());
}

TEST(Guide, ArrowFadesInAndOut) {
    GuideScene s;
    s.guide->CreateArrowAt(Vector3{1, 1, 0});
    EXPECT_TRUE(s.arrow->activeSelf());
    EXPECT_EQ(s.zone->transform()->position(), (Vector3{1, 1, 0}));
    // The fade-in is finished by now, as the alpha of 1 shows; the fade-out has to wait until 2.5
    // s.
    s.t.Advance(0.55f);
    EXPECT_EQ(s.Alpha(s.arrow), 1);
    s.t.Advance(2.1f);  // 2.65 s: fading out
    EXPECT_LT(s.Alpha(s.arrow), 1);
    EXPECT_TRUE(s.arrow->activeSelf());
    s.t.Advance(0.4f);  // 3.05 s: hidden
    EXPECT_FALSE(s.arrow->activeSelf());

    // A second request within 2.5 s moves the fade-out to 2.5 s after it.
    s.guide->CreateArrowAt(Vector3{1, 1, 0});
    // The second request comes at 2 s, before the first fade-out is due at 2.5 s.
    s.t.Advance(2);
    s.guide->CreateArrowAt(Vector3{1, 1, 0});
    // 4.4 s after the first request but 2.4 s after the second. Full opacity means the first
    // request's fade-out was dropped.
    s.t.Advance(2.4f);
    EXPECT_EQ(s.Alpha(s.arrow), 1);
    s.t.Advance(0.7f);
    EXPECT_FALSE(s.arrow->activeSelf());

    // A request while the last one fades out is not hidden by that one's end.
    s.guide->CreateArrowAt(Vector3{1, 1, 0});
    // Inside the fade-out, which runs from 2.5 s to about 3 s.
    s.t.Advance(2.7f);
    s.guide->CreateArrowAt(Vector3{1, 1, 0});
    // The interrupted fade-out would have hidden the arrow about 0.3 s after the new request, so a
    // full second is enough to expose a leftover callback.
    s.t.Advance(1);
    EXPECT_TRUE(s.arrow->activeSelf());
    EXPECT_EQ(s.Alpha(s.arrow), 1);
}

TEST(Guide, LeftArrowAndParticleRing) {
    GuideScene s;
    s.guide->CreateLeftArrowAt({-1, 0, 0});
    s.t.Advance(0.55f);
    EXPECT_EQ(s.Alpha(s.arrowLeft), 1);
    // 3.05 s in total, when the other arrow would already be inactive. This one differs: its alpha
    // is 0 but the object stays active.
    s.t.Advance(2.5f);
    EXPECT_EQ(s.Alpha(s.arrowLeft), 0);
    EXPECT_TRUE(s.arrowLeft->activeSelf());  // transparent until End
    s.guide->End();
    EXPECT_FALSE(s.arrowLeft->activeSelf());

    s.guide->CreateParticleAt({2, 2, 0});
    EXPECT_TRUE(s.ring->activeSelf());
    EXPECT_TRUE(s.guide->isPointGuide);
    s.t.Advance(0.9f);
    EXPECT_TRUE(s.ring->activeSelf());
    // 1.1 s after the request; with the check at 0.9 s this puts the ring's life at about one
    // second.
    s.t.Advance(0.2f);
    EXPECT_FALSE(s.ring->activeSelf());
}

TEST(Guide, EndLeavesNoHintTweenRunning) {
    GuideScene s;
    // Tweens that run at real speed in near-stopped time are the ones End has to catch here.
    s.t.engine().SetTimeScale(0.001f);
    s.guide->HandeClick();
    s.t.Advance(0.35f);  // the finger's up stroke takes 0.3 s of real time, then the down stroke
    EXPECT_EQ(s.guide->displayCount, 1);
    s.t.Advance(0.4f);
    EXPECT_EQ(s.guide->displayCount, 2);
    // The slide and both arrows are started on top of the finger's motion, so End has several
    // hints to stop at once.
    s.guide->CreateAt2Pos({0, 0, 0}, {2, 0, 0});
    s.guide->CreateArrowAt(Vector3{1, 0, 0});
    s.guide->CreateLeftArrowAt({-1, 0, 0});
    s.t.Step();
    s.guide->End();
    // Movement tweens are looked up by the transform and fades by the CanvasGroup, so each node is
    // checked under both targets.
    for (GameObject* g : {s.hand, s.finger, s.arrow, s.arrowLeft, s.circle}) {
        EXPECT_FALSE(Tweens::IsTweening(g->transform())) << g->name;
        if (auto* group = g->GetComponent<CanvasGroup>()) {
            EXPECT_FALSE(Tweens::IsTweening(group)) << g->name;
        }
    }
    // Wider than the loop above: it also catches a tween on a target that the list does not name.
    EXPECT_EQ(Tweens::TotalPlaying(), 0);
    EXPECT_FALSE(s.t.LogContains("Tweens:", LogLevel::Warning));
    EXPECT_FALSE(s.hand->activeSelf());
    EXPECT_FALSE(s.arrow->activeSelf());
    EXPECT_FALSE(s.arrowLeft->activeSelf());
    // The slide was completed: the hand sits at its end point.
    EXPECT_EQ(s.hand->transform()->position(), (Vector3{2, 0, 0}));
    // The finger's strokes raised the count twice within 0.75 s, so a cycle that was still alive
    // would raise it again in 2 s.
    int count = s.guide->displayCount;
    s.t.Advance(2);
    EXPECT_EQ(s.guide->displayCount, count);

    // End with nothing up only hides what is hidden.
    s.guide->End();
    EXPECT_FALSE(s.hand->activeSelf());
}

TEST(Guide, WithoutAGuideHintsAreIgnoredWithOneLogLine) {
    TestEngine t;
    GameObject* node = GameObject::Create("node");
    Guide::Instance()->CreateAt(node->transform());
    Guide::Instance()->CreateAt2Pos({0, 0, 0}, {1, 1, 0});
    Guide::Instance()->CreateAtLoop(node->transform(), "k");
    Guide::Instance()->End();
    GuideInfo info;
    info.guideType = GuideType::Click;
    info.clickTran = node->transform();
    info.Play();
    // Gives the repeating hint requested above the chance to run; its passes must not add further
    // warnings.
    t.StepFrames(3);
    EXPECT_EQ(t.LogCount("this scene has no Guide", LogLevel::Warning), 1u);
    EXPECT_EQ(t.LogCount("", LogLevel::Error), 0u);
}

TEST(GuideInfo, PlaysItsKind) {
    struct Case {
        GuideType type;
        const char* shown;  // the graphics that come up
    };
    // The names must be in the order the loop below visits the objects, circle, arrow, hand, each
    // followed by a space.
    for (Case c : {Case{GuideType::Null, ""}, Case{GuideType::Click, "circle hand "}, Case{GuideType::Arrow, "arrow "},
                   Case{GuideType::Drag, "hand "}, Case{GuideType::Shake, ""}}) {
        GuideScene s;
        GameObject* a = GameObject::Create("a");
        GameObject* b = GameObject::Create("b");
        b->transform()->SetPosition({1, 0, 0});
        GuideInfo info;
        info.guideType = c.type;
        // Every kind gets the same source node, so guideType alone decides what comes up.
        info.shakeTran = info.clickTran = info.arrowTran = info.dragItemTran = a->transform();
        info.dragTargetTran = b->transform();
        EXPECT_EQ(info.isNull(), c.type == GuideType::Null);
        info.Play();
        std::string shown;
        for (GameObject* g : {s.circle, s.arrow, s.hand})
            if (g->activeSelf()) shown += g->name + " ";
        if (c.type == GuideType::Drag) {
            EXPECT_TRUE(s.guide->isLineGuide);
        }
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.type);
        // Shake animates the target node itself; the other kinds move or show the guide's own
        // graphics and leave the target alone.
        EXPECT_EQ(Tweens::IsTweening(a->transform()), c.type == GuideType::Shake) << static_cast<int>(c.type);
    }
}

TEST(GuideParticleRound, RingsGrowFadeAndGoAtThreeSeconds) {
    TestEngine t;
    GameObject* templ = nullptr;
    GuideParticleRound* round = nullptr;
    t.Build([&] {
        templ = GameObject::CreateUI("ringTemplate");
        templ->SetActive(false);
        GameObject* g = GameObject::CreateUI("round");
        round = g->AddComponent<GuideParticleRound>();
        round->prefab = templ;
    });
    templ->SetActive(true);
    t.Step();
    Transform* node = round->transform();
    // An ASSERT, because the next line reads child 0.
    ASSERT_EQ(node->childCount(), 1);  // the first ring on the first frame
    Transform* first = node->GetChild(0);
    EXPECT_LT(first->localScale().x, 0.3f);  // made at 0.2, one frame into its growth
    // Turns false once the object is destroyed. The raw pointer gives no such sign and must not be
    // used after that.
    Ref<GameObject> firstRing(first->gameObject());
    t.Advance(1.0f);
    EXPECT_GT(first->localScale().x, 1);
    t.Advance(0.9f);  // 1.9 s: fading
    auto* group = first->gameObject()->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha(), 1);
    EXPECT_GT(node->childCount(), 3);
    t.Advance(1.05f);  // 2.95 s after it was made
    EXPECT_TRUE(firstRing);
    t.Advance(0.1f);  // 3.05 s
    EXPECT_FALSE(firstRing);
    // With a life of 3 s, five to seven living rings mean that a new one comes roughly every 0.43
    // to 0.6 s.
    EXPECT_GE(node->childCount(), 5);
    EXPECT_LE(node->childCount(), 7);
}

TEST(GuideWithTimeScale, ShortensItsAnimationsByTheTimeScale) {
    TestEngine t;
    GuideWithTimeScale* g = nullptr;
    UIJumpAnim* jump = nullptr;
    UILoopRotateAnim* swing = nullptr;
    t.Build([&] {
        GameObject* o = GameObject::Create("hint");
        jump = GameObject::Create("jumper", o->transform())->AddComponent<UIJumpAnim>();
        // Without this the jump could begin before Play and the timing below would have no known
        // start. With looping off, the jumper comes to rest at 0.
        jump->autoStart = false;
        jump->isLoop = false;
        swing = GameObject::Create("swing", o->transform())->AddComponent<UILoopRotateAnim>();
        swing->AutoStart = false;
        swing->angle2 = {0, 0, 40};
        g = o->AddComponent<GuideWithTimeScale>();
        g->uIJumpAnim = jump;
        g->loopRotateAnim = swing;
    });
    t.Step();
    // Set before Play, which derives the durations from it: 1 s becomes 0.0001 game seconds, and
    // at this scale that lasts one real second again.
    t.engine().SetTimeScale(0.0001f);
    g->Play();
    EXPECT_FLOAT_EQ(jump->durationMin, 0.0001f);
    EXPECT_FLOAT_EQ(jump->durationMax, 0.0001f);
    EXPECT_FLOAT_EQ(swing->durationMin, 0.0001f);
    t.Advance(0.5f);
    EXPECT_GT(jump->transform()->localPosition().y, 1);  // half a real second into a 1 s jump
    // 1.1 real seconds in total, so the one-second jump has landed.
    t.Advance(0.6f);
    EXPECT_EQ(jump->transform()->localPosition().y, 0);

    // Shared by both components below, so each expected value includes the earlier events.
    int finished = 0;
    g->finEvent.AddListener([&] { ++finished; });
    g->Finish();
    EXPECT_EQ(finished, 1);

    // Without animations Play does nothing.
    auto* empty = GameObject::Create("empty")->AddComponent<GuideWithTimeScale>();
    empty->Play();
    auto* stub = GameObject::Create("stub")->AddComponent<Guide2>();
    stub->finEvent.AddListener([&] { ++finished; });
    stub->Play();
    // Still 1: Play on this component does not raise finEvent, Finish does.
    EXPECT_EQ(finished, 1);
    stub->Finish();
    EXPECT_EQ(finished, 2);
}

TEST(GuideClickPos, LogsWhenThePointerEnters) {
    TestEngine t;
    Screen::SetResolution(1920, 1080);
    t.Build([&] {
        GameObject* root = GameObject::CreateUI("Canvas");
        root->AddComponent<Canvas>();
        GameObject* zone = GameObject::CreateUI("zone", root->transform());
        zone->AddComponent<Image>();
        zone->AddComponent<GuideClickPos>();
    });
    t.Step();
    // The centre of the 1920 x 1080 screen, where the zone sits by default. No release follows,
    // since the log line is expected from the pointer's arrival.
    t.PointerDown({960, 540});
    EXPECT_EQ(t.LogCount("Pointer enter"), 1u);
}

}  // namespace
