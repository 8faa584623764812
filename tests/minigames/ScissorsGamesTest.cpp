// The scissors games: cutting along the drawn line (cut count and timing, the checked set-up) and
// cutting along arrow-chain paths.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "minigames/JianDaoCtrl.h"
#include "minigames/scissors/DrawLineAndScissorsGame.h"
#include "minigames/scissors/JianDaoWithArrowBtn.h"
#include "ui/moves/UIMovePath.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Tests two scissors games on small scenes built in code, counting cuts by the sound lines in the
// engine log. In the line game the last point's finEvent starts the cut, and a slot with the
// blades travels from the first point to the last. In the chain game the scissors go to a path's
// first point, wait for the chain to be traced and then cut along the path. Times are checked
// shortly before and after each event, in frames of 0.01 s.
constexpr float kFrame = 0.01f;

size_t Cuts(const TestEngine& t) { return t.LogCount("play sound:剪子"); }

struct Line {
    TestEngine t;
    DrawLineAndScissorsGame* game = nullptr;
    DragItem* scissors = nullptr;
    DragItemAnimLauncher* last = nullptr;
    Transform* slot = nullptr;
    int finished = 0;

    // The points stand 100 apart from x = 0, so three points give a line of 200. Just the last one
    // gets a launcher, whose event the test raises to begin the cut. The listener captures this
    // object, so it must stay where it was made.
    explicit Line(int points, float animTime = 2) {
        t.Build([&] {
            GameObject* g = GameObject::CreateUI("Line");
            GameObject* row = GameObject::CreateUI("Points", g->transform());
            for (int i = 0; i < points; ++i) {
                GameObject* p = GameObject::CreateUI("P" + std::to_string(i), row->transform());
                p->transform()->SetPosition({float(i * 100), 0, 0});
                if (i == points - 1) last = p->AddComponent<DragItemAnimLauncher>();
            }
            scissors = GameObject::CreateUI("Scissors", g->transform())->AddComponent<DragItem>();
            slot = GameObject::CreateUI("Slot", g->transform())->transform();
            auto* blades = slot->gameObject()->AddComponent<JianDaoCtrl>();
            game = g->AddComponent<DrawLineAndScissorsGame>();
            game->pointParent = row->transform();
            game->jianDaoDragItem = scissors;
            game->jianDaoMoveSlot = slot;
            game->jianDaoCtrl = blades;
            game->animTime = animTime;
        });
        game->finEvent.AddListener([this] { ++finished; });
        t.Step(kFrame);
    }
};

TEST(DrawLineAndScissorsGame, TheLastPointStartsTheCutAlongTheLine) {
    struct Row {
        float animTime;
        size_t cuts;
    };
    // One cut falls due for each full half second, with at least one: 2 s gives 4, 1.25 s gives 2
    // with none at 1.0 s, and 0 s still gives 1.
    for (Row r : {Row{2, 4}, Row{1.25f, 2}, Row{0, 1}}) {
        SCOPED_TRACE(r.animTime);
        Line l(3, r.animTime);
        l.game->Play();
        ASSERT_TRUE(l.last);
        l.last->finEvent.Invoke();  // the last point's drop animation has finished
        // Without a duration everything happens inside the Invoke call, so no frame is stepped
        // before these checks.
        if (r.animTime <= 0) {
            EXPECT_EQ(Cuts(l.t), 1u);
            EXPECT_EQ(l.finished, 1);
            EXPECT_TRUE(l.scissors->gameObject()->activeSelf());
            continue;
        }
        // The draggable scissors are away during the cut, while the slot moves.
        EXPECT_FALSE(l.scissors->gameObject()->activeSelf());
        EXPECT_EQ(Cuts(l.t), 1u);  // the first cut at once
        float elapsed = 0;
        // Takes a time since the start of the cut and advances by the difference, so calls must
        // come in rising order.
        auto to = [&](float when) {
            l.t.Advance(when - elapsed, kFrame);
            elapsed = when;
        };
        // For k = 1 the count is still 1 at 0.45 s and is 2 at 0.55 s.
        for (size_t k = 1; k < r.cuts; ++k) {
            to(0.5f * k - 0.05f);
            EXPECT_EQ(Cuts(l.t), k);
            to(0.5f * k + 0.05f);
            EXPECT_EQ(Cuts(l.t), k + 1);
        }
        to(r.animTime - 0.05f);
        EXPECT_EQ(l.finished, 0);
        // The slot moves at an even speed: 0.05 s before the end it is at 195 for 2 s and at 192
        // for 1.25 s. The tolerance of 2 covers one frame of travel, at most 1.6.
        EXPECT_NEAR(l.slot->position().x, 200 * (1 - 0.05f / r.animTime), 2);
        to(r.animTime + 0.05f);
        EXPECT_EQ(l.finished, 1);
        EXPECT_EQ(Cuts(l.t), r.cuts);
        EXPECT_TRUE(l.scissors->gameObject()->activeSelf());
    }
}

