// The falling-items tap game: item pace and cap, the frozen teaching step, hits, misses, the bar and
// the end of a run.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "interaction/guide/GuideWithTimeScale.h"
#include "minigames/taps/DropClickGame.h"
#include "minigames/taps/DropClickItem.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

// Builds a playable falling-items game in a test scene, then plays it frame by frame through taps,
// misses, a win and a loss. The constructor wires templates, places, bar and bubbles, and the
// tests then call Play and step time. Live items are children of one node, so its child count
// tells how many exist, and the win and loss events feed two counters. Some hits and misses are
// real taps and falls, others call AddScore or AddFailScore directly to reach a limit quickly.
struct FallingItems : PlayroomScene {
    DropClickGame* game = nullptr;
    ProgressBar* bar = nullptr;
    Transform* items = nullptr;
    GuideWithTimeScale* hint = nullptr;
    int wins = 0, losses = 0;

    explicit FallingItems(float flyTime = 3) {
        t.Build([&] {
            GameObject* g = Node("Game", {0, 0});
            game = g->AddComponent<DropClickGame>();
            bar = Bar();
            items = Node("Items", {0, 0})->transform();
            game->clickItemParent = items;
            game->effectItemParent = Node("Effects", {0, 0})->transform();
            game->successEffectMovePos = Node("EffectTarget", {800, 500})->transform();
            // Templates, as resources are: never awake.
            t.engine().RegisterResource("Playroom/Effect", [] {
                GameObject* g = GameObject::CreateUI("Effect");
                g->AddComponent<CanvasGroup>();
                g->AddComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Fade;
                return g;
            });
            // The factory keeps its own copy of flyTime, because the engine holds it after the
            // constructor's argument is gone.
            t.engine().RegisterResource("Playroom/Balloon", [flyTime] {
                GameObject* g = GameObject::CreateUI("Balloon");
                Rect(g->transform())->SetSizeDelta({100, 100});
                g->AddComponent<Image>();
                g->AddComponent<CanvasGroup>();
                g->AddComponent<Button>();
                g->AddComponent<DropClickItem>()->flyTime = flyTime;
                return g;
            });
            game->clickSuccessEffectPrefab = Resources::Load("Playroom/Effect");
            game->items = {Resources::Load("Playroom/Balloon")};
            game->startPosArray = {Node("Start", {0, 400})->transform()};
            game->endPosY = Node("Bottom", {0, -400})->transform();
            game->progressBar = bar;
            game->duiHuaKuang = View(Pic("Bubble", {-500, 0}));
            game->duiHuaKuang2 = View(Pic("Bubble2", {500, 0}));
            GameObject* h = Node("Hint", {0, 0});
            hint = h->AddComponent<GuideWithTimeScale>();
            game->guideWithTimeScale = hint;
            game->finEvent.AddListener(Action<>([this] { ++wins; }));
            game->failEvent.AddListener(Action<>([this] { ++losses; }));
        });
        t.Step();
    }
    int Count() const { return items->childCount(); }
    DropClickItem* Item(int i) const { return items->GetChild(i)->gameObject()->GetComponent<DropClickItem>(); }
};

TEST(DropClickGame, ItemsComeOneASecondFromTheFirstFrameThenTheTeachingFreezesTimeUntilTheFirstHit) {
    // A flight of 100 s outlasts the whole test, about 45 s, so no item is missed and the counts
    // change only by new items and by the one hit.
    FallingItems s(100);
    EXPECT_FALSE(s.hint->gameObject()->activeSelf());
    s.t.Step(0.004f);  // off the frame edges
    s.game->Play();
    EXPECT_EQ(s.Count(), 0);
    s.t.Step();
    EXPECT_EQ(s.Count(), 1);
    s.Game(0.99f);
    EXPECT_EQ(s.Count(), 1);
    s.Game(0.03f);
    EXPECT_EQ(s.Count(), 2);
    s.Game(0.98f);  // 2 s after Play: frozen, the hand on the oldest item
    EXPECT_FLOAT_EQ(Time::timeScale(), DropClickGame::kTeachTimeScale);
    EXPECT_TRUE(s.hint->gameObject()->activeSelf());
    // On the oldest item (which has fallen one more frame since).
    EXPECT_FLOAT_EQ(s.hint->transform()->position().x, s.items->GetChild(0)->position().x);
    EXPECT_NEAR(s.hint->transform()->position().y, s.items->GetChild(0)->position().y, 0.01f);
    s.t.Advance(3);  // frozen: nothing falls, nothing comes
    EXPECT_EQ(s.Count(), 2);
    // The hand points at the first item but the tap lands on the second: a hit on another item
    // ends the lesson too.
    s.t.Click(DragScene::ScreenOf(s.items->GetChild(1)));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(s.hint->gameObject()->activeSelf());
    EXPECT_EQ(s.game->score, 1);
    // Items keep coming to 21 per run, no more.
    s.Game(40);
    EXPECT_EQ(s.game->itemNum, 21);
    // Two items were out at the freeze and 19 more follow at one a second, well inside the 40 s;
    // 21 less the tapped one leaves 20.
    EXPECT_EQ(s.Count(), 20);  // the hit one is gone
}

