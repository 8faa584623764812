/*
 * Checks the saved player values, the manager that loads coins, facility flags and owned
 * characters, and the per-level counts. Most manager tests follow one path: fill PlayerPrefs, ask
 * for the manager, which loads when it is created, then change it and read the stored keys back.
 * Filling the store therefore has to come before the first Instance call. One test does its
 * writing in a child process that it kills, to show that nothing depends on an orderly shutdown.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "content/SettingsDemo.h"
#include "engine/core/Engine.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/saves/PlayerSaveDataEx.h"
#include "foundation/saves/SaveData.h"
#include "foundation/saves/SaveDataManager.h"
#include "tests/support/WordFixture.h"

using namespace engine;

namespace {

// Every test process shares one store file: each test starts from an empty store with the template.
struct Store {
    TestEngine t;
    // The engine member is built before this body runs, so the wipe and the registration both have
    // a live engine. The template must be registered before the first Instance call, or a plain
    // manager is made instead.
    Store() {
        PlayerPrefs::DeleteAll();
        t.engine().RegisterResource("SaveDataManager", content::BuildSaveDataManagerTemplate);
    }
};

// Collects the index field of each locked character, so a test can compare the whole set at once,
// whatever the order.
std::set<int> Locked(const SaveDataManager* m) {
    std::set<int> out;
    for (const RenWuData& c : m->renWuDatas)
        if (c.isLock) out.insert(c.index);
    return out;
}

// Ownership is separate from the lock: a character can be in both sets, as number 1 is when
// "x,,junk,0" is loaded.
std::set<int> Owned(const SaveDataManager* m) {
    std::set<int> out;
    for (const RenWuData& c : m->renWuDatas)
        if (c.isOwn) out.insert(c.index);
    return out;
}

TEST(PlayerSaveData, PassedLevelOnlyRisesAndNegativesReadMinusOne) {
    Store s;
    PlayerSaveData::SetPassedLevel(0);
    EXPECT_FALSE(PlayerPrefs::HasKey("PassedLevel"));  // 0 is not above the absent 0
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 0);
    PlayerSaveData::ClearPassedLevel();
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), -1);
    // After the clear the level reads -1, so 0 now counts as a rise and is written; the first call
    // with 0 was not.
    PlayerSaveData::SetPassedLevel(0);
    EXPECT_EQ(PlayerPrefs::GetInt("PassedLevel", 99), 0);
    PlayerSaveData::SetPassedLevel(5);
    PlayerSaveData::SetPassedLevel(3);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 5);
    PlayerPrefs::SetInt("PassedLevel", -7);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), -1);
    PlayerSaveData::SetLastLevel(4);
    EXPECT_EQ(PlayerSaveData::GetLastLevel(), 4);
    PlayerSaveData::SetBool("any", true);
    EXPECT_TRUE(PlayerSaveData::GetBool("any"));
    // A stored -1 reads as false, so not every nonzero number is true.
    PlayerPrefs::SetInt("any", -1);
    EXPECT_FALSE(PlayerSaveData::GetBool("any"));
}

TEST(PlayerSaveData, ExtraCountersCorrectOutOfRangeValuesOnReading) {
    Store s;
    struct Case {
        const char* key;
        int (*get)();
    } cases[] = {{"PetIndexKey", PlayerSaveDataEx::GetPetIndex},
                 {"YinLiaoLvKey", PlayerSaveDataEx::GetYinLiaoLv},
                 {"GameIndexKey", PlayerSaveDataEx::GetGameIndex},
                 {"Coin", PlayerSaveDataEx::GetCoin}};
    // The getters share one rule: an absent or negative value reads as 0, and the correction is
    // made only in the result, so the stored -20 stays.
    for (const Case& c : cases) {
        EXPECT_EQ(c.get(), 0) << c.key << " absent";
        PlayerPrefs::SetInt(c.key, -20);
        EXPECT_EQ(c.get(), 0) << c.key;
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), -20) << c.key << " is not rewritten";
        PlayerPrefs::SetInt(c.key, 6);
        EXPECT_EQ(c.get(), 6) << c.key;
    }
    EXPECT_TRUE(PlayerSaveDataEx::PetHasKey());

    // CoinInit brings 900 down to 500 but leaves 7 alone, so it acts as an upper limit here and
    // not as a starting amount.
    PlayerSaveDataEx::SetCoin(900);
    PlayerSaveDataEx::CoinInit();
    EXPECT_EQ(PlayerSaveDataEx::GetCoin(), 500);
    PlayerSaveDataEx::SetCoin(7);
    PlayerSaveDataEx::CoinInit();
    EXPECT_EQ(PlayerSaveDataEx::GetCoin(), 7);

    EXPECT_EQ(PlayerSaveDataEx::GetGameName(), "ZhanDouJi");
    for (const char* name : {"KeJi", "ZhiShengJi"}) {
        PlayerSaveDataEx::SetGameName(name);
        EXPECT_EQ(PlayerSaveDataEx::GetGameName(), name);
    }
    // A name outside the known ones reads back as the same default that an empty store gives.
    PlayerSaveDataEx::SetGameName("Map");
    EXPECT_EQ(PlayerSaveDataEx::GetGameName(), "ZhanDouJi");
}

TEST(SaveDataManager, FreshStoreGivesNothingOwnedAndSixLocked) {
    Store s;
    SaveDataManager* m = SaveDataManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name, "SaveDataManager(Clone)");
    EXPECT_EQ(m->golds, 0);
    EXPECT_EQ(m->diamondNum, 0);
    EXPECT_EQ(Locked(m), (std::set<int>{1, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(Owned(m).empty());
    EXPECT_EQ(m->renWuDatas[3].price, 200);
    EXPECT_EQ(m->renWuDatas[7].lockInfo, "升级滑梯");
    EXPECT_EQ(SaveDataManager::Instance(), m);
}

TEST(SaveDataManager, LoadsCoinsFacilitiesAndOwnedCharacters) {
    struct Case {
        const char* owned;
        std::set<int> expected;
    } cases[] = {
        {"1,0,0,1,0,0,0,0,0,", {0, 3}},
        {"2,0,0,0,0,0,0,0,0,", {0}},                 // anything but "0" is owned
        {"x,,junk,0", {0, 1}},                       // empty entries dropped, missing ones not owned
        {"0,0,0,0,0,0,0,0,1,1,1,1", {8}},            // entries past nine ignored
        {"", {}},
    };
    for (const Case& c : cases) {
        Store s;
        // The "golds" key has to be present, because its absence makes the manager skip loading
        // altogether.
        PlayerPrefs::SetInt("golds", 300);
        PlayerPrefs::SetInt("xiuXiQuGet", 1);
        PlayerPrefs::SetString("renWuDatas", c.owned);
        SaveDataManager* m = SaveDataManager::Instance();
        EXPECT_EQ(m->golds, 300) << c.owned;
        // The xiuXiQuGet flag frees characters 3 and 6 from the fresh set 1, 3, 4, 5, 6, 7, which
        // leaves 1, 4, 5 and 7.
        EXPECT_EQ(Locked(m), (std::set<int>{1, 4, 5, 7})) << c.owned;
        EXPECT_EQ(Owned(m), c.expected) << c.owned;
        EXPECT_FALSE(s.t.LogContains("renWuDatas", LogLevel::Warning)) << c.owned;
    }
}

// The presence of "golds" decides whether anything is read: the stored 9 diamonds and the huaTiGet
// flag are ignored without it.
TEST(SaveDataManager, WithoutGoldsNothingIsLoaded) {
    Store s;
    PlayerPrefs::SetInt("diamondNum", 9);
    PlayerPrefs::SetInt("huaTiGet", 1);
    SaveDataManager* m = SaveDataManager::Instance();
    EXPECT_EQ(m->diamondNum, 0);
    EXPECT_TRUE(m->renWuDatas[7].isLock);
}

TEST(SaveDataManager, WronglyKindedKeysReadAsAbsentWithOneWarningEach) {
    Store s;
    PlayerPrefs::SetString("golds", "lots");
    PlayerPrefs::SetFloat("PassedLevel", 2.5f);
    PlayerPrefs::SetInt("diamondNum", 7);
    PlayerPrefs::SetInt("huaTiGet", 1);
    PlayerPrefs::SetString("renWuDatas", "x,,junk,0");
    SaveDataManager* m = SaveDataManager::Instance();
    EXPECT_EQ(m->golds, 0);
    EXPECT_EQ(m->diamondNum, 7);  // "golds" still counts as present
    EXPECT_FALSE(m->renWuDatas[7].isLock);
    EXPECT_EQ(Owned(m), (std::set<int>{0, 1}));
    EXPECT_EQ(s.t.LogCount("\"golds\"", LogLevel::Warning), 1u);
    // The fractional value is treated as absent and gives 0; it is neither cut to 2 nor read as
    // -1.
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 0);
    EXPECT_EQ(s.t.LogCount("\"PassedLevel\"", LogLevel::Warning), 1u);
    // One warning for each of the two keys of the wrong kind, and none for the others read here.
    EXPECT_EQ(s.t.LogCount("PlayerSaveData", LogLevel::Warning), 2u);
}

TEST(SaveDataManager, EveryChangeOfAStoredFieldIsStoredAtOnce) {
    struct Case {
        const char* name;
        void (*change)(SaveDataManager*);
        const char* key;
        int stored;
    } cases[] = {
        {"GoldAdd", [](SaveDataManager* m) { m->GoldAdd(40); }, "golds", 50},
        {"GoldReduce", [](SaveDataManager* m) { m->GoldReduce(50); }, "golds", -40},
        {"AddGold100", [](SaveDataManager* m) { m->AddGold100(); }, "golds", 110},
        {"ClearGold", [](SaveDataManager* m) { m->ClearGold(); }, "golds", 0},
        {"DiamondAdd", [](SaveDataManager* m) { m->DiamondAdd(5); }, "diamondNum", 8},
        {"DiamondReduce", [](SaveDataManager* m) { m->DiamondReduce(5); }, "diamondNum", -2},
        {"AddDiamond100", [](SaveDataManager* m) { m->AddDiamond100(); }, "diamondNum", 103},
        {"ClearDiamond", [](SaveDataManager* m) { m->ClearDiamond(); }, "diamondNum", 0},
        {"SetHuaTiGet", [](SaveDataManager* m) { m->SetHuaTiGet(true); }, "huaTiGet", 1},
        {"SetXiuXiQuGet", [](SaveDataManager* m) { m->SetXiuXiQuGet(true); }, "xiuXiQuGet", 1},
        {"SetShuiChuangGet", [](SaveDataManager* m) { m->SetShuiChuangGet(true); }, "shuiChuangGet", 1},
    };
    // Each case gets a new store, so all start from 10 coins and 3 diamonds: GoldReduce(50) gives
    // 10 - 50 = -40, and balances are not held at 0.
    for (const Case& c : cases) {
        Store s;
        PlayerPrefs::SetInt("golds", 10);
        PlayerPrefs::SetInt("diamondNum", 3);
        SaveDataManager* m = SaveDataManager::Instance();
        m->renWuDatas[2].isOwn = true;  // a change in memory goes out with the next store
        c.change(m);
        // The fallback -999 tells a missing key apart from a stored 0, which the two clearing
        // cases expect.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -999), c.stored) << c.name;
        EXPECT_EQ(PlayerPrefs::GetString("renWuDatas"), "0,0,1,0,0,0,0,0,0,") << c.name;
    }
}

TEST(SaveDataManager, CoinRulesAsWritten) {
    Store s;
    word_fixture::Scene scene;
    s.t.Build([&] { scene.Make("20"); });
    SaveDataManager* m = SaveDataManager::Instance();
    m->golds = 100;
    // The comparison is strict: holding exactly the price is not enough, and one more coin is.
    EXPECT_FALSE(m->IsGoldCoinsEnough(100));
    m->golds = 101;
    EXPECT_TRUE(m->IsGoldCoinsEnough(100));
    m->golds = 20;
    m->GoldReduce(50);
    EXPECT_EQ(m->golds, -30);
    EXPECT_EQ(PlayerPrefs::GetInt("golds"), -30);
    // The counter shows the new balance, 20 - 50 = -30, while the copied text shows the change
    // itself, -50.
    EXPECT_EQ(scene.counterText->text(), "-30");
    ASSERT_EQ(scene.Copies().size(), 1u);
    EXPECT_EQ(word_fixture::Scene::TextOf(scene.Copies()[0]), "-50");
    // Earned coins are counted in their own field and leave the stored balance alone.
    m->EarnGoldAdd(5);
    EXPECT_EQ(m->EarnGolds, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("golds"), -30);
}

TEST(SaveDataManager, FacilitiesUnlockTheirCharactersAndOwnedOnesAreWritten) {
    Store s;
    SaveDataManager* m = SaveDataManager::Instance();
    m->SetHuaTiGet(true);
    EXPECT_EQ(Locked(m), (std::set<int>{1, 3, 4, 5, 6}));
    m->SetShuiChuangGet(true);
    // shuiChuangGet frees 1, 4 and 5, and huaTiGet freed 7 before it. Taking huaTiGet back below
    // locks 7 again, so a lock follows its flag in both directions.
    EXPECT_EQ(Locked(m), (std::set<int>{3, 6}));
    m->SetHuaTiGet(false);
    EXPECT_EQ(Locked(m), (std::set<int>{3, 6, 7}));
    m->renWuDatas[0].isOwn = true;
    m->renWuDatas[4].isOwn = true;
    // Setting isOwn directly changes only memory; it takes this call, or another change that
    // stores, to write it.
    m->Save();
    EXPECT_EQ(PlayerPrefs::GetString("renWuDatas"), "1,0,0,0,1,0,0,0,0,");
}

TEST(SaveDataManager, ClearDataWipesEveryKeyAndKeepsTheFields) {
    Store s;
    SaveDataManager* m = SaveDataManager::Instance();
    m->GoldAdd(30);
    PlayerPrefs::SetInt("MyAppLanguage", 1);
    PlayerSaveData::SetLastLevel(2);
    // The wipe covers the whole store, including keys the manager does not own, such as the
    // language. The live manager still holds its 30 coins afterwards.
    m->CLearData();
    for (const char* key : {"golds", "renWuDatas", "MyAppLanguage", "LastLevel"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(m->golds, 30);
}

TEST(SaveDataManager, InstanceNeverHandsOutADoomedCopy) {
    Store s;
    s.t.engine().RegisterScene("Two", [] { GameObject::Create("Placed")->AddComponent<SaveDataManager>(); });
    SaveDataManager* kept = SaveDataManager::Instance();
    kept->GoldAdd(77);
    // The load brings a second manager while the first survives. The newcomer is marked for
    // destruction but can still be found until the next step, so Instance has to pass over it.
    s.t.engine().LoadSceneNow("Two");
    auto* placed = GameObject::Find("Placed")->GetComponent<SaveDataManager>();
    EXPECT_TRUE(placed->gameObject()->IsDestroyPending());
    EXPECT_EQ(SaveDataManager::Instance(), kept);
    EXPECT_EQ(SaveDataManager::Instance()->golds, 77);
    s.t.Step();
    EXPECT_EQ(GameObject::Find("Placed"), nullptr);

    // The kept one going too: a fresh copy of the template, never one being destroyed.
    s.t.engine().LoadSceneNow("Two");
    GameObject* doomed = GameObject::Find("Placed");
    // Now both managers are waiting to be destroyed, which leaves Instance nothing to return but a
    // new one.
    Destroy(kept->gameObject());
    SaveDataManager* next = SaveDataManager::Instance();
    EXPECT_NE(next, kept);
    EXPECT_NE(next->gameObject(), doomed);
    EXPECT_EQ(next->gameObject()->name, "SaveDataManager(Clone)");
    EXPECT_EQ(next->golds, 77);  // loaded from the store
}

TEST(SaveDataManager, WithoutTemplateAPlainManagerIsMadeWithAWarning) {
    // Uses a bare TestEngine because Store would register the template whose absence is tested
    // here.
    TestEngine t;
    PlayerPrefs::DeleteAll();
    SaveDataManager* m = SaveDataManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name, "SaveDataManager");
    EXPECT_TRUE(t.LogContains("no template", LogLevel::Warning));
}

// A child changes every kind of value and is killed by SIGKILL once the calls have returned; a new
// engine on the same folder reads them all.
TEST(SaveDataManager, ChangesSurviveAKilledProcess) {
    { Store clean; }
    // The child sends one byte through this pipe once its changes have returned, so the parent
    // cannot kill it too early.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(pipeFds[0]);
        Engine e;
        e.RegisterResource("SaveDataManager", content::BuildSaveDataManagerTemplate);
        PlayerSaveData::SetLastLevel(4);
        PlayerSaveData::SetPassedLevel(3);
        PlayerSaveDataEx::SetPetIndex(2);
        SaveDataManager* m = SaveDataManager::Instance();
        m->GoldAdd(40);
        m->DiamondAdd(5);
        m->SetHuaTiGet(true);
        char done = 1;
        // _exit ends the child without running destructors or the rest of the test program.
        if (write(pipeFds[1], &done, 1) != 1) _exit(3);
        // The child waits here with its engine still alive, so no destructor gets a chance to
        // write anything late.
        for (;;) pause();
    }
    // With the parent's own write end closed, read returns 0 if the child dies early, and the test
    // fails instead of waiting forever.
    close(pipeFds[1]);
    char done = 0;
    ASSERT_EQ(read(pipeFds[0], &done, 1), 1);
    // SIGKILL cannot be caught, so no handler or cleanup code runs in the child.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    // Not a Store, whose constructor would delete the values that are about to be read.
    TestEngine t;
    t.engine().RegisterResource("SaveDataManager", content::BuildSaveDataManagerTemplate);
    EXPECT_EQ(PlayerSaveData::GetLastLevel(), 4);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 3);
    EXPECT_EQ(PlayerSaveDataEx::GetPetIndex(), 2);
    SaveDataManager* m = SaveDataManager::Instance();
    EXPECT_EQ(m->golds, 40);
    EXPECT_EQ(m->diamondNum, 5);
    EXPECT_TRUE(m->huaTiGet);
    EXPECT_FALSE(m->renWuDatas[7].isLock);
}

TEST(SaveData, AnswersFromItsCounts) {
    TestEngine t;
    SaveData d;
    d.lv1Count = 2;
    d.lv2Count = 1;
    d.lv4Count = 1;
    d.lv6Count = 5;
    d.lv7Count = 3;
    EXPECT_EQ(d.GetCount(6), 5);
    EXPECT_EQ(d.GetCount(0), 0);
    // Levels run from 1 to 7; numbers on either side of that range give 0.
    EXPECT_EQ(d.GetCount(8), 0);
    EXPECT_TRUE(d.IsNewLevel(3));
    EXPECT_FALSE(d.AllLevelIsFinish());
    std::set<int> drawn;
    // Only levels 3 and 5 have a count of 0. A hundred draws make it practically certain that both
    // turn up, and any other level would break the comparison.
    for (int i = 0; i < 100; ++i) drawn.insert(d.GetRandomNewLevel());
    EXPECT_EQ(drawn, (std::set<int>{3, 5}));
    d.lv3Count = d.lv5Count = 1;
    EXPECT_TRUE(d.AllLevelIsFinish());
    // With no new level left the draw returns 0, which is not a level, and logs no error about
    // picking from an empty list.
    EXPECT_EQ(d.GetRandomNewLevel(), 0);
    EXPECT_FALSE(t.LogContains("GetRandomItem", LogLevel::Error));
}

}  // namespace
