/*
 * Drives a TweenPath component through complete runs and checks its position and its completion
 * event. Each test builds a scene, starts the path with Play or Restart, advances the engine and
 * reads where the object stands. Completions are counted by a listener, which shows whether a run
 * finished, was replaced or was ended early.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestEngine.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The linear ease makes distance proportional to time: from the origin the path is 20 units in 2
// s, so 10 units per second. The listener captures this, so a scene must stay where it was
// constructed.
struct PathScene {
    TestEngine t;
    TweenPath* path = nullptr;
    int completions = 0;

    PathScene() {
        Tweens::SetDefaultEaseForTesting(Ease::Linear);
        t.Build([&] {
            GameObject* g = GameObject::Create("Walker");
            path = g->AddComponent<TweenPath>();
            path->waypoints = {{10, 0, 0}, {10, 10, 0}};
            path->duration = 2;
        });
        path->onComplete.AddListener(Action<>([this] { ++completions; }));
        t.Step();
    }
    Vector3 at() const { return path->transform()->position(); }
};

TEST(TweenPathTest, RunsFromWhereTheObjectStandsAndRaisesItsEventAtTheEnd) {
    PathScene s;
    EXPECT_FALSE(s.path->isPlaying());  // no run until asked
    s.path->transform()->SetPosition({0, 0, 0});
    s.path->Play();
    s.t.Advance(1.0f);
    EXPECT_NEAR(s.at().x, 10, 0.3f);  // half of the 20 units of path
    EXPECT_NEAR(s.at().y, 0, 0.3f);
    s.path->Play();  // already running: nothing changes
    // 2.05 s have now passed since the first Play, just over the duration. Had the second Play
    // begun a new run, this one would not be finished yet.
    s.t.Advance(1.05f);
    EXPECT_EQ(s.at(), Vector3(10, 10, 0));
    EXPECT_EQ(s.completions, 1);
}

TEST(TweenPathTest, RestartBeginsAgainFromTheCurrentPositionWithoutCompletingTheOldRun) {
    PathScene s;
    s.path->Play();
    s.t.Advance(0.5f);
    // From here both waypoints lie straight above, so x has to stay at 10 for the whole new run.
    s.path->transform()->SetPosition({10, -10, 0});  // moved meanwhile
    s.path->Restart();
    s.t.Step();
    EXPECT_EQ(s.completions, 0);
    EXPECT_NEAR(s.at().x, 10, 0.01f);  // straight up towards the first waypoint
    EXPECT_GT(s.at().y, -10);
    s.t.Advance(2.05f);
    EXPECT_EQ(s.at(), Vector3(10, 10, 0));
    EXPECT_EQ(s.completions, 1);
}

TEST(TweenPathTest, TheEventInPlaceWhenTheRunCompletesIsTheOneRaised) {
    PathScene s;
    s.path->Play();
    s.t.Advance(1);
    int fresh = 0;
    // The listener that counts completions goes with the old event, so only fresh may rise.
    s.path->onComplete = Event<>();  // a new event given during the run
    s.path->onComplete.AddListener(Action<>([&fresh] { ++fresh; }));
    s.t.Advance(1.05f);
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(s.completions, 0);
}

TEST(TweenPathTest, KillAndDestroyEndTheRunSilently) {
    PathScene s;
    s.path->Play();
    s.t.Advance(0.5f);
    s.path->Kill();
    const Vector3 stopped = s.at();
    s.t.Advance(2);
    EXPECT_EQ(s.at(), stopped);
    s.path->Restart();
    GameObject* g = s.path->gameObject();
    Destroy(g);
    // Longer than a whole run, so a tween that outlived its object would have raised the event by
    // now.
    s.t.Advance(2.5f);
    EXPECT_EQ(s.completions, 0);
}

}  // namespace
}  // namespace engine
