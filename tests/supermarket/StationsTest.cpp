/*
 * Plays whole station visits in their scenes: shopping, weighing, paying, restocking and cleaning,
 * and checks what each leaves in the manager and the store. A Station sets the kind of visit and
 * the wished shelves first and opens the scene later, so a test can change levels and sold keys in
 * between. The scene starts the visit's game 0.5 s after it opens, and the waits below are counted
 * from there. A finished game updates the shared manager, and most visits then lead back to the
 * hall.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/SupermarketScenes.h"
#include "engine/core/Log.h"
#include "tests/interaction/CallCounter.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/MyUGUI.h"
#include "supermarket/stations/GouWuManager.h"
#include "supermarket/stations/ReplenishmentGame.h"
#include "supermarket/stations/RequirementDisplayItem.h"
#include "supermarket/stations/ShoppingDragItem.h"
#include "tests/supermarket/DayPlayer.h"
#include "progress/places/VictoryView.h"
#include "ui/scenes/MySceneLoader.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;
using CustomerAction = SupermarketGameManager::CustomerActionTypeEnum;

namespace {

// A station scene opened for a visit of the kind, the customer wishing the shelves given.
struct Station : DayPlayer {
    // Opens nothing yet: the scene reads the kind of visit, the wishes, the levels and the sold
    // keys when it starts, so they must be in place before Open.
    Station(const std::string& scene, GameType type, std::vector<std::string> wishes = {}) {
        M()->currentGameType = type;
        M()->shelfNameList = std::move(wishes);
        opened = scene;
    }
    void Open() {
        t.engine().LoadSceneNow(opened);
        t.Advance(0.6f);  // the start and the game's Play 0.5 s later
    }
    ShoppingGame* Shop() { return FindObjectOfType<ShoppingGame>(); }
    // The names on the shopping list, without repeats; empty when the scene has no shopping game.
    std::set<std::string> Listed() {
        ShoppingGame* shop = Shop();
        return shop ? std::set<std::string>(shop->listOrder.begin(), shop->listOrder.end()) : std::set<std::string>{};
    }
    Transform* Good(const std::string& name) { return SupermarketFixture::Find("ShoppingItemParent")->transform()->Find(name); }
    std::string opened;
};

}  // namespace

TEST(ShoppingGame, ListsComeFromUnsoldGoodsOnly) {
    Station s("水果", GameType::GouWu, {"ShuiGuo"});
    // The level sets how many goods stand on the shelf: three at 0, six at 1 and nine at 2.
    s.M()->LvShuiGuo = 2;  // all nine goods on the shelf
    PlayerPrefs::SetString("ShuiGuo", "ShuiGuo1,ShuiGuo2,ShuiGuo3,ShuiGuo4,ShuiGuo5,");
    s.Open();
    const std::set<std::string> unsold = {"西瓜", "桃", "梨", "草莓"};
    // The list is drawn at random, so one good draw proves little. The first pass checks the list
    // made on opening, and Init draws a new one for the next pass.
    for (int draw = 0; draw < 30; ++draw) {
        for (const std::string& name : s.Listed()) EXPECT_TRUE(unsold.count(name)) << name;
        EXPECT_GE(s.Listed().size(), 1u);
        s.Shop()->Init();
    }
    // The sold goods are gone from the shelf: invisible and untouchable.
    CanvasGroup* sold = s.Good("香蕉")->gameObject()->GetComponent<CanvasGroup>();
    EXPECT_EQ(sold->alpha(), 0);
    EXPECT_FALSE(sold->blocksRaycasts());
}

TEST(ShoppingGame, WithEverythingSoldItEndsOneSecondAfterPlayStoringNothing) {
    Station s("水果", GameType::GouWu, {"ShuiGuo", "tangGuo"});
    PlayerPrefs::SetString("ShuiGuo", "ShuiGuo1,ShuiGuo2,ShuiGuo3,");  // the three goods of level 1
    s.Open();
    for (const char* card : {"Card1", "Card2", "Card3", "Card4"}) EXPECT_FALSE(Station::Active(card)) << card;
    // Open stops 0.1 s after Play, so this is 0.4 s after it and the next wait reaches 1.2 s, one
    // on either side of the 1 s delay.
    s.t.Advance(0.3f);
    EXPECT_EQ(s.M()->shelfNameList.size(), 2u);
    s.t.Advance(0.8f);  // 1 s after Play
    EXPECT_EQ(s.M()->shelfNameList, (std::vector<std::string>{"tangGuo"}));  // NextShelf once
    EXPECT_EQ(s.M()->lastShelfName, "ShuiGuo");
    EXPECT_TRUE(s.M()->allShoppingItems.empty());
    EXPECT_EQ(PlayerPrefs::GetString("ShuiGuo"), "ShuiGuo1,ShuiGuo2,ShuiGuo3,");
    // The shelf is flagged for restocking even though this visit sold nothing.
    EXPECT_TRUE(s.M()->isBuHuoShuiGuo);
    ASSERT_TRUE(s.Arrive("超市"));  // back to the hall
}

TEST(ShoppingGame, TheLastTwoGoodsFinishTheVisitOnce) {
    // Both shelves go through the same visit, but only goods of a weighed one are also recorded in
    // the list for the scales.
    struct Row {
        const char* scene;
        const char* key;
        bool weighed;
    } rows[] = {{"蔬菜", "ShuCai", true}, {"糖果架", "tangGuo", false}};
    for (const Row& r : rows) {
        Station s(r.scene, GameType::GouWu, {r.key, "DianZi"});
        // The third good is sold before the visit. It must stay in the stored text, which comes
        // out in shelf order as 1, 2, 3 and not in order of sale.
        PlayerPrefs::SetString(r.key, std::string(r.key) + "3,");  // sold before
        s.M()->*(stations::Find(r.key)->level) = 1;           // six goods on the shelf
        s.Open();
        ShoppingGame* shop = s.Shop();
        const std::vector<std::string> names = content::ShelfGoods(r.key);
        // Replaces the drawn list with a fixed one, so that the drags below are known to match.
        // The counts and the order must name the same goods.
        shop->ShoppingListDic = {{names[0], 1}, {names[1], 1}};
        shop->listOrder = {names[0], names[1]};
        int finished = 0;
        shop->finEvent.AddListener(Action<>([&] { ++finished; }));
        // A good not on the list flies home with the error sound.
        s.DragTo(s.Good(names[4]), Station::Find("GouWuLan")->transform());
        EXPECT_TRUE(s.t.LogContains("play sound:错误音"));
        s.t.Advance(0.5f);
        s.DragTo(s.Good(names[0]), Station::Find("GouWuLan")->transform());  // A reaches 0
        s.DragTo(s.Good(names[1]), Station::Find("GouWuLan")->transform());  // B reaches 0 half a second later
        // Long enough for a second finish to show. A visit that ended twice would also take
        // "DianZi" off the wishes.
        s.t.Advance(1.5f);
        EXPECT_EQ(finished, 1) << r.key;
        EXPECT_EQ(s.M()->shelfNameList, (std::vector<std::string>{"DianZi"})) << r.key;
        EXPECT_EQ(PlayerPrefs::GetString(r.key), std::string(r.key) + "1," + r.key + "2," + r.key + "3,") << r.key;
        ASSERT_EQ(s.M()->allShoppingItems.size(), 2u);
        EXPECT_EQ(s.M()->allShoppingItems[0].num, 1);
        EXPECT_EQ(s.M()->fruitsShoppingItems.size(), r.weighed ? 2u : 0u) << r.key;
    }
}

TEST(ShoppingGame, CardsCountDownAndMarkTheirGood) {
    Station s("糖果架", GameType::GouWu, {"tangGuo"});
    s.Open();
    RequirementDisplayItem* card = Station::Find<RequirementDisplayItem>("Card1");
    card->Init("糖果1", nullptr, 2);
    EXPECT_EQ(card->numTxt->text(), "X2");
    card->UpdateNum(1);
    EXPECT_EQ(card->numTxt->text(), "1");
    // More than is left: the number stops at 0 and does not become -4.
    card->NumReduce(5);
    EXPECT_EQ(card->num, 0);
    EXPECT_FALSE(card->numTxt->gameObject()->activeSelf());  // the done mark instead
}

TEST(CounterGame, WeighingEmptiesTheListAndPayingEarnsTheSellingPrices) {
    struct Row {
        const char* scene;
        const char* key;
    } rows[] = {{"称重", "chengZhongTai"}, {"收银台", "shouYinTai"}};
    for (const Row& r : rows) {
        Station s(r.scene, GameType::GouWu);
        SupermarketGameManager* m = s.M();
        // Five goods at the selling price of 2 give the $10 shown and earned at the till; the
        // scales earn nothing.
        m->allShoppingItems = {{"苹果", 3}, {"糖果2", 2}};
        // The scales work from this list and the till from the full one. Both hold two records, so
        // the same checks and the same two drags serve both rows.
        m->fruitsShoppingItems = {{"苹果", 3}, {"黄瓜", 1}};
        m->customerActionType = CustomerAction::ChengZhong;
        const int purse = m->goldCoin;
        s.Open();
        CounterGame* counter = FindObjectOfType<CounterGame>();
        ASSERT_EQ(counter->items.size(), 2u) << r.key;  // one copy a record
        for (int i = 0; i < 2; ++i) s.DragTo(Station::Find("ItemParent")->transform(), Station::Find("Counter")->transform());
        if (std::string(r.key) == "chengZhongTai") {
            EXPECT_TRUE(m->fruitsShoppingItems.empty());
            EXPECT_EQ(m->goldCoin, purse);
            EXPECT_EQ(m->customerActionType, CustomerAction::ChengZhong);  // the hall moves on to paying
        } else {
            EXPECT_EQ(Station::TextOf("PriceTxt"), "$10");
            EXPECT_EQ(m->goldCoin, purse + 10);
            EXPECT_EQ(m->EarnGoldCoins, 10);
            EXPECT_EQ(m->customerActionType, CustomerAction::End);
        }
        ASSERT_TRUE(s.Arrive("超市")) << r.key;
    }
    // Nothing to place: the visit ends 1 s after Play.
    Station s("称重", GameType::GouWu);
    int ended = 0;
    // Loaded directly and not by Open, because the listener must be added before the visit can
    // end. Play comes at 0.5 s and the end 1 s later, so 1.4 s is just before it and 1.6 s just
    // after.
    s.t.engine().LoadSceneNow("称重");
    FindObjectOfType<GouWuManager>()->finEvent.AddListener(Action<>([&] { ++ended; }));
    s.t.Advance(1.4f);
    EXPECT_EQ(ended, 0);
    s.t.Advance(0.2f);
    EXPECT_EQ(ended, 1);
}

TEST(GouWuManager, RecordsTheVisitAndLeaves) {
    // Shopping and restocking lead back to the hall, while a cleaned station stays open behind its
    // level-complete view.
    struct Row {
        const char* scene;
        GameType type;
        const char* saveKey;  // set on the manager before it starts
        const char* loads;    // "" for none
    } rows[] = {{"水果", GameType::GouWu, "ShuiGuo", "超市"},
                {"水果", GameType::BuHuo, "ShuiGuo", "超市"},
                {"冰柜", GameType::QingJie, "bingGui", ""},
                {"收银台", GameType::QingJie, "shouYinTai", ""}};
    for (const Row& r : rows) {
        Station s(r.scene, r.type);
        SupermarketGameManager* m = s.M();
        // Starts at the opposite of what is expected after Finish, so that a flag left untouched
        // fails the check.
        m->isBuHuoShuiGuo = r.type == GameType::BuHuo;
        m->isDaSaoBingGui = m->isDaSaoShouYinTai = true;
        s.t.engine().LoadSceneNow(r.scene);
        GouWuManager* manager = FindObjectOfType<GouWuManager>();
        manager->saveKey = r.saveKey;
        // Called without playing the game, so the changes below come from Finish alone.
        manager->Finish();
        EXPECT_EQ(m->isBuHuoShuiGuo, r.type == GameType::GouWu) << r.scene;  // set by shopping, cleared by restocking
        // The cleaning flag falls only for the station named by the key; in the till's row the
        // freezer stays dirty, and the other way round.
        EXPECT_EQ(m->isDaSaoBingGui, std::string(r.saveKey) != "bingGui");  // keys compared ignoring case
        EXPECT_EQ(m->isDaSaoShouYinTai, std::string(r.saveKey) != "shouYinTai");
        if (*r.loads) {
            // Nothing loads during the first 0.9 s; the hall is awaited after that.
            s.t.Advance(0.9f);
            EXPECT_FALSE(MySceneLoader::SceneLoaderInstance && MySceneLoader::SceneLoaderInstance->Loading);
            EXPECT_TRUE(s.Arrive(r.loads)) << r.scene;
        } else {
            EXPECT_TRUE(s.t.LogContains("play sound:成功通关")) << r.scene;
            s.t.Advance(3);
            EXPECT_EQ(s.scene(), r.scene);  // the level-complete view's button leads on
        }
    }
}

// With isTest nothing is prepared, and the visit's game still starts 0.5 s after Play; a second Play
// within 3 s starts nothing.
TEST(GouWuManager, ATestStationPreparesNothingAndPlaysAtMostOnceInThreeSeconds) {
    SupermarketFixture f;
    f.M()->currentGameType = GameType::QingJie;
    GouWuManager* manager = nullptr;
    CallCounter* cleaning = nullptr;
    f.t.Build([&] {
        GameObject* root = GameObject::CreateUI("Cleaning");
        // Stands in for a real cleaning game and counts the calls it is sent by name.
        cleaning = root->AddComponent<CallCounter>();
        manager = GameObject::Create("GouWuManager")->AddComponent<GouWuManager>();
        manager->isTest = true;
        manager->qingJieGO = root;
    });
    f.t.Step();
    EXPECT_FALSE(cleaning->gameObject()->activeSelf());  // switched off and given no "Init"
    cleaning->gameObject()->SetActive(true);
    // Counted from the start's Play: nothing has arrived at 0.4 s, one call at 0.6 s. Had the
    // second Play been accepted at 0.4 s, its call would have come at 0.9 s, within the long wait
    // that still finds one.
    f.t.Advance(0.4f);
    EXPECT_EQ(cleaning->Count("Play"), 0);
    manager->Play();  // within 3 s of the start's Play: nothing
    f.t.Advance(0.2f);
    EXPECT_EQ(cleaning->Count("Play"), 1);
    f.t.Advance(3.0f);
    EXPECT_EQ(cleaning->Count("Play"), 1);
    // At 3.6 s the pause is over; the call is due at 4.1 s and is checked at 4.2 s.
    manager->Play();  // 3 s later: allowed again
    f.t.Advance(0.6f);
    EXPECT_EQ(cleaning->Count("Play"), 2);
}
