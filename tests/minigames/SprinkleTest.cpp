// The sprinkled pieces and the row of cut lines.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "minigames/sprinkle/SaGuoLiAnim.h"
#include "minigames/sprinkle/SanWenYuXuXianCtrl.h"
#include "minigames/sprinkle/SanWenYuXuXianItemAnim.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

// Builds small scenes in code and drives two components through their own calls: one scatters
// fading pieces around a centre, the other counts cuts along a row of lines. Both fixtures create
// their objects inside one Build call, wire the component's fields by hand and step one short
// frame before a test calls Play. The tests then let game time pass and read child counts,
// positions, alpha, active flags and the log. Pieces are parented apart from their templates, so
// the child count of the piece parent is the number of pieces present.
struct Sprinkle : PlayroomScene {
    SaGuoLiAnim* anim = nullptr;
    Sprinkle() {
        t.Build([&] {
            GameObject* g = Node("Sprinkle", {0, 0});
            anim = g->AddComponent<SaGuoLiAnim>();
            GameObject* templates = Node("Templates", {0, 0}, g->transform());
            for (const char* name : {"Salt", "Pepper"}) Pic(name, {0, 0}, templates->transform());
            anim->prefabParent = templates->transform();
            anim->entityParent = Node("Pieces", {0, 0}, g->transform())->transform();
            anim->centerPos = Node("Centre", {100, 50}, g->transform())->transform();
            anim->outPos = Node("Edge", {300, 50}, g->transform())->transform();
        });
        t.Step(0.004f);
    }
    int Pieces() const { return anim->entityParent->childCount(); }
};

TEST(SaGuoLiAnim, BatchesAddUpToTheMaximumAndTheOldestGo) {
    Sprinkle s;
    s.anim->Play();
    // Held as Ref because the oldest pieces are gone by the end, and Get() must then read as null
    // where a raw pointer would dangle.
    std::vector<Ref<Transform>> first;
    for (int i = 0; i < s.Pieces(); ++i) first.emplace_back(s.anim->entityParent->GetChild(i));
    s.anim->Play();
    // Two plays give 30 pieces, so one batch is 15, the range the survivor loop below runs to.
    EXPECT_EQ(s.Pieces(), 30);
    for (int i = 2; i < 7; ++i) {
        s.anim->Play();
        s.t.Step();
    }
    // Seven plays add 7 * 15 = 105 pieces; the limit of 100 pushes out the five oldest, first[0]
    // to first[4].
    EXPECT_EQ(s.Pieces(), 100);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(first[i].Get()) << i;
    for (int i = 5; i < 15; ++i) EXPECT_TRUE(first[i].Get()) << i;
    // The oldest survivor has moved up to child 0, so the children stay in order of age.
    EXPECT_EQ(s.anim->entityParent->GetChild(0), first[5].Get());
}

TEST(SaGuoLiAnim, ABatchFallsAtDifferentMomentsAndLandsInsideTheArea) {
    Sprinkle s;
    // A fixed seed keeps the scatter and the delays repeatable; the check for some but not all
    // pieces started depends on them.
    Random::InitState(7);
    s.anim->Play();
    const float r = 2.0f;  // 200 canvas units
    const Vector3 c = s.anim->centerPos->position();
    std::vector<Vector3> places;
    for (int i = 0; i < s.Pieces(); ++i) {
        Transform* p = s.anim->entityParent->GetChild(i);
        // Taken while the pieces are still invisible, to compare with where they stand after the
        // fall.
        places.push_back(p->position());
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(p), 0) << i;
        // The area is wider than it is high: with r = 2 a piece may lie 3.6 to either side of the
        // centre but only 2 above or below it.
        EXPECT_LE(std::abs(p->position().x - c.x), 1.8f * r + 1e-4f) << i;
        EXPECT_LE(std::abs(p->position().y - c.y), r + 1e-4f) << i;
    }
    s.Game(0.26f);
    int started = 0;
    for (int i = 0; i < s.Pieces(); ++i)
        if (PlayroomScene::Alpha(s.anim->entityParent->GetChild(i)) > 0) ++started;
    // Strictly between none and all: this fails if the whole batch starts together.
    EXPECT_GT(started, 0);
    EXPECT_LT(started, s.Pieces());
    s.Game(1.0f);
    for (int i = 0; i < s.Pieces(); ++i) {
        Transform* p = s.anim->entityParent->GetChild(i);
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(p), 1) << i;
        EXPECT_NEAR(p->position().x, places[i].x, 1e-4f) << i;
        EXPECT_NEAR(p->position().y, places[i].y, 1e-4f) << i;
    }
}

