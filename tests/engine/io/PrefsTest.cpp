#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <vector>

#include "FilesTestFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/PrefsStore.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::SetPersistentDataPath(dir.path());
        PrefsStore::SetFileName("");
    }
    void TearDown() override {
        Paths::SetPersistentDataPath("");
        PrefsStore::SetFileName("");
    }
    std::string DbPath() const { return dir / "PlayerPrefs.sqlite"; }

    iotest::TempFolder dir;
};

// PRAGMA integrity_check on the file as the next start would find it, outside the store's code.
std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** v, char**) {
                *static_cast<std::string*>(out) += v[0] ? v[0] : "";
                return 0;
            },
            &result, nullptr);
    } else {
        result = sqlite3_errmsg(db);
    }
    sqlite3_close(db);
    return result;
}

TEST_F(PrefsTest, TypedValuesDefaultsAndDeletes) {
    TestEngine t;
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("absent", "dflt"), "dflt");
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));

    // Keys are outside input: quotes and SQL text are plain key bytes.
    const std::string odd = "x'); DROP TABLE prefs; --";
    const std::string binary("a\0b|$|{\"k\":1}", 13);
    PlayerPrefs::SetInt("int", INT_MIN);
    PlayerPrefs::SetInt(odd, INT_MAX);
    PlayerPrefs::SetFloat("float", 0.1f);
    PlayerPrefs::SetFloat("negZero", -0.0f);
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString("text", binary);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("", "empty key");

    EXPECT_EQ(PlayerPrefs::GetInt("int"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt(odd), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("float"), 0.1f);
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("negZero", 1.0f)));
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetString("text"), binary);
    EXPECT_EQ(PlayerPrefs::GetString("empty", "dflt"), "");  // stored empty text is not "absent"
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");

    // A key holds one type: reading it as another gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.5f), -1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "dflt"), "dflt");
    // Writing another type replaces the value and its type.
    PlayerPrefs::SetString("int", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("int", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetString("int"), "now text");

    PlayerPrefs::DeleteKey("int");
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("int"));
    EXPECT_TRUE(PlayerPrefs::HasKey(odd));
    PlayerPrefs::DeleteAll();
    for (const std::string& key : {odd, std::string("float"), std::string("text"), std::string("")})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    PlayerPrefs::SetInt("after", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
    EXPECT_FALSE(t.LogContains("PlayerPrefs", LogLevel::Warning));
}

TEST_F(PrefsTest, RestartedEngineReadsTheSameFile) {
    {
        TestEngine t;
        PlayerPrefs::SetInt("golds", 300);
        PlayerPrefs::SetFloat("BGMVol", 0.75f);
        PlayerPrefs::SetString("renWuDatas", "1,0,0,1,0,0,0,0,0,");
        PlayerPrefs::SetInt("deleted", 1);
        PlayerPrefs::DeleteKey("deleted");
    }
    EXPECT_TRUE(Files::Exists(DbPath()));
    TestEngine t;
    EXPECT_EQ(PlayerPrefs::GetInt("golds"), 300);
    EXPECT_EQ(PlayerPrefs::GetFloat("BGMVol"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("renWuDatas"), "1,0,0,1,0,0,0,0,0,");
    EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
    EXPECT_EQ(Engine::Get().GetService<PrefsStore>().path(), DbPath());
}

TEST_F(PrefsTest, FileNameIsASetting) {
    PrefsStore::SetFileName("custom.db");
    {
        TestEngine t;
        PlayerPrefs::SetInt("k", 5);
    }
    EXPECT_TRUE(Files::Exists(dir / "custom.db"));
    EXPECT_FALSE(Files::Exists(DbPath()));
    // A name that would leave the data folder is refused; the store still works, in memory.
    PrefsStore::SetFileName("../escape.db");
    TestEngine t;
    PlayerPrefs::SetInt("k", 6);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 6);
    EXPECT_TRUE(t.LogContains("Refused file name", LogLevel::Error));
    EXPECT_TRUE(t.LogContains("in memory only", LogLevel::Error));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/../escape.db"));
}

