// The knob demo played by its sample script through the game program's runner: the knob is set,
// then the pot is stirred to its end, and the captures show the turned knob and the half-cooked pot.
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameRun.h"
#include "engine/io/Png.h"
#include "engine/testing/TestEngine.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

int64_t FirstFrame(const std::string& text) {
    for (const LogLine& l : Log::Lines())
        if (l.text.find(text) != std::string::npos) return l.frame;
    return -1;
}

TEST(KnobDemoRun, TheSampleScriptSetsTheKnobAndThenCooksThePot) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/content/scripts/knobdemo.txt");
    ASSERT_TRUE(file.good());
    std::vector<app::ScriptPress> script;
    std::string error;
    ASSERT_TRUE(app::ParseScript(file, script, error)) << error;
    testsupport::TempFolder folder{"knob-demo"};
    TestEngine t;
    app::GameRunOptions options;
    options.scene = "KnobDemo";
    options.seconds = 9;
    options.script = script;
    options.shots = {{2, (folder / "a.png").string()}, {5, (folder / "b.png").string()}};
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);

    const int64_t knob = FirstFrame("KnobDemo: knob set");
    const int64_t soup = FirstFrame("KnobDemo: soup cooked");
    ASSERT_GE(knob, 0);
    ASSERT_GT(soup, knob);
    EXPECT_EQ(knob, 132);  // the release at 2.2 s
    EXPECT_EQ(t.LogCount("play sound:咔"), 10u);
    EXPECT_FALSE(t.LogContains("", LogLevel::Warning));

    // At 2 s the knob's notch points left (the pixel left of the knob is its red notch); at 5 s the
    // bar is half full: green at a quarter of its length, dark at three quarters.
    auto a = Png::Load(folder / "a.png");
    auto b = Png::Load(folder / "b.png");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    const Color32 notch = a.texture->GetPixel32(400, 500);
    EXPECT_GT(notch.r, 200);
    EXPECT_LT(notch.g, 100);
    const Color32 filled = b.texture->GetPixel32(1225, 870);
    const Color32 empty = b.texture->GetPixel32(1535, 870);
    EXPECT_GT(filled.g, 180);
    EXPECT_LT(empty.g, 100);
}

}  // namespace
