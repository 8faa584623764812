// The map scene of the sample road (its scene data as the game has it): what Play lights at each
// (level, step), the level change with the sunset and the badge, free play after level 15, taps and
// the flow panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "progress/map/MapButtonItem.h"
#include "progress/map/MapCtrl.h"
#include "progress/map/MapLiuChengDisplay.h"
#include "progress/map/MapLiuChengItem.h"
#include "progress/player/TotalGameManager.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "progress/story/PlotDialogueDisplayCreater2.h"
#include "ui/moves/SundownAnim.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

constexpr float kFrame = TestEngine::kFrame;

struct MapFixture : ProgressFixture {
    MapCtrl* map = nullptr;

    // The map opened with the progress stored as (level, step); MapStart sends Play 0.5 s in.
    void OpenMap(int level, int step) {
        Store(level, step);
        Open("Map");
        map = MapCtrl::Instance();
    }
    // Runs to the frame in which MapStart's call falls due and Play runs; gives its time.
    float RunToPlay() {
        t.Step();
        const float opened = now();
        while (now() < opened + 0.5f) t.Step();
        return now();
    }
    std::vector<MapButtonItem*> Buttons() const {
        return {map->tiJianBtn.Get(),     map->jianShenBtn.Get(),  map->canTingBtn.Get(),
                map->huanZhuangBtn.Get(), map->zhaoXiangBtn.Get(), map->jiangBeiBtn.Get()};
    }
    // The places lit, as a string of 0 and 1 in field order.
    std::string Lit() const {
        std::string s;
        for (MapButtonItem* b : Buttons()) s += b->guang->gameObject()->activeSelf() ? '1' : '0';
        return s;
    }
    // Taps the item's first tap area as a pointer would reach it: only while the item and the map's
    // interactive layer let pointer hits through.
    void Tap(MapButtonItem* item) {
        if (!CanvasGroup::AllowsRaycasts(item->btn->transform())) return;
        item->btn->onClick.Invoke();
    }
    // Advances every tap of a one-bubble dialogue (and of both parts of the two-speaker one).
    void TapThrough(PlotDialogueDisplayCreater* plot) {
        t.Advance(1.0f);
        plot->nextBtn->onClick.Invoke();
        t.Advance(1.2f);
    }
    void TapThroughFirstStory() {
        PlotDialogueDisplayCreater2* story = map->plot1_1.Get();
        t.Advance(1.0f);
        TapThrough(story->plot1.Get());
        t.Advance(0.5f);
        TapThrough(story->plot2.Get());
        t.Advance(0.6f);
    }
};

TEST(Map, AtStep0TheIntroStoryPlaysAndThePlaceLightsAtItsEnd) {
    MapFixture f;
    f.OpenMap(1, 0);
    f.RunToPlay();
    EXPECT_EQ(f.map->currentPlotGO.Get(), f.map->plot1_1->gameObject());
    EXPECT_EQ(f.map->nextItem.Get(), f.map->tiJianBtn.Get());
    EXPECT_EQ(f.Lit(), "000000");
    f.TapThroughFirstStory();
    EXPECT_EQ(f.Lit(), "100000");
    // Only the due place takes taps; it loads its scene at once.
    for (MapButtonItem* b : f.Buttons())
        EXPECT_EQ(b->GetComponent<CanvasGroup>()->blocksRaycasts(), true) << b->gameObject()->name;
    f.Tap(f.map->tiJianBtn.Get());
    EXPECT_TRUE(f.WaitForScene("LV1"));
    EXPECT_EQ(f.t.LogCount("play sound:lets go"), 0u);  // the place's own tap plays no sound
}

TEST(Map, AtALaterStepThePlaceLightsAtOnceWithoutAStory) {
    MapFixture f;
    f.OpenMap(1, 2);
    f.RunToPlay();
    EXPECT_EQ(f.Lit(), "010000");  // the gym
    EXPECT_FALSE(f.map->currentPlotGO);
    EXPECT_EQ(f.map->levelText->text(), "1");
}

