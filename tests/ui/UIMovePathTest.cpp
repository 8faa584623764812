/*
 * Checks how UIMovePath spreads its times over the legs of a path, moves an object along the
 * points, and reports the end through finEvent and finMsg. Each scene comes from BuildPath, which
 * keeps the mover apart from the path object, so a test can place the mover before calling Move.
 * The tests let time pass through Step and Advance, so whatever is checked right after BuildPath
 * or Move happened inside those calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "foundation/messages/MyMessage.h"
#include "ui/moves/UIMovePath.h"
#include "ui/moves/UIMovePathAutoLoop.h"

using namespace engine;

namespace {

// Counts calls that arrive by name: Reflect registers PathEnd under the string that the finMsg of
// the loop test carries, so both spellings must stay equal.
class EndCounter : public Behaviour {
    ENGINE_COMPONENT(EndCounter, Behaviour)
public:
    int ends = 0;
    void PathEnd() { ++ends; }
    static void Reflect(TypeBuilder<EndCounter>& t) { t.Method("PathEnd", &EndCounter::PathEnd); }
};

struct PathScene {
    UIMovePath* path = nullptr;
    GameObject* mover = nullptr;
    std::vector<Transform*> points;
    int events = 0;
};

// A path object carrying the UIMovePath, a separate mover and points at the given world positions.
PathScene BuildPath(TestEngine& t, const std::vector<Vector3>& at, const std::function<void(UIMovePath&)>& setup) {
    PathScene s;
    t.Build([&] {
        s.mover = GameObject::Create("mover");
        for (size_t i = 0; i < at.size(); ++i) {
            GameObject* p = GameObject::Create("p" + std::to_string(i));
            p->transform()->SetPosition(at[i]);
            s.points.push_back(p->transform());
        }
        GameObject* g = GameObject::Create("path");
        s.path = g->AddComponent<UIMovePath>();
        s.path->moveTran = s.mover->transform();
        for (Transform* p : s.points) s.path->posArray.push_back(p);
        // Runs after the points are in posArray and before Build returns, so the times and flags
        // are there when the path first spreads its times.
        setup(*s.path);
    });
    s.path->finEvent.AddListener([&s] { ++s.events; });
    return s;
}

void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
    // A size mismatch leaves only this helper, not the calling test, and keeps the loop from
    // reading past the end of got.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_FALSE(std::isnan(got[i])) << what << " entry " << i;
        EXPECT_NEAR(got[i], want[i], 1e-4f) << what << " entry " << i;
    }
}

TEST(UIMovePath, TimesSpreadByLength) {
    const Vector3 A{0, 0, 0}, B{100, 0, 0}, C{100, 300, 0};
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        std::vector<float> times;
        bool closed;
        std::vector<float> want;
    };
    // Speed is total length over total time: A to B to C is 400 units in 4 s, so 100 units take 1
    // s and 300 take 3 s. The first entry is 0 because without an approach the mover jumps onto
    // the first point. The closed path sums 300, 400 and 500 units over 12 s and gets a fourth
    // entry for the way back.
    for (const Case& c : {
             Case{"lengths 100 and 300 over 4 s", {A, B, C}, {4}, false, {0, 1, 3}},
             Case{"only the sum counts", {A, B, C}, {1, 2, 1}, false, {0, 1, 3}},
             Case{"closed path adds the way back", {A, {300, 0, 0}, {300, 400, 0}}, {12}, true, {0, 3, 4, 5}},
             Case{"coincident points share the time", {B, B, B, B}, {3}, false, {0, 1, 1, 1}},
             Case{"one point", {B}, {2}, false, {0}},
             Case{"no time", {A, B, C}, {}, false, {0, 0, 0}},
         }) {
        TestEngine t;
        PathScene s = BuildPath(t, c.points, [&](UIMovePath& p) {
            p.timeArray = c.times;
            p.isEndWithStartPos = c.closed;
        });
        ExpectTimes(s.path->timeArray, c.want, c.what);
    }

    // With the approach counted, the mover 100 units from A: 0.8, 0.8 and 2.4 s; all points and
    // the mover in one place share the time equally.
    TestEngine t;
    PathScene s = BuildPath(t, {A, B, C}, [](UIMovePath& p) {
        p.timeArray = {4};
        p.isMoveToStartPos = true;
    });
    // Moved only after Build, so the 0.8 s for the approach can come only from Move measuring
    // again: 100, 100 and 300 units make 500 over 4 s.
    s.mover->transform()->SetPosition({-100, 0, 0});
    s.path->Move();
    ExpectTimes(s.path->timeArray, {0.8f, 0.8f, 2.4f}, "approach");
    EXPECT_FLOAT_EQ(s.path->TotalTime(), 4);

    PathScene same = BuildPath(t, {B, B}, [](UIMovePath& p) {
        p.timeArray = {3};
        p.isMoveToStartPos = true;
    });
    same.mover->transform()->SetPosition(B);
    same.path->Move();
    ExpectTimes(same.path->timeArray, {1.5f, 1.5f}, "approach, all in one place");
}

TEST(UIMovePath, MovesThroughThePointsAndEnds) {
    TestEngine t;
    PathScene s = BuildPath(t, {{0, 0, 0}, {100, 0, 0}, {100, 300, 0}}, [](UIMovePath& p) { p.timeArray = {4}; });
    s.mover->transform()->SetPosition({-50, -50, 0});
    EXPECT_EQ(s.path->GetFirstPos(), (Vector3{0, 0, 0}));
    s.path->Move();
    t.Step();
    EXPECT_EQ(s.mover->transform()->position(), (Vector3{0, 0, 0}));  // jumped onto the first point
    t.Advance(0.5f);
    // About halfway to B after 0.5 s, at uniform speed (a frame of slack for each leg change).
    EXPECT_NEAR(s.mover->transform()->position().x, 50, 4);
    // 1.5 s in: 1 s went into the 100 units to B, the other 0.5 s into 50 units up towards C.
    t.Advance(1.0f);
    EXPECT_NEAR(s.mover->transform()->position().y, 50, 6);
    EXPECT_EQ(s.events, 0);
    t.Advance(2.6f);
    EXPECT_EQ(s.mover->transform()->position(), (Vector3{100, 300, 0}));
    EXPECT_EQ(s.events, 1);
    t.Advance(2);
    EXPECT_EQ(s.events, 1);
}

TEST(UIMovePath, TimeListPerPointAndItsCheck) {
    TestEngine t;
    PathScene s = BuildPath(t, {{10, 0, 0}, {20, 0, 0}}, [](UIMovePath& p) {
        // Without UniformSpeed the entries are used as they stand, one per point, and the first is
        // the approach from the mover's own place: from 0 to 10 in 0.5 s, so about 5 after 0.25 s.
        p.UniformSpeed = false;
        p.timeArray = {0.5f, 1.0f};
    });
    s.path->Move();
    t.Advance(0.25f);
    float x = s.mover->transform()->position().x;
    EXPECT_GT(x, 3);
    EXPECT_LT(x, 7);  // halfway to the first point
    t.Advance(1.4f);
    EXPECT_EQ(s.mover->transform()->position(), (Vector3{20, 0, 0}));
    EXPECT_EQ(s.events, 1);

    // One time for two points: logged, nothing moves and the path does not end.
    PathScene bad = BuildPath(t, {{10, 0, 0}, {20, 0, 0}}, [](UIMovePath& p) {
        p.UniformSpeed = false;
        p.timeArray = {1};
    });
    bad.path->Move();
    t.Advance(2);
    EXPECT_EQ(bad.mover->transform()->position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(bad.events, 0);
    EXPECT_TRUE(t.LogContains("timeArray has 1 entries for 2 points", LogLevel::Error));
}

TEST(UIMovePath, LoopRoundsAndEmptyPaths) {
    TestEngine t;
    GameObject* receiver = GameObject::Create("receiver");
    auto* counter = receiver->AddComponent<EndCounter>();
    PathScene s = BuildPath(t, {{0, 0, 0}, {10, 0, 0}}, [&](UIMovePath& p) {
        p.timeArray = {0.5f};
        p.finMsg = MyMessage(receiver, "PathEnd", "", nullptr);
    });
    int passesAtB = 0;
    bool atB = false;
    s.path->Move(1);  // twice
    for (int i = 0; i < 120; ++i) {
        t.Step();
        // Counts arrivals, not frames: only a change from elsewhere to exactly 10 adds one,
        // however many frames the mover rests on B.
        bool now = s.mover->transform()->position().x == 10;
        if (now && !atB) ++passesAtB;
        atB = now;
    }
    EXPECT_EQ(passesAtB, 2);
    // The end is reported after the last round only, and roundIndex counts from 0, so it stands at
    // 1 after two rounds.
    EXPECT_EQ(s.events, 1);
    EXPECT_EQ(counter->ends, 1);
    EXPECT_EQ(s.path->roundIndex, 1);

    // No points: the path ends at once, whatever its loop count.
    for (int rounds : {0, 3, -1}) {
        PathScene empty = BuildPath(t, {}, [](UIMovePath&) {});
        empty.path->Move(rounds);
        // No frame runs in between, so the end is raised inside Move, and once even for 3 rounds.
        EXPECT_EQ(empty.events, 1) << rounds;
    }
}

TEST(UIMovePath, StopLeavesTheMoverWhereItIs) {
    TestEngine t;
    PathScene s = BuildPath(t, {{0, 0, 0}, {100, 0, 0}}, [](UIMovePath& p) { p.timeArray = {1}; });
    s.path->LoopMoveTest();
    t.Advance(0.5f);
    s.path->Stop();
    Vector3 stopped = s.mover->transform()->position();
    EXPECT_GT(stopped.x, 10);
    EXPECT_LT(stopped.x, 90);
    t.Advance(2);
    EXPECT_EQ(s.mover->transform()->position(), stopped);
    EXPECT_EQ(s.events, 0);
}

TEST(UIMovePath, FacingTurnsWhenTheHorizontalDirectionChanges) {
    TestEngine t;
    // Right, straight up, left, then the end.
    PathScene s = BuildPath(t, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, [](UIMovePath& p) {
        p.UniformSpeed = false;
        // An entry of 0 puts the mover on the first point at once, so the legs run from 0 to 1, 1
        // to 2 and 2 to 3 s.
        p.timeArray = {0, 1, 1, 1};
        p.changeLookAt = true;
    });
    auto yAngle = [&] { return s.mover->transform()->localEulerAngles().y; };
    s.path->Move();
    t.Advance(1.5f);  // on the leg straight up: still facing right
    EXPECT_TRUE(s.path->isLookAtRight);
    EXPECT_NEAR(yAngle(), 0, 0.01f);
    t.Advance(0.9f);  // on the leg to the left: the half turn took 0.2 s
    EXPECT_FALSE(s.path->isLookAtRight);
    EXPECT_NEAR(yAngle(), 180, 0.01f);
    t.Advance(1.2f);  // ended: back to the recorded angles and facing
    EXPECT_EQ(s.events, 1);
    EXPECT_TRUE(s.path->isLookAtRight);
    EXPECT_NEAR(Quaternion::Angle(s.mover->transform()->localRotation(), Quaternion::identity()), 0, 0.05f);
}

TEST(UIMovePath, ChangeParentMakesEachPointTheParent) {
    TestEngine t;
    PathScene s = BuildPath(t, {{5, 0, 0}, {5, 5, 0}}, [](UIMovePath& p) {
        p.UniformSpeed = false;
        p.timeArray = {0.2f, 0.2f};
        p.changeTranParent = true;
    });
    s.path->Move();
    // One frame is enough: the mover becomes a child of the point it is heading for when the leg
    // starts, not on arrival.
    t.Step();
    EXPECT_EQ(s.mover->transform()->parent(), s.points[0]);
    t.Advance(1);
    EXPECT_EQ(s.mover->transform()->parent(), s.points[1]);
    EXPECT_EQ(s.mover->transform()->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(s.events, 1);
}

TEST(UIMovePath, AutoStartAfterItsDelayAndAutoLoopRestartsAtEveryEnd) {
    TestEngine t;
    PathScene s = BuildPath(t, {{0, 0, 0}, {10, 0, 0}}, [](UIMovePath& p) {
        p.timeArray = {0.5f};
        p.autoStart = true;
        p.autoStartDelayTime = 1;
    });
    t.Advance(0.9f);
    EXPECT_EQ(s.mover->transform()->position(), (Vector3{0, 0, 0}));
    t.Advance(1);
    EXPECT_EQ(s.mover->transform()->position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(s.events, 1);

    PathScene loop = BuildPath(t, {{0, 0, 0}, {10, 0, 0}}, [](UIMovePath& p) {
        p.timeArray = {0.5f};
        p.gameObject()->AddComponent<UIMovePathAutoLoop>();
    });
    // Passes of 0.5 s fit four times into 2.1 s, and frames lost between passes may cost one.
    // finMsg then names Restart, so the path's own end starts the next pass.
    t.Advance(2.1f);
    EXPECT_GE(loop.events, 3);
    EXPECT_LE(loop.events, 4);
    EXPECT_EQ(loop.path->finMsg.MessageName, "Restart");

    // With nothing to move along, the restart from its own end stops instead of looping for ever.
    PathScene empty = BuildPath(t, {}, [](UIMovePath& p) { p.gameObject()->AddComponent<UIMovePathAutoLoop>(); });
    t.Step();
    EXPECT_EQ(empty.events, 1);
    EXPECT_TRUE(t.LogContains("no points to move along", LogLevel::Warning));
}

}  // namespace