// A child writes keys one by one and reports each write after the call returned; it is killed at
// an arbitrary moment. Every reported write must be in the file, and the file must be sound.
TEST_F(PrefsTest, WritesSurviveAProcessKill) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(pipeFds[0]);
        Engine e;
        for (int i = 1;; ++i) {
            PlayerPrefs::SetInt("k" + std::to_string(i), i);
            PlayerPrefs::SetString("last", std::to_string(i));
            if (write(pipeFds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
        }
    }
    close(pipeFds[1]);
    int last = 0, v = 0;
    while (last < 500 && read(pipeFds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) last = v;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early, status " << status;
    ASSERT_EQ(last, 500);

    EXPECT_EQ(IntegrityCheck(DbPath()), "ok");
    TestEngine t;
    int lastStored = std::stoi(PlayerPrefs::GetString("last", "0"));
    EXPECT_GE(lastStored, last);
    int missing = 0;
    for (int i = 1; i <= lastStored; ++i) missing += PlayerPrefs::GetInt("k" + std::to_string(i), -1) != i;
    EXPECT_EQ(missing, 0);
    EXPECT_FALSE(t.LogContains("PlayerPrefs", LogLevel::Error));
}

// A batch is stored whole: a restarted engine reads every value of it, with its type.
TEST_F(PrefsTest, ABatchStoresEveryWriteInOrder) {
    {
        TestEngine t;
        PlayerPrefs::SetInt("stepKey", 4);
        PlayerPrefs::SetString("levelKey", "text first");
        PlayerPrefs::SetBatch({{"stepKey", 5}, {"levelKey", 4}, {"f", 0.25f}, {"s", std::string_view("x")}, {"stepKey", 6}});
        EXPECT_EQ(PlayerPrefs::GetInt("stepKey"), 6);  // later entries win
        EXPECT_FALSE(t.LogContains("PlayerPrefs", LogLevel::Error));
    }
    {
        TestEngine t;
        EXPECT_EQ(PlayerPrefs::GetInt("stepKey", -1), 6);
        EXPECT_EQ(PlayerPrefs::GetInt("levelKey", -1), 4);  // the type changed with the value
        EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.25f);
        EXPECT_EQ(PlayerPrefs::GetString("s"), "x");
    }
    EXPECT_EQ(IntegrityCheck(DbPath()), "ok");
}

// A child dies inside the batch after its writes, before the commit: the next start reads both old
// values, never one new and one old.
TEST_F(PrefsTest, AProcessKilledInsideABatchLeavesTheOldValues) {
    {
        TestEngine t;
        PlayerPrefs::SetInt("stepKey", 4);
        PlayerPrefs::SetInt("levelKey", 4);
    }
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Engine e;
        PrefsStore::SetBeforeCommitHook([] { raise(SIGKILL); });
        PlayerPrefs::SetBatch({{"stepKey", 0}, {"levelKey", 5}});
        _exit(0);  // not reached when the hook ran
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early, status " << status;

    EXPECT_EQ(IntegrityCheck(DbPath()), "ok");
    TestEngine t;
    EXPECT_EQ(PlayerPrefs::GetInt("stepKey", -1), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("levelKey", -1), 4);
    PlayerPrefs::SetBatch({{"stepKey", 0}, {"levelKey", 5}});  // the store works on
    EXPECT_EQ(PlayerPrefs::GetInt("levelKey", -1), 5);
    EXPECT_FALSE(t.LogContains("PlayerPrefs", LogLevel::Error));
}

