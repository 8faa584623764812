// Rolling-digit wheels, the two-digit counter, the score bar and the ranked pair.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "ui/scoreboards/Scoreboards.h"

using namespace engine;

namespace {

// The wheels take 0.1 s for each digit, so one digit is ten frames and tolerances of two or three
// frames stay well below a digit.
constexpr float kFrame = 0.01f;

// A wheel over a strip of `children` digit pictures.
ScoreboardItem* MakeWheel(int children, bool forward = true) {
    GameObject* g = GameObject::CreateUI("Wheel");
    GameObject* strip = GameObject::CreateUI("Strip");
    strip->transform()->SetParent(g->transform(), false);
    for (int i = 0; i < children; ++i) GameObject::CreateUI("Digit")->transform()->SetParent(strip->transform(), false);
    auto* wheel = g->AddComponent<ScoreboardItem>();
    wheel->contentRect = static_cast<RectTransform*>(strip->transform());
    wheel->forwardMovement = forward;
    return wheel;
}

// The strip moves 55 units for each child, so y / 55 is the child in view: 110 means child 2.
float StripY(ScoreboardItem* w) { return w->contentRect.Get()->localPosition().y; }

// Steps until the wheel stops; returns the seconds it rolled (at most `limit`).
float RollTime(TestEngine& t, ScoreboardItem* w, float limit = 20) {
    float elapsed = 0;
    // An idle wheel returns 0 at once, and the limit keeps a wheel that does not stop from hanging
    // the test.
    while (w->IsRolling() && elapsed < limit) {
        t.Step(kFrame);
        elapsed += kFrame;
    }
    return elapsed;
}

struct Board {
    Scoreboard* board;
    ScoreboardItem* units;
    ScoreboardItem* tens;
};

// scoreboardItem0 is the units wheel and scoreboardItem1 the tens wheel; swapping them would swap
// the expected rolling times.
Board MakeBoard() {
    Board b{};
    b.units = MakeWheel(11);
    b.tens = MakeWheel(11);
    b.board = GameObject::CreateUI("Board")->AddComponent<Scoreboard>();
    b.board->scoreboardItem0 = b.units;
    b.board->scoreboardItem1 = b.tens;
    return b;
}

}  // namespace

TEST(ScoreboardItem, CountsPastTheWrapAndEndsOnTheDigit) {
    TestEngine t;
    ScoreboardItem* w = nullptr;
    t.Build([&] { w = MakeWheel(11); });
    t.Step(kFrame);
    w->ToTotalNum(12);
    float rolled = RollTime(t, w);
    EXPECT_EQ(w->currentValue, 2);
    EXPECT_EQ(w->currentTotalValue, 12);
    // The strip stands at 12 mod 10 = 2, so at 110 and not at 12 * 55 = 660, while the total keeps
    // the full 12. The time follows the total: 12 digits * 0.1 s = 1.2 s.
    EXPECT_NEAR(StripY(w), 2 * 55.0f, 1e-3);
    EXPECT_NEAR(rolled, 1.2f, 2 * kFrame);
}

TEST(ScoreboardItem, DigitTargetAlreadyShownRollsAFullTurn) {
    TestEngine t;
    ScoreboardItem* w = nullptr;
    t.Build([&] { w = MakeWheel(11); });
    t.Step(kFrame);
    w->ToNum(3);
    RollTime(t, w);
    ASSERT_EQ(w->currentValue, 3);
    // The total grows across calls, so the second roll is measured as a difference.
    const int before = w->currentTotalValue;
    w->ToNum(3);
    RollTime(t, w);
    EXPECT_EQ(w->currentValue, 3);
    EXPECT_EQ(w->currentTotalValue - before, 10);  // 3 -> 10 (= 0) -> 3
}