// Level 2, step 3 (past its three places): the sunset, (3, 0) stored at once, the badge at 5 s
// rising 150 units in 1 s, level 3's story at 6 s, and at its end the gym.
TEST(Map, PastTheLevelsListTheLevelRisesWithTheSunsetAndTheBadge) {
    MapFixture f;
    f.OpenMap(2, 3);
    const float play = f.RunToPlay();
    EXPECT_TRUE(f.map->sundownAnim->GetComponent<ViewItemDisplay>()->isShowing());
    EXPECT_EQ(ProgressFixture::StoredLevel(), 3);
    EXPECT_EQ(ProgressFixture::StoredStep(), 0);
    EXPECT_EQ(f.map->levelText->text(), "2");  // shown with the badge
    auto* badge = static_cast<RectTransform*>(f.map->levelUp.Get());
    const float badgeY = badge->anchoredPosition().y;
    EXPECT_EQ(badge->gameObject()->GetComponent<CanvasGroup>()->alpha(), 0);
    // Taps on the places do nothing while the level changes.
    f.t.Advance(2);
    for (MapButtonItem* b : f.Buttons()) f.Tap(b);
    f.t.Step();
    EXPECT_EQ(f.scene(), "Map");
    EXPECT_FALSE(f.map->liuChengView->content->isShowing());

    while (f.now() < play + 5 - kFrame) f.t.Step();
    EXPECT_EQ(badge->gameObject()->GetComponent<CanvasGroup>()->alpha(), 0);
    while (f.now() < play + 5 + kFrame) f.t.Step();
    EXPECT_EQ(f.t.LogCount("play sound:升级"), 1u);
    EXPECT_EQ(f.map->levelText->text(), "3");
    f.t.Advance(0.5f);
    EXPECT_GT(badge->gameObject()->GetComponent<CanvasGroup>()->alpha(), 0.99f);
    while (f.now() < play + 6 + kFrame) f.t.Step();
    EXPECT_NEAR(badge->anchoredPosition().y - badgeY, 150, 1e-3f);
    EXPECT_LT(badge->gameObject()->GetComponent<CanvasGroup>()->alpha(), 0.01f);
    EXPECT_TRUE(f.map->plot3_1->isPlaying);
    EXPECT_EQ(f.Lit(), "000000");
    f.TapThrough(f.map->plot3_1.Get());
    EXPECT_EQ(f.Lit(), "010000");
}

// After level 15: level 16 stored, the end story the first time only, every place loading its own
// scene; a later visit logs "通关", plays nothing and hides the flow panel and its button.
TEST(Map, AfterLevel15TheEndStoryPlaysOnceAndEveryPlaceOpens) {
    {
        MapFixture f;
        f.OpenMap(15, 4);
        const float play = f.RunToPlay();
        EXPECT_EQ(ProgressFixture::StoredLevel(), 16);
        while (f.now() < play + 6 + kFrame) f.t.Step();
        EXPECT_TRUE(f.map->plotEnd->isPlaying);
        EXPECT_EQ(PlayerPrefs::GetInt("EndAnimPlay", 0), 1);
        EXPECT_FALSE(f.map->liuChengViewOpenBtn->gameObject()->activeSelf());
        f.TapThrough(f.map->plotEnd.Get());
        EXPECT_EQ(f.Lit(), "000000");  // nothing is due in free play
        f.Tap(f.map->jiangBeiBtn.Get());
        EXPECT_TRUE(f.WaitForScene("LV6"));
    }
    for (int place = 0; place < 6; ++place) {
        MapFixture f;
        PlayerPrefs::SetInt("EndAnimPlay", 1);  // a later visit: the first has played the end story
        f.OpenMap(16, 0);
        f.RunToPlay();
        EXPECT_TRUE(f.t.LogContains("通关"));
        EXPECT_FALSE(f.map->currentPlotGO);
        EXPECT_FALSE(f.map->liuChengView->gameObject()->activeSelf());
        EXPECT_FALSE(f.map->liuChengViewOpenBtn->gameObject()->activeSelf());
        f.t.Advance(6.5f);
        EXPECT_FALSE(f.map->plotEnd->isPlaying);  // only the first time
        f.Tap(f.Buttons()[static_cast<size_t>(place)]);  // the second standby's load is ignored
        EXPECT_TRUE(f.WaitForScene("LV" + std::to_string(place + 1))) << place;
        f.map = nullptr;
    }
}

TEST(Map, NoTapIsTakenInTheFirstEightTenthsOfASecond) {
    MapFixture f;
    f.OpenMap(1, 2);
    f.t.Step();
    const float opened = f.now();
    MapButtonItem* gym = f.map->jianShenBtn.Get();
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(gym->btn->transform()));
    while (f.now() < opened + 0.8f - kFrame) f.t.Step();
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(gym->btn->transform()));
    while (f.now() < opened + 0.8f + kFrame) f.t.Step();
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(gym->btn->transform()));
}

// A tap on a place that is not due opens the flow panel (the current level's row, its ticks by the
// step); the panel's start button loads the lit place with "lets go".
TEST(Map, AnUnlitPlaceOpensTheFlowPanelWhoseStartLoadsTheLitPlace) {
    MapFixture f;
    f.OpenMap(1, 2);
    f.RunToPlay();
    f.t.Advance(1);
    f.Tap(f.map->canTingBtn.Get());
    MapLiuChengDisplay* panel = f.map->liuChengView.Get();
    EXPECT_TRUE(panel->content->isShowing());
    EXPECT_TRUE(panel->BlackBG->isShowing());
    for (size_t i = 0; i < panel->itemArray.size(); ++i)
        EXPECT_EQ(panel->itemArray[i]->gameObject()->activeSelf(), i == 0) << i;
    std::string ticks;
    for (const auto& tick : panel->itemArray[0]->duiHaoArray) ticks += tick->gameObject()->activeSelf() ? '1' : '0';
    EXPECT_EQ(ticks, "1100");
    f.t.Advance(1);
    panel->closeBtn->onClick.Invoke();
    EXPECT_FALSE(panel->content->isShowing());
    f.t.Advance(1);
    f.map->liuChengViewOpenBtn->onClick.Invoke();
    EXPECT_TRUE(panel->content->isShowing());
    panel->startBtn->onClick.Invoke();
    EXPECT_EQ(f.t.LogCount("play sound:lets go"), 1u);
    EXPECT_TRUE(f.WaitForScene("LV2"));
}

