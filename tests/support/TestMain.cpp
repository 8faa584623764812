// Main of every test program: it first registers the component types by name that the program links
// (GAME_TEST_REGISTER_TYPES: game::RegisterTypes, or an engine module's own registration), as the game
// program does. Each process gets its own fresh app folder (data, cache, streaming) unless
// GAME_APPDATA_DIR is set, so tests running in parallel never share a preference database or a file.
// The folder is removed at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/RegisterEngineTypes.h"
#include "app/RegisterGameTypes.h"

int main(int argc, char** argv) {
    GAME_TEST_REGISTER_TYPES();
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