TEST(ScoreboardItem, BackwardWheelJumpsToTheLastChildAndStopsOnTheDigit) {
    TestEngine t;
    ScoreboardItem* w = nullptr;
    t.Build([&] { w = MakeWheel(11, false); });
    t.Step(kFrame);
    w->ToNum(9);
    EXPECT_NEAR(StripY(w), 10 * 55.0f, 1e-3);  // the jump to child 10 is at once
    // currentValue already holds the target while the strip still has to roll from 550 to 495, so
    // it cannot be used to tell whether the wheel has stopped.
    EXPECT_EQ(w->currentValue, 9);
    RollTime(t, w);
    EXPECT_FALSE(w->IsRolling());
    EXPECT_EQ(w->currentValue, 9);
    EXPECT_NEAR(StripY(w), 9 * 55.0f, 1e-3);
}

TEST(ScoreboardItem, StartWhileRollingReplacesTheChain) {
    TestEngine t;
    ScoreboardItem* w = nullptr;
    t.Build([&] { w = MakeWheel(11); });
    t.Step(kFrame);
    w->ToTotalNum(5);
    // Stops inside the third digit, after two full ones, so the new request meets a step that is
    // still under way.
    t.Advance(0.25f);
    w->ToTotalNum(2);
    float rolled = RollTime(t, w);
    EXPECT_EQ(w->currentTotalValue, 2);
    // Two digits at 0.1 s: the new request counts from zero and owes nothing to the digits already
    // rolled.
    EXPECT_NEAR(rolled, 0.2f, 3 * kFrame);
    t.Advance(1);  // no second chain keeps counting
    EXPECT_EQ(w->currentTotalValue, 2);
}

