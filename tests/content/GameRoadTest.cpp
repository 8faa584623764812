// The game program's run of the sample content: the road from the start screen to the map, the
// press scripts and the screen captures.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/core/Engine.h"
#include "engine/io/Png.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

// The frame of the first log line holding `text`, or -1.
int64_t FirstFrame(const std::string& text) {
    for (const LogLine& l : Log::Lines())
        if (l.text.find(text) != std::string::npos) return l.frame;
    return -1;
}

float Seconds(int64_t frame) { return static_cast<float>(frame) / 60.0f; }

TEST(GameRoad, EightSecondsFromTheStartScreenToTheMap) {
    TestEngine t;
    content::GameRunOptions options;
    options.seconds = 8;
    EXPECT_EQ(content::RunGame(t.engine(), options), 0);
    EXPECT_EQ(t.engine().activeScene().name, "Map");

    // The road, in order, each step at its time.
    struct Step {
        const char* text;
        float from, to;  // seconds of the run
    };
    const std::vector<Step> road = {
        {"Scene loaded: Start", 0, 0},
        {"Start scene active", 0, 0.02f},
        {"Music playing: StartBGM", 0.1f, 0.14f},
        {"play sound:开屏按钮", 0.1f, 0.14f},  // the titles
        {"play sound:chuxian", 1.5f, 1.54f},   // the detail views
        {"Press at 960,290", 2.0f, 2.02f},     // the start button
        {"play sound:琴", 2.0f, 2.05f},
        {"Scene loaded: Loading", 3.5f + 1.0f, 3.5f + 1.1f},  // after 1.5 s and the 1 s fade to black
        {"Scene loaded: Map", 5.0f, 7.0f},
        {"Map scene active", 5.0f, 7.0f},
        {"Stopped after 480 frames", 7.99f, 8.01f},
    };
    int64_t last = -1;
    for (const Step& s : road) {
        const int64_t frame = FirstFrame(s.text);
        ASSERT_GE(frame, 0) << s.text;
        EXPECT_GE(frame, last) << s.text;
        EXPECT_GE(Seconds(frame), s.from - 1e-3f) << s.text;
        EXPECT_LE(Seconds(frame), s.to) << s.text;
        last = frame;
    }
    EXPECT_EQ(t.LogCount("play sound:琴"), 1u);
    EXPECT_FALSE(t.LogContains("", LogLevel::Warning));
}

TEST(GameRoad, AScriptReplacesTheDefaultPress) {
    struct Row {
        std::vector<content::ScriptPress> presses;
        const char* endScene;
    };
    for (const Row& r : {Row{{}, "Start"},                     // no press at all
                         Row{{{1.0f, {100, 100}}}, "Start"},   // beside the button
                         Row{{{0.5f, {960, 290}}}, "Map"}}) {  // on it, earlier
        TestEngine t;
        content::GameRunOptions options;
        options.seconds = 7;
        options.script = r.presses;
        EXPECT_EQ(content::RunGame(t.engine(), options), 0);
        EXPECT_EQ(t.engine().activeScene().name, r.endScene) << r.presses.size();
        EXPECT_EQ(t.LogCount("Press at"), r.presses.size());
    }
}

TEST(GameRoad, ScriptsAreReadLineByLine) {
    std::istringstream good("# a tap on the start button, then one beside it\n\n  3.5 100 200\n2 960 290\r\n");
    std::vector<content::ScriptPress> presses;
    std::string error;
    ASSERT_TRUE(content::ParseScript(good, presses, error)) << error;
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_FLOAT_EQ(presses[0].time, 2);  // in time order
    EXPECT_EQ(presses[0].point, (Vector2{960, 290}));
    EXPECT_FLOAT_EQ(presses[1].time, 3.5f);
    EXPECT_EQ(presses[1].point, (Vector2{100, 200}));

    struct Bad {
        const char* text;
        const char* line;
    };
    for (Bad b : {Bad{"1 2\n", "line 1:"}, Bad{"1 2 3\n1 2 3 4\n", "line 2:"}, Bad{"-1 2 3\n", "line 1:"},
                  Bad{"# x\nnan 2 3\n", "line 2:"}, Bad{"1 x 3\n", "line 1:"}, Bad{"1 2 inf\n", "line 1:"}}) {
        std::istringstream in(b.text);
        EXPECT_FALSE(content::ParseScript(in, presses, error)) << b.text;
        EXPECT_EQ(error.rfind(b.line, 0), 0u) << b.text << " -> " << error;
    }
}

TEST(GameRoad, ShotsWriteTheScreenAsPngAndMissedOnesFailTheRun) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "game-road-shots";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        TestEngine t;
        content::GameRunOptions options;
        options.seconds = 1;
        options.script = std::vector<content::ScriptPress>{};
        options.shots = {{0.5f, (dir / "start.png").string()}};
        EXPECT_EQ(content::RunGame(t.engine(), options), 0);
        Png::DecodeResult picture = Png::Load(dir / "start.png");
        ASSERT_TRUE(picture) << picture.error;
        EXPECT_EQ(picture.texture->width(), 1920);
        EXPECT_EQ(picture.texture->height(), 1080);
        const Color32 corner = picture.texture->GetPixel32(4, 4);  // the start screen's sky
        EXPECT_EQ(corner.r, 140);
        EXPECT_EQ(corner.g, 200);
        EXPECT_EQ(corner.b, 255);
    }
    for (content::ScreenShot shot : {content::ScreenShot{0.5f, (dir / "no-such-folder" / "x.png").string()},
                                     content::ScreenShot{5.0f, (dir / "late.png").string()}}) {
        TestEngine t;
        content::GameRunOptions options;
        options.seconds = 1;
        options.script = std::vector<content::ScriptPress>{};
        options.shots = {shot};
        EXPECT_EQ(content::RunGame(t.engine(), options), 1) << shot.path;
        EXPECT_TRUE(t.LogContains("Screen capture", LogLevel::Error)) << shot.path;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