TEST_F(PrefsTest, DamagedStoreIsSetAsideAndAFreshOneOpened) {
    struct Case {
        const char* name;
        void (*damage)(const std::string& db);
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const std::string& db) {
             std::ofstream f(db, std::ios::binary);
             for (int i = 0; i < 8192; ++i) f.put(static_cast<char>((i * 7919) & 0xff));
         }},
        {"sound header, damaged table pages",
         [](const std::string& db) {
             {
                 TestEngine t;
                 for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
             }
             std::fstream f(db, std::ios::binary | std::ios::in | std::ios::out);
             f.seekp(4096);
             for (int i = 0; i < 4096; ++i) f.put(static_cast<char>(0xA5));
         }},
        {"a folder in place of the file", [](const std::string& db) { std::filesystem::create_directory(db); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        iotest::TempFolder folder;
        Paths::SetPersistentDataPath(folder.path());
        const std::string db = folder / "PlayerPrefs.sqlite";
        c.damage(db);
        std::error_code ec;
        bool wasFile = std::filesystem::is_regular_file(db, ec);
        auto before = Files::ReadAllBytes(db);
        {
            TestEngine t;
            PlayerPrefs::SetInt("fresh", 1);
            EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
            EXPECT_FALSE(PlayerPrefs::HasKey("key0"));
            EXPECT_TRUE(t.LogContains("set aside as " + db + ".damaged-1", LogLevel::Error));
            EXPECT_EQ(Engine::Get().GetService<PrefsStore>().path(), db);
        }
        // Kept, byte for byte, never deleted.
        EXPECT_TRUE(std::filesystem::exists(db + ".damaged-1"));
        if (wasFile) {
            EXPECT_EQ(Files::ReadAllBytes(db + ".damaged-1"), before);
        }
        EXPECT_EQ(IntegrityCheck(db), "ok");
        TestEngine t;
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
        EXPECT_FALSE(t.LogContains("PlayerPrefs", LogLevel::Error));
    }
    Paths::SetPersistentDataPath(dir.path());
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs `body` in a child process. With `unprivileged` the child cannot write a folder or open a file
// that the modes forbid: root passes every permission check, so as root the child first becomes the
// user 65534 ("nobody"). Returns the child's exit status (0: every check in it held).
int RunInChild(bool unprivileged, const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (unprivileged && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(90);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// A healthy database that the store cannot use for another reason than damage stays byte for byte as
// it was, and the game runs on a store in memory whose every change is reported as not kept.
TEST_F(PrefsTest, AHealthyDatabaseThatCannotBeUsedIsLeftUntouched) {
    struct Case {
        const char* name;
        mode_t folderMode, fileMode;
        bool otherLayout;  // a sound database with another table under the store's name
    } cases[] = {
        {"read-only app folder and file", 0555, 0444, false},
        {"a file that cannot be opened", 0755, 0000, false},
        {"another table layout", 0700, 0644, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        iotest::TempFolder folder;
        Paths::SetPersistentDataPath(folder.path());
        const std::string db = folder / "PlayerPrefs.sqlite";
        if (c.otherLayout) {
            sqlite3* raw = nullptr;
            ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('Coin')", nullptr,
                                   nullptr, nullptr),
                      SQLITE_OK);
            sqlite3_close(raw);
        } else {
            TestEngine t;
            PlayerPrefs::SetInt("Coin", 250);
            PlayerPrefs::SetString("renWuDatas", "1,1,0,");
        }
        const auto before = Files::ReadAllBytes(db);
        ASSERT_TRUE(before && !before->empty());
        const auto entriesBefore = FolderEntries(folder.path());
        ASSERT_EQ(chmod(db.c_str(), c.fileMode), 0);
        ASSERT_EQ(chmod(folder.path().c_str(), c.folderMode), 0);

        const int status = RunInChild(!c.otherLayout, [&] {
            if (!c.otherLayout && access(db.c_str(), W_OK) == 0) return 2;  // the setup would not stop the store
            TestEngine t;
            const int coins = PlayerPrefs::GetInt("Coin", -1);  // the game runs on defaults
            PlayerPrefs::SetInt("Coin", 999);
            PlayerPrefs::DeleteKey("renWuDatas");
            if (coins != -1 || PlayerPrefs::GetInt("Coin") != 999) return 3;  // read-your-writes for the run
            if (!Engine::Get().GetService<PrefsStore>().memoryOnly()) return 4;
            if (!t.LogContains("is left untouched", LogLevel::Error)) return 5;
            if (Log::Count("is kept in memory only", LogLevel::Error) != 2) return 6;  // every change reported
            if (t.LogContains("set aside", LogLevel::Error)) return 7;
            return 0;
        });
        chmod(folder.path().c_str(), 0700);
        chmod(db.c_str(), 0644);
        EXPECT_EQ(status, 0) << "a check in the child failed (see the codes in the child)";
        EXPECT_EQ(Files::ReadAllBytes(db), before) << "the database changed";
        EXPECT_EQ(FolderEntries(folder.path()), entriesBefore) << "nothing set aside, nothing added";
        if (!c.otherLayout) {
            TestEngine t;  // usable again: every value is still there
            EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 250);
            EXPECT_EQ(PlayerPrefs::GetString("renWuDatas"), "1,1,0,");
            EXPECT_FALSE(t.LogContains("PlayerPrefs", LogLevel::Error));
        }
    }
    Paths::SetPersistentDataPath(dir.path());
}

TEST_F(PrefsTest, SecondDamageGetsTheNextFreeName) {
    for (int round = 1; round <= 2; ++round) {
        std::ofstream(DbPath(), std::ios::binary) << "not a database, round " << round << std::string(600, '#');
        TestEngine t;
        PlayerPrefs::SetInt("round", round);
        EXPECT_TRUE(t.LogContains(".damaged-" + std::to_string(round), LogLevel::Error));
    }
    EXPECT_EQ(Files::ReadAllText(DbPath() + ".damaged-1")->substr(0, 23), "not a database, round 1");
    EXPECT_EQ(Files::ReadAllText(DbPath() + ".damaged-2")->substr(0, 23), "not a database, round 2");
}

TEST(PrefsWithoutEngine, CallsAreSkippedWithAnErrorLine) {
    Log::Clear();
    PlayerPrefs::SetInt("k", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("k", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_EQ(Log::Count("PlayerPrefs used with no Engine", LogLevel::Error), 4u);
}

}  // namespace
