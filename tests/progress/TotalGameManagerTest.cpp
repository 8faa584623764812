// The player's progress: what a manager reads from the store, what each change stores, and that a
// crash inside a change leaves the old pair.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "engine/io/PrefsStore.h"
#include "progress/player/LevelSchedule.h"
#include "progress/player/TotalGameManager.h"

using namespace engine;

namespace {

TotalGameManager* MakeManager(TestEngine& t) {
    TotalGameManager* m = nullptr;
    t.Build([&] { m = GameObject::Create("TotalGameManager")->AddComponent<TotalGameManager>(); });
    return m;
}

TEST(TotalGameManager, AnEmptyStoreStartsAtLevel1Step0) {
    ProgressFixture f;
    TotalGameManager* m = MakeManager(f.t);
    EXPECT_EQ(m->level, 1);
    EXPECT_EQ(m->step, 0);
    EXPECT_FALSE(m->IsGameOver());
    EXPECT_EQ(m->GetNvDisplayIndex(), 0);
    EXPECT_EQ(TotalGameManager::Instance(), m);
    EXPECT_FALSE(PlayerPrefs::HasKey("levelKey"));  // reading writes nothing
}

TEST(TotalGameManager, TheHeroinesLookFollowsTheLevelOfTheInstance) {
    struct Row {
        int level, look;
    };
    for (Row r : {Row{0, 0}, Row{3, 0}, Row{4, 1}, Row{6, 1}, Row{7, 2}, Row{9, 2}, Row{10, 3}, Row{12, 3}, Row{13, 4},
                  Row{16, 4}}) {
        ProgressFixture f;
        TotalGameManager* instance = MakeManager(f.t);
        TotalGameManager* other = MakeManager(f.t);
        instance->level = r.level;
        other->level = 1;  // not the instance: its own level does not count
        EXPECT_EQ(other->GetNvDisplayIndex(), r.look) << r.level;
        EXPECT_EQ(instance->IsGameOver(), r.level > 15) << r.level;
    }
}

// Each change stores both keys; a restarted engine reads them.
TEST(TotalGameManager, ChangesAreStoredAtOnceAndReadAfterARestart) {
    StoreFolder store;
    {
        TestEngine t;
        ProgressFixture::Store(4, 4);
        TotalGameManager* m = MakeManager(t);
        m->NextStep();
        EXPECT_EQ(ProgressFixture::StoredStep(), 5);
        EXPECT_EQ(ProgressFixture::StoredLevel(), 4);
        m->NextLevel();
        EXPECT_EQ(m->level, 5);
        EXPECT_EQ(m->step, 0);
        EXPECT_EQ(ProgressFixture::StoredStep(), 0);
        EXPECT_EQ(ProgressFixture::StoredLevel(), 5);
    }
    TestEngine t;
    TotalGameManager* m = MakeManager(t);
    EXPECT_EQ(m->level, 5);
    EXPECT_EQ(m->step, 0);
    PlayerPrefs::SetInt("levelKey", 16);
    m->Load();
    EXPECT_TRUE(m->IsGameOver());
    EXPECT_EQ(m->GetNvDisplayIndex(), 4);
}

TEST(TotalGameManager, StoredValuesLoadKeyByKeyAndBadOnesReadAsTheDefault) {
    struct Row {
        const char* what;
        void (*store)();
        int level, step;
        size_t errors;
    };
    const std::vector<Row> rows = {
        {"step alone", [] { PlayerPrefs::SetInt("stepKey", 2); }, 1, 2, 0},
        {"level alone", [] { PlayerPrefs::SetInt("levelKey", 7); }, 7, 0, 0},
        {"level 0", [] { ProgressFixture::Store(0, 2); }, 1, 2, 1},
        {"a negative step", [] { ProgressFixture::Store(3, -1); }, 3, 0, 1},
        {"a text level", [] { PlayerPrefs::SetString("levelKey", "5"); PlayerPrefs::SetInt("stepKey", 1); }, 1, 1, 1},
        {"a float step", [] { PlayerPrefs::SetFloat("stepKey", 2.0f); PlayerPrefs::SetInt("levelKey", 2); }, 2, 0, 1},
    };
    for (const Row& r : rows) {
        ProgressFixture f;
        r.store();
        TotalGameManager* m = MakeManager(f.t);
        EXPECT_EQ(m->level, r.level) << r.what;
        EXPECT_EQ(m->step, r.step) << r.what;
        EXPECT_EQ(f.t.LogCount("TotalGameManager:", LogLevel::Error), r.errors) << r.what;
    }
}

// A place manager made before the scene's progress manager asks for the level in its own wake: the
// progress manager it finds loads first, so the stored level is read, not the default.
class AsksAtWake : public Behaviour {
    ENGINE_COMPONENT(AsksAtWake, Behaviour)
public:
    int levelSeen = -1;

protected:
    void Awake() override {
        if (TotalGameManager* m = TotalGameManager::Instance()) {
            levelSeen = m->level;
            m->level = 12;  // memory only, as the map's debug buttons do
        }
    }
};

TEST(TotalGameManager, AManagerFoundBeforeItsWakeLoadsOnce) {
    ProgressFixture f;
    ProgressFixture::Store(9, 3);
    AsksAtWake* asker = nullptr;
    TotalGameManager* m = nullptr;
    f.t.Build([&] {
        asker = GameObject::Create("Place")->AddComponent<AsksAtWake>();
        m = GameObject::Create("TotalGameManager")->AddComponent<TotalGameManager>();
    });
    EXPECT_EQ(asker->levelSeen, 9);
    EXPECT_EQ(m->step, 3);
    // Its own wake did not load again over the change made in memory before it.
    EXPECT_EQ(m->level, 12);
}

// The child dies inside NextLevel's write, after both keys are written and before the commit: the
// next start reads the old level and step, not level 4 at step 0.
TEST(TotalGameManager, ACrashInsideALevelChangeLeavesTheOldPair) {
    StoreFolder store;
    {
        TestEngine t;
        ProgressFixture::Store(4, 5);
    }
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        TestEngine t;
        TotalGameManager* m = MakeManager(t);
        PrefsStore::SetBeforeCommitHook([] { raise(SIGKILL); });
        m->NextLevel();
        _exit(0);  // not reached when the hook ran
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early, status " << status;
    TestEngine t;
    TotalGameManager* m = MakeManager(t);
    EXPECT_EQ(m->level, 4);
    EXPECT_EQ(m->step, 5);
}

TEST(LevelSchedule, TheFifteenLevelsInOrder) {
    using P = YeMianName;
    const P T = P::TiJian, J = P::JianShenFang, C = P::CanTing, H = P::HuaZhuang, Z = P::ZhaoXiang, B = P::JiangBei;
    const std::vector<std::vector<P>> table = {
        {T, Z, J, C},    {J, C, J},       {J, C, J, B},    {T, H, Z, J, C}, {J, C, J, H},
        {J, C, H, B},    {T, H, Z, J},    {J, C, H, J},    {J, C, H, B},    {T, H, Z, J, C},
        {J, C, H, J},    {J, C, H, B},    {T, H, Z, J, C}, {J, C, H, J},    {T, H, Z, B},
    };
    const std::vector<int> lengths = {4, 3, 4, 5, 4, 4, 4, 4, 4, 5, 4, 4, 5, 4, 4};
    for (int level = 1; level <= 15; ++level) {
        EXPECT_EQ(LevelSchedule::Places(level), table[static_cast<size_t>(level - 1)]) << level;
        EXPECT_EQ(LevelSchedule::Length(level), lengths[static_cast<size_t>(level - 1)]) << level;
        EXPECT_EQ(LevelSchedule::PlaceAt(level, LevelSchedule::Length(level)), std::nullopt) << level;
    }
    for (int level : {0, 16, -3}) EXPECT_TRUE(LevelSchedule::Places(level).empty()) << level;
    EXPECT_EQ(LevelSchedule::PlaceAt(4, 4), P::CanTing);
    EXPECT_EQ(LevelSchedule::PlaceAt(4, -1), std::nullopt);
}

}  // namespace
