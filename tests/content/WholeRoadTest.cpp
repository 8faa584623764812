// The whole road of the game played by the game program from the scripts in content/scripts/road: a
// fresh data folder from the start screen through every level's map visit and places to the end
// story, then a second run on the same folder in free play.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Texture.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "foundation/saveload/PicLoad.h"
#include "progress/hall/Lv6GameManager.h"
#include "progress/map/MapCtrl.h"
#include "progress/player/LevelSchedule.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "tests/content/GameFolderTest.h"
#include "ui/scenes/GameSceneRunManager.h"

using namespace engine;

namespace {

constexpr const char* kLoaded = "Scene loaded: ";
// The first run ends a little after the end story's tap; the second once the hall has shown its view.
constexpr float kRoadSeconds = 1048.5f;
constexpr float kFreePlaySeconds = 18;

// The scenes loaded in the run, in order, leaving out the start screen and the loading scene.
std::vector<std::string> PlacesAndMaps() {
    std::vector<std::string> scenes;
    for (const LogLine& l : Log::Lines()) {
        if (l.text.rfind(kLoaded, 0) != 0) continue;
        const std::string scene = l.text.substr(std::string(kLoaded).size());
        if (scene != "Start" && scene != "Loading") scenes.push_back(scene);
    }
    return scenes;
}

// The road as the level schedule lays it out: the map before each level, the level's places, and
// the map once more after the last level.
std::vector<std::string> ScheduledRoad() {
    std::vector<std::string> road;
    for (int level = 1; level <= LevelSchedule::kLevelCount; ++level) {
        road.push_back("Map");
        for (YeMianName place : LevelSchedule::Places(level)) road.push_back(MapCtrl::SceneOf(place));
    }
    road.push_back("Map");
    return road;
}

// Every line at the level or above, for the failure message.
std::string LinesAtLeast(LogLevel level) {
    std::string out;
    for (const LogLine& l : Log::Lines())
        if (l.level >= level) out += "[" + std::to_string(l.frame) + "] " + l.text + "\n";
    return out;
}

int64_t FrameOf(const std::string& text, int64_t after = -1) {
    for (const LogLine& l : Log::Lines())
        if (l.frame > after && l.text.find(text) != std::string::npos) return l.frame;
    return -1;
}

class WholeRoad : public GameFolderTest {
protected:
    app::GameRunOptions Options(float seconds) const {
        app::GameRunOptions options;
        options.dataFolder = (folder / "road").string();
        options.scriptsFolder = std::string(GAME_SOURCE_DIR) + "/content/scripts/road";
        options.seconds = seconds;
        return options;
    }

};

TEST_F(WholeRoad, FromAnEmptyFolderToTheEndStoryThenFreePlay) {
    {
        TestEngine t;
        const auto wallStart = std::chrono::steady_clock::now();
        EXPECT_EQ(app::RunGame(t.engine(), Options(kRoadSeconds)), 0);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        RecordProperty("wall_seconds", std::to_string(wall));
        std::printf("The whole road: %lld frames in %.1f s of wall time\n", static_cast<long long>(t.engine().frameCount()), wall);

        const std::vector<std::string> road = ScheduledRoad();
        ASSERT_EQ(road.size(), 62u + 16u);
        EXPECT_EQ(PlacesAndMaps(), road);
        EXPECT_FALSE(t.LogContains("", LogLevel::Warning)) << LinesAtLeast(LogLevel::Warning);
        EXPECT_EQ(t.engine().activeScene().name, "Map");
        EXPECT_EQ(PlayerPrefs::GetInt("levelKey", -1), 16);
        EXPECT_EQ(PlayerPrefs::GetInt("stepKey", -1), 0);
        EXPECT_TRUE(PlayerPrefs::HasKey(MapCtrl::kEndAnimKey));
        MapCtrl* map = MapCtrl::Instance();
        ASSERT_TRUE(map && map->plotEnd);
        EXPECT_EQ(map->currentPlotGO.Get(), map->plotEnd->gameObject());
        EXPECT_EQ(map->plotEnd->index, static_cast<int>(map->plotEnd->texts.size()));  // every bubble shown
        EXPECT_FALSE(map->plotEnd->isPlaying);  // and tapped to its end
    }
    TestEngine t;
    EXPECT_EQ(app::RunGame(t.engine(), Options(kFreePlaySeconds)), 0);
    EXPECT_FALSE(t.LogContains("", LogLevel::Warning)) << LinesAtLeast(LogLevel::Warning);
    EXPECT_EQ(PlacesAndMaps(), (std::vector<std::string>{"Map", "LV6"}));
    EXPECT_TRUE(t.LogContains("通关"));
    EXPECT_EQ(t.LogCount("play sound:daojuchuxian"), 0u);  // no story's characters came out
    // The hall's level-complete view at once: in the frames of the hall's start.
    const int64_t hall = FrameOf("Scene loaded: LV6");
    ASSERT_GE(hall, 0);
    const int64_t victory = FrameOf("play sound:成功通关", hall - 1);
    ASSERT_GE(victory, 0);
    EXPECT_LE(victory - hall, 2);

    // The hall shows the looks the studio saved: the make-up face of looks 1 to 4 (the studio is
    // first visited at level 4), each 108 units high and tinted by the blush stroke across its
    // cheeks; look 0 has no picture.
    const std::vector<Lv6GameManager*> halls = t.engine().FindObjectsOfType<Lv6GameManager>(true);
    ASSERT_EQ(halls.size(), 1u);
    ASSERT_EQ(halls[0]->picLoads.size(), 5u);
    for (int look = 0; look < 5; ++look) {
        PicLoad* pic = halls[0]->picLoads[static_cast<size_t>(look)].Get();
        ASSERT_TRUE(pic && pic->imageTran);
        EXPECT_TRUE(pic->gameObject()->activeInHierarchy()) << look;
        const bool saved = std::filesystem::exists(folder / "road" / ("DressUpLook" + std::to_string(look) + ".png"));
        EXPECT_EQ(saved, look > 0) << look;
        if (!saved) continue;
        const auto* image = pic->imageTran->gameObject()->GetComponent<Image>();
        ASSERT_TRUE(image && image->sprite() && image->sprite()->texture()) << look;
        const Texture2D& shown = *image->sprite()->texture();
        EXPECT_EQ(shown.width(), 260) << look;
        EXPECT_EQ(shown.height(), 220) << look;
        EXPECT_NEAR(pic->imageTran->localScale().y * shown.height(), PicLoad::kShownHeight, 1e-3f) << look;
        // The stroke ran along the face's pixel row 100; row 30 is bare skin.
        const Color32 cheek = shown.GetPixel32(130, 100), chin = shown.GetPixel32(130, 30);
        EXPECT_EQ(chin.a, 255) << look;
        EXPECT_LT(cheek.g + 30, chin.g) << look;
    }
}

}  // namespace
