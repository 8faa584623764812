// The paint-bucket game: painting under the held pointer, the hint, the finish button and a second
// game.
#include <gtest/gtest.h>

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "minigames/paint/YouQiItem.h"
#include "minigames/paint/YouQiTongGame.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

// Plays the painting game through simulated presses and clicks and reads back which colour layers
// are active on its parts. The fixture creates the hint object, builds a game, starts it and waits
// a second for the view to come in. From there a pot chooses the colour, a held pointer paints the
// parts beneath it, and the finish button raises finEvent. The game's builder is kept separate so
// that a test can make a second game in the same scene.
struct Painting : PlayroomScene {
    YouQiTongGame* game = nullptr;
    Guide* guide = nullptr;
    YouQiItem* parts[3] = {};
    Transform* pots[3] = {};
    Button* finish = nullptr;
    int finished = 0;

    Painting() {
        guide = Hints();
        t.Build([&] { game = MakeGame(); });
        t.Step(0.004f);
        game->Play();
        Game(1.0f);  // the view is in (its colliders with it)
    }

    // Must run inside t.Build. A second call points parts, pots and finish at the new game's
    // objects, while the member game stays on the first; both games add to the same finished
    // counter.
    YouQiTongGame* MakeGame() {
        GameObject* g = Pic("Painting", {0, 0});
        View(g);
        auto* made = g->AddComponent<YouQiTongGame>();
        // With boxes 100 wide, parts 0 and 1 meet at x = 0, so one press at the middle reaches
        // both. Part 2 covers 350 to 450 and stays out of reach.
        const Vector2 at[3] = {{-50, 0}, {50, 0}, {400, 0}};
        for (int i = 0; i < 3; ++i) {
            GameObject* part = Pic("Part" + std::to_string(i), at[i], g->transform());
            part->AddComponent<BoxCollider2D>()->SetSize({100, 100});
            parts[i] = part->AddComponent<YouQiItem>();
            for (int c = 0; c < 3; ++c)
                parts[i]->colorTrans.emplace_back(
                    Node("Colour" + std::to_string(c), {0, 0}, part->transform())->transform());
            pots[i] = Pic("Pot" + std::to_string(i), {-600.0f + 150.0f * static_cast<float>(i), -400}, g->transform())
                          ->transform();
            made->ColorSelectBtns.emplace_back(pots[i]);
        }
        GameObject* cursor = Node("Brush", {0, 0});  // outside the view, whose show would start its particles
        cursor->AddComponent<ParticleSystem>();
        made->dragItem = cursor->transform();
        GameObject* button = Pic("Done", {700, -400}, g->transform());
        finish = button->AddComponent<Button>();
        made->finBtn = finish;
        made->tiShiPos1 = Node("PotsHint", {-450, -400}, g->transform())->transform();
        made->tiShiPos2 = Node("PictureHint", {0, 0}, g->transform())->transform();
        made->finEvent.AddListener(Action<>([this] { ++finished; }));
        return made;
    }

    // The layers shown on part i, as a bit per colour.
    int Layers(int i) const {
        int bits = 0;
        // A part showing only layer 1 gives 0b010. Comparing the whole number therefore also
        // proves that the other layers are off.
        for (int c = 0; c < 3; ++c)
            if (parts[i]->colorTrans[c]->gameObject()->activeSelf()) bits |= 1 << c;
        return bits;
    }
    Transform* Cursor() const { return game->dragItem.Get(); }
};

