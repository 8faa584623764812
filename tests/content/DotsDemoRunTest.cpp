// The sample drawing played by its script through the game program's run: the five points in
// order, the finish, the pen's stars, and the line half drawn on the capture at 3 s.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/io/Paths.h"
#include "engine/io/Png.h"
#include "engine/testing/TestEngine.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// The frame of each text's log line, each found after the one before (-1 from a missing one on).
std::vector<int64_t> FramesInOrder(const std::vector<std::string>& texts) {
    std::vector<int64_t> frames;
    const std::vector<LogLine>& lines = Log::Lines();
    size_t at = 0;
    for (const std::string& text : texts) {
        while (at < lines.size() && lines[at].text.find(text) == std::string::npos) ++at;
        frames.push_back(at < lines.size() ? lines[at++].frame : -1);
    }
    return frames;
}

TEST(DotsDemoRun, TheScriptDrawsThroughTheFivePointsAndTheCaptureAtThreeSecondsIsHalfDrawn) {
    testsupport::TempFolder folder("dots-demo");
    Paths::SetPersistentDataPath((folder / "data").string());
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/content/scripts/dotsdemo.txt");
    ASSERT_TRUE(file.good());
    std::vector<app::ScriptPress> script;
    std::string error;
    ASSERT_TRUE(app::ParseScript(file, script, error)) << error;

    TestEngine t;
    app::GameRunOptions options;
    options.scene = "DotsDemo";
    options.seconds = 8;
    options.script = script;
    options.shots = {{3, (folder / "dots.png").string()}};
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);
    Paths::SetPersistentDataPath("");

    const std::vector<int64_t> frames =
        FramesInOrder({"DotsDemo: point 1", "DotsDemo: point 2", "DotsDemo: point 3", "Screen captured", "DotsDemo: point 4",
                       "DotsDemo: point 5", "play sound:小成功", "DotsDemo: drawing finished", "Pointer up",
                       "DotsDemo: pen finished", "play sound:daojuchuxian"});
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_GE(frames[i], 0) << i;
    EXPECT_EQ(t.LogCount("DotsDemo: point"), 5u);
    EXPECT_EQ(t.LogCount("DotsDemo: drawing finished"), 1u);
    EXPECT_FALSE(t.LogContains("", LogLevel::Warning));

    // The line (blue) covers the route from the first point to the third; the rest is still grey.
    Png::DecodeResult shot = Png::Load(folder / "dots.png");
    ASSERT_TRUE(shot) << shot.error;
    struct Probe {
        int x;
        bool drawn;
    };
    for (Probe p : {Probe{500, true}, Probe{820, true}, Probe{1110, false}, Probe{1410, false}}) {
        const Color32 c = shot.texture->GetPixel32(p.x, 640);
        EXPECT_EQ(c.b > 180 && c.r < 100, p.drawn) << p.x << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

}  // namespace