TEST(Scoreboard, UnitsAndTensWheelsRollTheirOwnTimes) {
    struct Row {
        int score;
        float unitsTime, tensTime;  // 0: the wheel takes no step
        int units, tens;
    };
    // For 56 the units wheel counts through the whole score, 56 * 0.1 s = 5.6 s, while the tens
    // wheel takes 5 steps of 1 s. For 7 the tens wheel has nothing to do, and for 0 neither wheel
    // starts.
    for (Row r : {Row{56, 5.6f, 5.0f, 56, 5}, Row{7, 0.7f, 0, 7, 0}, Row{0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(r.score);
        TestEngine t;
        Board b{};
        t.Build([&] { b = MakeBoard(); });
        t.Step(kFrame);
        b.board->ToNum(r.score);
        EXPECT_EQ(b.units->IsRolling(), r.unitsTime > 0);
        EXPECT_EQ(b.tens->IsRolling(), r.tensTime > 0);
        float elapsed = 0, unitsDone = 0, tensDone = 0;
        while ((b.units->IsRolling() || b.tens->IsRolling()) && elapsed < 10) {
            t.Step(kFrame);
            elapsed += kFrame;
            // Zero means not finished yet, so only the first idle frame is kept. A wheel that did
            // not roll gets the time of the first step here, which is why the checks below skip
            // wheels with an expected time of 0.
            if (unitsDone == 0 && !b.units->IsRolling()) unitsDone = elapsed;
            if (tensDone == 0 && !b.tens->IsRolling()) tensDone = elapsed;
        }
        if (r.unitsTime > 0) {
            EXPECT_NEAR(unitsDone, r.unitsTime, 3 * kFrame);
        }
        if (r.tensTime > 0) {
            EXPECT_NEAR(tensDone, r.tensTime, 3 * kFrame);
        }
        EXPECT_EQ(b.units->currentTotalValue, r.units);
        EXPECT_EQ(b.tens->currentTotalValue, r.tens);
        t.Advance(2);  // nothing rolls on
        EXPECT_EQ(b.units->currentTotalValue, r.units);
        EXPECT_EQ(b.tens->currentTotalValue, r.tens);
    }
}

namespace {

struct Bar {
    ScoreboardHistogram* bar;
    std::vector<GameObject*> blocks;
};

// Builds a bar with its own two-wheel board, ten blocks and the given number of rank marks. Call
// it inside Build.
Bar MakeBar(int rankMarks) {
    Bar b{};
    Board board = MakeBoard();
    GameObject* g = GameObject::CreateUI("Bar");
    b.bar = g->AddComponent<ScoreboardHistogram>();
    b.bar->scoreboard = board.board;
    // A start position away from zero shows that the header's final place is measured from
    // startPos.
    b.bar->startPos = {10, 20, 0};
    b.bar->header = GameObject::CreateUI("Header");
    for (int i = 0; i < 10; ++i) {
        GameObject* block = GameObject::CreateUI("Block");
        // Blocks start hidden, so ShownBlocks counts just those the bar has switched on.
        block->SetActive(false);
        b.blocks.push_back(block);
        b.bar->items.emplace_back(block);
    }
    for (int i = 0; i < rankMarks; ++i) b.bar->rankingItems.emplace_back(GameObject::CreateUI("Rank"));
    return b;
}

int ShownBlocks(const Bar& b) {
    int n = 0;
    for (GameObject* g : b.blocks) n += g->activeSelf() ? 1 : 0;
    return n;
}

}  // namespace

TEST(ScoreboardHistogram, BlocksEverySecondHeaderRisesRankingAtTheEnd) {
    TestEngine t;
    Bar b{};
    ScoreboardHistogramGroup* group = nullptr;
    t.Build([&] {
        b = MakeBar(2);
        group = GameObject::CreateUI("Group")->AddComponent<ScoreboardHistogramGroup>();
        // The second bar is left unset; the group is here because it counts the bars that have
        // finished.
        group->scoreboardHistogram1 = b.bar;
    });
    t.Step(kFrame);
    b.bar->ToNum(56, 1);
    t.Step(kFrame);  // 0.01 s
    EXPECT_EQ(ShownBlocks(b), 1);  // the first block at once
    for (int second = 1; second <= 4; ++second) {
        // One frame has already run, so for second = 1 this reaches frame 97, or 0.97 s, just
        // before the next block. The 4 frames below cross the mark to 1.01 s.
        t.StepFrames(96, kFrame);  // second - 0.03
        EXPECT_EQ(ShownBlocks(b), second) << second;
        t.StepFrames(4, kFrame);  // second + 0.01
        EXPECT_EQ(ShownBlocks(b), second + 1) << second;
    }
    // 401 frames have run so far, and 154 more give 5.55 s, just short of the 5.6 s that 56 units
    // take.
    t.StepFrames(154, kFrame);  // 5.55 s
    EXPECT_EQ(group->EndCount(), 0);
    t.StepFrames(6, kFrame);  // 5.61 s
    EXPECT_EQ(group->EndCount(), 1);
    // 56 holds five full tens, so the remaining 6 units add rolling time but no sixth block.
    EXPECT_EQ(ShownBlocks(b), 5);
    auto* header = static_cast<RectTransform*>(b.bar->header.Get()->transform());
    EXPECT_NEAR(header->anchoredPosition().x, 10, 1e-3);
    EXPECT_NEAR(header->anchoredPosition().y, 20 + 5 * ScoreboardHistogram::kItemHeight, 1e-3);
}

TEST(ScoreboardHistogramGroup, RanksTheHigherScoreFirstAndATieToBarTwo) {
    struct Row {
        int first, second, rank1, rank2;
    };
    // The third row is the tie: with 80 on both sides, bar two takes rank 1 and bar one rank 2.
    for (Row r : {Row{56, 80, 2, 1}, Row{80, 56, 1, 2}, Row{80, 80, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << r.first << " " << r.second);
        TestEngine t;
        Bar a{}, b{};
        ScoreboardHistogramGroup* group = nullptr;
        t.Build([&] {
            a = MakeBar(2);
            b = MakeBar(2);
            group = GameObject::CreateUI("Group")->AddComponent<ScoreboardHistogramGroup>();
            group->scoreboardHistogram1 = a.bar;
            group->scoreboardHistogram2 = b.bar;
        });
        t.Step(kFrame);
        group->ToNum(r.first, r.second);
        // The ranks are set within ToNum itself, before a single step has run.
        EXPECT_EQ(a.bar->Ranking(), r.rank1);
        EXPECT_EQ(b.bar->Ranking(), r.rank2);
        // The higher score, 80, needs 80 * 0.1 s = 8 s, so by 8.2 s both bars must have reported
        // their end.
        t.Advance(8.2f);
        EXPECT_EQ(group->EndCount(), 2);
    }
}
