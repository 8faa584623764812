/*
 * Checks clocks, the seeded random source, coroutines and delayed calls against time that the
 * tests move by hand. t.Step runs one frame, and t.Advance lets a span of unscaled time pass, so a
 * time scale of 0.5 doubles the wait for anything on the scaled clock. Coroutines are started on a
 * Runner and report through pointers to locals of the test. Delayed calls go through DelayedCalls
 * instead, which needs no component as owner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

// Adds nothing of its own: it is there to own coroutines, which end when it is deactivated or
// destroyed.
class Runner : public Behaviour {
    ENGINE_COMPONENT(Runner, Behaviour)
};

// The arguments are copied into the coroutine's frame, so the pointer and the count remain valid
// across the waits. The counter goes up after a wait, so starting the coroutine counts nothing and
// n steps give n.
Coroutine CountFrames(int* frames, int n) {
    for (int i = 0; i < n; ++i) {
        co_await Wait::NextFrame();
        ++*frames;
    }
}

Coroutine WaitScaled(float s, bool* done) {
    co_await Wait::Seconds(s);
    *done = true;
}

Coroutine WaitReal(float s, bool* done) {
    co_await Wait::RealSeconds(s);
    *done = true;
}

TEST(Time, ScaledAndUnscaledClocksAndClamp) {
    TestEngine t;
    t.engine().SetTimeScale(0.5f);
    t.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    t.engine().SetTimeScale(0);
    t.Step(0.1f);
    // A time scale of 0 stops this clock at the 0.05 s of the first step, yet the frame is still
    // counted.
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);
    EXPECT_EQ(Time::frameCount(), 2);
    t.engine().SetTimeScale(1);
    t.Step(10.0f);  // a hitch advances by the clamp only
    EXPECT_FLOAT_EQ(Time::deltaTime(), t.engine().settings().maximumDeltaTime);
}

TEST(Time, SinglePrecisionSums) {
    TestEngine t;
    float sum = 0;
    for (int i = 0; i < 10; ++i) {
        t.Step(0.1f);
        sum += Time::deltaTime();
    }
    EXPECT_EQ(sum, 1.0000001f);     // the float sum the game's own rules see
    EXPECT_EQ(Time::time(), 1.0f);  // the clock: the float nearest to 10 x 0.1f
}

// Hours of frames: the clocks are the nearest floats to the exact elapsed time, with no drift, and
// the frame step stays exact.
TEST(Time, TenHoursOfFramesKeepExactSteps) {
    TestEngine t;
    const float dt = 1.0f / 60.0f;
    // Ten hours at 60 frames a second are 2,160,000 frames.
    const int64_t frames = 10LL * 3600 * 60;
    for (int64_t i = 0; i < frames; ++i) t.Step(dt);
    // Multiplies the float step, widened to double, and not a true 1/60, because the rounded step
    // is what the clock receives each frame.
    const double exact = static_cast<double>(frames) * static_cast<double>(dt);
    EXPECT_EQ(Time::time(), static_cast<float>(exact));
    EXPECT_EQ(Time::unscaledTime(), static_cast<float>(exact));
    EXPECT_NEAR(Time::timeAsDouble(), exact, 1e-6);
    EXPECT_EQ(Time::deltaTime(), dt);
    EXPECT_EQ(Time::frameCount(), frames);
    // A float sum, as the clock was before, ends far off.
    float drifting = 0;
    for (int64_t i = 0; i < frames; ++i) drifting += dt;
    EXPECT_GT(std::fabs(static_cast<double>(drifting) - exact), 10.0);
}

TEST(RandomSource, SeededAndRanges) {
    std::vector<int> first;
    {
        // Lives in a scope of its own, so this engine is gone before the second one is made and
        // the equal numbers can come from the seed alone.
        TestEngine t;
        Random::InitState(7);
        for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 100));
    }
    TestEngine t;
    Random::InitState(7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 100), first[i]);
    bool sawMaxInt = false;
    // With 2000 draws from three values, missing the 2 by chance is practically impossible, so
    // sawMaxInt shows that the largest allowed value does occur.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);  // exclusive
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);  // inclusive
        sawMaxInt |= v == 2;
    }
    EXPECT_TRUE(sawMaxInt);
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Coroutines, WaitFramesScaledAndUnscaledSeconds) {
    TestEngine t;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    int frames = 0;
    r->StartCoroutine(CountFrames(&frames, 3));
    EXPECT_EQ(frames, 0);
    t.StepFrames(3);
    EXPECT_EQ(frames, 3);

    bool scaled = false, real = false;
    t.engine().SetTimeScale(0.5f);
    r->StartCoroutine(WaitScaled(1.0f, &scaled));
    // At half speed 1.9 s are 0.95 s of scaled time, just short of 1 s. The 0.2 s that follow
    // bring it to 1.05 s.
    t.Advance(1.9f);
    EXPECT_FALSE(scaled);
    t.Advance(0.2f);
    EXPECT_TRUE(scaled);

    // The scaled clock stands still from here, so the next wait can finish only on real time.
    t.engine().SetTimeScale(0);
    r->StartCoroutine(WaitReal(1.0f, &real));
    t.Advance(1.05f);
    EXPECT_TRUE(real);
}

TEST(Coroutines, EndWithTheirBehaviour) {
    TestEngine t;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    int frames = 0;
    r->StartCoroutine(CountFrames(&frames, 100));
    t.StepFrames(2);
    // Deactivation ends the coroutine for good: the count stays at 2, and after reactivation a new
    // one has to be started.
    r->gameObject()->SetActive(false);
    t.StepFrames(2);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(t.engine().RunningCoroutineCount(), 0u);
    r->gameObject()->SetActive(true);
    r->StartCoroutine(CountFrames(&frames, 100));
    t.Step();
    Destroy(r->gameObject());  // the destroy takes effect at the end of the next frame
    t.StepFrames(3);
    // Two from the first run, one from the single step, and one from the frame at whose end the
    // object is destroyed.
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(t.engine().RunningCoroutineCount(), 0u);
}

Coroutine Outer(std::vector<std::string>* log) {
    log->push_back("outer start");
    co_await [](std::vector<std::string>* l) -> Coroutine {
        co_await Wait::NextFrame();
        l->push_back("inner");
    }(log);
    log->push_back("outer end");
}

TEST(Coroutines, NestedAndUntilAndErrors) {
    TestEngine t;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    std::vector<std::string> log;
    r->StartCoroutine(Outer(&log));
    // Starting runs the coroutine up to its first wait, here inside the nested one. The outer part
    // goes on only after the inner has finished.
    EXPECT_EQ(log, (std::vector<std::string>{"outer start"}));
    t.StepFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner", "outer end"}));

    bool flag = false;
    bool done = false;
    // Takes its pointers as parameters, not captures: parameters are copied into the coroutine's
    // frame, whereas captures live in the closure, a temporary that is gone when this statement
    // ends.
    r->StartCoroutine([](bool* f, bool* d) -> Coroutine {
        co_await Wait::Until([f] { return *f; });
        *d = true;
    }(&flag, &done));
    t.StepFrames(3);
    EXPECT_FALSE(done);
    flag = true;
    t.Step();
    EXPECT_TRUE(done);

    r->StartCoroutine([]() -> Coroutine {
        // With this wait the throw happens during a later step and not inside StartCoroutine. The
        // engine logs it and drops the coroutine, so the running count returns to 0.
        co_await Wait::NextFrame();
        throw std::runtime_error("coroutine failed");
    }());
    t.StepFrames(2);
    EXPECT_TRUE(t.LogContains("coroutine failed", LogLevel::Error));
    EXPECT_EQ(t.engine().RunningCoroutineCount(), 0u);
}

TEST(DelayedCallPackage, RunsAfterDelayNeverInsideTheCall) {
    TestEngine t;
    int n = 0;
    DelayedCalls::Run(0, [&] { ++n; });
    EXPECT_EQ(n, 0);
    t.Step();
    EXPECT_EQ(n, 1);
    DelayedCalls::Run(0.5f, [&] { ++n; });
    // 0.45 s is short of the 0.5 s delay, and 0.1 s more passes it.
    t.Advance(0.45f);
    EXPECT_EQ(n, 1);
    t.Advance(0.1f);
    EXPECT_EQ(n, 2);
}

TEST(DelayedCallPackage, ZeroDelayScheduledDuringThePassRunsInTheNextPass) {
    TestEngine t;
    std::vector<int> order;
    DelayedCalls::Run(0, [&] {
        order.push_back(1);
        // Waits for the next pass although it is due at once, so a call that keeps scheduling
        // itself with no delay cannot hold up the frame.
        DelayedCalls::Run(0, [&] { order.push_back(2); });
    });
    t.Step();
    EXPECT_EQ(order, (std::vector<int>{1}));
    t.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(DelayedCallPackage, NegativeDelayRaises) {
    TestEngine t;
    EXPECT_THROW(DelayedCalls::Run(-1, [] {}), std::invalid_argument);
}

TEST(DelayedCallPackage, TagsAndCancelAll) {
    TestEngine t;
    std::vector<std::string> ran;
    DelayedCalls::Run(0.1f, "a", [&] { ran.push_back("a1"); });
    DelayedCalls::Run(0.1f, "a", [&] { ran.push_back("a2"); });
    DelayedCalls::Run(0.1f, "b", [&] { ran.push_back("b"); });
    DelayedCalls::Run(0.1f, [&] { ran.push_back("untagged"); });
    // Removes both calls tagged "a" and leaves the one tagged "b" and the one without a tag, which
    // run in the order they were scheduled.
    DelayedCalls::Kill({"a"});
    t.Advance(0.2f);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "untagged"}));
    DelayedCalls::Run(0.1f, "b", [&] { ran.push_back("late"); });
    DelayedCalls::Run(0.1f, [&] { ran.push_back("late"); });
    DelayedCalls::KillAll();
    t.Advance(0.2f);
    EXPECT_EQ(ran.size(), 2u);
}

// A call that cancels everything stops the calls due after it in the same pass, as a cancel from a
// repeating call by name does.
TEST(DelayedCallPackage, KillAllFromACallStopsTheCallsDueWithIt) {
    TestEngine t;
    std::vector<std::string> ran;
    // Starts at a value other than the expected 0, so the check fails if the callback never runs.
    size_t pendingInside = 99;
    DelayedCalls::NextFrame([&] {
        ran.push_back("first");
        DelayedCalls::KillAll();
        pendingInside = DelayedCalls::Scheduler().PendingCount();
    });
    DelayedCalls::NextFrame([&] { ran.push_back("second"); });
    DelayedCalls::Run(0, [&] { ran.push_back("timed"); });
    t.Step();
    // The second step shows that the other two calls are cancelled and not merely put off by a
    // frame.
    t.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    EXPECT_EQ(pendingInside, 0u);
    EXPECT_EQ(DelayedCalls::Scheduler().PendingCount(), 0u);
}

TEST(DelayedCallPackage, PendingCallSurvivesASceneLoadAndNextFrameWaits) {
    TestEngine t;
    t.engine().RegisterScene("A", [] { GameObject::Create("in A"); });
    t.engine().RegisterScene("B", [] { GameObject::Create("in B"); });
    t.engine().LoadSceneNow("A");
    int n = 0;
    // Scheduled while A is active and due after B has replaced it, so the call must not depend on
    // objects of the old scene.
    DelayedCalls::Run(0.5f, [&] { ++n; });
    SceneManager::LoadScene("B");
    t.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
    t.Advance(0.6f);
    EXPECT_EQ(n, 1);
    DelayedCalls::NextFrame([&] { ++n; });
    EXPECT_EQ(n, 1);
    t.Step();
    EXPECT_EQ(n, 2);
}

TEST(DelayedCallPackage, ExceptionIsLoggedAndOthersRun) {
    TestEngine t;
    int n = 0;
    // Scheduled ahead of the counting call, so n reaching 1 shows that the pass continues after
    // the throw.
    DelayedCalls::Run(0, [] { throw std::runtime_error("bad call"); });
    DelayedCalls::Run(0, [&] { ++n; });
    t.Step();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(t.LogContains("bad call", LogLevel::Error));
}

TEST(DelayedCallPackage, InitWithoutKeepDiesWithTheScene) {
    TestEngine t;
    t.engine().RegisterScene("A", [] {});
    t.engine().LoadSceneNow("A");
    // With false, pending calls end at the next scene load, unlike in the earlier test that loads
    // B with a call pending. Loading the same scene again is enough, and the 1 s that follows is
    // well past the delay.
    DelayedCalls::Init(false);
    int n = 0;
    DelayedCalls::Run(0.5f, [&] { ++n; });
    t.engine().LoadSceneNow("A");
    t.Advance(1);
    EXPECT_EQ(n, 0);
}

}  // namespace