TEST(DropClickGame, TimeScaleComesBackWhenTheRunEndsOrTheGameGoesWhileTeaching) {
    // Time scale is shared by the whole engine, so these three ways out of the lesson must restore
    // it: losing, switching the object off and destroying it. The check follows with no frame
    // between, so it must happen inside the call.
    for (int way = 0; way < 3; ++way) {
        FallingItems s;
        s.game->Play();
        s.Game(2.05f);
        ASSERT_FLOAT_EQ(Time::timeScale(), DropClickGame::kTeachTimeScale) << way;
        if (way == 0) s.game->FailGame();
        if (way == 1) s.game->gameObject()->SetActive(false);
        if (way == 2) engine::DestroyImmediate(s.game->gameObject());
        EXPECT_FLOAT_EQ(Time::timeScale(), 1) << way;
    }
}

TEST(DropClickGame, MissesAlternateBubblesAndTheEighthLosesEvenAtElevenHits) {
    FallingItems s;
    s.game->Play();
    s.t.Step();
    // Eleven hits stay one short of the win. Made before the two-second mark, they also stand in
    // for the lesson's first hit, so time runs on and the first item can reach the bottom.
    for (int i = 0; i < 11; ++i) s.game->AddScore();
    // A missed item fades out and takes no more taps: a tap there scores nothing.
    s.Game(3.05f);
    ASSERT_GE(s.game->failSocre, 1);
    EXPECT_EQ(s.t.LogCount("play sound:碰娃娃"), 1u);
    EXPECT_FALSE(s.Item(0)->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());
    // Counted as a hit, this tap would be the twelfth and win the run.
    s.t.Click(DragScene::ScreenOf(s.items->GetChild(0)));
    EXPECT_EQ(s.game->score, 11);
    EXPECT_TRUE(s.game->duiHuaKuang2->isShowing());
    EXPECT_FALSE(s.game->duiHuaKuang->isShowing());
    s.Game(1.0f);
    EXPECT_FALSE(s.game->duiHuaKuang2->isShowing());
    s.game->AddFailScore();  // the second: the other bubble
    EXPECT_TRUE(s.game->duiHuaKuang->isShowing());
    EXPECT_FALSE(s.game->duiHuaKuang2->isShowing());
    while (s.game->failSocre < 7) s.game->AddFailScore();
    EXPECT_EQ(s.losses, 0);
    EXPECT_FALSE(s.t.LogContains("Fail"));
    s.game->AddFailScore();
    EXPECT_EQ(s.losses, 1);
    EXPECT_EQ(s.wins, 0);
    EXPECT_TRUE(s.t.LogContains("Fail"));
    // One cry for each of the eight misses, whether the item fell or the test called AddFailScore.
    EXPECT_EQ(s.t.LogCount("play sound:ouch"), 8u);
    EXPECT_FALSE(s.game->isPlaying);
    // A second run starts from no misses and without the first run's items.
    s.Game(0.5f);
    s.game->Play();
    s.t.Step();
    EXPECT_EQ(s.game->failSocre, 0);
    EXPECT_EQ(s.game->score, 0);
    // Unlike the first run of a fresh game, no item comes on the first frame here; the first is
    // there 1.05 s later.
    EXPECT_EQ(s.Count(), 0);
    s.Game(1.05f);
    EXPECT_EQ(s.Count(), 1);
}

TEST(DropClickGame, TheBarFollowsEachHitTwoSecondsLateAndTheTwelfthFillsItAtOnce) {
    FallingItems s;
    s.game->Play();
    s.t.Step();
    s.game->AddScore();
    s.Game(1.9f);
    EXPECT_FLOAT_EQ(s.bar->slider->value(), 0);
    // The hit shows by 1.9 + 0.35 = 2.25 s: two seconds of delay and a short slide. One hit of
    // twelve is 1/12.
    s.Game(0.35f);
    EXPECT_NEAR(s.bar->slider->value(), 1.0f / 12, 1e-4f);
    for (int i = 0; i < 10; ++i) s.game->AddScore();
    EXPECT_EQ(s.wins, 0);
    s.game->AddScore();
    EXPECT_EQ(s.wins, 1);
    EXPECT_FALSE(s.game->isPlaying);
    s.Game(0.25f);
    EXPECT_FLOAT_EQ(s.bar->slider->value(), 1);
    EXPECT_TRUE(s.bar->isShowing);
    s.Game(2.0f);
    EXPECT_FALSE(s.bar->isShowing);
    // Every item left is faded out and stops.
    for (int i = 0; i < s.Count(); ++i)
        EXPECT_FALSE(s.Item(i)->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());
}

}  // namespace
