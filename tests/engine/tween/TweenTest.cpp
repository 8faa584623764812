/*
 * Exercises single tweens from creation to end: values over time, killing and completing, time
 * scales, loops, rotations, punches, shakes, jumps, paths, callbacks and handles. The tests create
 * a tween, advance the engine by steps that are not clamped, and compare the written value with
 * one calculated from the ease. Callbacks append to a shared log, which proves their order as well
 * as their number. Tweens move only during a step, except where a call such as Complete, Goto or
 * From acts at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "TweenSupport.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

using TweenTest = TweenFixture;

// ---------------------------------------------------------------- values over time

TEST_F(TweenTest, MovesScalesAndFadesByTheDefaultEaseWithAndWithoutDelay) {
    // None of the tweens below sets an ease, so all the expected numbers rest on this default.
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    for (float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        // A new object for each round, because the previous one is left at 10, scale 3 and alpha
        // 0.
        GameObject* g = GameObject::CreateUI("ui");
        auto* group = g->AddComponent<CanvasGroup>();
        Transform* x = g->transform();
        Tweens::LocalMove(x, {10, 0, 0}, 1).SetDelay(delay);
        Tweens::Scale(x, 3, 1).SetDelay(delay);
        Tweens::Fade(group, 0, 1).SetDelay(delay);
        // These two steps use up exactly the 0.5 s of delay, so both rounds share the same numbers
        // from here on.
        if (delay > 0) {
            t.Step(0.25f);
            EXPECT_EQ(x->localPosition().x, 0);  // still waiting: untouched
            t.Step(0.25f);
        }
        t.Step(0.25f);  // out-quad at 0.25: 1 - 0.75^2 = 0.4375
        EXPECT_NEAR(x->localPosition().x, 4.375f, 1e-4f);
        EXPECT_NEAR(x->localScale().y, 1 + 2 * 0.4375f, 1e-4f);
        EXPECT_NEAR(group->alpha(), 1 - 0.4375f, 1e-4f);
        t.Step(0.25f);  // at 0.5: 0.75
        EXPECT_NEAR(x->localPosition().x, 7.5f, 1e-4f);
        EXPECT_NEAR(x->localScale().x, 2.5f, 1e-4f);
        EXPECT_NEAR(group->alpha(), 0.25f, 1e-4f);
        // Exact comparisons hold after this step: a finished tween writes its end value itself,
        // not one close to it.
        t.Step(0.5f);
        EXPECT_EQ(x->localPosition().x, 10);
        EXPECT_EQ(x->localScale(), (Vector3{3, 3, 3}));
        EXPECT_EQ(group->alpha(), 0);
        EXPECT_FALSE(Tweens::IsTweening(x));
        EXPECT_FALSE(Tweens::IsTweening(group));
    }
}

TEST_F(TweenTest, ATweenMadeBeforeAFrameAdvancesByThatWholeFrame) {
    Tween tw = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear);
    EXPECT_EQ(tr->localPosition().x, 0);  // nothing happens inside the call
    t.Step(0.5f);
    EXPECT_NEAR(tr->localPosition().x, 5, 1e-5f);
    EXPECT_NEAR(tw.Elapsed(), 0.5f, 1e-6f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    tr->SetLocalPosition({6, 0, 0});  // moved while the tween waits
    // The start is read as 6 at the end of the delay, so halfway to 10 is 8. A start read at
    // creation would have given 5.
    t.Step(0.5f);
    t.Step(0.5f);
    EXPECT_NEAR(tr->localPosition().x, 8, 1e-5f);
}

TEST_F(TweenTest, SingleAxisAndWorldMovesKeepTheOtherAxes) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({100, 0, 0});
    tr->SetParent(parent->transform(), false);
    tr->SetLocalPosition({1, 2, 3});
    // The parent is offset only on x, so world y and local y agree here and x and z must stay at 1
    // and 3.
    Tweens::MoveY(tr, 50, 1).SetEase(Ease::Linear);
    Tweens::Move(tr, {0, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(2);
    t.Step(1);
    EXPECT_EQ(tr->localPosition(), (Vector3{1, 50, 3}));
    t.Step(2);
    EXPECT_NEAR(tr->localPosition().x, -100, 1e-3f);  // world (0, 0, 0) under the parent at x 100
}

TEST_F(TweenTest, AnchoredMovesWorkOnRectangles) {
    auto* rt = static_cast<RectTransform*>(GameObject::CreateUI("rect")->transform());
    rt->SetAnchoredPosition({10, 10});
    // From (10, 10) to (30, -10), so halfway is (20, 0).
    Tweens::AnchorMove(rt, {30, -10}, 1).SetEase(Ease::Linear);
    Tweens::AnchorMoveY(rt, 100, 1).SetEase(Ease::Linear).SetDelay(1);
    t.Step(0.5f);
    EXPECT_NEAR(rt->anchoredPosition().x, 20, 1e-4f);
    EXPECT_NEAR(rt->anchoredPosition().y, 0, 1e-4f);
    // Both tweens end within this step. The first writes y as -10, so the delayed one has to write
    // after it for 100 to remain, and it must leave x at 30.
    t.Step(1.5f);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{30, 100}));
}

TEST_F(TweenTest, RelativeAndFrom) {
    tr->SetLocalPosition({2, 0, 0});
    // Relative adds the given value to the start: 2 + 5 = 7.
    Tweens::LocalMove(tr, {5, 0, 0}, 1).SetRelative();
    t.Step(1);
    EXPECT_EQ(tr->localPosition().x, 7);

    tr->SetLocalPosition({10, 0, 0});
    // From swaps the ends: the given 0 becomes the start and the current 10 the end, which makes 5
    // the halfway value.
    Tweens::LocalMove(tr, {0, 0, 0}, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(tr->localPosition().x, 0);  // jumps to the from value at once
    t.Step(0.5f);
    EXPECT_NEAR(tr->localPosition().x, 5, 1e-5f);
    t.Step(0.5f);
    EXPECT_EQ(tr->localPosition().x, 10);
}

TEST_F(TweenTest, CustomValuesThroughGetterAndSetter) {
    float f = 0;
    Color c{0, 0, 0, 0};
    // With a null target the tween is tied to no object and works through the two functions alone.
    // They capture locals by reference, so those must live as long as the tweens are stepped.
    Tweens::To(nullptr, [&] { return f; }, [&](float v) { f = v; }, 4.0f, 1).SetEase(Ease::Linear);
    Tweens::To(nullptr, [&] { return c; }, [&](Color v) { c = v; }, Color{1, 1, 1, 1}, 1).SetEase(Ease::Linear);
    Quaternion q;
    Tweens::To(nullptr, [&] { return q; }, [&](Quaternion v) { q = v; }, Quaternion::Euler(0, 0, 90), 1)
        .SetEase(Ease::Linear);
    t.Step(0.5f);
    EXPECT_NEAR(f, 2, 1e-5f);
    EXPECT_NEAR(c.g, 0.5f, 1e-5f);
    EXPECT_NEAR(q.EulerAngles().z, 45, 1e-3f);
}

TEST_F(TweenTest, CustomCurveAndFunctionEases) {
    float a = 0, b = 0;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    // Adds a middle key with flat tangents that lifts the line: at 0.5 the curve gives 0.9, hence
    // 9 instead of 5. The function ease gives 0.5 cubed, 0.125, hence 1.25.
    curve.AddKey(Keyframe{0.5f, 0.9f, 0, 0});
    Tweens::To(nullptr, [&] { return a; }, [&](float v) { a = v; }, 10.0f, 1).SetEase(curve);
    Tweens::To(nullptr, [&] { return b; }, [&](float v) { b = v; }, 10.0f, 1).SetEase([](float x) { return x * x * x; });
    t.Step(0.5f);
    EXPECT_NEAR(a, 9, 1e-4f);
    EXPECT_NEAR(b, 1.25f, 1e-4f);
}

// ---------------------------------------------------------------- kill and complete

TEST_F(TweenTest, KillStopsWhereItStandsWithoutCompletion) {
    Tween tw = Tweens::LocalMoveX(tr, 10, 1)
                   .OnUpdate(Note("update"))
                   .OnStepComplete(Note("step"))
                   .OnComplete(Note("complete"))
                   .OnKill(Note("kill"));
    t.Step(0.25f);
    // Kept for the later checks, which require this exact value after 60 more frames and after
    // every call on the dead handle.
    float stoppedAt = tr->localPosition().x;
    EXPECT_NEAR(stoppedAt, 4.375f, 1e-4f);
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
    t.StepFrames(60);
    EXPECT_EQ(tr->localPosition().x, stoppedAt);
    EXPECT_EQ(events, "update;kill;");  // OnKill is the only callback a kill runs
    // The handle stays safe to use.
    tw.Complete();
    // Restart can't bring a killed tween back.
    tw.Restart();
    tw.Kill(true);
    EXPECT_EQ(tr->localPosition().x, stoppedAt);
    EXPECT_EQ(events, "update;kill;");
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsTheCompletionOnceNow) {
    Tween tw = Tweens::LocalMoveX(tr, 10, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    t.Step(0.25f);
    // Acts inside the call: the value and both callbacks are checked before any further step.
    tw.Complete();
    EXPECT_EQ(tr->localPosition().x, 10);
    EXPECT_EQ(events, "complete;kill;");
    tw.Complete();
    t.StepFrames(60);
    EXPECT_EQ(events, "complete;kill;");

    // A tween still in its delay also starts, jumps and completes.
    events.clear();
    Tween later = Tweens::LocalMoveX(tr, 20, 1).SetDelay(5).OnStart(Note("start")).OnComplete(Note("complete"));
    // Still 5 s from starting, yet the call runs the start callback first and then the completion,
    // so the two stay paired.
    later.Kill(true);
    EXPECT_EQ(tr->localPosition().x, 20);
    EXPECT_EQ(events, "start;complete;");
}

TEST_F(TweenTest, CompletingFromInsideItsOwnCallbacksRunsTheCompletionOnce) {
    // Declared before the tween is made so that the callback can capture the handle by reference.
    // By the time the callback runs, the handle has been assigned.
    Tween tw;
    int completes = 0;
    tw = Tweens::LocalMoveX(tr, 10, 1).OnComplete([&] {
        ++completes;
        // Three ways to complete the same tween again while its completion is running. None of
        // them may run the callback a second time.
        tw.Complete();
        tw.Kill(true);
        Tweens::Kill(tr, true);
    });
    t.Step(2);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tw.IsActive());

    // An update callback that completes its tween once the value passes a mark.
    completes = 0;
    Tween stop;
    stop = Tweens::LocalMoveX(tr, 20, 1)
               .OnUpdate([&] {
                   // Ends the tween from the middle of its own step. The value jumps to 20, and
                   // the rest of that step must not complete it again.
                   if (tr->localPosition().x > 15) stop.Complete();
               })
               .OnComplete([&] { ++completes; });
    t.StepFrames(120);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tr->localPosition().x, 20);
}

TEST_F(TweenTest, ATweenOnADestroyedObjectEndsSilently) {
    GameObject* g = GameObject::Create("doomed");
    float custom = 0;
    // Three states are covered: a running shortcut, a custom tween that names the object as its
    // target, and a tween still waiting in its delay.
    Tween a = Tweens::LocalMoveX(g->transform(), 10, 1).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
    Tween b = Tweens::To(g, [&] { return custom; }, [&](float v) { custom = v; }, 1.0f, 1).OnKill(Note("kill"));
    Tween c = Tweens::LocalMoveX(g->transform(), 10, 1).SetDelay(0.5f).OnStart(Note("start"));
    t.Step(0.25f);
    // Drops the update logged while the object was alive, so whatever appears from here on came
    // after its destruction.
    events.clear();
    DestroyImmediate(g);
    t.StepFrames(90);
    EXPECT_EQ(events, "");
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(c.IsActive());
    a.Complete();  // nothing to complete on
    EXPECT_EQ(events, "");
    // Killed before its next pass: still silent.
    GameObject* k = GameObject::Create("killed");
    Tween d = Tweens::LocalMoveX(k->transform(), 10, 1).OnKill(Note("kill"));
    DestroyImmediate(k);
    // The tween has not yet been found dead by a pass, so the kill itself has to notice the
    // missing target and leave out the kill callback.
    d.Kill();
    EXPECT_EQ(events, "");

    // Destroyed at the end of this frame (the usual Destroy): the tween ends in the next pass.
    GameObject* h = GameObject::Create("later");
    Tweens::LocalMoveX(h->transform(), 10, 1).OnComplete(Note("complete"));
    Destroy(h);
    t.StepFrames(90);
    EXPECT_EQ(events, "");
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenTest, OnEndRunsOnceLastHoweverTheTweenEnds) {
    // Each case gives one way of ending the tween and the exact log it must leave. With a
    // destroyed target only the end callback remains; otherwise the order is completion, kill,
    // end.
    struct Case {
        const char* name;
        std::function<void(Tween&, GameObject*)> end;  // ends the tween (or lets it end)
        // Hides the fixture's log inside the struct only; the loop below compares the two by name.
        const char* events;
    };
    const Case cases[] = {
        {"runs to its end", [](Tween&, GameObject*) {}, "complete;kill;end;"},
        {"killed", [](Tween& tw, GameObject*) { tw.Kill(); }, "kill;end;"},
        {"killed with completion", [](Tween& tw, GameObject*) { tw.Kill(true); }, "complete;kill;end;"},
        {"killed by target", [](Tween&, GameObject* g) { Tweens::Kill(g->transform(), false); }, "kill;end;"},
        {"target destroyed at once", [](Tween&, GameObject* g) { DestroyImmediate(g); }, "end;"},
        {"target destroyed at the frame's end", [](Tween&, GameObject* g) { Destroy(g); }, "end;"},
        {"target destroyed, then completed", [](Tween& tw, GameObject* g) {
             DestroyImmediate(g);
             tw.Complete();
         }, "end;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        GameObject* g = GameObject::Create("g");
        Tween tw = Tweens::LocalMoveX(g->transform(), 10, 1)
                       .OnComplete(Note("complete"))
                       .OnKill(Note("kill"))
                       .OnEnd(Note("end"));
        t.Step(0.25f);
        c.end(tw, g);
        // Enough frames for the first case, which does nothing, to reach its end by itself, and
        // for destroyed targets to be noticed.
        t.StepFrames(90);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(tw.IsActive());
        tw.Kill(true);  // after the end: nothing more
        EXPECT_EQ(events, c.events);
    }

    // A kept tween has not ended at its end: OnEnd waits for the kill.
    events.clear();
    Tween kept = Tweens::LocalMoveX(tr, 10, 1).SetAutoKill(false).OnComplete(Note("complete")).OnEnd(Note("end"));
    t.Step(2);
    EXPECT_EQ(events, "complete;");
    kept.Kill();
    EXPECT_EQ(events, "complete;end;");

    // An end callback that throws is logged like the others.
    Tweens::LocalMoveX(tr, 0, 1).OnEnd([] { throw std::runtime_error("end went wrong"); }).Kill();
    EXPECT_TRUE(t.LogContains("end went wrong", LogLevel::Error));
}

// ---------------------------------------------------------------- time

TEST_F(TweenTest, SpeedFactorKeepsRealTimeLengthAtTinyTimeScale) {
    Time::SetTimeScale(0.001f);
    bool fast = false, slow = false;
    // The factor is 1 / 0.001 = 1000, which cancels the time scale and leaves a tween of one real
    // second.
    Tweens::LocalMoveX(tr, 10, 1).SetTimeScale(1 / Time::timeScale()).OnComplete([&] { fast = true; });
    GameObject* other = GameObject::Create("other");
    Tweens::LocalMoveX(other->transform(), 10, 1).OnComplete([&] { slow = true; });
    // At 0.95 the out-quad ease gives 1 - 0.05^2 = 0.9975, so x is near 9.975 though the tween is
    // not finished.
    t.Advance(0.95f);
    EXPECT_FALSE(fast);
    EXPECT_GT(tr->localPosition().x, 9.9f);
    t.Advance(0.1f);
    EXPECT_TRUE(fast);
    EXPECT_FALSE(slow);
    // After 1.05 real seconds this tween has seen only about 0.001 s, which out-quad turns into
    // roughly 0.02 units.
    EXPECT_LT(other->transform()->localPosition().x, 0.03f);
}

TEST_F(TweenTest, UnscaledModeIgnoresTheTimeScale) {
    Time::SetTimeScale(0);
    Tween frozen = Tweens::LocalMoveX(tr, 10, 1);
    GameObject* other = GameObject::Create("other");
    Tween real = Tweens::LocalMoveX(other->transform(), 10, 1).SetUpdate(true);
    t.Step(0.5f);
    t.Step(0.5f);
    EXPECT_EQ(tr->localPosition().x, 0);
    EXPECT_EQ(other->transform()->localPosition().x, 10);
    // A time scale of zero doesn't pause the tween: it still counts as playing and merely receives
    // no time.
    EXPECT_TRUE(frozen.IsPlaying());
    EXPECT_FALSE(real.IsActive());
}

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float at125;  // x after 1.25 s of a 0 -> 10 linear tween of 1 s per loop
    float atEnd;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    // At 1.25 s each tween is a quarter into its second loop: restart is at 2.5 again, yoyo has
    // come back from 10 to 7.5, and incremental continues from 10 to 12.5. Yoyo ends at 0 after an
    // even number of loops and at 10 after an odd one.
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, 2, 2.5f, 10},
        {"yoyo", LoopType::Yoyo, 2, 7.5f, 0},
        {"yoyo3", LoopType::Yoyo, 3, 7.5f, 10},
        {"incremental", LoopType::Incremental, 2, 12.5f, 20},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = GameObject::Create(c.name);
        std::string log;
        Tween tw = Tweens::LocalMoveX(g->transform(), 10, 1)
                       .SetEase(Ease::Linear)
                       .SetLoops(c.loops, c.type)
                       .OnStepComplete([&] { log += "step;"; })
                       .OnComplete([&] { log += "complete;"; });
        // Duration covers all loops, at 1 s each.
        EXPECT_EQ(tw.Duration(), static_cast<float>(c.loops));
        t.Step(1.25f);
        EXPECT_NEAR(g->transform()->localPosition().x, c.at125, 1e-4f);
        EXPECT_EQ(tw.CompletedLoops(), 1);
        // Goes past the end in one step. With three loops it crosses the loop ends at 2 s and 3 s
        // together, and each must still log its own step.
        t.Step(static_cast<float>(c.loops));
        EXPECT_NEAR(g->transform()->localPosition().x, c.atEnd, 1e-4f);
        std::string expected;
        for (int i = 0; i < c.loops; ++i) expected += "step;";
        EXPECT_EQ(log, expected + "complete;");
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
    Tween tw = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    EXPECT_TRUE(std::isinf(tw.Duration()));
    // Ten whole loops of 10 units and a quarter of the eleventh make 102.5.
    for (int i = 0; i < 41; ++i) t.Step(0.25f);  // 10.25 s
    EXPECT_NEAR(tr->localPosition().x, 102.5f, 1e-3f);
    EXPECT_TRUE(tw.IsPlaying());
    // An endless tween has no last loop, so completing it finishes the eleventh, at 110.
    tw.Complete();
    EXPECT_NEAR(tr->localPosition().x, 110, 1e-3f);
    EXPECT_FALSE(tw.IsActive());
}

// ---------------------------------------------------------------- rotations

TEST_F(TweenTest, RotateFastGoesTheShortWayBeyond360TheLongWay) {
    GameObject* a = GameObject::Create("fast");
    GameObject* b = GameObject::Create("beyond");
    GameObject* c = GameObject::Create("twoTurns");
    GameObject* d = GameObject::Create("add");
    d->transform()->SetLocalEulerAngles({0, 0, 30});
    // From 0 to 350 the short way is -10 degrees, so a quarter of it reads as 357.5. The tween
    // beyond 360 really covers 350 degrees and stands at 87.5.
    Tweens::LocalRotate(a->transform(), {0, 0, 350}, 1, RotateMode::Fast).SetEase(Ease::Linear);
    Tweens::LocalRotate(b->transform(), {0, 0, 350}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Tweens::LocalRotate(c->transform(), {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // Add treats the angles as an amount to turn: 30 + 300 / 4 = 105 after a quarter, and 330 at
    // the end.
    Tweens::LocalRotate(d->transform(), {0, 0, 300}, 1, RotateMode::Add).SetEase(Ease::Linear);
    t.Step(0.25f);
    EXPECT_NEAR(a->transform()->localEulerAngles().z, 357.5f, 1e-2f);  // -2.5: the short way
    EXPECT_NEAR(b->transform()->localEulerAngles().z, 87.5f, 1e-2f);
    EXPECT_NEAR(c->transform()->localEulerAngles().z, 180, 1e-2f);
    EXPECT_NEAR(d->transform()->localEulerAngles().z, 105, 1e-2f);
    t.Step(0.5f);
    EXPECT_NEAR(a->transform()->localEulerAngles().z, 352.5f, 1e-2f);
    EXPECT_NEAR(b->transform()->localEulerAngles().z, 262.5f, 1e-2f);
    EXPECT_NEAR(c->transform()->localEulerAngles().z, 180, 1e-2f);  // 540: one and a half turns
    t.Step(0.25f);
    EXPECT_NEAR(a->transform()->localEulerAngles().z, 350, 1e-2f);
    EXPECT_NEAR(b->transform()->localEulerAngles().z, 350, 1e-2f);
    // Two full turns end where they began, so 720 reads as 0.
    EXPECT_NEAR(c->transform()->localEulerAngles().z, 0, 1e-2f);
    EXPECT_NEAR(d->transform()->localEulerAngles().z, 330, 1e-2f);
}

TEST_F(TweenTest, TurnInIncrementalFastStepsKeepsTurningOneWay) {
    // Three steps of a third of 350 degrees each: every step is under 180, so "fast" keeps the
    // direction and the whole turn ends at 350.
    const float step = 350.0f / 3;
    // One step is about 116.67 degrees in a third of a second. At 0.5 s one and a half steps are
    // done, which is 175.
    Tweens::LocalRotate(tr, {0, 0, step}, 1.0f / 3, RotateMode::Fast).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    t.Step(0.5f);
    EXPECT_NEAR(tr->localEulerAngles().z, 175, 1e-2f);
    t.Step(0.5f);
    EXPECT_NEAR(tr->localEulerAngles().z, 350, 1e-2f);
}

TEST_F(TweenTest, WorldRotationAndQuaternionRotation) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    tr->SetParent(parent->transform(), false);
    // The target angle is a world one: under a parent turned by 90, world 180 is local 90. The
    // next tween starts from that local 90, so halfway to 0 it reads 45.
    Tweens::Rotate(tr, {0, 0, 180}, 1).SetEase(Ease::Linear);
    t.Step(1);
    EXPECT_NEAR(tr->eulerAngles().z, 180, 1e-2f);
    EXPECT_NEAR(tr->localEulerAngles().z, 90, 1e-2f);
    Tweens::LocalRotateQuaternion(tr, Quaternion::Euler(0, 0, 0), 1).SetEase(Ease::Linear);
    t.Step(0.5f);
    EXPECT_NEAR(tr->localEulerAngles().z, 45, 1e-2f);
}

// ---------------------------------------------------------------- punch, shake, jump, path

TEST_F(TweenTest, PunchSwingsAndReturnsToTheStart) {
    tr->SetLocalPosition({1, 1, 0});
    // Both begin at the starting x of 1, so each changes only when the punch really swings to that
    // side.
    float lowest = 1, highest = 1;
    Tweens::PunchPosition(tr, {10, 0, 0}, 1, 4, 1).SetEase(Ease::Linear).OnUpdate([&] {
        lowest = std::min(lowest, tr->localPosition().x);
        highest = std::max(highest, tr->localPosition().x);
    });
    GameObject* r = GameObject::Create("rot");
    Tweens::PunchRotation(r->transform(), {0, 0, 50}, 1.5f, 4, 5).SetEase(Ease::Linear);
    GameObject* s = GameObject::Create("scale");
    Tween scale = Tweens::PunchScale(s->transform(), {0.5f, 0.5f, 0.5f}, 0.5f, 4, 0);
    float scaleLowest = 1;
    scale.OnUpdate([&] { scaleLowest = std::min(scaleLowest, s->transform()->localScale().x); });
    // 0.6 s in all: the scale punch of 0.5 s is already over, while the other two are still
    // swinging.
    t.StepFrames(30, 0.02f);
    EXPECT_GT(highest, 7);   // first swing close to the full punch
    EXPECT_LT(lowest, -2);   // and back past the start
    EXPECT_GE(scaleLowest, 1 - 1e-5f);  // elasticity 0 never passes the start
    // Brings the total to 1.8 s, beyond the longest punch of 1.5 s. Position and scale must be
    // back at the start exactly, not nearly.
    t.StepFrames(60, 0.02f);
    EXPECT_EQ(tr->localPosition(), (Vector3{1, 1, 0}));
    EXPECT_NEAR(r->transform()->localEulerAngles().z, 0, 1e-3f);
    EXPECT_EQ(s->transform()->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndReturnsToTheStart) {
    tr->SetLocalPosition({5, 5, 5});
    float widest = 0;
    Tweens::ShakePosition(tr, 1, {2, 3, 0}, 10, 90).OnUpdate([&] {
        Vector3 d = tr->localPosition() - Vector3{5, 5, 5};
        EXPECT_LE(std::fabs(d.x), 2 + 1e-4f);
        EXPECT_LE(std::fabs(d.y), 3 + 1e-4f);
        // A strength of 0 on an axis must leave it exactly unchanged, so no tolerance is given.
        EXPECT_EQ(d.z, 0);
        // Without this record, a shake that never moved would pass all the bounds above.
        widest = std::max(widest, d.Magnitude());
    });
    // 51 frames of 0.02 s make 1.02 s, just past the end of the shake.
    t.StepFrames(51, 0.02f);
    EXPECT_GT(widest, 0.5f);
    EXPECT_EQ(tr->localPosition(), (Vector3{5, 5, 5}));
}

TEST_F(TweenTest, JumpMovesStraightAndArcsOnY) {
    // Two jumps of height 2 share the second, so each takes 0.5 s while x moves evenly across
    // both.
    Tweens::LocalJump(tr, {10, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    t.Step(0.25f);
    EXPECT_NEAR(tr->localPosition().x, 2.5f, 1e-4f);
    EXPECT_NEAR(tr->localPosition().y, 2, 1e-4f);  // top of the first jump
    t.Step(0.25f);
    EXPECT_NEAR(tr->localPosition().y, 0, 1e-4f);  // landed between the jumps
    t.Step(0.125f);
    // A quarter into the second jump. The arc is a parabola: 4 * 2 * 0.25 * 0.75 = 1.5, where a
    // sine would give 1.41.
    EXPECT_NEAR(tr->localPosition().y, 1.5f, 1e-4f);
    t.Step(0.375f);
    EXPECT_EQ(tr->localPosition(), (Vector3{10, 0, 0}));
}

TEST_F(TweenTest, PathMovesAtUniformSpeed) {
    // Legs of length 1 and 3 over 4 s: one unit per second all along.
    Tweens::LocalPath(tr, {{1, 0, 0}, {1, 3, 0}}, 4, {.orientToPath = true}).SetEase(Ease::Linear);
    // Exactly the corner between the legs. Dividing time equally between the waypoints would put
    // the object there at 2 s.
    t.Step(1);
    EXPECT_NEAR(tr->localPosition().x, 1, 1e-4f);
    EXPECT_NEAR(tr->localPosition().y, 0, 1e-4f);
    t.Step(1);
    EXPECT_NEAR(tr->localPosition().y, 1, 1e-4f);
    EXPECT_NEAR(tr->localEulerAngles().z, 90, 1e-2f);  // facing up the second leg
    t.Step(2);
    EXPECT_EQ(tr->localPosition(), (Vector3{1, 3, 0}));

    // A closed Catmull-Rom loop: equal distances in equal times, back at the start.
    GameObject* g = GameObject::Create("curve");
    Transform* c = g->transform();
    Tweens::Path(c, {{4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, 2,
                 {.type = PathType::CatmullRom, .closed = true, .resolution = 20})
        .SetEase(Ease::Linear);
    std::vector<float> steps;
    Vector3 last = c->position();
    // Twenty steps of 0.1 s make up the whole 2 s loop, so the last position should be the
    // starting point again.
    for (int i = 0; i < 20; ++i) {
        t.Step(0.1f);
        steps.push_back(Vector3::Distance(last, c->position()));
        last = c->position();
    }
    float lo = *std::min_element(steps.begin(), steps.end());
    float hi = *std::max_element(steps.begin(), steps.end());
    // Distances are measured straight between positions, which cuts the bends slightly short, so
    // the steps may differ by up to a tenth.
    EXPECT_GT(lo, 0.9f * hi);
    EXPECT_NEAR(Vector3::Distance(c->position(), Vector3{}), 0, 1e-4f);
}

// ---------------------------------------------------------------- callbacks and handles

TEST_F(TweenTest, CallbacksRunInOrderAndOnStartWaitsForTheDelay) {
    Tweens::LocalMoveX(tr, 10, 0.5f)
        .SetDelay(0.5f)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    t.Step(0.25f);
    EXPECT_EQ(events, "");
    // Now at 0.75 s, 0.25 s after the delay ended: the start callback comes first, and an update
    // follows in the same step.
    t.Step(0.5f);
    EXPECT_EQ(events, "start;update;");
    t.Step(0.5f);
    // The last step still reports an update before the loop end, the completion and the kill. An
    // automatic end thus runs the kill callback as well.
    EXPECT_EQ(events, "start;update;update;step;complete;kill;");
}

TEST_F(TweenTest, SettingACallbackReplacesTheLastAndExceptionsAreLogged) {
    // Only the second completion is kept, so "first" never appears. Its exception must stop
    // neither its own tween from ending nor the other tween, which completes in the same step.
    Tween tw = Tweens::LocalMoveX(tr, 10, 0.5f).OnComplete(Note("first")).OnComplete([] { throw std::runtime_error("boom"); });
    GameObject* other = GameObject::Create("other");
    Tweens::LocalMoveX(other->transform(), 10, 0.5f).OnComplete(Note("other"));
    t.Step(1);
    EXPECT_TRUE(t.LogContains("Exception in tween callback: boom", LogLevel::Error));
    EXPECT_EQ(events, "other;");
    EXPECT_EQ(other->transform()->localPosition().x, 10);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, TweensMadeInAPassRunFromTheNextPassAndKilledOnesAreSkipped) {
    Tween second;
    GameObject* other = GameObject::Create("other");
    Tween victim;
    Tweens::LocalMoveX(tr, 10, 0.5f).OnComplete([&] {
        second = Tweens::LocalMoveX(tr, 20, 1).SetEase(Ease::Linear);
        // Captured by reference and assigned only below, which is fine because this runs during
        // the step. This tween was made first, so the pass reaches it before the victim.
        victim.Kill();
    });
    victim = Tweens::LocalMoveX(other->transform(), 10, 2).OnUpdate(Note("victim"));
    t.Step(0.5f);
    EXPECT_EQ(tr->localPosition().x, 10);  // the new tween has not moved yet
    EXPECT_EQ(second.Elapsed(), 0);
    EXPECT_EQ(events, "");  // killed earlier in the same pass: never advanced
    // The new tween gets its first time here: half of the way from 10 to 20.
    t.Step(0.5f);
    EXPECT_NEAR(tr->localPosition().x, 15, 1e-4f);
}

TEST_F(TweenTest, HandleControlsPauseRestartRewindGoto) {
    Tween tw = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false).OnComplete(Note("complete"));
    EXPECT_EQ(tw.Delay(), 0.5f);
    EXPECT_EQ(tw.Duration(), 1);
    // Half of this second goes to the delay, so the move itself is at its middle.
    t.Step(1);
    EXPECT_NEAR(tr->localPosition().x, 5, 1e-4f);
    tw.Pause();
    EXPECT_FALSE(tw.IsPlaying());
    EXPECT_EQ(Tweens::TotalPlaying(), 0);
    t.Step(1);
    EXPECT_NEAR(tr->localPosition().x, 5, 1e-4f);
    tw.Play();
    // More than the 0.5 s that remain. The second spent paused did not count.
    t.Step(0.75f);
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_TRUE(tw.IsActive());  // kept: auto-kill off
    EXPECT_EQ(events, "complete;");
    // Returns to the start value and stays paused, and the completion logged so far is not
    // repeated.
    tw.Rewind();
    EXPECT_EQ(tr->localPosition().x, 0);
    EXPECT_FALSE(tw.IsPlaying());
    // The time given doesn't include the delay: 0.25 s of a 1 s move is 2.5.
    tw.Goto(0.25f);
    EXPECT_NEAR(tr->localPosition().x, 2.5f, 1e-4f);
    // False leaves out the delay, so one second is enough to finish. With the delay, x would only
    // be at 5. The completion runs a second time because this is a new run.
    tw.Restart(false);
    t.Step(1);
    EXPECT_EQ(tr->localPosition().x, 10);
    EXPECT_EQ(events, "complete;complete;");
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, KillByIdAndKillAll) {
    Tweens::LocalMoveX(tr, 10, 1).SetId("a");
    GameObject* other = GameObject::Create("other");
    Tween b = Tweens::LocalMoveX(other->transform(), 10, 1).SetId("b");
    // Only the tween with this id is completed and counted, so the later KillAll finds just one
    // left.
    EXPECT_EQ(Tweens::KillById("a", true), 1);
    EXPECT_EQ(tr->localPosition().x, 10);
    EXPECT_TRUE(b.IsActive());
    EXPECT_EQ(Tweens::TotalPlaying(), 1);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_FALSE(b.IsActive());
}

TEST(TweenHandleTest, EmptyHandlesAndHandlesFromAnEndedEngineDoNothing) {
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
    // Declared outside the block so that the handle outlives the engine that made its tween.
    Tween old;
    {
        TestEngine t;
        old = Tweens::LocalMoveX(GameObject::Create("a")->transform(), 10, 1);
        EXPECT_TRUE(old.IsActive());
    }
    old.Kill();  // no engine
    TestEngine t;
    Transform* x = GameObject::Create("b")->transform();
    Tween fresh = Tweens::LocalMoveX(x, 10, 1);  // may reuse the same slot number
    // The old handle must not take the new tween for its own even if both have the same slot. Had
    // either call below reached the new tween, it would be inactive and x would stand at 10.
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    old.Complete();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(x->localPosition().x, 0);
}

}  // namespace
}  // namespace engine
