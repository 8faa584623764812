/*
 * Builds boards on which items are dragged over targets again and again, and checks how hits add
 * up to a finish. BoardScene creates the items, the targets, the game and its StepFinish; a test
 * then calls Play and either reports hits through Hit or drags a real follower. A hit goes through
 * the target's TriggerActivation and is logged as one FinishCheck, and the finish event follows
 * 1.5 s after the last target still missing is hit. Several checks sample just before and just
 * after such a delay, so a changed delay needs new sample times.
 */
#include <gtest/gtest.h>

#include "../DragFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/GraphicRaycaster.h"
#include "interaction/boards/ItemFinish.h"
#include "interaction/boards/RepeatedlyDragItem.h"
#include "interaction/boards/RepeatedlyDragItemToChange.h"
#include "interaction/boards/RepeatedlyDragItemToChange_withGuide.h"
#include "interaction/boards/StepFinish.h"
#include "interaction/follow/FollowMouse.h"
#include "interaction/triggers/TriggerActivation.h"
#include "ui/particles/ParticleGuide.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// A board "Board" with its StepFinish and a view, items under "Items" (each a sequence of one
// ClickStart trigger-mode follower that is never cancelled) and targets under "Targets".
template <class Game = RepeatedlyDragItemToChange>
struct BoardScene : DragScene {
    Game* game = nullptr;
    StepFinish* finish = nullptr;
    ViewItemDisplay* view = nullptr;
    // sequences and items run in parallel: sequences[i] is the component on items[i].
    std::vector<UIInteractiveManager*> sequences;
    std::vector<GameObject*> items, targets;
    int finishEvents = 0;

    BoardScene(int itemCount, int targetCount, const std::function<void(Game*)>& configure = {}) {
        // The group has the name that the finish plays, with a single clip of half a second, so
        // the recorder can tell whether the sound came.
        AudioMiddleware::Get().RegisterGroup("小成功", {1.0f, {AudioClip::Create("小成功", 0.5f)}});
        t.Build([&] {
            GameObject* board = Node("Board", {0, 0});
            DragScene::Rect(board->transform())->SetSizeDelta({1920, 1080});
            view = board->AddComponent<ViewItemDisplay>();
            view->HideAtStart = false;
            GameObject* itemRoot = Node("Items", {0, 0}, board->transform());
            GameObject* targetRoot = Node("Targets", {0, 0}, board->transform());
            for (int i = 0; i < itemCount; ++i) {
                // Items stand in a column at canvas x = -600 with y = 300, 0, -300. Targets stand
                // in a row from x = 0 in steps of 300, so no item starts on a target.
                GameObject* item = Node("Item" + std::to_string(i), {-600.0f, 300.0f - 300.0f * i}, itemRoot->transform());
                DragScene::Rect(item->transform())->SetSizeDelta({100, 100});
                item->AddComponent<Image>();
                auto* seq = item->AddComponent<UIInteractiveManager>();
                // The sequences must not start by themselves, or the tests could not tell that
                // Play or a hit started them.
                seq->AutoPlayFirst = false;
                seq->ShakeWhenDisable2 = false;
                auto* follow = Node("Follow", {0, 0}, item->transform())->AddComponent<FollowMouse>();
                follow->InteractiveItem = item;
                follow->followStartType = FollowStartType::ClickStart;
                follow->NotCancel = true;
                follow->isTriggerCheck = true;
                items.push_back(item);
                sequences.push_back(seq);
            }
            for (int i = 0; i < targetCount; ++i) {
                GameObject* target = Node("Target" + std::to_string(i), {300.0f * i, 0}, targetRoot->transform());
                target->AddComponent<BoxCollider2D>()->SetSize({100, 100});
                target->AddComponent<ItemFinish>();
                targets.push_back(target);
            }
            game = board->AddComponent<Game>();
            // Both parents are set before configure runs, and all of it happens inside Build, so
            // the game has its items and targets when the first frame comes.
            game->DragItemParent = itemRoot->transform();
            game->TargetParent = targetRoot->transform();
            finish = board->AddComponent<StepFinish>();
            if (configure) configure(game);
        });
        t.Step();
        // Registered before a test calls Play, so it comes first among the listeners. It captures
        // this, so the scene must stay at its address while the event can fire.
        game->GetFinEvent().AddListener(Action<>([this] { ++finishEvents; }));
    }
    // Reports a hit without any drag. A target that has lost its TriggerActivation is skipped
    // silently, but the target object itself must still exist, because only the component is
    // checked.
    void Hit(int target) {
        if (auto* trigger = targets[static_cast<size_t>(target)]->GetComponent<TriggerActivation>())
            trigger->Activation(targets[static_cast<size_t>(target)]->transform()->position(), nullptr);
    }
};