TEST(YouQiTongGame, AHeldPointerPaintsEveryPartUnderItWithTheChosenColourOnly) {
    Painting s;
    const Vector2 between = DragScene::Screen(0, 0);
    s.Press(between);
    s.t.StepFrames(3);
    EXPECT_EQ(s.Layers(0) | s.Layers(1), 0);  // no colour yet: nothing painted
    EXPECT_FALSE(s.Cursor()->gameObject()->activeSelf());
    s.Release();
    s.t.Click(DragScene::ScreenOf(s.pots[1]));
    EXPECT_EQ(s.game->colorIndex, 1);
    s.Press(between);
    // The press alone already paints, before any further frame is stepped.
    EXPECT_EQ(s.Layers(0), 0b010);
    EXPECT_EQ(s.Layers(1), 0b010);
    EXPECT_EQ(s.Layers(2), 0);
    EXPECT_TRUE(s.Cursor()->gameObject()->activeSelf());
    EXPECT_NEAR(s.Cursor()->position().x, 0, 1e-4f);
    EXPECT_NEAR(s.Cursor()->position().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(s.Cursor()->localPosition().z, 0);
    EXPECT_TRUE(s.Cursor()->gameObject()->GetComponent<ParticleSystem>()->isPlaying());
    // Painted again, with "ok" and the part's name, in every held frame.
    s.t.StepFrames(2);
    // Two parts painted in three held frames, the press and the two steps after it, make 6. The
    // frames held before a colour was chosen add nothing.
    EXPECT_EQ(s.t.LogCount("play sound:ok"), 6u);
    EXPECT_EQ(s.t.LogCount("Part0"), 3u);
    s.Release();
    EXPECT_FALSE(s.Cursor()->gameObject()->activeSelf());
    // A colour past a part's layers clears them.
    s.game->SelectColor(5);
    // Each part has layers 0 to 2, so index 5 matches none and painting leaves them all inactive.
    s.Press(between);
    EXPECT_EQ(s.Layers(0) | s.Layers(1), 0);
}

TEST(YouQiTongGame, TheHintPointsAtThePotsThenAtThePictureUntilTheFirstPaintAndComesBackInASecondGame) {
    Painting s;
    EXPECT_TRUE(s.guide->isPointGuide);
    EXPECT_NEAR(s.guide->hand->position().x, s.game->tiShiPos1->position().x, 1e-3f);
    s.game->SelectColor(0);
    // Cleared by hand, so that a true value later can only come from the game asking for the hint
    // again.
    s.guide->isPointGuide = false;
    s.Game(2.05f);
    EXPECT_TRUE(s.guide->isPointGuide);
    EXPECT_NEAR(s.guide->hand->position().x, s.game->tiShiPos2->position().x, 1e-3f);
    s.Press(DragScene::Screen(0, 0));
    s.Release();
    // The press painted parts 0 and 1, and that first paint ends the hints for this game.
    EXPECT_TRUE(s.game->GuideIsOver);
    s.guide->isPointGuide = false;
    // About twice the wait that brought the hint back before, to show that it now stays away.
    s.Game(4.1f);
    EXPECT_FALSE(s.guide->isPointGuide);
    // A later game counts its own paints and hints again.
    YouQiTongGame* second = nullptr;
    s.t.Build([&] { second = s.MakeGame(); });
    s.t.Step();
    // The count is static and shared by all games, so it has to be back at zero once a new game is
    // in the scene, or the first game's paints would count for the second.
    EXPECT_EQ(YouQiTongGame::changeColorCount, 0);
    second->Play();
    s.Game(2.05f);
    // The flag was still false after the first game's long wait, so this hint comes from the
    // second game.
    EXPECT_TRUE(s.guide->isPointGuide);
    EXPECT_FALSE(second->GuideIsOver);
}

TEST(YouQiTongGame, TheFinishButtonEndsTheGameOnce) {
    Painting s;
    s.Game(0.6f);
    s.t.Click(DragScene::ScreenOf(s.finish->transform()));
    EXPECT_EQ(s.finished, 1);
    EXPECT_FALSE(s.game->isPlaying);
    EXPECT_FALSE(s.game->GetComponent<ViewItemDisplay>()->isShowing());
    s.game->Play();
    s.Game(0.6f);
    s.t.Click(DragScene::ScreenOf(s.finish->transform()));
    // Playing the same game again and clicking its button raises no second finish.
    EXPECT_EQ(s.finished, 1);
}

}  // namespace
