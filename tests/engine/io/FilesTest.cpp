/*
 * Exercises whole-file reading and writing, the check on file names and the folder settings,
 * against real files in throwaway folders. Outcomes are judged by the return value and by the log,
 * which a test clears before the step whose lines it counts. The log, the read cap, the folder
 * settings and an environment variable belong to the whole process, so what one test leaves there
 * the next one sees. One test forks a child that kills itself in mid-write, and another measures
 * allocations, because neither effect shows in a return value.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "AllocationProbe.h"
#include "FilesTestFolder.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

using namespace engine;

namespace {

// Bare names from one level, in a set because directory iteration has no fixed order. Names
// starting with a dot are included, so a leftover temporary file shows up in the comparisons. A
// missing folder makes the iterator throw.
std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

TEST(Files, ReadWriteExistsDelete) {
    iotest::TempFolder dir;
    Log::Clear();
    const std::string text = dir / "configuration.txt", bin = dir / "Test.png";
    EXPECT_FALSE(Files::Exists(text));
    EXPECT_EQ(Files::ReadAllText(text), std::nullopt);
    EXPECT_EQ(Files::ReadAllBytes(text), std::nullopt);
    EXPECT_FALSE(Files::Delete(text));
    EXPECT_TRUE(Log::Lines().empty()) << "a missing file is a normal answer, not an error";

    ASSERT_TRUE(Files::WriteAllText(text, "key1\nvalue1\n"));
    EXPECT_TRUE(Files::Exists(text));
    EXPECT_EQ(Files::ReadAllText(text), "key1\nvalue1\n");
    ASSERT_TRUE(Files::WriteAllText(text, "short"));  // replaces, no trailing leftovers
    EXPECT_EQ(Files::ReadAllText(text), "short");
    // An empty file is a real result: it reads back as an empty string, not as the nullopt of a
    // missing file.
    ASSERT_TRUE(Files::WriteAllText(text, ""));
    EXPECT_EQ(Files::ReadAllText(text), "");

    std::vector<uint8_t> bytes(70000);
    // i * 31 alone repeats every 256 bytes. The added i >> 8 makes neighbouring blocks differ:
    // byte 0 is 0, byte 256 is 1. A block that was lost, repeated or swapped with its neighbour
    // would therefore show.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 + (i >> 8));
    ASSERT_TRUE(Files::WriteAllBytes(bin, bytes));
    EXPECT_EQ(Files::ReadAllBytes(bin), bytes);

    EXPECT_TRUE(Files::Delete(bin));
    EXPECT_FALSE(Files::Exists(bin));
    EXPECT_FALSE(Files::Exists(dir.path()));  // a folder is not a file
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"configuration.txt"});  // no temporary files left
    EXPECT_TRUE(Log::Lines().empty());
}

TEST(Files, FailuresAreLoggedAndLeaveNothingBehind) {
    iotest::TempFolder dir;
    std::filesystem::create_directory(dir / "sub");
    // Three different reasons to fail: the parent folder is missing, the target is itself a
    // folder, and the path ends in a slash with no file name after it.
    const std::string cases[] = {dir / "missing-folder/x.txt", dir / "sub", dir.path() + "/"};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        Log::Clear();
        EXPECT_FALSE(Files::WriteAllText(path, "data"));
        EXPECT_TRUE(Log::Contains("Cannot write", LogLevel::Error));
    }
    Log::Clear();
    EXPECT_EQ(Files::ReadAllText(dir / "sub"), std::nullopt);
    EXPECT_FALSE(Files::Delete(dir / "sub"));
    // Unlike a missing file, a folder in the file's place is an error for both reading and
    // deleting, so the two calls leave two error lines.
    EXPECT_EQ(Log::Count("", LogLevel::Error), 2u);
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"sub"});
    EXPECT_TRUE(Entries(dir / "sub").empty());
}

// The process dies after the new bytes are in the temporary file but before the rename: the old
// file must be untouched, and the next write must succeed.
TEST(Files, ReplaceInterruptedBeforeRenameKeepsTheOldFile) {
    iotest::TempFolder dir;
    const std::string path = dir / "save.json";
    ASSERT_TRUE(Files::WriteAllText(path, "old contents"));

    // The hook is set only in the child's copy of memory, so the parent's later write runs without
    // it. SIGKILL cannot be caught, so no cleanup runs in the child and its temporary file stays
    // behind.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Files::SetBeforeRenameHook([](const std::string&) { raise(SIGKILL); });
        Files::WriteAllText(path, "new contents, longer than the old");
        // Returning instead would run the TempFolder destructor in the child and delete the folder
        // the parent is about to inspect. A normal exit also makes the signal check in the parent
        // fail.
        _exit(0);  // not reached when the hook ran
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(Files::ReadAllText(path), "old contents");
    auto names = Entries(dir.path());
    ASSERT_EQ(names.size(), 2u);  // the target and the abandoned temporary file beside it
    names.erase("save.json");
    const std::string temp = dir / *names.begin();
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
    EXPECT_EQ(names.begin()->rfind(".save.json.tmp-", 0), 0u);
    EXPECT_EQ(Files::ReadAllText(temp), "new contents, longer than the old");

    ASSERT_TRUE(Files::WriteAllText(path, "new contents"));
    EXPECT_EQ(Files::ReadAllText(path), "new contents");
}

TEST(Paths, NamesFromGameDataStayInsideTheirFolder) {
    for (const char* name : {"Test.png", "shared img.png", "Photo.png", "涂色1.png", ".hidden", "a.b.c"}) {
        Log::Clear();
        EXPECT_TRUE(Paths::IsSafeName(name)) << name;
        EXPECT_EQ(Paths::PathInFolder("/data", name), "/data/" + std::string(name));
        EXPECT_TRUE(Log::Lines().empty());
    }
    // Two dots in a row are refused even inside a name, as in "x..png", while the separated dots
    // of "a.b.c" pass. The explicit length 7 keeps the zero byte in the last name; without it the
    // string would end after "a".
    const std::string refused[] = {"", ".", "..", "../x.png", "a/b.png", "/etc/passwd", "a\\b.png", "..\\x",
                                   "x..png", std::string("a\0b.png", 7)};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        Log::Clear();
        EXPECT_FALSE(Paths::IsSafeName(name));
        EXPECT_EQ(Paths::PathInFolder("/data", name), std::nullopt);
        EXPECT_EQ(Log::Count("Refused file name", LogLevel::Error), 1u);
    }
    EXPECT_EQ(Paths::PathInFolder("/data/", "x"), "/data/x");
}

TEST(Files, ReadsOverTheReadCapAreErrorResultsTakenBeforeAllocating) {
    iotest::TempFolder dir;
    const std::string huge = dir / "huge.bin";
    int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // One byte past the cap is 67108865 bytes.
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(Files::kDefaultReadCap) + 1), 0);  // sparse: no disk used
    ::close(fd);
    EXPECT_EQ(Files::readCap(), Files::kDefaultReadCap);

    Log::Clear();
    iotest::AllocationProbe::Reset();
    EXPECT_EQ(Files::ReadAllBytes(huge), std::nullopt);
    EXPECT_EQ(Files::ReadAllText(huge), std::nullopt);
    // The bound is 1 MiB, far below the file's 64 MiB, so a buffer sized from the file before the
    // check would break it.
    EXPECT_LT(iotest::AllocationProbe::largest(), size_t{1} << 20);
    EXPECT_EQ(Log::Count("larger than the read cap of 67108864 bytes", LogLevel::Error), 2u);

    // The cap is a setting: a file of exactly the cap is read, one byte more is not.
    ASSERT_TRUE(Files::WriteAllText(dir / "ten", "0123456789"));
    ASSERT_TRUE(Files::WriteAllText(dir / "eleven", "0123456789A"));
    Files::SetReadCap(10);
    // Both results are held in variables so that the default cap is back in place before anything
    // is checked.
    auto ten = Files::ReadAllText(dir / "ten");
    auto eleven = Files::ReadAllBytes(dir / "eleven");
    Files::SetReadCap(Files::kDefaultReadCap);
    EXPECT_EQ(ten, "0123456789");
    EXPECT_EQ(eleven, std::nullopt);
}

TEST(Paths, EveryNameTheCheckAcceptsCanBeWritten) {
    iotest::TempFolder dir;
    const size_t max = Paths::kMaxNameBytes;
    // Lengths on both sides of the limit, then some around 255 bytes, the usual longest file name
    // on Linux.
    for (size_t length : {size_t{5}, max - 1, max, max + 1, size_t{243}, size_t{250}, size_t{255}, size_t{256}}) {
        SCOPED_TRACE(length);
        // The suffix takes 4 bytes, so length 5 gives "n.png". A length under 4 would wrap around,
        // as size_t has no negatives.
        const std::string name = std::string(length - 4, 'n') + ".png";
        Log::Clear();
        auto path = Paths::PathInFolder(dir.path(), name);
        EXPECT_EQ(path.has_value(), Paths::IsSafeName(name));
        EXPECT_EQ(path.has_value(), length <= max);
        if (path) {
            // A write first goes to a temporary file whose name is longer than the target's, so
            // the limit has to leave room for that name as well.
            EXPECT_TRUE(Files::WriteAllText(*path, "picture")) << "accepted, yet it cannot be written";
            EXPECT_EQ(Files::ReadAllText(*path), "picture");
        } else {
            EXPECT_EQ(Log::Count("Refused file name", LogLevel::Error), 1u);
        }
    }
}

TEST(Paths, FoldersAreSettingsWithDefaultsUnderOneRoot) {
    iotest::TempFolder root;
    const char* before = std::getenv("GAME_APPDATA_DIR");
    // Copied before setenv runs, since changing the variable can invalidate the pointer getenv
    // returned.
    std::string previous = before ? before : "";
    setenv("GAME_APPDATA_DIR", root.path().c_str(), 1);
    Paths::SetPersistentDataPath("");
    Paths::SetTemporaryCachePath("");
    Paths::SetStreamingAssetsPath("");
    EXPECT_EQ(Paths::persistentDataPath(), root / "data");
    EXPECT_EQ(Paths::temporaryCachePath(), root / "cache");
    EXPECT_EQ(Paths::streamingAssetsPath(), root / "streaming");
    EXPECT_TRUE(std::filesystem::is_directory(root / "data"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "cache"));
    EXPECT_FALSE(std::filesystem::exists(root / "streaming"));  // read-only content: never made

    Paths::SetPersistentDataPath(root / "elsewhere/deeper");
    Paths::SetStreamingAssetsPath(root / "assets");
    EXPECT_EQ(Paths::persistentDataPath(), root / "elsewhere/deeper");
    // Both missing levels, "elsewhere" and "deeper", have been created.
    EXPECT_TRUE(std::filesystem::is_directory(root / "elsewhere/deeper"));
    EXPECT_EQ(Paths::streamingAssetsPath(), root / "assets");
    Paths::SetPersistentDataPath("");
    Paths::SetStreamingAssetsPath("");
    EXPECT_EQ(Paths::persistentDataPath(), root / "data");
    if (previous.empty())
        unsetenv("GAME_APPDATA_DIR");
    else
        setenv("GAME_APPDATA_DIR", previous.c_str(), 1);
}

}  // namespace
