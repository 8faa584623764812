// Grating in three passes along three chains, with the tool away while a round animates.
#include <gtest/gtest.h>

#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "minigames/rubbing/RubbingGame.h"
#include "progress/restaurant/cooking/Lv3PaoSiAnim.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

// Plays a whole grating game on a scene built in code: a food picture, a grater as the tool and
// three arrow chains. Play puts the tool on the first chain; each chain's finishEvent hides the
// tool, raises the score and starts a round of about two seconds, after which the tool returns on
// the next chain. After the third round the tool stays away and finEvent follows about half a
// second later. The listener captures this object, so it must not be copied or moved.
struct Grating : PlayroomScene {
    RubbingGame* game = nullptr;
    DragItemWithArrowBtn* tool = nullptr;
    ArrowOrbitBtn* chains[3] = {};
    int finished = 0;

    Grating() {
        t.Build([&] {
            GameObject* g = Node("Rubbing", {0, 0});
            game = g->AddComponent<RubbingGame>();
            GameObject* food = Pic("Cabbage", {0, 0}, g->transform());
            game->caiView = View(food);
            GameObject* k = Pic("Grater", {0, 0}, Node("GraterHome", {-600, 0})->transform());
            k->AddComponent<ItemActionTrigger>();
            tool = k->AddComponent<DragItemWithArrowBtn>();
            tool->playForever = true;
            View(k);
            game->dragItem = tool;
            GameObject* a = Node("Grating", {0, 300}, g->transform());
            auto* anim = a->AddComponent<Lv3PaoSiAnim>();
            anim->moveItem = Pic("Moving", {0, 0}, a->transform())->transform();
            game->paoSiAnim = anim;
            for (int i = 0; i < 3; ++i) {
                GameObject* c = Node("Chain" + std::to_string(i), {300, 0}, g->transform());
                chains[i] = c->AddComponent<ArrowOrbitBtn>();
                Transform* arrows = Node("Arrows", {0, 0}, c->transform())->transform();
                for (int a = 0; a < 2; ++a) Pic("Arrow" + std::to_string(a), {500.0f + 150 * a, 400}, arrows);
                chains[i]->btnParent = arrows;
                chains[i]->destoryWhenFinish = false;
            }
            game->arrowBtn1 = chains[0];
            game->arrowBtn2 = chains[1];
            game->arrowBtn3 = chains[2];
            game->finEvent.AddListener(Action<>([this] { ++finished; }));
        });
        t.Step(0.004f);
    }
};

TEST(RubbingGame, ThreePassesWithTheToolAwayWhileEachRoundAnimates) {
    Grating s;
    s.game->Play();
    s.Game(0.55f);
    ASSERT_EQ(s.tool->btn.Get(), s.chains[0]);
    EXPECT_TRUE(s.tool->isActive);

    // Let go mid-chain: the tool stays live and is picked up again.
    s.Press(DragScene::ScreenOf(s.tool->transform()));
    s.MoveTo(1, 0);
    s.Release();
    s.Game(0.6f);
    EXPECT_TRUE(s.tool->isActive);
    EXPECT_FALSE(s.tool->isFinish());
    s.Press(DragScene::ScreenOf(s.tool->transform()));
    s.t.Step();
    EXPECT_TRUE(s.tool->isPickUp());

    for (int pass = 0; pass < 3; ++pass) {
        // Raising the event directly stands for tracing all the arrows. In the first pass the tool
        // is still held from the press above, so it must also go away out of the player's hand.
        s.chains[pass]->finishEvent.Invoke();
        EXPECT_FALSE(s.tool->gameObject()->activeSelf()) << pass;
        // The score rises as the round starts, not when it ends.
        EXPECT_EQ(s.game->paoSiAnim->score, pass + 1);
        // The round ends between 1.9 and 2.05 s, and the tool is checked on both sides of that
        // moment.
        s.Game(1.9f);
        EXPECT_FALSE(s.tool->gameObject()->activeSelf()) << pass;
        s.Game(0.15f);  // the round's end
        if (pass < 2) {
            EXPECT_TRUE(s.tool->gameObject()->activeSelf()) << pass;
            EXPECT_EQ(s.tool->btn.Get(), s.chains[pass + 1]) << pass;
        }
    }
    EXPECT_FALSE(s.tool->gameObject()->activeSelf());  // not back after the third
    EXPECT_EQ(s.finished, 0);
    s.Game(0.4f);
    EXPECT_EQ(s.finished, 0);
    // Counted from the third chain's end, finEvent falls between about 2.45 and 2.6 s.
    s.Game(0.15f);
    EXPECT_EQ(s.finished, 1);
    // Either an inactive node or an alpha of at most 0.5 passes, so the food's fade need not be
    // complete.
    EXPECT_FALSE(s.game->caiView->gameObject()->activeSelf() && PlayroomScene::Alpha(s.game->caiView->transform()) > 0.5f);
}

}  // namespace
