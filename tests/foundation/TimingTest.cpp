#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/LimitOnceExec.h"
#include "foundation/timing/LoopExec.h"
#include "foundation/timing/MySuperInvoke.h"

using namespace engine;

namespace {

class User : public Behaviour {
    ENGINE_COMPONENT(User, Behaviour)
public:
    int calls = 0;
    void Tick() { ++calls; }
};

// Steps frames of `dt` until the scaled time reaches `time`.
void StepTo(TestEngine& t, float time, float dt = 0.05f) {
    while (Time::time() < time) t.Step(dt);
}

TEST(LimitExec, GuideIntervalTable) {
    EngineSettings settings;
    settings.maximumDeltaTime = 10;  // one step lands exactly on each time of the table
    TestEngine t(settings);
    auto* u = GameObject::Create("u")->AddComponent<User>();
    struct Row {
        float time;
        bool usable;
    };
    // At exactly last + interval the call is refused; refused calls do not move the window.
    for (Row r : {Row{0, true}, Row{2, false}, Row{3, false}, Row{3.5f, true}, Row{6.5f, false}, Row{6.75f, true}}) {
        if (r.time > Time::time()) t.Step(r.time - Time::time());
        ASSERT_EQ(Time::time(), r.time);
        EXPECT_EQ(LimitExec::Instance()->IsUsable("Guide", 3, u), r.usable) << "at " << r.time;
    }
}

TEST(LimitExec, ZeroAndNegativeIntervalsAndSeparateComponents) {
    TestEngine t;
    auto* a = GameObject::Create("a")->AddComponent<User>();
    auto* b = GameObject::Create("b")->AddComponent<User>();
    LimitExec* limit = LimitExec::Instance();
    // Interval 0: a second call in the same frame is refused, the next frame allows it.
    EXPECT_TRUE(limit->IsUsable("", 0, a));
    EXPECT_FALSE(limit->IsUsable("", 0, a));
    t.Step();
    EXPECT_TRUE(limit->IsUsable("", 0, a));
    // While the time scale is 0 time stands still: every call after the first is refused.
    t.engine().SetTimeScale(0);
    t.StepFrames(3);
    EXPECT_FALSE(limit->IsUsable("", 0, a));
    t.engine().SetTimeScale(1);

    // Negative interval: one call for good. Another component and another key are apart.
    EXPECT_TRUE(limit->IsUsable("Once", -1, a));
    t.Advance(100);
    EXPECT_FALSE(limit->IsUsable("Once", -1, a));
    EXPECT_TRUE(limit->IsUsable("Once", -1, b));
    EXPECT_TRUE(limit->IsUsable("Other", -1, a));

    // A component made after another is destroyed never inherits its records.
    DestroyImmediate(a->gameObject());
    auto* c = GameObject::Create("c")->AddComponent<User>();
    EXPECT_TRUE(limit->IsUsable("Once", -1, c));

    EXPECT_FALSE(limit->IsUsable("Once", 1, nullptr));
    EXPECT_TRUE(t.LogContains("the component is empty", LogLevel::Error));
}

TEST(LimitExec, ASceneLoadStartsAfresh) {
    TestEngine t;
    t.engine().RegisterScene("A", [] { GameObject::Create("u")->AddComponent<User>(); });
    t.engine().LoadSceneNow("A");
    Ref<LimitExec> first = LimitExec::Instance();
    auto* u = GameObject::Find("u")->GetComponent<User>();
    EXPECT_TRUE(first->IsUsable("k", -1, u));
    t.engine().LoadSceneNow("A");
    EXPECT_FALSE(first);
    auto* u2 = GameObject::Find("u")->GetComponent<User>();
    EXPECT_TRUE(LimitExec::Instance()->IsUsable("k", -1, u2));
    EXPECT_TRUE(LimitExec::Instance()->data.size() == 1);
}

TEST(LimitOnceExec, OncePerComponentAndKey) {
    TestEngine t;
    auto* a = GameObject::Create("a")->AddComponent<User>();
    auto* b = GameObject::Create("b")->AddComponent<User>();
    LimitOnceExec* once = LimitOnceExec::Instance();
    EXPECT_TRUE(once->IsUsable("k", a));
    EXPECT_FALSE(once->IsUsable("k", a));
    EXPECT_TRUE(once->IsUsable("k", b));
    EXPECT_TRUE(once->IsUsable("j", a));
    EXPECT_FALSE(once->IsUsable("k", nullptr));
}

TEST(LoopExec, FixedIntervalsRunFromTheirOwnLastRun) {
    TestEngine t;
    std::vector<float> slow, fast;
    LoopExec* loop = LoopExec::Instance();
    loop->Add([&] { slow.push_back(Time::time()); }, 1, "slow");
    t.Step(0.1f);
    ASSERT_EQ(slow.size(), 1u);  // the first pass after Add
    StepTo(t, 0.5f, 0.1f);
    loop->Add([&] { fast.push_back(Time::time()); }, 0.5f, "fast");
    StepTo(t, 4.05f, 0.1f);
    // Each run is the first pass at or after one interval from the previous run.
    ASSERT_EQ(slow.size(), 4u);
    for (size_t i = 1; i < slow.size(); ++i) {
        EXPECT_GE(slow[i] - slow[i - 1], 1.0f - 1e-5f);
        EXPECT_LT(slow[i] - slow[i - 1], 1.1f);
    }
    ASSERT_GE(fast.size(), 7u);
    EXPECT_NEAR(fast[0], 0.6f, 1e-4);
    for (size_t i = 1; i < fast.size(); ++i) EXPECT_GE(fast[i] - fast[i - 1], 0.5f - 1e-5f);

    // Intervals shorter than a frame (and 0) run once per frame.
    int everyFrame = 0;
    loop->Add([&] { ++everyFrame; }, 0, "zero");
    t.StepFrames(5, 0.1f);
    EXPECT_EQ(everyFrame, 5);
}

TEST(LoopExec, ReaddingAKeyReplacesAtTheEndDueAtOnce) {
    TestEngine t;
    LoopExec* loop = LoopExec::Instance();
    int a = 0, b = 0, c = 0;
    loop->Add([&] { ++a; }, 10, "A");
    loop->Add([&] { ++b; }, 10, "B");
    t.Step();
    EXPECT_EQ(a, 1);
    auto replacement = [&] { ++c; };
    loop->Add(replacement, 10, "A");
    ASSERT_EQ(loop->actions.size(), 2u);
    EXPECT_EQ(loop->actions.back().key, "A");
    t.Step();
    EXPECT_EQ(a, 1);  // the old entry is gone
    EXPECT_EQ(c, 1);  // the new one ran at once
    EXPECT_EQ(b, 1);

    // Removing what is not there changes nothing; removing by key and by action works.
    loop->Remove("nothing");
    loop->Remove(Action<>([] {}));
    EXPECT_EQ(loop->actions.size(), 2u);
    loop->Remove("B");
    ASSERT_EQ(loop->actions.size(), 1u);
    auto* u = GameObject::Create("u")->AddComponent<User>();
    loop->Add(Action<>::Method(u, &User::Tick), 0, "tick");
    t.Step();
    EXPECT_EQ(u->calls, 1);
    loop->Remove(Action<>::Method(u, &User::Tick));  // an equal action made anew
    t.Step();
    EXPECT_EQ(u->calls, 1);
    EXPECT_EQ(loop->actions.size(), 1u);
}

TEST(LoopExec, RandomIntervalsStayWithinTheirBounds) {
    TestEngine t;
    std::vector<float> runs;
    LoopExec::Instance()->AddWithRandomTime([&] { runs.push_back(Time::time()); }, 0.5f, 1.0f, "r");
    t.Advance(30, 0.01f);
    ASSERT_GT(runs.size(), 20u);
    float shortest = 10, longest = 0;
    for (size_t i = 1; i < runs.size(); ++i) {
        float gap = runs[i] - runs[i - 1];
        shortest = std::min(shortest, gap);
        longest = std::max(longest, gap);
    }
    EXPECT_GE(shortest, 0.5f - 1e-4f);
    EXPECT_LE(longest, 1.0f + 0.011f);
    EXPECT_GT(longest - shortest, 0.2f);  // not one fixed interval
}

TEST(LoopExec, ActionsMayAddAndRemoveEntriesDuringAPass) {
    TestEngine t;
    LoopExec* loop = LoopExec::Instance();
    std::vector<std::string> order;
    loop->Add(
        [&] {
            order.push_back("first");
            loop->Remove("second");
            loop->Add([&] { order.push_back("added"); }, 0, "added");
            loop->Add([&] { order.push_back("first again"); }, 0, "first");  // replaces itself
        },
        0, "first");
    loop->Add([&] { order.push_back("second"); }, 0, "second");
    loop->Add([&] { throw std::runtime_error("boom"); }, 0, "thrower");
    loop->Add([&] { order.push_back("last"); }, 0, "last");
    t.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last"}));
    EXPECT_TRUE(t.LogContains("boom", LogLevel::Error));
    order.clear();
    t.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"last", "added", "first again"}));
}

