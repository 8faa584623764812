// The timing-pointer game: the hit window, passing the mark, the three-hit win, the restart after a
// failure and where new marks go.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "minigames/taps/UnlockGame.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

struct Dial : PlayroomScene {
    UnlockGame* game = nullptr;
    ProgressBar* bar = nullptr;
    int wins = 0;

    Dial() {
        t.Build([&] {
            GameObject* g = Pic("Dial", {0, 0});
            View(g);
            game = g->AddComponent<UnlockGame>();
            game->target = Node("Mark", {0, 0}, g->transform())->transform();
            game->moveItem = Node("Pointer", {0, 0}, g->transform())->transform();
            game->finEvent.AddListener(Action<>([this] { ++wins; }));
            bar = Bar();
        });
        t.Step(0.004f);
        game->Play();
        Game(1.01f);
    }
    // Pointer and mark where the test wants them (the running angle follows the pointer).
    void Put(float pointer, float mark) {
        game->moveItem->SetLocalEulerAngles({0, 0, pointer});
        game->lastAngleZ = pointer;
        game->target->SetLocalEulerAngles({0, 0, mark});
    }
    float Mark() const { return game->target->localEulerAngles().z; }
};

TEST(UnlockGame, ATapScoresWithinTenDegreesTheShortWayAndFailsOtherwise) {
    struct Row {
        float pointer, mark;
        bool hit;
    };
    for (Row r : {Row{109.9f, 100, true}, Row{90.1f, 100, true}, Row{110.01f, 100, false}, Row{89.99f, 100, false},
                  Row{359, 1, true}, Row{1, 355, true}, Row{200, 20, false}}) {
        Dial s;
        ASSERT_TRUE(s.game->isPlaying);
        s.Put(r.pointer, r.mark);
        const bool clockwise = s.game->isClockwise;
        s.game->Click();
        EXPECT_EQ(s.game->score, r.hit ? 1 : 0) << r.pointer << " " << r.mark;
        EXPECT_EQ(s.game->isPlaying, r.hit) << r.pointer;
        EXPECT_NE(s.game->isClockwise, clockwise) << r.pointer;  // a hit and a failure both reverse
        EXPECT_EQ(s.t.LogContains("Fail"), !r.hit) << r.pointer;
        EXPECT_EQ(s.t.LogCount("play sound:错误音"), r.hit ? 0u : 1u) << r.pointer;
    }
}

TEST(UnlockGame, ThePointerRunsAtFiftyDegreesASecondAndFailsFiveToFifteenDegreesPastTheMark) {
    Dial s;
    ASSERT_TRUE(s.game->isClockwise);
    s.Put(100, 80);  // 20 degrees ahead, clockwise
    s.Game(0.2f);
    EXPECT_NEAR(s.game->lastAngleZ, 90, 1);
    EXPECT_TRUE(s.game->isPlaying);
    s.Game(0.08f);  // 86: 6 degrees before the mark, still fine
    EXPECT_TRUE(s.game->isPlaying);
    // Fails once the pointer is more than 5 degrees past the mark (about 0.5 s after the start).
    float failedAt = -1;
    for (float waited = 0.28f; waited < 1.0f && s.game->isPlaying; waited += 1.0f / 60) {
        s.t.Step();
        if (!s.game->isPlaying) failedAt = waited;
    }
    EXPECT_GT(failedAt, 0.48f);
    EXPECT_LT(failedAt, 0.56f);
    EXPECT_EQ(s.t.LogCount("play sound:错误音"), 1u);
    EXPECT_FALSE(s.game->isClockwise);
    // The game comes back 2.5 s after the failure, from zero, the other way round.
    s.game->score = 2;
    s.Game(2.4f);
    EXPECT_FALSE(s.game->isPlaying);
    s.Game(0.15f);
    EXPECT_TRUE(s.game->isPlaying);
    EXPECT_EQ(s.game->score, 0);
    EXPECT_FLOAT_EQ(s.bar->slider->value(), 0);
    const float before = s.game->lastAngleZ;
    s.Game(0.1f);
    EXPECT_GT(s.game->lastAngleZ, before);
}

TEST(UnlockGame, ThreeHitsWinWithTheBurstAndTheViewHidesWithTheFinishAfterOneAndAHalfSeconds) {
    Dial s;
    for (int i = 0; i < 3; ++i) {
        s.Put(s.game->lastAngleZ, s.game->moveItem->localEulerAngles().z + 3);
        s.game->Click();
    }
    EXPECT_EQ(s.game->score, 3);
    EXPECT_FALSE(s.game->isPlaying);
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 1u);
    s.Game(1.45f);
    EXPECT_EQ(s.wins, 0);
    s.Game(0.1f);
    EXPECT_EQ(s.wins, 1);
    EXPECT_FALSE(s.game->GetComponent<ViewItemDisplay>()->isShowing());
    s.Game(0.5f);
    EXPECT_NEAR(s.bar->slider->value(), 1, 1e-4f);
}

TEST(UnlockGame, NewMarksLieNinetyToOneHundredEightyDegreesCounterClockwiseOfThePointer) {
    Dial s;
    s.game->scoreMax = 1000;
    Random::InitState(35);
    for (int i = 0; i < 300; ++i) {
        const float pointer = Random::Range(-720.0f, 720.0f);
        s.Put(pointer, 0);
        s.game->AddScore();
        const float ahead = Mathf::DeltaAngle(s.game->moveItem->localEulerAngles().z, s.Mark());
        EXPECT_TRUE(ahead >= 89.99f || ahead <= -179.99f) << pointer << " -> " << s.Mark();
    }
}

}  // namespace
