// The wire-connecting game: a wrong terminal, a right one, the drag sound, the hint and the end.
#include <gtest/gtest.h>

#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/lines/DrawLineManager.h"
#include "minigames/wiring/DianXianGame.h"
#include "minigames/wiring/JieXianZhuAnim.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

// Sets up a wiring board with three plugs in sockets along the top and three terminals along the
// bottom, then starts the game, so its timers are already running when a test body begins. Plugs
// and terminals are paired by object name, while the loose and tight wire pictures are paired with
// plugs by index. Tests drive it through pointer input, mostly with Carry, and read the score, the
// cable, the sound log and the finish count.
struct Wiring : PlayroomScene {
    DianXianGame* game = nullptr;
    DrawLineManager* line = nullptr;
    Guide* guide = nullptr;
    DragItem* plugs[3] = {};
    Transform* terminals[3] = {};
    int finished = 0;

    Wiring() {
        const char* names[3] = {"Red", "Blue", "Green"};
        // The guide is made before the game, so it is already there when the game's set-up runs.
        guide = Hints();
        t.Build([&] {
            GameObject* g = Pic("Wiring", {0, 0});
            View(g);
            game = g->AddComponent<DianXianGame>();
            GameObject* cable = Pic("Cable", {0, 0}, g->transform());
            line = cable->AddComponent<DrawLineManager>();
            line->image = cable->GetComponent<Image>();
            game->drawLineManager = line;
            for (int i = 0; i < 3; ++i) {
                const float x = -600.0f + 600.0f * static_cast<float>(i);
                // Each plug is a child of its own socket, and the socket is what the cable starts
                // from during a drag.
                Transform* socket = Node(std::string("Socket") + names[i], {x, 300}, g->transform())->transform();
                GameObject* plug = Pic(names[i], {0, 0}, socket);
                plug->AddComponent<ItemActionTrigger>();
                plugs[i] = plug->AddComponent<DragItem>();
                // The terminal takes the same name as its plug, and that is what makes it the
                // right one: "Red" fits "Red" only.
                terminals[i] = Pic(names[i], {x, -300}, g->transform())->transform();
                game->dragItems.emplace_back(plugs[i]);
                game->jieXianZhuArray.emplace_back(terminals[i]);
                game->colors.push_back(Color{1, 0, 0, 1});
                // Entry i is the picture shown before plug i is connected, and the matching entry
                // of afterDianXianArray replaces it afterwards.
                game->beforeDianXianArray.emplace_back(
                    Pic(std::string("Loose") + names[i], {x, 100}, g->transform())->transform());
                game->afterDianXianArray.emplace_back(
                    Pic(std::string("Tight") + names[i], {x, 0}, g->transform())->transform());
            }
            game->finEvent.AddListener(Action<>([this] { ++finished; }));
        });
        t.Step(0.004f);
        t.Step();
        game->Play();
        t.Step();
    }
    // Picks the plug up, carries it onto the terminal's world point and lets go there.
    void Carry(int plug, int terminal) {
        Press(ScreenOf(plugs[plug]->transform()));
        Vector3 to = terminals[terminal]->position();
        MoveTo(to.x, to.y, 10);
        Release();
        t.Step();
    }
};

TEST(DianXianGame, AWrongTerminalBuzzesAndSendsThePlugHomeWithTheCableFollowing) {
    Wiring s;
    // The scene gives the terminals no such component, so the game's own set-up must have added
    // it.
    ASSERT_TRUE(s.terminals[1]->gameObject()->GetComponent<JieXianZhuAnim>());
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.game->afterDianXianArray[0].Get()), 0);
    const Vector3 home = s.plugs[0]->transform()->position();
    s.Carry(0, 1);
    EXPECT_EQ(s.t.LogCount("play sound:错误音"), 1u);
    EXPECT_TRUE(s.line->isShowing);
    // The cable's end is tied to the plug's transform, not to a fixed point, so it follows the
    // plug on the way home.
    EXPECT_EQ(s.line->endPos.Get(), s.plugs[0]->transform());
    // Allows for the flight home; the plug has to be back in its socket before it can be picked up
    // there again.
    s.Game(0.5f);
    EXPECT_NEAR((s.plugs[0]->transform()->position() - home).Magnitude(), 0, 0.01f);
    EXPECT_EQ(s.game->score, 0);
    // It drags again, this time to its own terminal.
    s.Carry(0, 0);
    EXPECT_EQ(s.game->score, 1);
    EXPECT_TRUE(s.plugs[0]->isFinish());
}

