/*
 * Plays two cleaning games inside the loaded hall through button presses and drags, and steps the
 * fixture's clock by hand so that each delay is checked just before and just after it is due. Both
 * tests open the hall, leave one station dirty through OnlyDirty and press that station's QingJie_
 * button to start its game. They then follow the game to its finEvent and check that the station's
 * dirty flag is cleared and the pack button is back. The listener on finEvent has to be added
 * before the last tool or basket is done, or the end would go uncounted.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "interaction/drag/DragItem.h"
#include "supermarket/hall/LanZiZhengLiGame.h"
#include "supermarket/hall/QingJieGongJuGame.h"
#include "supermarket/hall/SupermarketDisplayCtrl.h"
#include "tests/supermarket/DayPlayer.h"

using namespace engine;

namespace {
// The hall with one dirty station of the two cleaned inside it.
void OnlyDirty(DayPlayer& day, const char* key) {
    SupermarketGameManager* m = day.M();
    // Each station record holds a pointer to a bool member of the manager, so one loop writes all
    // ten flags: true where the key matches, false elsewhere. A key that matches no station leaves
    // every flag false.
    for (int i = 0; i < 10; ++i) m->*(stations::ByDirtIndex(i)->dirty) = std::string(stations::ByDirtIndex(i)->key) == key;
    // Comes after the flags, so that the hall is shown in the state just written.
    SupermarketDisplayCtrl::Instance->Play();
}
}  // namespace

TEST(QingJieGongJuGame, TheToolsEndThreeSecondsAfterTheVacuumAndTheHallComesBack) {
    DayPlayer day;
    ASSERT_TRUE(day.OpenHall());
    OnlyDirty(day, "qingJieGongJu");
    EXPECT_TRUE(DayPlayer::Active("LaJi1"));  // the rubbish shows while the station is dirty
    ASSERT_TRUE(day.PressWhenReady("QingJie_qingJieGongJu"));
    EXPECT_FALSE(DayPlayer::Active("BtnPack"));
    auto* game = DayPlayer::Find<QingJieGongJuGame>("QingJieGongJuGame");
    int ended = 0;
    game->finEvent.AddListener(Action<>([&] { ++ended; }));
    day.t.Advance(0.75f);
    EXPECT_FALSE(game->maBu->isPlaying);
    day.t.Advance(0.1f);
    EXPECT_TRUE(game->maBu->isPlaying);  // the rag 0.8 s after Play
    game->maBu->Finish();
    day.t.Advance(0.55f);
    EXPECT_TRUE(game->tuoBa->isPlaying);
    game->tuoBa->Finish();
    day.t.Advance(0.55f);
    ASSERT_TRUE(game->xiChenQi->isPlaying);
    game->xiChenQi->Finish();
    // 2.9 s and then 3.1 s after the vacuum finishes bracket the three second wait.
    day.t.Advance(2.9f);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(DayPlayer::Active("BtnPack"));
    day.t.Advance(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(DayPlayer::Active("BtnPack"));
    EXPECT_FALSE(day.M()->isDaSaoQingJieGongJu);
    EXPECT_FALSE(DayPlayer::Active("LaJi1"));
    EXPECT_TRUE(DayPlayer::Find<Button>("Open")->interactable());  // the hall played again
}

TEST(LanZiZhengLiGame, ShownBeforePlayItTakesNoDropsThenCountsEach) {
    DayPlayer day;
    ASSERT_TRUE(day.OpenHall());
    OnlyDirty(day, "gouWuLan");
    auto* game = DayPlayer::Find<LanZiZhengLiGame>("LanZiZhengLiGame");
    EXPECT_EQ(game->GetComponent<CanvasGroup>()->alpha(), 1);  // visible
    EXPECT_FALSE(game->GetComponent<CanvasGroup>()->blocksRaycasts());
    day.t.Advance(3.2f);
    // Basket 2 goes to its own place, so the refused drop is down to the game not having been
    // started, not to a wrong target.
    day.DragTo(DayPlayer::Find("Basket2")->transform(), DayPlayer::Find("BasketPlace2")->transform());
    EXPECT_EQ(game->index, 0);
    ASSERT_TRUE(day.PressWhenReady("QingJie_gouWuLan"));
    int ended = 0;
    game->finEvent.AddListener(Action<>([&] { ++ended; }));
    // Drops in the order 3, 1, 2 light the marks 1, 2, 3.
    const int order[3] = {3, 1, 2};
    for (int k = 0; k < 3; ++k) {
        day.t.Advance(0.6f);
        day.DragTo(DayPlayer::Find("Basket" + std::to_string(order[k]))->transform(),
                   DayPlayer::Find("BasketPlace" + std::to_string(order[k]))->transform());
        EXPECT_EQ(game->index, k + 1);
        // Read straight after the drag: the third drop itself raises the end, before its mark has
        // had the 0.6 s below to light up.
        EXPECT_EQ(ended, k == 2 ? 1 : 0);
        day.t.Advance(0.6f);
        for (int mark = 1; mark <= 3; ++mark)
            EXPECT_EQ(DayPlayer::Find("BasketDone" + std::to_string(mark))->GetComponent<CanvasGroup>()->alpha() > 0.5f,
                      mark <= k + 1)
                << "after drop " << k + 1;
    }
    EXPECT_FALSE(day.M()->isDaSaoGouWuLan);
    EXPECT_TRUE(DayPlayer::Active("BtnPack"));
}
