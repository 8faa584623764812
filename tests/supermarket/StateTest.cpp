/*
 * Checks the supermarket's lasting state: the goods and station tables, the manager's purse,
 * levels and day, and the rule that a change is in the store as soon as the call returns. Stored
 * values are written before the manager is first asked for, since it reads them once on loading.
 * Upgrades run through a dialog that the manager fills in and whose Finish raises the level and
 * takes the diamonds. The last test proves the storing rule across two processes, where a killed
 * child leaves its values for the parent to read.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "content/SettingsDemo.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/saves/SaveDataManager.h"
#include "supermarket/coins/GoldCoinLockBtn.h"
#include "supermarket/hall/LvUpCheckView.h"
#include "supermarket/state/MyConst.h"
#include "supermarket/state/ShoppingItemInfo.h"
#include "supermarket/state/Stations.h"
#include "tests/supermarket/SupermarketFixture.h"

using namespace engine;

namespace {

// The default of -99 tells an absent key from a stored 0, which is a legal purse and a legal
// level.
int StoredInt(const char* key) { return PlayerPrefs::GetInt(key, -99); }

// An upgrade dialog with its commit button, as the hall has one.
LvUpCheckView* Dialog(TestEngine& t) {
    // The pointer belongs to the object built in the engine passed in, so it is good only while
    // that engine lives.
    LvUpCheckView* view = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("LvUpCheckView");
        GameObject* commit = GameObject::CreateUI("Commit", g->transform());
        view = g->AddComponent<LvUpCheckView>();
        view->commitBtn = commit->AddComponent<Button>();
    });
    t.Step();
    return view;
}

}  // namespace

TEST(SupermarketGoods, NamesAndPrices) {
    TestEngine t;
    // The last of the 92 goods, counted from 0; a good inserted anywhere before it shifts this
    // number.
    EXPECT_EQ(static_cast<int>(ShoppingItemInfo::ShoppingItemName::鸡), 91);
    // Samples from across the enumeration. The yinliao names run without a gap: yinliao1 is 18, so
    // yinliao12 is 18 + 11 = 29.
    struct Row {
        const char* name;
        int index;
    } rows[] = {{"香蕉", 0}, {"糖果1", 9}, {"yinliao1", 18}, {"yinliao12", 29}, {"蕃茄酱", 55}, {"U盘", 74}, {"冰淇凌", 83}, {"鸡", 91}};
    for (const Row& r : rows) {
        // An assert and not an expectation, because the next lines dereference the result.
        ASSERT_TRUE(ShoppingItemInfo::NameOf(r.name)) << r.name;
        EXPECT_EQ(static_cast<int>(*ShoppingItemInfo::NameOf(r.name)), r.index) << r.name;
        EXPECT_STREQ(ShoppingItemInfo::TextOf(*ShoppingItemInfo::NameOf(r.name)), r.name);
        EXPECT_EQ(ShoppingItemInfo::GetPrice(r.name), 2);
        EXPECT_EQ(ShoppingItemInfo::GetPurchasePrice(r.name), 1);
    }
    EXPECT_EQ(ConstPrice::蕃茄酱, 2);
    EXPECT_EQ(ConstPurchasePrice::冰淇凌, 1);
    // A name outside the 92 costs 0, with one line.
    EXPECT_EQ(ShoppingItemInfo::GetPrice("番茄酱"), 0);
    // One past the last yinliao name. This lookup and the one before it each log a warning, which
    // makes the two counted next.
    EXPECT_EQ(ShoppingItemInfo::GetPurchasePrice("yinliao13"), 0);
    EXPECT_EQ(t.LogCount("unknown goods name", LogLevel::Warning), 2u);
}

TEST(SupermarketStations, OneTableServesEveryKey) {
    // Thirteen rows, but dirt indexes only from 0 to 9, so index 10 finds no row.
    EXPECT_EQ(stations::All().size(), 13u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(stations::ByDirtIndex(i)->dirtIndex, i);
    EXPECT_EQ(stations::ByDirtIndex(10), nullptr);
    // An empty scene or level key means that the station has none: the till has a scene but no
    // level, the shopping basket neither.
    struct Row {
        const char* key;
        const char* scene;
        const char* levelKey;
    } rows[] = {{"shouYinTai", "收银台", ""},        {"yinLiao", "饮料冰箱", "LvYinLiao"}, {"ShuiGuo", "水果", "LvShuiGuo"},
                {"chengZhongTai", "称重", ""},       {"qingJieGongJu", "", ""},           {"gouWuLan", "", ""},
                {"tangGuo", "糖果架", "LvTangGuo"}, {"XiaoShangPin", "小商品", "LvXiaoShangPin"},
                {"DianZi", "电子产品", "LvDianZi"}};
    for (const Row& r : rows) {
        const StationRow* row = stations::Find(r.key);
        ASSERT_NE(row, nullptr) << r.key;
        EXPECT_STREQ(row->scene, r.scene);
        EXPECT_STREQ(row->levelKey, r.levelKey);
    }
    // Exact by default, case-blind on request.
    EXPECT_EQ(stations::Find("shuiGuo"), nullptr);
    // Compares pointers: the case-blind search must give the same row of the table, not an equal
    // one.
    EXPECT_EQ(stations::Find("bingGui", true), stations::Find("BingGui"));
    // The row's level is a pointer to a member of the manager. Code that writes a level through it
    // needs it non-null for each kind of goods.
    for (const char* key : MyConst::allShangPinTypeNameArray) EXPECT_NE(stations::Find(key)->level, nullptr) << key;
}

TEST(SupermarketGameManager, LoadsKeyByKeyAndStoresAtOnce) {
    // In the damaged row each value is judged by itself. The text "lots" gives the first-start
    // purse of 100, "x" gives level 0, and 7 is cut to the top level 2, which makes three
    // warnings. The sound level of 1 beside them is kept.
    struct Row {
        const char* what;
        std::function<void()> stored;
        int purse, tangGuo, shuiGuo, bingGui;
        size_t warnings;
    } rows[] = {
        {"a first start", [] {}, 100, 0, 0, 0, 0},
        {"kept levels", [] { PlayerPrefs::SetBatch({{"goldCoin", 7}, {"LvTangGuo", 1}, {"LvBingGui", 2}}); }, 7, 1, 0, 2, 0},
        {"damaged values",
         [] {
             PlayerPrefs::SetString("goldCoin", "lots");
             PlayerPrefs::SetString("LvShuiGuo", "x");
             PlayerPrefs::SetInt("LvBingGui", 7);
             PlayerPrefs::SetInt("LvTangGuo", 1);
         },
         100, 1, 0, 2, 3},
    };
    for (const Row& r : rows) {
        SupermarketFixture f;
        // Runs before the first M(), because the manager takes its values from the store when it
        // loads.
        r.stored();
        SupermarketGameManager* m = f.M();
        EXPECT_EQ(m->goldCoin, r.purse) << r.what;
        EXPECT_EQ(StoredInt("goldCoin"), r.purse) << r.what;  // written at once when absent or damaged
        EXPECT_EQ(m->LvTangGuo, r.tangGuo) << r.what;
        EXPECT_EQ(m->LvShuiGuo, r.shuiGuo) << r.what;
        EXPECT_EQ(m->LvBingGui, r.bingGui) << r.what;
        EXPECT_EQ(m->LvDianZi, 0) << r.what;
        EXPECT_EQ(m->currentPartIndex, -1) << r.what;
        EXPECT_TRUE(m->GetDressUpKeyList().empty()) << r.what;
        EXPECT_EQ(f.t.LogCount("", LogLevel::Warning), r.warnings) << r.what;
        if (r.warnings) {
            EXPECT_TRUE(f.t.LogContains("\"goldCoin\"", LogLevel::Warning));
            EXPECT_TRUE(f.t.LogContains("\"LvShuiGuo\"", LogLevel::Warning));
            EXPECT_TRUE(f.t.LogContains("\"LvBingGui\"", LogLevel::Warning));
        }
    }

    // Every change of the purse, a level or the list is in the store when the call returns.
    SupermarketFixture f;
    SupermarketGameManager* m = f.M();
    // The purse starts at 100: less 30 is 70, then 5 and 100 more make 175. Spending and earning
    // are counted apart from the purse.
    m->GoldReduce(30);
    EXPECT_EQ(StoredInt("goldCoin"), 70);
    m->GoldAdd(5);
    m->AddGold100();
    EXPECT_EQ(StoredInt("goldCoin"), 175);
    EXPECT_EQ(m->SpendGoldCoins, 30);
    EXPECT_EQ(m->EarnGoldCoins, 5);  // the hundred is no earning
    m->ClearGold();
    EXPECT_EQ(StoredInt("goldCoin"), 0);
    m->AddDressUpKey("S__Hat");
    // The second time adds nothing, so the stored text holds the key once.
    m->AddDressUpKey("S__Hat");
    EXPECT_EQ(PlayerPrefs::GetString("dressUpSaveKey"), "S__Hat,");
    m->AddDressUpKey("a,b");  // a key with the separator would read back as two
    EXPECT_EQ(PlayerPrefs::GetString("dressUpSaveKey"), "S__Hat,");
    EXPECT_TRUE(f.t.LogContains("refused", LogLevel::Warning));
    // An empty list reads the stored text, empty pieces dropped.
    m->dressUpKeyList.clear();
    PlayerPrefs::SetString("dressUpSaveKey", ",a,,b,");
    EXPECT_EQ(m->GetDressUpKeyList(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(m->IsDressUpItemUnLock("b"));
}

TEST(SupermarketGameManager, TheDayDrawsWithinItsRanges) {
    SupermarketFixture f;
    SupermarketGameManager* m = f.M();
    // Stored so that Part1Init has a sold list to remove; the restock flag set next must survive
    // the same call.
    PlayerPrefs::SetString("ShuiGuo", "ShuiGuo1,");
    m->isBuHuoDianZi = true;
    m->Part1Init();
    EXPECT_EQ(m->currentPartIndex, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("ShuiGuo"));
    EXPECT_TRUE(m->isBuHuoDianZi);  // restock flags outlive a day
    int dirty = 0;
    // Reads the ten flags through the table's member pointers and adds them up as 0 or 1; a new
    // day makes exactly one station dirty.
    for (int i = 0; i < 10; ++i) dirty += m->*(stations::ByDirtIndex(i)->dirty);
    EXPECT_EQ(dirty, 1);

    // The draws are random, so the sets gather what came up over 60 days and 300 customers. Were
    // the three customer counts equally likely, the chance of missing one in 60 days would be
    // below one in a billion.
    std::set<int> counts, looks, wishes;
    for (int day = 1; day <= 60; ++day) {
        m->Part2Init();
        EXPECT_EQ(m->tianShu, day);
        EXPECT_EQ(m->customersNum, m->customersNumMax);
        counts.insert(m->customersNum);
        for (int c = 0; c < 5; ++c) {
            const int previous = m->customerId;
            // Set again before each call, since a count of 0 makes AddNewCustomer log "Finish" and
            // draw nothing, as checked further down.
            m->customersNum = 2;
            m->AddNewCustomer();
            // The same look never comes twice in a row, though it may return later.
            EXPECT_NE(m->customerId, previous);
            looks.insert(m->customerId);
            wishes.insert(static_cast<int>(m->shelfNameList.size()));
            // A set drops repeats, so equal sizes prove that no shelf is wished for twice by one
            // customer.
            std::set<std::string> distinct(m->shelfNameList.begin(), m->shelfNameList.end());
            EXPECT_EQ(distinct.size(), m->shelfNameList.size());
        }
    }
    EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));  // both ends drawn
    EXPECT_EQ(looks, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(wishes, (std::set<int>{2, 3}));
    m->customersNum = 0;
    // A copy by value, to compare with the list after a call that must leave it alone.
    const std::vector<std::string> kept = m->shelfNameList;
    m->AddNewCustomer();
    EXPECT_TRUE(f.t.LogContains("Finish"));
    EXPECT_EQ(m->shelfNameList, kept);
    m->shelfNameList = {"tangGuo"};
    m->NextShelf();
    EXPECT_EQ(m->lastShelfName, "tangGuo");
    m->NextShelf();  // nothing left: unchanged
    EXPECT_EQ(m->lastShelfName, "tangGuo");
    // The purse must exceed the price: with 50 coins a price of 50 is refused and 49 accepted.
    EXPECT_FALSE(m->IsGoldCoinsEnough(m->goldCoin));
    EXPECT_TRUE(m->IsGoldCoinsEnough(m->goldCoin - 1));
}

TEST(SupermarketGameManager, OneManagerLoadsOnceAndADuplicateNeverLoads) {
    SupermarketFixture f;
    PlayerPrefs::SetInt("goldCoin", 42);
    // A station opened first: its manager asks for the state, which places a kept copy of the template.
    f.t.engine().LoadSceneNow("调料");
    f.t.Step();
    SupermarketGameManager* kept = f.M();
    EXPECT_EQ(kept->gameObject()->name, "SupermarketGameManager(Clone)");
    EXPECT_EQ(kept->goldCoin, 42);
    EXPECT_EQ(kept->currentPartIndex, -1);
    // Changed from the loaded -1, so that a reload or a replaced manager would show at the end.
    kept->currentPartIndex = 2;
    // The hall brings its own manager: destroyed in its creation frame, never loaded.
    f.t.engine().LoadSceneNow("超市");
    // The search still finds an object waiting for its destruction, so two managers are seen here
    // and one after the next step.
    std::vector<SupermarketGameManager*> all = FindObjectsOfType<SupermarketGameManager>();
    ASSERT_EQ(all.size(), 2u);
    // The search order is not relied on: the copy is whichever is not the kept one.
    SupermarketGameManager* copy = all[0] == kept ? all[1] : all[0];
    EXPECT_TRUE(copy->gameObject()->IsDestroyPending());
    // The store holds 42, so 0 shows that the copy did not read it.
    EXPECT_EQ(copy->goldCoin, 0);
    EXPECT_EQ(SupermarketGameManager::Instance(), kept);
    f.t.Step();
    EXPECT_EQ(FindObjectsOfType<SupermarketGameManager>().size(), 1u);
    EXPECT_EQ(kept->currentPartIndex, 2);
    EXPECT_EQ(kept->goldCoin, 42);
}

TEST(SupermarketGameManager, UpgradesPayDiamondsAndStopAtTheTopLevel) {
    // The price is 10 at level 0 and 20 at level 1, and level 2 is the top. Exactly 10 diamonds
    // pay a price of 10, unlike coins, where the purse must hold more than the price.
    struct Row {
        int level;
        int diamonds;
        int price;  // -1: nothing offered
        bool commit;
    } rows[] = {{0, 10, 10, true}, {0, 9, 10, false}, {1, 25, 20, true}, {2, 100, -1, false}};
    for (const Row& r : rows) {
        SupermarketFixture f;
        SaveDataManager* saves = SaveDataManager::Instance();
        saves->DiamondAdd(r.diamonds);
        SupermarketGameManager* m = f.M();
        m->LvTangGuo = r.level;
        LvUpCheckView* view = Dialog(f.t);
        // Preset to a value no offer uses, so that a dialog left untouched at the top level is
        // told from one offering price 0.
        view->price = -1;
        m->LvUpBtnClick("tangGuo");
        EXPECT_EQ(view->price, r.price) << r.level;
        if (r.price < 0) {
            EXPECT_TRUE(f.t.LogContains("top level")) << r.level;
            continue;
        }
        EXPECT_EQ(view->itemName, "tangGuo");
        EXPECT_EQ(view->commitBtn->interactable(), r.commit) << r.level << " " << r.diamonds;
        if (!r.commit) continue;
        int levelAtCharge = -1;
        // The listener runs inside Finish and notes the level at that moment; reading it after the
        // call would not show the order of the two changes.
        view->finEvent.AddListener(Action<>([&] { levelAtCharge = m->LvTangGuo; }));
        view->Finish();
        EXPECT_EQ(levelAtCharge, r.level + 1);  // raised before the charge
        EXPECT_EQ(m->LvTangGuo, r.level + 1);
        EXPECT_EQ(saves->diamondNum, r.diamonds - r.price);
        EXPECT_EQ(StoredInt("LvTangGuo"), r.level + 1);
        EXPECT_EQ(StoredInt("diamondNum"), r.diamonds - r.price);
    }
    // A text outside the nine keys offers price 0 and changes no level.
    SupermarketFixture f;
    LvUpCheckView* view = Dialog(f.t);
    f.M()->LvUpBtnClick("Nothing");
    EXPECT_EQ(view->price, 0);
    view->Finish();
    EXPECT_EQ(f.M()->LvTangGuo, 0);
}

// A child spends, upgrades and buys a lock, then is killed by SIGKILL once the calls have returned; a
// new engine on its folder reads every value.
TEST(SupermarketGameManager, ChangesSurviveAKilledProcess) {
    // Made before the fork, so that both processes work on the same store. Each then creates its
    // own engine after the fork.
    SupermarketStore store;
    // The child writes one byte once its calls have returned, and the parent's read blocks until
    // then, so the kill cannot come too early.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(pipeFds[0]);
        {
            TestEngine t;
            content::RegisterSampleContent();
            // Twenty diamonds, of which the upgrade from level 0 takes 10.
            SaveDataManager::Instance()->DiamondAdd(20);
            SupermarketGameManager* m = SupermarketGameManager::Instance();
            m->GoldReduce(30);
            LvUpCheckView* view = Dialog(t);
            m->LvUpBtnClick("tangGuo");
            view->Finish();
            GoldCoinLockBtn* lock = nullptr;
            t.Build([&] {
                GameObject* hat = GameObject::CreateUI("Hat");
                lock = hat->AddComponent<GoldCoinLockBtn>();
                lock->key = "Shop__Hat";
                lock->coinSpend = 5;
            });
            lock->LockBtnClick();
            char done = 1;
            // Leaves at once, without destructors or the test runner's own ending, which belong to
            // the parent.
            if (write(pipeFds[1], &done, 1) != 1) _exit(3);
            // Keeps the engine in scope, so no destructor can store anything late. The loop is
            // needed because pause returns after a handled signal.
            for (;;) pause();
        }
    }
    // With its own copy of the write end closed, the parent's read returns 0 if the child dies
    // early; otherwise it would wait forever.
    close(pipeFds[1]);
    char done = 0;
    ASSERT_EQ(read(pipeFds[0], &done, 1), 1);
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the child is gone before a new engine opens the same store, and collects the
    // status that shows it died by the signal.
    waitpid(pid, &status, 0);
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    TestEngine t;
    content::RegisterSampleContent();
    SupermarketGameManager* m = SupermarketGameManager::Instance();
    // 100 at the first start, less 30 spent and 5 for the lock.
    EXPECT_EQ(m->goldCoin, 65);
    EXPECT_EQ(m->LvTangGuo, 1);
    EXPECT_TRUE(m->IsDressUpItemUnLock("Shop__Hat"));
    EXPECT_EQ(SaveDataManager::Instance()->diamondNum, 10);
}