TEST(RepeatedDragBoard, FinishesOneAndAHalfSecondsAfterTheThirdDistinctHit) {
    BoardScene<> s(1, 3);
    ASSERT_EQ(s.finish->items.size(), 3u);
    // Until Play the group on the items' parent lets pointer rays through, so no item can be
    // picked up.
    EXPECT_FALSE(s.items[0]->transform()->parent()->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());
    s.game->Play();
    EXPECT_TRUE(s.items[0]->transform()->parent()->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(s.sequences[0]->currentIndex, 0);  // the item's sequence plays

    s.Hit(0);
    EXPECT_EQ(Log::Count("FinishCheck"), 1u);
    // Switched off at once, while the component itself is gone only after the next frame. This
    // keeps a second hit in the same frame from counting.
    EXPECT_FALSE(s.targets[0]->GetComponent<TriggerActivation>()->enabled());
    s.t.Step();
    EXPECT_FALSE(s.targets[0]->GetComponent<TriggerActivation>());  // the target loses its trigger
    EXPECT_FALSE(s.targets[0]->GetComponent<Collider2D>());        // and its collider
    s.Hit(0);  // nothing left to hit
    EXPECT_EQ(Log::Count("FinishCheck"), 1u);
    s.Hit(1);
    s.Hit(2);
    EXPECT_EQ(Log::Count("FinishCheck"), 3u);
    // 1.45 s lies just before the delay of 1.5 s, and the further 0.1 s below leads just past it.
    s.t.Advance(1.45f);
    EXPECT_EQ(s.finishEvents, 0);
    EXPECT_FALSE(Audio::recorder()->Played("小成功"));
    s.t.Advance(0.1f);
    EXPECT_EQ(s.finishEvents, 1);
    EXPECT_TRUE(Audio::recorder()->Played("小成功"));
    // The view closes 1 s after the finish.
    EXPECT_TRUE(s.view->isShowing());
    // The finish came at 1.5 s and the view closes at 2.5 s. This step ends at 2.45 s, the next
    // one at 2.6 s.
    s.t.Advance(0.9f);
    EXPECT_TRUE(s.view->isShowing());
    s.t.Advance(0.15f);
    EXPECT_FALSE(s.view->isShowing());
}

TEST(RepeatedDragBoard, ASecondPlayRegistersItsListenersAgainAndADestroyedTargetNoLongerCounts) {
    BoardScene<> s(1, 3, [](RepeatedlyDragItemToChange* g) {
        g->unRayWhenFinish = true;
        g->disableDrag = true;
    });
    s.game->Play();
    s.game->Play();
    // Play does not remove what an earlier Play added: two listeners from each of the two calls
    // and the one from the scene make five. The finish itself still comes once.
    EXPECT_EQ(s.finish->finishEvent.RuntimeListenerCount(), 1u + 4u);  // the test's, then two of each
    Destroy(s.targets[2]);
    // Destroy takes effect at the end of the frame, so a frame has to pass before the hits. Two
    // hits then complete a board that began with three targets.
    s.t.Step();
    s.Hit(0);
    s.Hit(1);
    s.t.Advance(1.6f);
    EXPECT_EQ(s.finishEvents, 1);
    EXPECT_FALSE(s.game->DragItemParent->gameObject()->activeSelf());  // unRaySelf
}

TEST(RepeatedDragBoard, WithGuideWhenTheArrowGoesToTheItemsStillShownHalfASecondAfterAHit) {
    BoardScene<> s(2, 2, [](RepeatedlyDragItemToChange* g) { g->GuideWhen = true; });
    Guide* guide = s.Hints();
    s.game->Play();
    // An alpha of 0 marks this item as no longer shown, which leaves Item0 as the one the arrow
    // can point to.
    s.items[1]->GetComponent<CanvasGroup>()->SetAlpha(0);  // after its sequence showed it
    s.Hit(0);
    s.t.Advance(0.45f);
    EXPECT_FALSE(guide->arrow->gameObject()->activeSelf());
    s.t.Advance(0.1f);
    EXPECT_TRUE(guide->arrow->gameObject()->activeSelf());
    // Item0 is at world y = 3 and Item1 at y = 0, so a tolerance of 0.5 still tells them apart.
    EXPECT_NEAR(guide->arrow->position().y, s.items[0]->transform()->position().y, 0.5f);
}

TEST(RepeatedDragBoard, InOrderTheSequencesStartAfterTheFirstAndSecondHitsOnly) {
    BoardScene<RepeatedlyDragItemToChange_withGuide> s(3, 3, [](RepeatedlyDragItemToChange_withGuide* g) { g->isDragItemPlayInOrder = true; });
    ASSERT_EQ(s.game->dragManagers.size(), 3u);
    s.game->Play();
    // Counts the sequences now playing. A started one goes on playing, as its follower is never
    // cancelled, so the number only grows.
    auto playing = [&] {
        int n = 0;
        for (auto* m : s.sequences) n += m->isPlaying();
        return n;
    };
    EXPECT_EQ(playing(), 1);
    s.Hit(0);
    EXPECT_EQ(playing(), 2);
    s.Hit(1);
    EXPECT_EQ(playing(), 3);
    s.Hit(2);
    // The third hit still advances the index, to 3, although no fourth sequence exists to start.
    EXPECT_EQ(s.game->dragItemIndex, 3);
    s.t.Advance(1.6f);
    EXPECT_EQ(s.finishEvents, 1);
}

TEST(RepeatedDragBoard, AnimPlaySendsOnceUntilAnimStopAndAnimStopExpectsAReceiver) {
    BoardScene<> s(2, 1);
    s.t.Build([&] { s.items[0]->AddComponent<RepeatedlyDragItem>(); });  // the second item has no receiver
    s.game->AnimPlay();
    s.game->AnimPlay();
    // The count covers all log levels, so it also shows that the missing receiver on Item1 raises
    // no error here, unlike AnimStop below.
    EXPECT_EQ(Log::Count("AnimPlay"), 1u);
    s.game->AnimStop();
    EXPECT_EQ(Log::Count("AnimStop"), 2u);                   // Item0's line and
    EXPECT_EQ(Log::Count("AnimStop", LogLevel::Error), 1u);  // the error: Item1 has nobody to answer
    // AnimStop has cleared the state that blocked the second call, so the message goes out again.
    s.game->AnimPlay();
    EXPECT_EQ(Log::Count("AnimPlay"), 2u);
}

TEST(RepeatedDragBoard, TheSparkleShowsUntilPickUpAndAgainAfterRelease) {
    BoardScene<> s(1, 1, [](RepeatedlyDragItemToChange* g) { g->useAnim = true; });
    GameObject* sparkle = nullptr;
    // A second Build, because the items exist only once the scene is constructed. The sparkle
    // starts inactive, so seeing it later is the board's doing.
    s.t.Build([&] {
        sparkle = s.Node("Sparkle", {0, 0}, s.items[0]->transform());
        sparkle->AddComponent<ParticleSystem>();
        sparkle->SetActive(false);
        s.items[0]->AddComponent<ParticleGuide>()->liZi = sparkle;
        s.items[0]->AddComponent<RepeatedlyDragItem>();
    });
    s.t.Step();
    s.game->Play();
    s.t.Advance(1);  // the view shows itself in
    EXPECT_TRUE(sparkle->activeSelf());
    EXPECT_TRUE(sparkle->GetComponent<ParticleSystem>()->isPlaying());
    s.Press(DragScene::ScreenOf(s.items[0]->transform()));
    EXPECT_FALSE(sparkle->activeSelf());
    s.MoveTo(-3, 0);
    s.Release();
    // After a release the sparkle returns with the next frame, whereas a press hides it without a
    // further step.
    s.t.Step();
    EXPECT_TRUE(sparkle->activeSelf());
    s.Press(DragScene::ScreenOf(s.items[0]->transform()));
    EXPECT_FALSE(sparkle->activeSelf());
    s.Release();
    s.t.Step();
    EXPECT_TRUE(sparkle->activeSelf());
}

// Uses the real path of a press and a drag in place of Hit. The targets are at world x = 0 and x =
// 3. Each loses its trigger at its first hit, so staying over it for several frames still counts
// once.
TEST(RepeatedDragBoard, AFollowerRubbedOverTheTargetsFinishesTheBoard) {
    BoardScene<> s(1, 2);
    s.game->Play();
    s.t.Advance(1);  // the view shows itself in
    s.Press(DragScene::ScreenOf(s.items[0]->transform()));
    s.MoveTo(0, 0, 10);
    s.MoveTo(3, 0, 10);
    s.Release();
    EXPECT_EQ(Log::Count("FinishCheck"), 2u);
    s.t.Advance(1.6f);
    EXPECT_EQ(s.finishEvents, 1);
}

TEST(StepFinishTest, WithoutABoardThereAreNoMarkers) {
    DragScene s;
    StepFinish* finish = nullptr;
    // StepFinish is alone on its node: it logs one error, keeps an empty list and goes on without
    // a board.
    s.t.Build([&] { finish = s.Node("Lonely", {0, 0})->AddComponent<StepFinish>(); });
    s.t.Step();
    EXPECT_EQ(Log::Count("no repeated-drag board", LogLevel::Error), 1u);
    EXPECT_TRUE(finish->items.empty());
}

}  // namespace
