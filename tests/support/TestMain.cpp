// Main of every test program: each process gets its own fresh app folder (data, cache, streaming)
// unless GAME_APPDATA_DIR is set, so tests running in parallel never share a preference database or
// a file. The folder is removed at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string owned;
    const char* set = std::getenv("GAME_APPDATA_DIR");
    if (!set || !*set) {
        std::string pattern = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
        if (char* dir = mkdtemp(pattern.data())) {
            owned = dir;
            setenv("GAME_APPDATA_DIR", dir, 1);
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    if (!owned.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(owned, ec);
    }
    return result;
}