TEST(MySuperInvoke, RunsGuardedAfterTheDelay) {
    TestEngine t;
    int ran = 0;
    MySuperInvoke::Run(-1, [&] { ++ran; });
    EXPECT_TRUE(t.LogContains("MySuperInvoke2:", LogLevel::Error));
    MySuperInvoke::Run(0, [&] { ++ran; });
    EXPECT_EQ(ran, 0);  // never inside the call
    t.Step();
    EXPECT_EQ(ran, 1);
    t.Advance(2);
    EXPECT_EQ(ran, 1);  // the refused one never runs

    // A throwing action is logged and the next pending call still runs.
    MySuperInvoke::Run(0.5f, [] { throw std::runtime_error("broken step"); });
    MySuperInvoke::Run([&] { ++ran; }, 0.5f);
    t.Advance(0.6f);
    EXPECT_TRUE(t.LogContains("MySuperInvoke:broken step", LogLevel::Error));
    EXPECT_EQ(ran, 2);

    // An empty action is reported when due.
    MySuperInvoke::Run(0.1f, Action<>());
    t.Advance(0.2f);
    EXPECT_EQ(t.LogCount("MySuperInvoke:", LogLevel::Error), 2u);
}

TEST(MySuperInvoke, KillByTagAndKillAll) {
    TestEngine t;
    std::vector<std::string> ran;
    MySuperInvoke::Run(0.5f, "FadeHand", [&] { ran.push_back("tagged 1"); });
    MySuperInvoke::Run(0.5f, "FadeHand", [&] { ran.push_back("tagged 2"); });
    MySuperInvoke::Run(0.5f, "钟表声音", [&] { ran.push_back("other tag"); });
    MySuperInvoke::Run(0.5f, [&] { ran.push_back("untagged"); });
    MySuperInvoke::Kill({"FadeHand"});
    t.Advance(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"other tag", "untagged"}));

    ran.clear();
    MySuperInvoke::Run(0.5f, "FadeHand", [&] { ran.push_back("tagged"); });
    MySuperInvoke::Run(0.5f, [&] { ran.push_back("untagged"); });
    MySuperInvoke::SkipFrame([&] { ran.push_back("next frame"); });
    MySuperInvoke::KillAll();
    t.Advance(1);
    EXPECT_TRUE(ran.empty());
}

TEST(MySuperInvoke, CallsOfAGoneOwnerAreSkippedAndTheSchedulerOutlivesLoads) {
    TestEngine t;
    t.engine().RegisterScene("A", [] { GameObject::Create("u")->AddComponent<User>(); });
    t.engine().RegisterScene("B", [] {});
    t.engine().LoadSceneNow("A");
    auto* u = GameObject::Find("u")->GetComponent<User>();
    MySuperInvoke::Run(0.5f, Action<>::Method(u, &User::Tick));
    int unowned = 0;
    MySuperInvoke::Run(0.5f, [&] { ++unowned; });
    t.engine().LoadSceneNow("B");
    t.Advance(1);
    EXPECT_EQ(unowned, 1);  // the scheduler is kept across the load
    EXPECT_FALSE(t.LogContains("MySuperInvoke:"));

    // Init makes a scheduler early; a second Init changes nothing.
    MySuperInvoke::Init(true);
    EXPECT_TRUE(DelayedCalls::HasScheduler());
}

}  // namespace
