// The scissors prop: one cut's sound, cut piece and blade stages, the cutting loop and the set poses.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "minigames/JianDaoCtrl.h"

using namespace engine;

namespace {

// Steps the seconds in frames of at most 0.25 s (the engine clamps longer ones).
void StepExactly(TestEngine& t, float seconds) {
    while (seconds > 0.25f) {
        t.Step(0.25f);
        seconds -= 0.25f;
    }
    t.Step(seconds);
}

// The z angle in -180..180.
float Z(Transform* node) { return Mathf::DeltaAngle(0, node->localEulerAngles().z); }

struct Scissors {
    TestEngine t;
    JianDaoCtrl* ctrl = nullptr;
    Transform* exportPoint = nullptr;

    explicit Scissors(float time) {
        t.Build([&] {
            GameObject* g = GameObject::CreateUI("Scissors");
            ctrl = g->AddComponent<JianDaoCtrl>();
            ctrl->time = time;
            ctrl->item1 = GameObject::CreateUI("Blade1", g->transform())->transform();
            ctrl->item2 = GameObject::CreateUI("Blade2", g->transform())->transform();
            exportPoint = GameObject::CreateUI("Export", g->transform())->transform();
            exportPoint->SetPosition({3, 4, 0});
            ctrl->export_ = exportPoint;
        });
        t.Step();
    }
    float Blade1() const { return Z(ctrl->item1.Get()); }
    float Blade2() const { return Z(ctrl->item2.Get()); }
};

TEST(JianDaoCtrl, OneCutOpensClosesAndReturnsInStagesGrowingWithTheSquareOfTime) {
    // The stage ends (seconds after the cut) and both blades there: ±angle1, ±angle2, zero.
    struct Row {
        float time, open, closed, back;
    };
    for (Row r : {Row{0.5f, 0.0625f, 0.1875f, 0.25f}, Row{1.0f, 0.25f, 0.75f, 1.0f}}) {
        Scissors s(r.time);
        s.ctrl->AnimPlay();
        // Half into the opening the blades are on their way, mirrored.
        s.t.Step(r.open / 2);
        EXPECT_GT(s.Blade1(), 1) << r.time;
        EXPECT_LT(s.Blade1(), 14) << r.time;
        EXPECT_NEAR(s.Blade2(), -s.Blade1(), 1e-3f) << r.time;
        s.t.Step(r.open / 2);
        EXPECT_NEAR(s.Blade1(), 14, 1e-3f) << r.time;
        EXPECT_NEAR(s.Blade2(), -14, 1e-3f) << r.time;
        StepExactly(s.t, r.closed - r.open);
        EXPECT_NEAR(s.Blade1(), -6, 1e-3f) << r.time;
        EXPECT_NEAR(s.Blade2(), 6, 1e-3f) << r.time;
        StepExactly(s.t, r.back - r.closed);
        EXPECT_NEAR(s.Blade1(), 0, 1e-3f) << r.time;
        EXPECT_NEAR(s.Blade2(), 0, 1e-3f) << r.time;
        EXPECT_EQ(s.t.LogCount("play sound:剪子"), 1u) << r.time;
    }
}

TEST(JianDaoCtrl, EveryCutDropsAPieceUnderTheExportPointAtLocalZeroAndScaleOne) {
    Scissors s(0.5f);
    GameObject* piece = nullptr;
    s.t.Build([&] {
        piece = GameObject::CreateUI("Piece");
        piece->transform()->SetLocalScale({2, 2, 2});
        piece->transform()->SetPosition({-5, 1, 0});
        piece->SetActive(false);
    });
    s.ctrl->cutPiecePrefab = piece;
    s.ctrl->AnimPlay();
    s.ctrl->AnimPlay();
    ASSERT_EQ(s.exportPoint->childCount(), 2);
    for (Transform* made : s.exportPoint->Children()) {
        EXPECT_EQ(made->gameObject()->name, "Piece");
        EXPECT_EQ(made->localPosition(), Vector3(0, 0, 0));
        EXPECT_EQ(made->localScale(), Vector3(1, 1, 1));
    }
    // Without an export point the piece is left out with a line in the log; the cut still runs.
    s.ctrl->export_ = nullptr;
    s.ctrl->AnimPlay();
    EXPECT_TRUE(s.t.LogContains("no export point", LogLevel::Warning));
    s.t.Step(0.0625f);
    EXPECT_NEAR(s.Blade1(), 14, 1e-3f);
}

TEST(JianDaoCtrl, ANewCutStopsTheStagesOfTheOneBefore) {
    Scissors s(0.5f);
    s.ctrl->AnimPlay();
    s.t.Step(0.0625f);  // open
    s.t.Step(0.0625f);  // half closed
    s.ctrl->AnimPlay();  // opens again from there
    s.t.Step(0.0625f);
    EXPECT_NEAR(s.Blade1(), 14, 1e-3f);
    s.t.Step(0.125f);
    EXPECT_NEAR(s.Blade1(), -6, 1e-3f);
    s.t.Step(0.0625f);
    EXPECT_NEAR(s.Blade1(), 0, 1e-3f);
    // Nothing of the first cut is left to move the blades.
    s.t.Step(0.5f);
    EXPECT_NEAR(s.Blade1(), 0, 1e-3f);
    EXPECT_NEAR(s.Blade2(), 0, 1e-3f);
}

TEST(JianDaoCtrl, TheLoopCutsNextFrameThenEveryTimeAndASecondLoopReplacesTheFirst) {
    Scissors s(0.5f);
    JianDaoCtrl* other = nullptr;
    s.t.Build([&] { other = GameObject::CreateUI("Other")->AddComponent<JianDaoCtrl>(); });
    s.ctrl->AnimLoopPlay();
    EXPECT_EQ(s.t.LogCount("play sound:剪子"), 0u);
    s.t.Step(0.01f);
    EXPECT_EQ(s.t.LogCount("play sound:剪子"), 1u);
    s.t.Advance(0.48f, 0.01f);
    EXPECT_EQ(s.t.LogCount("play sound:剪子"), 1u);
    s.t.Advance(0.03f, 0.01f);
    EXPECT_EQ(s.t.LogCount("play sound:剪子"), 2u);
    // The other scissors' loop takes the shared key: only it cuts from now on.
    other->time = 0.2f;
    other->AnimLoopPlay();
    s.t.Advance(0.95f, 0.01f);
    EXPECT_EQ(s.t.LogCount("play sound:剪子"), 2u + 5u);
    s.ctrl->AnimLoopStop();  // one stop ends whichever loop runs
    s.t.Advance(1.0f, 0.01f);
    EXPECT_EQ(s.t.LogCount("play sound:剪子"), 7u);

    s.ctrl->TestAnim1();
    EXPECT_NEAR(s.Blade1(), 14, 1e-3f);
    EXPECT_NEAR(s.Blade2(), -14, 1e-3f);
    s.ctrl->TestAnim2();
    EXPECT_NEAR(s.Blade1(), -6, 1e-3f);
    EXPECT_NEAR(s.Blade2(), 6, 1e-3f);
}

}  // namespace