TEST(DianXianGame, ARightTerminalConnectsAndTheDragSoundRepeatsOnlyWhileAPlugIsHeld) {
    Wiring s;
    s.Press(DragScene::ScreenOf(s.plugs[1]->transform()));
    s.Game(1.1f);  // held: a crackle on the next frame, then every 0.5 s
    // Sounds at about 0, 0.5 and 1.0 s make three within the 1.1 s hold.
    EXPECT_EQ(s.t.LogCount("play sound:电流"), 3u);
    EXPECT_TRUE(s.line->isShowing);
    EXPECT_EQ(s.line->startPos.Get(), s.plugs[1]->oldParent());  // its socket, not where it is lifted to
    EXPECT_EQ(s.line->startPos->gameObject()->name, "SocketBlue");
    s.Release();
    s.Game(1.1f);
    // Another 1.1 s would have added at least two more if the repeat had outlived the release.
    EXPECT_EQ(s.t.LogCount("play sound:电流"), 3u);
    s.Carry(1, 1);
    // Taken after the carry because the carry holds the plug too and may add sounds of its own.
    // From here on the number must stand still.
    const size_t crackles = s.t.LogCount("play sound:电流");
    EXPECT_FALSE(s.line->isShowing);
    EXPECT_TRUE(s.plugs[1]->isFinish());
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.plugs[1]->transform()), 0);
    // A connected plug is invisible and lets the pointer through, so it cannot be picked up a
    // second time.
    EXPECT_FALSE(s.plugs[1]->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 1u);
    s.Game(0.55f);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.game->beforeDianXianArray[1].Get()), 0);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.game->afterDianXianArray[1].Get()), 1);
    s.Game(1.0f);
    EXPECT_EQ(s.t.LogCount("play sound:电流"), crackles);
}

TEST(DianXianGame, TheHintRunsFromOneSecondToTheFirstConnectionAndTheThirdEndsTheGame) {
    Wiring s;
    s.Game(0.9f);
    EXPECT_FALSE(s.guide->isLineGuide);
    s.Game(0.2f);
    EXPECT_TRUE(s.guide->isLineGuide);
    s.Carry(2, 2);  // not plug 0: the hint stops all the same
    // The flag is cleared by hand, so it can only be true again if the hint is started once more
    // during the next 4.5 s.
    s.guide->isLineGuide = false;
    s.Game(4.5f);
    EXPECT_FALSE(s.guide->isLineGuide);
    // The plugs are connected in the order 2, 0, 1, which shows that the end depends on how many
    // are connected and not on their order.
    s.Carry(0, 0);
    EXPECT_EQ(s.finished, 0);
    s.Carry(1, 1);
    EXPECT_EQ(s.finished, 1);
    auto* view = s.game->GetComponent<ViewItemDisplay>();
    // The board stays up for a little over a second after the last connection; the two checks
    // place the hide between about 1.1 and 1.3 s.
    s.Game(1.1f);
    EXPECT_TRUE(view->isShowing());
    s.Game(0.2f);
    EXPECT_FALSE(view->isShowing());
}

// The hint needs a terminal that shares the first plug's name. With a "Red" plug and only a "Blue"
// terminal, set-up leaves guidePos2 empty and logs the missing name. Play is not called, so the
// search belongs to set-up.
TEST(DianXianGame, NoTerminalNamedLikeTheFirstPlugMeansNoHint) {
    PlayroomScene other;
    DianXianGame* game = nullptr;
    other.t.Build([&] {
        GameObject* g = other.Pic("Wiring", {0, 0});
        game = g->AddComponent<DianXianGame>();
        GameObject* plug = other.Pic("Red", {0, 0}, other.Node("Socket", {0, 300}, g->transform())->transform());
        plug->AddComponent<ItemActionTrigger>();
        game->dragItems.emplace_back(plug->AddComponent<DragItem>());
        game->jieXianZhuArray.emplace_back(other.Pic("Blue", {0, -300}, g->transform())->transform());
    });
    other.t.Step();
    EXPECT_FALSE(game->guidePos2);
    EXPECT_TRUE(other.t.LogContains("no terminal named Red"));
}

}  // namespace
