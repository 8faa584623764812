// The cooking clock: lead time, hand sweeps in both directions, ticks and the hide.
#include <gtest/gtest.h>

#include <vector>

#include "minigames/clock/ClockCtrl.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

struct ClockScene : PlayroomScene {
    ClockCtrl* clock = nullptr;
    ViewItemDisplay* view = nullptr;

    ClockScene() {
        t.Build([&] {
            GameObject* g = Pic("Clock", {0, 0});
            view = View(g);
            clock = g->AddComponent<ClockCtrl>();
            clock->rotate1 = Node("Fast", {0, 0}, g->transform())->transform();
            clock->rotate2 = Node("Slow", {0, 0}, g->transform())->transform();
        });
        t.Step(0.004f);
    }
};

struct ClockRun {
    std::vector<double> ticks;  // seconds after Play
    double hiddenAt = -1;
    double handsFrom = -1;      // first frame a hand moved
    float turned1 = 0, turned2 = 0;  // summed per-frame turns
    bool oneWay = true;              // no frame turned against the sweep
    float set1 = 0, set2 = 0;        // hand angles right after Play
};

// Plays the clock and watches it frame by frame for `seconds`.
ClockRun Watch(ClockScene& s, float seconds) {
    ClockRun r;
    const double start = Time::timeAsDouble();
    const size_t before = s.t.LogCount("play sound:钟表");
    s.clock->Play();
    float last1 = s.clock->rotate1->localEulerAngles().z, last2 = s.clock->rotate2->localEulerAngles().z;
    r.set1 = last1;
    r.set2 = last2;
    size_t ticks = s.t.LogCount("play sound:钟表");
    for (size_t i = before; i < ticks; ++i) r.ticks.push_back(0);
    const float sign = s.clock->isClockwise ? -1.0f : 1.0f;
    while (Time::timeAsDouble() < start + seconds) {
        s.t.Step();
        const double at = Time::timeAsDouble() - start;
        const float z1 = s.clock->rotate1->localEulerAngles().z, z2 = s.clock->rotate2->localEulerAngles().z;
        const float d1 = Mathf::DeltaAngle(last1, z1), d2 = Mathf::DeltaAngle(last2, z2);
        if ((d1 != 0 || d2 != 0) && r.handsFrom < 0) r.handsFrom = at;
        if (d1 * sign < -1e-3f || d2 * sign < -1e-3f) r.oneWay = false;
        r.turned1 += d1;
        r.turned2 += d2;
        last1 = z1;
        last2 = z2;
        for (size_t n = s.t.LogCount("play sound:钟表"); ticks < n; ++ticks) r.ticks.push_back(at);
        if (!s.view->isShowing() && r.hiddenAt < 0) r.hiddenAt = at;
    }
    return r;
}

constexpr double kFrame = 1.0 / 60 + 1e-4;

TEST(ClockCtrl, LeadTicksSweepAndHideByStartState) {
    struct Row {
        const char* name;
        bool shown, clockwise;
        float duration;
        double handsFrom;
        std::vector<double> ticks;
        double hiddenAt;
        float turned1, turned2;
        float set1, set2;  // hand angles right after Play
    };
    const Row rows[] = {
        {"hidden", false, true, 3, 0.8, {0.8, 1.3, 1.8, 2.3}, 3.0, -720, -60, 0, 0},
        {"shown", true, true, 3, 0, {0, 0.5, 1.0, 1.5, 2.0, 2.5}, 3.0, -720, -60, 0, 0},
        {"back", true, false, 3, 0, {0, 0.5, 1.0, 1.5, 2.0, 2.5}, 3.0, 720, 60, 0, -60},
        {"no run time", false, true, 0.5f, 0.8, {}, 0.8, 0, -60, 0, 0},
    };
    for (const Row& row : rows) {
        ClockScene s;
        if (row.shown) s.view->ShowImmediately();
        s.clock->isClockwise = row.clockwise;
        s.clock->duration = row.duration;
        s.clock->rotate1->SetLocalEulerAngles({0, 0, 30});
        s.clock->rotate2->SetLocalEulerAngles({0, 0, 30});
        ClockRun r = Watch(s, 3.5f);
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(Mathf::DeltaAngle(row.set1, r.set1), 0, 1e-3f);
        EXPECT_NEAR(Mathf::DeltaAngle(row.set2, r.set2), 0, 1e-3f);
        EXPECT_GE(r.handsFrom, row.handsFrom - 1e-4);
        EXPECT_LE(r.handsFrom, row.handsFrom + kFrame);
        ASSERT_EQ(r.ticks.size(), row.ticks.size());
        for (size_t i = 0; i < row.ticks.size(); ++i) {
            EXPECT_GE(r.ticks[i], row.ticks[i] - 1e-4) << i;
            EXPECT_LE(r.ticks[i], row.ticks[i] + kFrame) << i;
        }
        EXPECT_GE(r.hiddenAt, row.hiddenAt - 1e-4);
        EXPECT_LE(r.hiddenAt, row.hiddenAt + kFrame);
        EXPECT_TRUE(r.oneWay);
        EXPECT_NEAR(r.turned1, row.turned1, 0.5f);
        EXPECT_NEAR(r.turned2, row.turned2, 0.5f);
    }
}

TEST(ClockCtrl, ASecondPlayRestartsTheHandsButKeepsTheFirstRunsTicksAndHide) {
    ClockScene s;
    s.view->ShowImmediately();
    s.clock->Play();
    s.Game(1.01f);
    ClockRun r = Watch(s, 2.2f);  // the second run, from 1.01 s to 3.21 s after the first
    // The first run's ticks at 1.5, 2.0 and 2.5 s come on top of the second run's at 1.01 to 3.01 s.
    EXPECT_EQ(r.ticks.size(), 5u + 3u);
    EXPECT_NEAR(r.hiddenAt, 3.0 - 1.01, kFrame);  // the first run's hide
    EXPECT_NEAR(r.set1, 0, 1e-3f);  // the hands start again from zero
    EXPECT_NEAR(Mathf::DeltaAngle(r.set2, 0), 0, 1e-3f);
}

}  // namespace
