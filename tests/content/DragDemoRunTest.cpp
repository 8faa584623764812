/*
 * Checks press scripts at two levels: first the parser alone, on short texts held in memory, then
 * a stored script parsed and played through a whole run. The second test judges the run by its
 * exit status and the lines the scene logs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/GameRun.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

TEST(GameRunScript, ParsesTapsDownsMovesAndUps) {
    // The tap at 1 s is written after the down at 2 s but must come out first, since the result is
    // in time order.
    std::istringstream in("# comment\n2 down 1 2\n1 5 6\n2 move 3 4\n\n3 up\n");
    std::vector<app::ScriptPress> out;
    std::string error;
    ASSERT_TRUE(app::ParseScript(in, out, error)) << error;
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].kind, app::ScriptPress::Kind::Tap);
    EXPECT_EQ(out[1].kind, app::ScriptPress::Kind::Down);
    EXPECT_EQ(out[2].kind, app::ScriptPress::Kind::Move);  // equal times keep their order
    EXPECT_EQ(out[2].point, Vector2(3, 4));
    EXPECT_EQ(out[3].kind, app::ScriptPress::Kind::Up);
    // Each text breaks one rule: a missing coordinate, a point after up, an unknown word, a
    // negative time, and a number with a letter behind it.
    for (const char* bad : {"1 down 2\n", "1 up 3\n", "1 jump 2 3\n", "-1 2 3\n", "1 2x 3\n"}) {
        std::istringstream b(bad);
        EXPECT_FALSE(app::ParseScript(b, out, error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos);
    }
}

TEST(GameRunScript, TheSampleScriptPlaysTheDragDemoToItsEnd) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/content/scripts/dragdemo.txt");
    ASSERT_TRUE(file.good());
    std::vector<app::ScriptPress> script;
    std::string error;
    ASSERT_TRUE(app::ParseScript(file, script, error)) << error;
    TestEngine t;
    app::GameRunOptions options;
    options.scene = "DragDemo";
    options.seconds = 8;
    options.script = script;
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);
    EXPECT_TRUE(t.LogContains("DragDemo: Target1 animation"));
    EXPECT_TRUE(t.LogContains("DragDemo: Target2 animation"));
    EXPECT_TRUE(t.LogContains("DragDemo: finEvent"));
}

}  // namespace