// A knife under its own home node and a row of count lines, 150 units apart, under the
// controller's object. A count of 0 is allowed and gives a controller without lines.
struct Lines : PlayroomScene {
    SanWenYuXuXianCtrl* ctrl = nullptr;
    DragItem* knife = nullptr;
    std::vector<SanWenYuXuXianItemAnim*> lines;
    int finished = 0;

    explicit Lines(int count) {
        t.Build([&] {
            GameObject* fish = Node("Fish", {0, 0});
            ctrl = fish->AddComponent<SanWenYuXuXianCtrl>();
            GameObject* k = Pic("Knife", {0, 0}, Node("KnifeHome", {-600, 0})->transform());
            k->AddComponent<ItemActionTrigger>();
            knife = k->AddComponent<DragItem>();
            ctrl->dragItem = knife;
            for (int i = 0; i < count; ++i) {
                GameObject* l = Pic("Line" + std::to_string(i), {i * 150.0f, 0}, fish->transform());
                auto* line = l->AddComponent<SanWenYuXuXianItemAnim>();
                line->white = Node("White", {0, 0}, l->transform())->transform();
                line->black = Node("Black", {0, 0}, l->transform())->transform();
                line->fadeAnimGO = Node("Hint", {0, 0}, l->transform());
                // Starts hidden, so a hint seen active later was switched on by the code under
                // test.
                line->fadeAnimGO->SetActive(false);
                lines.push_back(line);
            }
            ctrl->finEvent.AddListener(Action<>([this] { ++finished; }));
        });
        t.Step(0.004f);
    }
    bool Hinted(int i) const { return lines[i]->fadeAnimGO->activeSelf(); }
};

TEST(SanWenYuXuXianCtrl, LinesCutInAnyOrderCountAndTheLastSendsTheKnifeHome) {
    Lines s(3);
    // Read before Play, as the position the knife must return to after the last cut.
    const Vector3 home = s.knife->transform()->position();
    EXPECT_TRUE(s.lines[0]->white->gameObject()->activeSelf());
    EXPECT_FALSE(s.lines[0]->black->gameObject()->activeSelf());
    s.ctrl->Play();
    s.Game(0.6f);
    ASSERT_EQ(s.knife->targetTrans()->size(), 3u);
    EXPECT_TRUE(s.Hinted(0));
    EXPECT_FALSE(s.Hinted(1));

    // Out of order: the middle line first; the hint moves to index 1 (then hidden: that line is cut).
    s.knife->transform()->SetPosition(s.lines[1]->transform()->position());
    // The cut is triggered directly with the knife's object, without simulating a drag.
    s.lines[1]->AnimPlay(s.knife->gameObject());
    EXPECT_EQ(s.ctrl->score, 1);
    EXPECT_FALSE(DragScene::BlocksHits(s.knife));
    EXPECT_FALSE(s.lines[1]->white->gameObject()->activeSelf());
    EXPECT_TRUE(s.lines[1]->black->gameObject()->activeSelf());
    EXPECT_EQ(s.t.LogCount("play sound:刀划鱼"), 1u);

    // The same line again counts nothing.
    s.lines[1]->AnimPlay(s.knife->gameObject());
    EXPECT_EQ(s.ctrl->score, 1);

    s.lines[0]->AnimPlay(s.knife->gameObject());
    EXPECT_EQ(s.ctrl->score, 2);
    // With two lines cut the score is 2, and the hint stands on the line of that index.
    EXPECT_TRUE(s.Hinted(2));
    EXPECT_EQ(s.finished, 0);
    s.lines[2]->AnimPlay(s.knife->gameObject());
    // The third cut brings the score up to the number of lines; the finish and the knife's return
    // both happen within that call, with no game time in between.
    EXPECT_EQ(s.finished, 1);
    EXPECT_EQ(s.knife->transform()->position(), home);
}

TEST(SanWenYuXuXianCtrl, NoLinesLogsAndFinishes) {
    Lines s(0);
    s.ctrl->Play();
    // Finishing inside Play keeps a sequence that waits for finEvent from hanging on an empty row.
    EXPECT_EQ(s.finished, 1);
    EXPECT_TRUE(s.t.LogContains("SanWenYuXuXianCtrl: no lines"));
}

}  // namespace
