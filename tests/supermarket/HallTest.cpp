/*
 * Checks the supermarket hall as the player moves through a day: cleaning, opening, customers, the
 * summary and the next morning. Most tests load the hall through DayPlayer, put the game manager
 * into a chosen state, call Play() or press a button, and step time to just before and just after
 * an expected change. The manager's state carries across scene loads while the hall object is
 * replaced, and several tests depend on that split. The rest cover shelf art, the customer figure,
 * station goods and the upgrade dialog.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/saves/SaveDataManager.h"
#include "supermarket/hall/CustomerDisplayCtrl.h"
#include "supermarket/hall/LvUpCheckView.h"
#include "supermarket/hall/LvUpBtnCtrl.h"
#include "supermarket/hall/SupermarketDisplayCtrl.h"
#include "supermarket/stations/ReplenishmentGame.h"
#include "supermarket/stations/ShoppingGame.h"
#include "tests/supermarket/DayPlayer.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;
using CustomerAction = SupermarketGameManager::CustomerActionTypeEnum;

namespace {
// Looked up on each call, since loading the hall again replaces the object and a kept pointer
// would dangle.
SupermarketDisplayCtrl* Hall() { return SupermarketDisplayCtrl::Instance.Get(); }
// The named object must exist and carry a CanvasGroup; neither lookup is checked for null.
float AlphaOf(const std::string& name) {
    return SupermarketFixture::Find(name)->GetComponent<CanvasGroup>()->alpha();
}
}  // namespace

TEST(SupermarketHall, TheMapLeadsInAndAFreshRunBeginsTheDay) {
    DayPlayer day;
    day.t.engine().LoadSceneNow("Map");
    day.t.Advance(1.0f);
    ASSERT_TRUE(day.Press("SupermarketBtn"));
    ASSERT_TRUE(day.Arrive("超市"));
    SupermarketGameManager* m = day.M();
    EXPECT_EQ(m->currentPartIndex, 0);
    // Keys are joined without a separator, so this also proves that exactly one station is dirty:
    // two keys run together would name no button below.
    std::string dirty;
    for (int i = 0; i < 10; ++i)
        if (m->*(stations::ByDirtIndex(i)->dirty)) dirty += stations::ByDirtIndex(i)->key;
    EXPECT_FALSE(dirty.empty());
    EXPECT_TRUE(DayPlayer::Active("QingJie_" + dirty));  // popped in within 0.2 s of the hall's Play
    EXPECT_TRUE(DayPlayer::Active("Open"));
    // Open is visible from the start but cannot be pressed while a station is dirty.
    EXPECT_FALSE(DayPlayer::Find<Button>("Open")->interactable());
    EXPECT_TRUE(DayPlayer::Active("QingJieBtnPack"));
    EXPECT_FALSE(DayPlayer::Active("BuHuoBtnPack"));
    // Upgrade prices by level: 10, 20, none at the top.
    m->LvTangGuo = 1;
    m->LvDianZi = 2;
    Hall()->UpdateLvBtns();
    EXPECT_EQ(Hall()->yinLiaoLvUpBtn->GetComponent<LvUpBtnCtrl>()->spendGoldCoinTxt->text(), "10");
    EXPECT_EQ(Hall()->tangGuoLvUpBtn->GetComponent<LvUpBtnCtrl>()->spendGoldCoinTxt->text(), "20");
    EXPECT_FALSE(Hall()->dianZiLvUpBtn->gameObject()->activeSelf());
}

TEST(SupermarketHall, OpeningStartsTheCustomersAndTheBanner) {
    DayPlayer day;
    ASSERT_TRUE(day.OpenHall());
    SupermarketGameManager* m = day.M();
    // Goes straight to the state in which Open can be pressed, without playing the cleaning.
    Hall()->TestPart2Start();
    ASSERT_TRUE(day.Find<Button>("Open")->interactable());
    ASSERT_TRUE(day.Press("Open"));
    EXPECT_EQ(m->currentPartIndex, 2);
    EXPECT_GE(m->customersNum, 3);
    EXPECT_LE(m->customersNum, 5);
    EXPECT_TRUE(DayPlayer::Active("Buy_" + m->shelfNameList.front()));
    EXPECT_FALSE(DayPlayer::Find<ViewItemDisplay>("OffView")->isShowing());
    // The banner is still hidden at 0.45 s, showing at 0.55 s and gone again by 2.55 s.
    day.t.Advance(0.45f);
    EXPECT_FALSE(DayPlayer::Find<ViewItemDisplay>("TianShuView")->isShowing());
    day.t.Advance(0.1f);
    EXPECT_TRUE(DayPlayer::Find<ViewItemDisplay>("TianShuView")->isShowing());
    EXPECT_EQ(DayPlayer::TextOf("TianShuTxt"), "1");
    day.t.Advance(2.0f);
    EXPECT_FALSE(DayPlayer::Find<ViewItemDisplay>("TianShuView")->isShowing());

    // The upgrade toggle in the customer phase: the upgrades, then the restock group again.
    Hall()->ShowLvUpView();
    EXPECT_TRUE(DayPlayer::Active("ShengJiBtnPack"));
    Hall()->ShowLvUpView();
    EXPECT_TRUE(DayPlayer::Active("BuHuoBtnPack"));
    EXPECT_FALSE(DayPlayer::Active("ShengJiBtnPack"));

    // Nothing left to buy and nothing to weigh: the pay button.
    m->shelfNameList.clear();
    m->fruitsShoppingItems.clear();
    m->customerActionType = CustomerAction::Mai;
    Hall()->Play();
    EXPECT_EQ(m->customerActionType, CustomerAction::FuZhang);
    EXPECT_TRUE(DayPlayer::Active("Pay"));
    // Fruit to weigh: the weigh button.
    m->customerActionType = CustomerAction::Mai;
    m->fruitsShoppingItems = {{"苹果", 1}};
    Hall()->Play();
    EXPECT_EQ(m->customerActionType, CustomerAction::ChengZhong);
    EXPECT_TRUE(DayPlayer::Active("Weigh"));
}

TEST(SupermarketHall, ACustomerLeavesOnceEvenWhenTheHallIsLeftDuringTheWait) {
    DayPlayer day;
    ASSERT_TRUE(day.OpenHall());
    SupermarketGameManager* m = day.M();
    Hall()->TestPart2Start();
    day.Press("Open");
    // Two customers, so that one departure still leaves somebody to come in next.
    m->customersNum = 2;
    m->customerActionType = CustomerAction::End;
    // The count drops at once, 2 to 1; only the arrival of the next customer waits.
    Hall()->Play();
    EXPECT_EQ(m->customersNum, 1);
    EXPECT_EQ(DayPlayer::TextOf("RenShuTxt"), "1");
    day.t.Advance(1.0f);
    // The hall is entered again within the 2 s: the customer is not counted out a second time.
    day.t.engine().LoadSceneNow("超市");
    // 1.0 + 0.5 = 1.5 s after the departure, still inside the wait.
    day.t.Advance(0.5f);
    EXPECT_EQ(m->customersNum, 1);
    const int id = m->customerId;
    // Long enough even if the wait began anew with the reload: 0.5 + 2.0 = 2.5 s since then.
    day.t.Advance(2.0f);
    EXPECT_EQ(m->customerActionType, CustomerAction::Mai);  // the next customer came in
    EXPECT_NE(m->customerId, id);
    EXPECT_EQ(m->customersNum, 1);
    // The last one leaves: 2 s later the summary, saved.
    m->customerActionType = CustomerAction::End;
    m->SpendGoldCoins = 4;
    m->EarnGoldCoins = 12;
    Hall()->Play();
    day.t.Advance(2.1f);
    EXPECT_EQ(m->currentPartIndex, 3);
    EXPECT_EQ(DayPlayer::TextOf("ZongJieRenShu"), "X " + std::to_string(m->customersNumMax));
    EXPECT_EQ(DayPlayer::TextOf("ZongJieHuaFei"), "- 4");
    EXPECT_EQ(DayPlayer::TextOf("ZongJieZhuanQian"), "+ 12");
    EXPECT_EQ(PlayerPrefs::GetInt("goldCoin"), m->goldCoin);

    // The next day: phase -1, a fresh hall, a new dirty station, then banner "2" once it is clean.
    Ref<SupermarketDisplayCtrl> oldHall(Hall());
    ASSERT_TRUE(day.PressWhenReady("ZongJieNext"));
    EXPECT_EQ(m->currentPartIndex, -1);
    ASSERT_TRUE(day.StepUntil([&] { return !oldHall && Hall(); }, 10));  // the hall restarted
    day.t.Advance(0.5f);
    // The new hall's own start moves the phase from -1 to 0; nothing here calls Play().
    EXPECT_EQ(m->currentPartIndex, 0);
    ASSERT_TRUE(day.CleanDirty());
    ASSERT_TRUE(day.PressWhenReady("Open"));
    ASSERT_TRUE(day.StepUntil([] { return DayPlayer::Find<ViewItemDisplay>("TianShuView")->isShowing(); }, 2));
    EXPECT_EQ(DayPlayer::TextOf("TianShuTxt"), "2");
}

TEST(SupermarketHall, ASecondStationRequestDuringTheLoadIsIgnored) {
    DayPlayer day;
    ASSERT_TRUE(day.OpenHall());
    SupermarketGameManager* m = day.M();
    Hall()->TestPart2Start();
    day.Press("Open");
    // The same shelf is given both a restocking need and a customer's wish, so that both of its
    // buttons are on offer together.
    m->isBuHuoShuiGuo = true;
    m->shelfNameList = {"ShuiGuo"};
    Hall()->Play();
    day.t.Advance(3.5f);
    ASSERT_TRUE(day.Press("BuHuo_ShuiGuo"));
    day.t.Advance(0.3f);
    // Uses Press and not PressWhenReady, which would wait for the loader to finish and miss the
    // overlap this test is about.
    ASSERT_TRUE(day.Press("Buy_ShuiGuo"));  // within the fade
    EXPECT_TRUE(day.t.LogContains("ignored"));
    ASSERT_TRUE(day.Arrive("水果"));
    EXPECT_NE(FindObjectOfType<ReplenishmentGame>(), nullptr);  // opened for restocking
    EXPECT_EQ(FindObjectOfType<ShoppingGame>(), nullptr);
    // The ignored request must leave the game type alone too; otherwise the scene would open for
    // restocking while the manager recorded shopping.
    EXPECT_EQ(m->currentGameType, GameType::BuHuo);
}

TEST(SupermarketHall, ShelfArtAndTheCustomerFigure) {
    DayPlayer day;
    ASSERT_TRUE(day.OpenHall());
    // The art of the stored level at once; an upgrade fades the new level in.
    EXPECT_EQ(AlphaOf("tangGuo_Lv1"), 1);
    EXPECT_EQ(AlphaOf("tangGuo_Lv2"), 0);
    // The argument counts from 0 and the art names from 1, so level 1 fades in "tangGuo_Lv2".
    Hall()->TangGuoUpdate(1, true);
    day.t.Advance(1.6f);
    EXPECT_NEAR(AlphaOf("tangGuo_Lv2"), 1, 1e-3);
    EXPECT_NEAR(AlphaOf("tangGuo_Lv1"), 0, 1e-3);
    Hall()->TangGuoUpdate(5, false);  // outside the levels: every level hidden
    EXPECT_EQ(AlphaOf("tangGuo_Lv2"), 0);

    // The figure: only the look of the customer id; jumps by exact station keys.
    CustomerDisplayCtrl* figure = CustomerDisplayCtrl::Instance();
    // The id serves as an index into the four looks, 0 to 3.
    day.M()->customerId = 2;
    figure->UpdateDisplay();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(figure->displayParent->GetChild(i)->gameObject()->activeSelf(), i == 2);
    day.M()->customerId = 7;  // more than the looks: none shows
    figure->UpdateDisplay();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(figure->displayParent->GetChild(i)->gameObject()->activeSelf());
    Transform* anchor = DayPlayer::Find("Anchor_ShuiGuo")->transform();
    // Station keys are compared with case. An unknown key leaves the figure under its present
    // parent.
    figure->JumpTo("shuiGuo", false);  // another case: no anchor
    EXPECT_NE(figure->transform()->parent(), anchor);
    figure->JumpTo("ShuiGuo", false);
    EXPECT_EQ(figure->transform()->parent(), anchor);
    EXPECT_NEAR((figure->transform()->position() - anchor->position()).Magnitude(), 0, 1e-4);
    // Kept so that the end of the jump can confirm the two anchors are different objects;
    // otherwise the move would prove nothing.
    Transform* fruit = anchor;
    anchor = DayPlayer::Find("Anchor_DianZi")->transform();
    figure->JumpTo("DianZi", true);
    // The sideways part is finished by 0.32 s, while the full position is only checked at 0.67 s,
    // once the whole jump has ended.
    day.t.Advance(0.32f);
    EXPECT_NEAR(figure->transform()->position().x, anchor->position().x, 1e-4);
    day.t.Advance(0.35f);
    EXPECT_NEAR((figure->transform()->position() - anchor->position()).Magnitude(), 0, 1e-3);
    EXPECT_NE(fruit, anchor);
    // Shown first, so that the hiding between 0.45 s and 0.55 s after MoveOut can be observed.
    figure->ShowImmediate();
    figure->MoveOut();
    day.t.Advance(0.45f);
    EXPECT_TRUE(figure->GetComponent<ViewItemDisplay>()->isShowing());
    day.t.Advance(0.1f);
    EXPECT_FALSE(figure->GetComponent<ViewItemDisplay>()->isShowing());
}

TEST(SupermarketHall, AStationShowsTheGoodsOfItsLevels) {
    // Each level opens one more group of goods, and a group's lock is visible exactly when its
    // goods are not.
    struct Row {
        int level;
        bool lv2, lv3;
    } rows[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    for (const Row& r : rows) {
        DayPlayer day;
        // Set before the load, because the station picks its goods as it opens.
        day.M()->LvDianZi = r.level;
        day.t.engine().LoadSceneNow("电子产品");
        day.t.Step();
        Transform* canvas = DayPlayer::Find("StationCanvas")->transform();
        // The path is followed from the canvas so that hidden goods are found too; about half of
        // these checks expect an inactive object. A wrong path would give null and crash.
        auto active = [canvas](const char* path) { return canvas->Find(path)->gameObject()->activeSelf(); };
        EXPECT_TRUE(active("ShoppingItemParent/耳机小"));  // level 1 always open
        EXPECT_EQ(active("ShoppingItemParent/鼠标"), r.lv2) << r.level;
        EXPECT_EQ(active("Lock_Lv2"), !r.lv2) << r.level;
        EXPECT_EQ(active("ShoppingItemParent/充电线"), r.lv3) << r.level;
        EXPECT_EQ(active("Lock_Lv3"), !r.lv3) << r.level;
    }
}

TEST(SupermarketHall, ABuyJumpsTheCustomerThenLoadsTheShelf) {
    DayPlayer day;
    ASSERT_TRUE(day.OpenHall());
    Hall()->TestPart2Start();
    day.Press("Open");
    SupermarketGameManager* m = day.M();
    // A copy, so later changes to the wish list cannot alter the key used through the rest of the
    // test.
    const std::string key = m->shelfNameList.front();
    day.t.Advance(3.2f);
    ASSERT_TRUE(day.Press("Buy_" + key));
    EXPECT_TRUE(day.t.LogContains("加跳转动画"));
    EXPECT_FALSE(DayPlayer::Find<ViewItemDisplay>("XiangFaKuang")->isShowing());
    Transform* anchor = DayPlayer::Find("Anchor_" + key)->transform();
    CustomerDisplayCtrl* figure = CustomerDisplayCtrl::Instance();
    // Steps add up from the tap: 0.55 s is before the jump, 0.65 s after it, and 1.55 s after the
    // load has begun.
    day.t.Advance(0.55f);
    EXPECT_NE(figure->transform()->parent(), anchor);
    day.t.Advance(0.1f);
    EXPECT_EQ(figure->transform()->parent(), anchor);  // the jump at 0.6 s
    EXPECT_FALSE(DayPlayer::Loading());
    day.t.Advance(0.9f);
    EXPECT_TRUE(DayPlayer::Loading());  // the shelf's scene 1.5 s after the tap
    EXPECT_EQ(m->currentGameType, GameType::GouWu);
    ASSERT_TRUE(day.Arrive(stations::Find(key)->scene));
}

TEST(SupermarketHall, TheUpgradeDialogShowsTheShelfAndThePrice) {
    DayPlayer day;
    ASSERT_TRUE(day.OpenHall());
    LvUpCheckView* dialog = LvUpCheckView::Instance();
    // Diamonds equal to the price are enough (10 for 10), one fewer is not, and a price of 0 needs
    // none. The unknown key still opens the dialog and can be confirmed, but with no picture.
    struct Row {
        const char* key;
        int price;
        int diamonds;
        bool commit;
    } rows[] = {{"ShuiGuo", 10, 10, true}, {"ShuiGuo", 10, 9, false}, {"ShuiGuo", 0, 0, true}, {"Nothing", 5, 20, true}};
    for (const Row& r : rows) {
        SaveDataManager::Instance()->diamondNum = r.diamonds;
        dialog->Show(r.key, r.price);
        EXPECT_EQ(dialog->commitBtn->interactable(), r.commit) << r.key << r.price << " " << r.diamonds;
        EXPECT_EQ(DayPlayer::TextOf("LvUpPrice"), std::to_string(r.price));
        // Pictures are matched by object name. Each pass must also hide the one left active by the
        // row before.
        for (const Ref<Transform>& picture : dialog->lvUpItemArray)
            EXPECT_EQ(picture->gameObject()->activeSelf(), picture->gameObject()->name == r.key) << r.key;
        EXPECT_TRUE(dialog->GetComponent<ViewItemDisplay>()->isShowing());
        day.t.Advance(0.1f);
        EXPECT_FALSE(dialog->contentView->isShowing());
        day.t.Advance(0.1f);
        EXPECT_TRUE(dialog->contentView->isShowing());  // 0.15 s after the backdrop
        // Closing hides the backdrop and the content together, with no delay, which leaves the
        // dialog ready for the next row.
        dialog->closeBtn->onClick.Invoke();
        EXPECT_FALSE(dialog->GetComponent<ViewItemDisplay>()->isShowing());
        EXPECT_FALSE(dialog->contentView->isShowing());
    }
    // Repeating the art of the level shown does nothing; a key without a buy button shows none.
    const size_t sounds = day.t.LogCount("play sound:小成功");
    Hall()->TangGuoUpdate(0, true);
    EXPECT_EQ(day.t.LogCount("play sound:小成功"), sounds);
    // Clears any buy button already showing, so the check below sees only what the key without one
    // brings up.
    Hall()->HideBuyBtn();
    Hall()->ShowBuyBtn("shouYinTai");
    for (const char* key : MyConst::allShangPinTypeNameArray) EXPECT_FALSE(DayPlayer::Active(std::string("Buy_") + key));
}