TEST(Map, TheFlowPanelShowsTheRowOfTheLevelWithATickPerPlaceDone) {
    struct Row {
        int level, step;
        const char* ticks;
    };
    for (Row r : {Row{3, 0, "0000"}, Row{4, 4, "11110"}, Row{2, 2, "110"}}) {
        MapFixture f;
        f.OpenMap(r.level, r.step);
        f.t.Step();
        f.map->ShowLiuCheng();
        MapLiuChengDisplay* panel = f.map->liuChengView.Get();
        std::string ticks;
        for (size_t i = 0; i < panel->itemArray.size(); ++i) {
            const bool active = panel->itemArray[i]->gameObject()->activeSelf();
            EXPECT_EQ(active, static_cast<int>(i) + 1 == r.level) << r.level << " row " << i;
            if (active)
                for (const auto& tick : panel->itemArray[i]->duiHaoArray) ticks += tick->gameObject()->activeSelf() ? '1' : '0';
        }
        EXPECT_EQ(ticks, r.ticks) << r.level << "," << r.step;
    }
}

TEST(Map, NextStepWithNothingDueLogsAndDoesNothing) {
    MapFixture f;
    f.OpenMap(16, 0);
    f.RunToPlay();
    f.map->NextStep();
    EXPECT_TRUE(f.t.LogContains("NextAction is null", LogLevel::Error));
    EXPECT_EQ(f.t.LogCount("play sound:lets go"), 0u);
    f.t.Advance(3);
    EXPECT_EQ(f.scene(), "Map");
}

// Scene data that lacks a level's story: the place is lit at once, with an error line.
TEST(Map, AMissingStoryLightsThePlaceAtOnceWithAnError) {
    MapFixture f;
    f.OpenMap(5, 0);
    f.map->plot5_1 = nullptr;
    f.RunToPlay();
    EXPECT_EQ(f.Lit(), "010000");
    EXPECT_TRUE(f.t.LogContains("no intro story for level 5", LogLevel::Error));
}

// The debug buttons change the level in memory only and restart the map, whose new progress manager
// reads the stored level again; LevelDown stops at level 1.
TEST(Map, DebugButtonsChangeMemoryOnlyAndRestartTheScene) {
    struct Row {
        void (MapCtrl::*button)();
        int start, inMemory;
    };
    for (Row r : {Row{&MapCtrl::LevelUp, 3, 4}, Row{&MapCtrl::LevelDown, 3, 2}, Row{&MapCtrl::LevelDown, 1, 1},
                  Row{&MapCtrl::back1, 7, 1}}) {
        MapFixture f;
        f.OpenMap(r.start, 2);
        f.RunToPlay();
        (f.map->*r.button)();
        EXPECT_EQ(TotalGameManager::Instance()->level, r.inMemory) << r.start;
        EXPECT_EQ(TotalGameManager::Instance()->step, 0) << r.start;
        EXPECT_EQ(ProgressFixture::StoredLevel(), r.start) << r.start;
        EXPECT_EQ(ProgressFixture::StoredStep(), 2) << r.start;
        const size_t loads = f.t.LogCount("Map scene active");
        EXPECT_TRUE(f.StepUntil([&] { return f.t.LogCount("Map scene active") > loads; })) << r.start;
        EXPECT_EQ(TotalGameManager::Instance()->level, r.start) << r.start;
    }
}

TEST(MapButtonItem, SetActiveSwitchesTheGlowAndTheTaps) {
    MapFixture f;
    f.OpenMap(1, 2);
    f.t.Step();
    MapButtonItem* item = f.map->huanZhuangBtn.Get();
    int taps = 0;
    item->ClickEvent([&taps] { ++taps; });
    item->SetActive(false);
    EXPECT_FALSE(item->guang->gameObject()->activeSelf());
    EXPECT_FALSE(item->GetComponent<CanvasGroup>()->blocksRaycasts());
    item->SetActive(true);
    EXPECT_TRUE(item->guang->gameObject()->activeSelf());
    EXPECT_TRUE(item->GetComponent<CanvasGroup>()->blocksRaycasts());
    item->btn->onClick.Invoke();
    item->btn2->onClick.Invoke();
    EXPECT_EQ(taps, 2);  // both tap areas run the action
}

}  // namespace