TEST(DrawLineAndScissorsGame, TooFewPointsOrNoScissorsAreLogged) {
    {
        Line one(1);
        EXPECT_TRUE(one.t.LogContains("节点数量太少"));
        // Cleared after the set-up, so Play itself has to notice the null and log it.
        one.game->jianDaoDragItem = nullptr;
        one.game->Play();
        EXPECT_TRUE(one.t.LogContains("jianDao is null", LogLevel::Error));
    }
    Line two(2);
    // Two points are the fewest that pass the check, and the end is then P1, as names count from
    // 0.
    EXPECT_FALSE(two.t.LogContains("节点数量太少"));
    EXPECT_EQ(two.game->endPos.Get()->gameObject()->name, "P1");
}

TEST(JianDaoWithArrowBtn, EachTracedChainCutsAlongItsPathThenTheGameEnds) {
    for (bool withChain : {false, true}) {
        SCOPED_TRACE(withChain);
        TestEngine t;
        JianDaoWithArrowBtn* game = nullptr;
        ArrowOrbitBtn* chain = nullptr;
        Transform* scissors = nullptr;
        t.Build([&] {
            GameObject* g = GameObject::CreateUI("Game");
            game = g->AddComponent<JianDaoWithArrowBtn>();
            scissors = GameObject::CreateUI("Scissors", g->transform())->transform();
            scissors->gameObject()->AddComponent<ViewItemDisplay>();
            GameObject::CreateUI("Blades", scissors)->AddComponent<JianDaoCtrl>();
            game->jianDaoTran = scissors;
            // Leaving here keeps both lists empty, the case where the game has nothing to trace
            // and must still end.
            if (!withChain) return;
            GameObject* c = GameObject::CreateUI("Chain", g->transform());
            // The chain's node is also its arrow parent, so these two children are the arrows.
            for (int i = 0; i < 2; ++i) GameObject::CreateUI("A" + std::to_string(i), c->transform());
            chain = c->AddComponent<ArrowOrbitBtn>();
            chain->btnParent = c->transform();
            auto* path = GameObject::CreateUI("Path", g->transform())->AddComponent<UIMovePath>();
            for (int i = 0; i < 2; ++i) {
                Transform* p = GameObject::CreateUI("Q" + std::to_string(i), path->transform())->transform();
                p->SetPosition({300.f + i * 100, 50, 0});
                path->posArray.emplace_back(p);
            }
            // One time for the one stretch between two points; the run below ends between 0.5 and
            // 1.1 s after the tracing.
            path->timeArray = {1};
            // Chain and path are added as a pair, at the same index in their lists.
            game->btns.emplace_back(chain);
            game->movePaths.emplace_back(path);
        });
        int finished = 0;
        game->finEvent.AddListener([&] { ++finished; });
        t.Step(kFrame);
        // The blades were never assigned above, so the game must have found them under the
        // scissors by itself.
        ASSERT_TRUE(game->jianDaoCtrl.Get());
        game->Play();
        t.Advance(0.95f, kFrame);
        EXPECT_EQ(finished, 0);
        t.Advance(0.1f, kFrame);
        // With no chain the game ends between 0.95 and 1.05 s after Play.
        if (!withChain) {
            EXPECT_EQ(finished, 1);
            continue;
        }
        t.Advance(0.5f, kFrame);
        EXPECT_NEAR(scissors->position().x, 300, 1e-2f);  // at the path's first point
        t.Advance(0.6f, kFrame);
        chain->Finish();  // the player has traced the chain
        t.Advance(0.5f, kFrame);
        EXPECT_GE(Cuts(t), 1u);
        EXPECT_EQ(finished, 0);
        t.Advance(0.6f, kFrame);
        EXPECT_EQ(finished, 1);
        const size_t cuts = Cuts(t);
        // A further second without a new sound shows that the cutting does not run on after the
        // finish.
        t.Advance(1, kFrame);
        EXPECT_EQ(Cuts(t), cuts);  // the loop has stopped
    }
}

}  // namespace
