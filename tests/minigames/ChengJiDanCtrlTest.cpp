// The report card: the counts, the climbing row, the confetti and the end of both scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "minigames/card/ChengJiDanCtrl.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

// Builds a report card of six rows from y 250 down to y -250, 100 apart. Row 5, the lowest, is the
// heroine's and has the score text as a child, so the text travels with it. The resting positions
// are recorded once, before a script runs, and the tests later turn a row's position back into an
// index among them. The end of a script is caught through finEvent as a count and a game time.
struct Card : PlayroomScene {
    ChengJiDanCtrl* card = nullptr;
    std::vector<Vector3> places;
    int finished = 0;
    double finishedAt = -1;

    Card() {
        t.Build([&] {
            GameObject* g = Node("Card", {0, 0});
            card = g->AddComponent<ChengJiDanCtrl>();
            for (int i = 0; i < 6; ++i) {
                GameObject* row =
                    Node("Row" + std::to_string(i), {0, 250.0f - 100.0f * static_cast<float>(i)}, g->transform());
                card->items.emplace_back(row->transform());
                auto* rank = Node("Rank", {-300, 0}, row->transform())->AddComponent<Text>();
                // The ranks start as "1" to "6" from the top, so row 5 opens as "6".
                rank->SetText(std::to_string(i + 1));
                card->Rankings.emplace_back(rank);
            }
            card->scoreTxt = Node("Score", {300, 0}, card->items[5].Get())->AddComponent<Text>();
            card->liZiArray.emplace_back(Node("Confetti", {0, 0}, g->transform())->AddComponent<ParticleSystem>());
            card->finEvent.AddListener(Action<>([this] {
                ++finished;
                finishedAt = Time::timeAsDouble();
            }));
        });
        t.Step(0.004f);
        // This has to happen before Play or Play2 moves a row, because PlaceOf compares against
        // these starting positions.
        for (auto& row : card->items) places.push_back(row->position());
    }
    std::string Score() const { return card->scoreTxt->text(); }
    std::string Rank(int row) const { return card->Rankings[row]->text(); }
    // Where row i stands, as the index of the place it took.
    int PlaceOf(int row) const {
        for (int p = 0; p < 6; ++p)
            if ((card->items[row]->position() - places[p]).Magnitude() < 1e-3f) return p;
        // A row that is still between two places matches none of them and gives -1.
        return -1;
    }
};

TEST(ChengJiDanCtrl, PlayCountsThroughEachTargetWhileTheHeroinesRowClimbsToTheTop) {
    Card s;
    EXPECT_EQ(s.Score(), "1000");
    EXPECT_FALSE(s.card->liZiArray[0]->gameObject()->activeSelf());
    const double start = Time::timeAsDouble();
    s.card->Play();
    std::vector<int> seen{1000};
    int changes = 0;
    // Stops just short of 8 s, so the checks after the loop see the finished count but not yet the
    // confetti or its sound.
    while (Time::timeAsDouble() - start < 7.9) {
        s.t.Step();
        const int now = std::stoi(s.Score());
        if (now != seen.back()) {
            ++changes;
            EXPECT_GT(now, seen.back());  // one change a frame, always upwards
            seen.push_back(now);
        }
    }
    // The score pauses on each target for at least one frame, otherwise the per-frame sampling
    // would miss it. There are five targets for the five places row 5 has to climb.
    for (int target : {1100, 1250, 1500, 1650, 1850})
        EXPECT_NE(std::find(seen.begin(), seen.end(), target), seen.end()) << target;
    EXPECT_EQ(seen.back(), 1850);
    // 7.5 s of counting is about 450 frames, so 200 changes is a loose floor that a few big jumps
    // could not reach.
    EXPECT_GT(changes, 200);  // intermediate values, not jumps
    const size_t ticks = s.t.LogCount("play sound:dianji");
    EXPECT_GE(ticks, 50u);
    // 7.5 s divided by 0.1 s gives 75 intervals, hence at most 76 ticks with one at each end.
    EXPECT_LE(ticks, 76u);  // at most one a 0.1 s over 7.5 s of counting
    EXPECT_EQ(s.Rank(5), "1");
    EXPECT_EQ(s.Rank(0), "2");
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 0u);
    s.Game(0.15f);  // 8 s
    EXPECT_TRUE(s.card->liZiArray[0]->gameObject()->activeSelf());
    EXPECT_TRUE(s.card->liZiArray[0]->isPlaying());
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 1u);
    s.Game(0.5f);  // the last swap has landed
    EXPECT_EQ(s.PlaceOf(5), 0);
    EXPECT_EQ(s.PlaceOf(0), 1);
    // Each overtaken row drops exactly one place: row 1 ends at place 2 and row 4 at place 5.
    for (int row = 1; row < 5; ++row) EXPECT_EQ(s.PlaceOf(row), row + 1) << row;
    s.Game(1.6f);
    EXPECT_EQ(s.finished, 1);
    // The tolerance is a little over one 1/60 s frame, since the event can only fire on a frame.
    EXPECT_NEAR(s.finishedAt - start, 10, 0.02);
    EXPECT_FALSE(s.card->liZiArray[0]->isPlaying());
}

TEST(ChengJiDanCtrl, PlayTwoStopsAtTheThirdPlaceAndTimeScaleStretchesEverything) {
    struct Row {
        float timeScale;
        double end;
    };
    // The script takes 7 s of game time, so at half speed it needs 7 / 0.5 = 14 s of unscaled
    // time. The 30 s limit in the loop ends the test if the event fails to come.
    for (Row r : {Row{1, 7}, Row{0.5f, 14}}) {
        Card s;
        Time::SetTimeScale(r.timeScale);
        const double start = Time::unscaledTimeAsDouble();
        s.card->Play2();
        while (!s.finished && Time::unscaledTimeAsDouble() - start < 30) s.t.Step();
        EXPECT_NEAR(Time::unscaledTimeAsDouble() - start, r.end, 0.05) << r.timeScale;
        EXPECT_EQ(s.Score(), "1500");
        // Three targets (1100, 1250, 1500) lift row 5 by three places, from index 5 to index 2,
        // which is rank 3.
        EXPECT_EQ(s.PlaceOf(5), 2);
        EXPECT_EQ(s.Rank(5), "3");
        Time::SetTimeScale(1);
    }
}

TEST(ChengJiDanCtrl, ACountRoundsHalvesToEvenAndOneOfNoTimeJumps) {
    struct Row {
        int from, to;
        float length;
        const char* halfway;
    };
    // Half of 1000 to 1001 is 1000.5 and goes to the even 1000, while half of 1000 to 1003 is
    // 1001.5 and goes to the even 1002. A length of zero or less shows the target at once, and a
    // lower target counts down.
    for (Row r : {Row{1000, 1001, 1, "1000"}, Row{1000, 1003, 1, "1002"}, Row{1000, 1200, 0, "1200"},
                  Row{1000, 1200, -1, "1200"}, Row{1000, 900, 1, "950"}}) {
        Card s;
        s.card->score = r.from;
        s.card->ScoreChange(r.to, r.length);
        // Two steps of 0.25 s add up to exactly half of the 1 s length, so the expected values are
        // true midpoints.
        s.t.Step(0.25f);
        s.t.Step(0.25f);
        EXPECT_EQ(s.Score(), r.halfway) << r.to << " " << r.length;
    }
}

}  // namespace
