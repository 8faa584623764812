// The game program's run of the sample content: the road from the start screen to the map, the back
// key's road, every sample scene played from its script, whole frames, the press scripts and the
// screen captures. Each test runs in a folder of
// its own (preferences, captures), as a fresh run of the app.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AndroidScript.h"
#include "app/server/SampleServer.h"
#include "app/GameRun.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/io/Paths.h"
#include "engine/io/Png.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/PrefsStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingPlatformBackend.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "minigames/puzzle/PuzzleItem.h"
#include "services/MyADManager.h"
#include "supermarket/coins/GoldCoinLockBtn.h"
#include "services/ads/LoadingAnim.h"
#include "tests/content/GameFolderTest.h"
#include "tests/support/TempFolder.h"
#include "progress/look/NvDisplay.h"
#include "progress/map/MapButtonItem.h"
#include "progress/map/MapCtrl.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "ui/scenes/GameSceneRunManager.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// The frame of the first log line holding `text`, or -1.
int64_t FirstFrame(const std::string& text) {
    for (const LogLine& l : Log::Lines())
        if (l.text.find(text) != std::string::npos) return l.frame;
    return -1;
}

float Seconds(int64_t frame) { return static_cast<float>(frame) / 60.0f; }

// The frames of the log lines holding each text in turn, each line found after the one before
// (-1 from the first text not found on).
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

std::vector<app::ScriptPress> Script(const std::string& text) {
    std::istringstream in(text);
    std::vector<app::ScriptPress> presses;
    std::string error;
    EXPECT_TRUE(app::ParseScript(in, presses, error)) << error;
    return presses;
}

std::vector<app::ScriptPress> ScriptFile(const std::string& name) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/content/scripts/" + name);
    EXPECT_TRUE(file.good()) << name;
    std::stringstream text;
    text << file.rdbuf();
    return Script(text.str());
}

// The static calls made on the Android side's ad class, in order.
std::vector<std::string> AndroidAdCalls() {
    std::vector<std::string> methods;
    for (const PlatformCall& c : Platform::Recorder()->CallsOf(PlatformCall::Kind::Static))
        if (c.className == "com.vexta.androidplugin.ADManager") methods.push_back(c.method);
    return methods;
}

std::vector<app::AndroidCallIn> AndroidScriptFile(const std::string& name) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/content/scripts/" + name);
    EXPECT_TRUE(file.good()) << name;
    std::vector<app::AndroidCallIn> calls;
    std::string error;
    EXPECT_TRUE(app::ParseAndroidScript(file, calls, error)) << error;
    return calls;
}

class GameRoad : public GameFolderTest {};

TEST_F(GameRoad, FourteenSecondsFromTheStartScreenToTheMap) {
    TestEngine t;
    app::GameRunOptions options;
    options.seconds = 14;
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);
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
        {"loadinganim finish", 7.0f, 7.02f},   // the start-up loading bar, no opening ad
        {"Press at 960,290", 8.0f, 8.02f},     // the start button, after the loading screen's fade
        {"play sound:琴", 8.0f, 8.05f},
        {"Android: ShowBanner", 8.0f, 8.05f},  // 1 s after the loading ended
        {"Scene loaded: Loading", 9.5f + 1.0f, 9.5f + 1.1f},  // after 1.5 s and the 1 s fade to black
        {"Scene loaded: Map", 11.0f, 13.0f},
        {"Map scene active", 11.0f, 13.0f},
        {"Stopped after 840 frames", 13.99f, 14.01f},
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

TEST_F(GameRoad, AScriptReplacesTheDefaultPress) {
    struct Row {
        std::vector<app::ScriptPress> presses;
        const char* endScene;
    };
    for (const Row& r : {Row{{}, "Start"},                     // no press at all
                         Row{{{7.6f, {100, 100}}}, "Start"},   // beside the button
                         Row{{{7.6f, {960, 290}}}, "Map"}}) {  // on it, earlier (the loading screen gone)
        TestEngine t;
        app::GameRunOptions options;
        options.seconds = 13.5f;
        options.script = r.presses;
        EXPECT_EQ(app::RunGame(t.engine(), options), 0);
        EXPECT_EQ(t.engine().activeScene().name, r.endScene) << r.presses.size();
        EXPECT_EQ(t.LogCount("Press at"), r.presses.size());
    }
}

TEST_F(GameRoad, ScriptsAreReadLineByLine) {
    std::istringstream good("# a tap on the start button, then one beside it\n\n  3.5 100 200\n2 960 290\r\n");
    std::vector<app::ScriptPress> presses;
    std::string error;
    ASSERT_TRUE(app::ParseScript(good, presses, error)) << error;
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
        EXPECT_FALSE(app::ParseScript(in, presses, error)) << b.text;
        EXPECT_EQ(error.rfind(b.line, 0), 0u) << b.text << " -> " << error;
    }
}

TEST_F(GameRoad, ShotsWriteTheScreenAsPngAndMissedOnesFailTheRun) {
    const std::filesystem::path& dir = folder.path();
    {
        TestEngine t;
        app::GameRunOptions options;
        options.seconds = 8;
        options.script = std::vector<app::ScriptPress>{};
        options.shots = {{7.6f, (dir / "start.png").string()}};  // the loading screen gone
        EXPECT_EQ(app::RunGame(t.engine(), options), 0);
        Png::DecodeResult picture = Png::Load(dir / "start.png");
        ASSERT_TRUE(picture) << picture.error;
        EXPECT_EQ(picture.texture->width(), 1920);
        EXPECT_EQ(picture.texture->height(), 1080);
        const Color32 corner = picture.texture->GetPixel32(4, 4);  // the start screen's sky
        EXPECT_EQ(corner.r, 140);
        EXPECT_EQ(corner.g, 200);
        EXPECT_EQ(corner.b, 255);
    }
    for (app::ScreenShot shot : {app::ScreenShot{0.5f, (dir / "no-such-folder" / "x.png").string()},
                                     app::ScreenShot{5.0f, (dir / "late.png").string()}}) {
        TestEngine t;
        app::GameRunOptions options;
        options.seconds = 1;
        options.script = std::vector<app::ScriptPress>{};
        options.shots = {shot};
        EXPECT_EQ(app::RunGame(t.engine(), options), 1) << shot.path;
        EXPECT_TRUE(t.LogContains("Screen capture", LogLevel::Error)) << shot.path;
    }
}

// --screen: the run's screen is the size asked for, portrait when taller than wide, and captures and
// script points are on it; a side outside 1 to 4096 pixels is refused before any frame.
TEST_F(GameRoad, AnotherScreenSizeIsWhatScenesScriptsAndCapturesSee) {
    struct Row {
        int w, h;
        Color32 top;  // the pixel in the middle of the top edge
    };
    for (Row r : {Row{1080, 2340, {60, 45, 90, 255}},      // the notch strip's filler
                  Row{1920, 1080, {245, 240, 230, 255}}}) {  // no strip: the background
        TestEngine t;
        app::GameRunOptions options;
        options.scene = "ButtonsDemo";
        options.seconds = 1;
        options.screenWidth = r.w;
        options.screenHeight = r.h;
        // The "Ok" button: 600 canvas units left of the centre and 300 up; the canvas matches the screen's width.
        options.script = Script("0.5 " + std::to_string(r.w / 2 - 600 * r.w / 1920) + " " +
                                std::to_string(r.h / 2 + 300 * r.w / 1920));
        const std::filesystem::path shot = folder / ("screen" + std::to_string(r.w) + ".png");
        options.shots = {{1, shot.string()}};
        EXPECT_EQ(app::RunGame(t.engine(), options), 0) << r.w;
        EXPECT_EQ(t.LogCount("play sound:ok"), 1u) << r.w;  // the script's press on that screen
        EXPECT_EQ(Screen::orientation(), r.h > r.w ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
        Png::DecodeResult picture = Png::Load(shot);
        ASSERT_TRUE(picture) << picture.error;
        EXPECT_EQ(picture.texture->width(), r.w);
        EXPECT_EQ(picture.texture->height(), r.h);
        const Color32 top = picture.texture->GetPixel32(r.w / 2, r.h - 10);
        EXPECT_EQ(top.r, r.top.r) << r.w;
        EXPECT_EQ(top.g, r.top.g) << r.w;
        EXPECT_EQ(top.b, r.top.b) << r.w;
    }
    for (auto [w, h] : {std::pair{0, 100}, std::pair{100, 4097}}) {
        TestEngine t;
        app::GameRunOptions options;
        options.screenWidth = w;
        options.screenHeight = h;
        EXPECT_EQ(app::RunGame(t.engine(), options), 2);
        EXPECT_TRUE(t.LogContains("pixels refused: each side must be 1 to 4096", LogLevel::Error));
        EXPECT_EQ(t.engine().frameCount(), 0);
    }
}

TEST_F(GameRoad, RunsAreWholeFramesAndTimesFallOnRoundedFrames) {
    struct Row {
        float seconds;
        int64_t frames;
    };
    for (Row r : {Row{0, 0}, Row{0.5f, 30}, Row{1.25f, 75}, Row{2, 120}, Row{3.3f, 198}, Row{10, 600}}) {
        TestEngine t;
        app::GameRunOptions options;
        options.seconds = r.seconds;
        options.script = std::vector<app::ScriptPress>{};
        EXPECT_EQ(app::RunGame(t.engine(), options), 0);
        EXPECT_EQ(t.engine().frameCount(), r.frames) << r.seconds;
        EXPECT_TRUE(t.LogContains("Stopped after " + std::to_string(r.frames) + " frames")) << r.seconds;
    }

    // Eight seconds: the default tap on the start button is made on the last frame, 480, and captures
    // at the start and at exactly the end are both taken.
    TestEngine t;
    app::GameRunOptions options;
    options.seconds = 8;
    options.shots = {{8.0f, (folder / "end.png").string()}, {0, (folder / "first.png").string()}};
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);
    EXPECT_EQ(FramesInOrder({"Scene loaded: Start", "Screen captured: " + (folder / "first.png").string(),
                             "Press at 960,290", "Screen captured: " + (folder / "end.png").string(),
                             "Stopped after 480 frames"}),
              (std::vector<int64_t>{0, 0, 480, 480, 480}));
    EXPECT_FALSE(t.LogContains("", LogLevel::Warning));
    EXPECT_TRUE(Png::Load(folder / "first.png"));
    EXPECT_TRUE(Png::Load(folder / "end.png"));
    // The run's preferences are in the test's own folder.
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / PrefsStore::fileName()));
}

TEST_F(GameRoad, ActionsOfOneFrameAreMadeInItInFileOrder) {
    // Down and move in one frame: the frame reads the pointer where the last line left it, so only
    // the first script presses the start button (at 960 290), once the loading screen has gone.
    struct Row {
        const char* script;
        size_t startButtonSounds;
    };
    for (Row r : {Row{"7.6 down 100 100\n7.6 move 960 290\n7.6 back\n7.8 up\n", 1},
                  Row{"7.6 down 960 290\n7.6 move 100 100\n7.6 back\n7.8 up\n", 0}}) {
        GameSceneRunManager::ResetForTests();
        TestEngine t;
        app::GameRunOptions options;
        options.seconds = 8;
        options.script = Script(r.script);
        EXPECT_EQ(app::RunGame(t.engine(), options), 0);
        EXPECT_EQ(FramesInOrder({"Pointer down at", "Back key pressed", "Vexta ShowCommon", "Pointer up"}),
                  (std::vector<int64_t>{456, 456, 456, 468}))
            << r.script;
        EXPECT_EQ(t.LogCount("play sound:琴"), r.startButtonSounds) << r.script;
    }
}

TEST_F(GameRoad, TheBackKeyOnTheStartScreenTakesTheExitPath) {
    TestEngine t;
    app::GameRunOptions options;
    options.seconds = 4;
    options.script = ScriptFile("startback.txt");
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);
    EXPECT_EQ(FramesInOrder({"Scene loaded: Start", "Back key pressed", "Vexta ShowCommon", "Back key pressed",
                             "Vexta ShowExit", "Back key pressed", "Vexta ShowExit", "Stopped after 240 frames"}),
              (std::vector<int64_t>{0, 60, 60, 120, 120, 180, 180, 240}));
    EXPECT_EQ(AndroidAdCalls(), (std::vector<std::string>{"ShowCommon", "ShowExit", "ShowExit"}));
    EXPECT_EQ(t.engine().activeScene().name, "Start");
}

TEST_F(GameRoad, TheBackKeyOnTheMapLeadsToTheStartScreen) {
    TestEngine t;
    app::GameRunOptions options;
    options.scene = "Map";
    options.seconds = 8;
    options.script = ScriptFile("mapback.txt");
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);
    const std::vector<int64_t> frames =
        FramesInOrder({"Scene loaded: Map", "Back key pressed", "Scene loaded: Loading", "Scene loaded: Start",
                       "Start scene active", "Back key pressed", "Vexta ShowCommon"});
    EXPECT_EQ(frames.front(), 0);
    EXPECT_EQ(frames[1], 60);
    EXPECT_EQ(frames[5], 420);
    EXPECT_EQ(frames.back(), 420);  // the first exit press of the run, on the start screen
    // The start screen's ad manager shows the banner when the loader has brought it in.
    EXPECT_EQ(AndroidAdCalls(), (std::vector<std::string>{"ShowBanner", "ShowCommon"}));
    EXPECT_EQ(t.engine().activeScene().name, "Start");
}

TEST_F(GameRoad, ASecondVisitOfTheStartScreenHasNoLoadingScreenAndItsStartTapWorks) {
    TestEngine t;
    app::GameRunOptions options;
    // Back at 15 s, once the loader has settled on the map; the second start tap comes 4 s after the
    // start screen is back, well before a second loading screen would have gone.
    options.seconds = 27;
    options.script = Script("8.0 960 290\n15.0 back\n21.0 960 290\n");
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);
    for (int64_t frame : FramesInOrder({"Scene loaded: Map", "Back key pressed", "Scene loaded: Start",
                                        "Press at 960,290", "play sound:琴", "Scene loaded: Map"}))
        EXPECT_GT(frame, 0);
    EXPECT_EQ(t.LogCount("play sound:琴"), 2u);
    EXPECT_EQ(t.engine().activeScene().name, "Map");
    // The second visit's manager removed its object and its loading screen with it: one of each is
    // left, the first, long finished.
    EXPECT_EQ(t.LogCount("loadinganim finish"), 1u);
    EXPECT_EQ(t.engine().FindObjectsOfType<MyADManager>(true).size(), 1u);
    const std::vector<LoadingAnim*> screens = t.engine().FindObjectsOfType<LoadingAnim>(true);
    ASSERT_EQ(screens.size(), 1u);
    auto* group = screens[0]->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(t.LogContains("", LogLevel::Warning));
}

TEST_F(GameRoad, TheOpenAdScriptStopsTheBarAtThirtyPercentAndTheBannerFollowsTheAd) {
    TestEngine t;
    app::GameRunOptions options;
    options.seconds = 7;
    options.script = std::vector<app::ScriptPress>{};
    options.android = AndroidScriptFile("openad.txt");
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);
    const std::vector<int64_t> frames = FramesInOrder({"Vexta执行 onOpenSuccess", "Android: showOpen",
                                                       "Vexta执行 onOpenEnd", "Android: ShowBanner"});
    EXPECT_EQ(frames[0], 60);
    EXPECT_GE(frames[1], 126);  // the first frame past 2.1 s
    EXPECT_LE(frames[1], 128);
    EXPECT_EQ(frames[2], 300);
    EXPECT_EQ(frames[3], 360);  // 1 s after the ad's end
    EXPECT_EQ(t.LogCount("Android: showOpen"), 1u);
    EXPECT_EQ(t.LogCount("Android: ShowBanner"), 1u);
    EXPECT_EQ(t.LogCount("loadinganim finish"), 0u);  // the bar never ran out
    GameObject* percent = GameObject::Find("LoadingPercent");
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->GetComponent<Text>()->text(), "30%");
    EXPECT_FALSE(t.LogContains("", LogLevel::Warning));
}

TEST_F(GameRoad, AndroidScriptsAreReadLineByLine) {
    std::istringstream good("# answers\n\n 2.5 SetHuaWeiPara a|b c\r\n1 onOpenSuccess\n");
    std::vector<app::AndroidCallIn> calls;
    std::string error;
    ASSERT_TRUE(app::ParseAndroidScript(good, calls, error)) << error;
    ASSERT_EQ(calls.size(), 2u);  // in time order
    EXPECT_EQ(calls[0].method, "onOpenSuccess");
    EXPECT_EQ(calls[0].text, "");
    EXPECT_FLOAT_EQ(calls[1].time, 2.5f);
    EXPECT_EQ(calls[1].method, "SetHuaWeiPara");
    EXPECT_EQ(calls[1].text, "a|b c");  // the rest of the line
    for (const char* bad : {"1\n", "x onOpenEnd\n", "-1 onOpenEnd\n", "# x\nnan onOpenEnd\n", "inf a\n"}) {
        std::istringstream in(bad);
        EXPECT_FALSE(app::ParseAndroidScript(in, calls, error)) << bad;
        EXPECT_EQ(error.rfind("line ", 0), 0u) << bad << " -> " << error;
    }
}

// Every sample scene played from its script under content/scripts/ reaches its end: the lines of each
// row appear in the log in their order, the run goes through without a warning, and between them
// the rows load every scene the program can play.
TEST_F(GameRoad, EverySampleSceneRunFromItsScriptReachesItsEnd) {
    struct Row {
        const char* scene;
        const char* script;
        float seconds;
        std::vector<std::string> lines;  // in this order
        const char* android = nullptr;  // the Android side's script, if any
        bool domestic = false, overseas = false;  // the sample server plays that server
        int level = 0;  // above 0: this level and `step` are stored before the run
        int step = 0;
    };
    const std::vector<Row> rows = {
        {"Start", "starttomap.txt", 14,
         {"Start scene active", "Press at 960,290", "play sound:琴", "Scene loaded: Loading", "Scene loaded: Map",
          "Map scene active"}},
        {"Start", "startback.txt", 4,
         {"Back key pressed", "Vexta ShowCommon", "Back key pressed", "Vexta ShowExit", "Back key pressed",
          "Vexta ShowExit"}},
        {"Map", "mapback.txt", 8,
         {"Map scene active", "Back key pressed", "Scene loaded: Loading", "Scene loaded: Start", "Start scene active",
          "Back key pressed", "Vexta ShowCommon"}},
        {"DragDemo", "dragdemo.txt", 10,
         {"DragDemo: DragItem entered Gate", "DragDemo: DragItem left Gate", "DragDemo: Target1 animation done",
          "DragDemo: Target2 animation done", "DragDemo: finEvent", "Pointer down Sponge", "Progress bar at 0.25",
          "Progress bar at 0.5", "Progress bar at 0.75", "DragDemo: Sponge finEvent", "Progress bar at 1"}},
        {"StepsDemo", "stepsdemo.txt", 12,
         {"StepsPanel: step 1/12 Wait", "StepsPanel: step 2/12 RollBall", "play sound:弹出",
          "StepsPanel: step 5/12 JumpFrog", "StepsPanel: step 7/12 ScaleStep", "StepsPanel: step 8/12 FloatBalloon",
          "StepsPanel: step 10/12 StartSunset", "StepsPanel: step 12/12 FadeCloud", "play sound:xiaochenggong",
          "play sound:daojuchuxian", "StepsPanel: finished", "Progress bar at 1", "Pointer down StepsPanel",
          "play sound:错误音", "play sound:小成功"}},
        {"SettingsDemo", "settingsdemo.txt", 11,
         {"SettingsDemo: language English", "SettingsDemo: panels swapped", "SettingsDemo: swap done",
          "Scene loaded: Loading", "Scene loaded: SettingsDemo", "SettingsDemo: language Chinese"}},
        {"WipeDemo", "wipedemo.txt", 9,
         {"play sound:doudou", "TriggerCheck 1 Time", "Progress bar at 0.25", "Progress bar at 0.5",
          "Progress bar at 0.75", "play sound:小成功", "play sound:daojuchuxian"}},
        {"KnobDemo", "knobdemo.txt", 9,
         {"play sound:旋钮", "KnobDemo: knob set", "Finish", "RotatingTouchControl enter", "play sound:咔",
          "KnobDemo: soup cooked", "RotatingTouchControl exit", "play sound:小成功"}},
        {"DotsDemo", "dotsdemo.txt", 9,
         {"play sound:拿物品", "DotsDemo: point 1", "DotsDemo: point 2", "DotsDemo: point 3", "DotsDemo: point 4",
          "DotsDemo: point 5", "play sound:小成功", "DotsDemo: drawing finished", "DotsDemo: pen finished"}},
        {"MicDemo", "micdemo.txt", 8,
         {"MicDemo device: 设备有麦克风:Sample mic", "Microphone recording: Sample mic (44100 Hz, looping)",
          "MicDemo level: 0.50", "MicDemo level: 0", "Microphone ended: Sample mic",
          "Clip playing: Microphone (source on MicPanel)"}},
        {"PlayroomDemo", "playroom.txt", 18,
         {"Pointer down Red", "play sound:错误音", "PlayroomDemo: Red connected", "PlayroomDemo: Blue connected",
          "PlayroomDemo: Green connected", "PlayroomDemo: wiring done", "Pointer down RedPot", "play sound:ok", "Sun",
          "Pointer down GreenPot", "Door", "PlayroomDemo: painting done", "play sound:dianji", "play sound:小成功",
          "PlayroomDemo: card finished"}},
        {"PaintSave", "paintsave.txt", 8,
         {"读取失败", "play sound:shua", "PaintSave: brush Blue", "PaintSave: star 1 placed", "PaintSave: frame shown",
          "保存成功", "PaintSave: saved"}},
        {"ButtonsDemo", "buttonsdemo.txt", 7,
         {"ButtonsDemo scene active", "Press at 360,840", "play sound:ok", "Press at 360,840",
          "play sound:huanyifu", "Press at 1310,840", "play sound:click_btn", "play sound:小成功", "Press at 610,540",
          "play sound:click_btn", "Press at 1610,890", "Press at 1740,400", "touch", "Press at 1610,290", "touch",
          "Press at 1610,890", "Press at 200,150", "unTouch"}},
        {"ScrollDemo", "scrolldemo.txt", 9,
         {"ScrollDemo scene active", "ScrollDemo: page 0", "ScrollDemo: list coasting", "ScrollDemo: list coasting",
          "左右", "todo: changeItem", "ScrollDemo: wearing bow", "Left", "ScrollDemo: page 1"}},
        {"Start", "level1.txt", 202,
         {"Scene loaded: Map", "play sound:dianji", "play sound:lets go", "Scene loaded: LV1", "play sound:机械降落",
          "play sound:扫描", "play sound:加油", "Scene loaded: LV5", "play sound:拍照", "Screenshot exported:",
          "Scene loaded: LV2", "play sound:3倒数", "play sound:跑步喘气", "play sound:hecai", "Scene loaded: LV3",
          "55555", "play sound:通关", "xiaren end", "play sound:吃东西", "play sound:成功通关", "Scene loaded: Map",
          "play sound:升级", "play sound:dianji"}},
        {"LV1", "bodycheck.txt", 16,
         {"LV1 scene active", "Pointer down Heroine", "play sound:机械降落", "play sound:扫描", "play sound:体检分数",
          "play sound:加油", "Press at 960,120", "Press at 960,540"}},
        {"LV2", "gym.txt", 21,
         {"play sound:解锁", "play sound:3倒数", "play sound:3倒数", "play sound:3倒数", "play sound:跑步喘气",
          "play sound:钟表", "play sound:hecai", "play sound:弹出"}},
        {"LV3", "restaurant.txt", 66,
         {"play sound:解锁", "55555", "666666", "123", "play sound:通关", "xiaren end", "play sound:吃东西",
          "play sound:小成功", "play sound:弹出"}},
        {"LV3", "shrimp.txt", 66,
         {"play sound:解锁", "play sound:锅热菜", "55555", "666666", "123", "play sound:通关", "xiaren end",
          "play sound:吃东西", "play sound:弹出"},
         nullptr, false, false, 1, 0},
        // The tomato pasta, due at level 4: the knife along its chain, the cut, the blender, the boiling,
        // the scooping, the frying, the eating and the next place's button.
        {"LV3", "pasta.txt", 57,
         {"play sound:解锁", "Pointer down Knife", "play sound:箭头音效", "play sound:切水果", "Pointer down Piece2",
          "Press at 660,210", "Progress bar at 1", "Pointer down Tongs", "ZhuYiMian end", "Press at 960,210",
          "Pointer down Spatula2", "play sound:通关", "play sound:吃东西", "play sound:弹出"},
         nullptr, false, false, 4, 0},
        // The lemon salmon, due at level 12: the cut lines, the smoke, the steaks, salt and lemon; the three
        // bean portions; the vegetables on the knife's chains; the boiling against the clock and the
        // scooping; the blender; the frying of the flown items; the eating and the next place's button.
        {"LV3", "salmon.txt", 95,
         {"play sound:解锁", "Pointer down FishKnife", "play sound:刀划鱼", "play sound:切", "Pointer down Steak2",
          "Pointer down Salt", "play sound:挤水果", "play sound:入篮子", "Pointer down VegKnife", "Pointer down BoilCorn",
          "play sound:钟表", "Pointer down Ladle", "Pointer down Milk", "play sound:搅拌机Loop", "Pointer down SauceCup",
          "play sound:点火燃烧Loop", "Pointer down Pepper", "play sound:通关", "play sound:吃东西", "play sound:弹出"},
         nullptr, false, false, 12, 0},
        // The fruit cereal, due at level 2: the three asked fruits into the blender, the blending, the six
        // bowl ingredients, the eating and the next place's button.
        {"LV3", "cereal.txt", 40,
         {"play sound:解锁", "Pointer down Strawberry", "play sound:daojuchuxian", "Pointer down Banana",
          "play sound:daojuchuxian", "Pointer down Kiwi", "play sound:daojuchuxian", "play sound:搅拌机Loop",
          "Progress bar at 1", "Pointer down MaiPian", "Pointer down NiuNai", "Pointer down ShuGuo", "Pointer down HeTao",
          "Pointer down XingRen", "Pointer down ZhiMa", "play sound:通关", "play sound:吃东西", "play sound:弹出"},
         nullptr, false, false, 2, 0},
        // The vegetable wrap, due at level 8: the dough's three ingredients, the stirring, the dough ball,
        // the rolling, the baking and its flip, the filling, the two roll-ups, the cut, the eating and the
        // next place's button.
        {"LV3", "wrap.txt", 66,
         {"play sound:解锁", "Pointer down Flour", "Pointer down Water", "Pointer down Oil", "Pointer down Spoon",
          "Progress bar at 1", "Pointer down DoughBall", "Pointer down RollingPin", "Progress bar at 1",
          "Pointer down DoughSheet", "play sound:蒸汽Loop", "Progress bar at 1", "Pointer down Arrow0",
          "Progress bar at 1", "Pointer down Lettuce", "Activation 1 time", "Activation 1 time", "Activation 1 time",
          "Pointer down Arrow0", "Pointer down Arrow0", "Pointer down Knife", "play sound:切", "play sound:通关",
          "play sound:吃东西", "play sound:弹出"},
         nullptr, false, false, 8, 0},
        // The cabbage sandwich, due at level 6 (the restaurant is its second place): the oven's door, the
        // slice in, the two knobs, the baking, the toast out, the three gratings, the seasoning, the
        // stirring, the assembly and the knife's cut, the eating and the next place's button.
        {"LV3", "sandwich.txt", 66,
         {"play sound:解锁", "Pointer down Slice", "play sound:冰箱门", "play sound:转螺丝", "play sound:转螺丝",
          "play sound:烤箱运行Loop", "Progress bar at 1", "Pointer down Slice", "Pointer down Grater", "play sound:削洋葱",
          "Pointer down Grater", "Pointer down Grater", "Pointer down Oil", "Pointer down Pepper", "Pointer down Salt",
          "Pointer down Spoon", "play sound:4气球碰撞", "Pointer down Dressing", "Pointer down Tongs",
          "Pointer down Slice2", "Pointer down Knife", "play sound:切", "play sound:通关", "play sound:吃东西",
          "play sound:弹出"},
         nullptr, false, false, 6, 1},
        // The chicken-breast salad, due at level 10: four vegetables cut on their chains, the dressing and
        // stirring, the chicken cut and gathered, the tray laid and baked behind the oven's door and knobs,
        // the cut on the plate, the eating and the next place's button.
        {"LV3", "chicken.txt", 98,
         {"play sound:解锁", "Pointer down Knife", "play sound:箭头音效", "play sound:切", "Pointer down Salt",
          "Pointer down Spoon", "Progress bar at 1", "Pointer down MeatKnife", "Pointer down Arrow0",
          "Pointer down ChickenPile", "FinishCheck", "play sound:冰箱门", "Pointer down Tray", "Finish",
          "play sound:烤箱运行Loop", "Progress bar at 1", "Pointer down PlateKnife", "play sound:通关",
          "play sound:吃东西", "play sound:弹出"},
         nullptr, false, false, 10, 0},
        {"LV4", "makeup.txt", 12,
         {"Display :blue", "play sound:shua", "Display :long", "play sound:变身音效", "保存成功", "Display :red",
          "play sound:变身音效",
          "play sound:lets go", "Scene loaded: LV5"}},
        {"LV5", "photo.txt", 9,
         {"play sound:成功通关", "play sound:拍照", "Screenshot cropped to (361, 151, 1058, 908)",
          "Screenshot exported:", "play sound:lets go", "Scene loaded: LV5"}},
        {"LV6", "hall.txt", 9,
         {"LV6 scene active", "Press at 960,540", "Press at 960,350", "play sound:小成功", "play sound:欢呼音效",
          "Pointer down JiangBei", "play sound:小成功", "play sound:欢呼音效", "play sound:成功通关"},
         nullptr, false, false, 3, 3},
        // The scripted day ends at about 274 s; the rest of its 900 s is the idle hall of day 2.
        {"超市", "supermarket.txt", 280,
         {"Scene loaded: 饮料冰箱", "play sound:成功通关", "Scene loaded: 超市", "Day banner: 1", "Shopping list:",
          "Scene loaded: 称重", "Counter copies: 2", "Scene loaded: 收银台", "Summary: X 3 | - 0 | + 28",
          "Restock kinds:", "Summary: X 3 | - 3 | + 28", "Scene loaded: 超市", "Day banner: 2"}},
        {"超市", "hallplaces.txt", 28,
         {"Scene loaded: 装扮", "Scene loaded: 超市", "Scene loaded: 仓库", "Scene loaded: 超市"}},
        {"装扮", "dressup.txt", 9, {"play sound:click_btn", "Display :crown", "Scene loaded: 超市"}},
        // The fruit station's cleaning: the fly game (the swatter held on the flight line's middle from
        // the freeze on), the goods swap 2 s after it, the level-complete view and its button.
        {"水果", "fruitclean.txt", 44,
         {"Pointer down Swatter", "play sound:苍蝇拍", "GhostGame: score 1", "GhostGame: score 4",
          "play sound:扔进垃圾箱", "play sound:扔进垃圾箱", "play sound:扔进垃圾箱", "play sound:扔进垃圾箱",
          "play sound:扔进垃圾箱", "play sound:小成功", "play sound:成功通关", "Press at 960,430", "Scene loaded: 超市"}},
        {"调料", "bubbles.txt", 8, {"play sound:成功通关", "Scene loaded: 超市"}},
        {"糖果架", "station.txt", 8, {"Station cleaned", "play sound:成功通关", "Scene loaded: 超市"}},
        {"电子产品", "station.txt", 8, {"Station cleaned", "play sound:成功通关", "Scene loaded: 超市"}},
        {"StartHonor", "honor.txt", 8,
         {"StartHonor scene active", "Press at 960,390", "Privacy" "\xC2\xA0" "policy", "Press at 710,240",
          "Android: UMengStart", "Android: showOpen", "Android: GetPara", "Android: GetAppList",
          "Canvas_Start_Honor DataGetFinish", "AppTiles: 3 tiles filled", "AppTiles: icon 1 shown",
          "AppTiles: icon 2 shown", "AppTiles: icon 3 shown", "Press at 560,690",
          "Android: onDownApp market://details?id=com.vexta.cake"},
         "honor-android.txt", true, false},
        {"StartOverseas", "overseas.txt", 8,
         {"Android: GetPara", "ADS Java触发 SetCountry:US", "checkCode request.responseCode200",
          "ADS GetAppList ShowItem", "AppTiles: 3 tiles filled", "Kesvo插页广告 准备完成", "Android: HideBanner",
          "AppTiles: icon 3 shown", "Press at 1560,840", "Android: ShowBanner", "Press at 960,290",
          "Android: ShowRewardVideo", "激励广告完成事件", "StartOverseas_Canvas__DressItem", "Press at 560,690",
          "Android: onDownApp com.vexta.cake", "MoreClick request.responseCode200"},
         "overseas-android.txt", false, true},
        {"DressRoomDemo", "dressroom.txt", 12,
         {"DressUpSystemCreate on Doll", "DressRoomDemo scene active", "play sound:doudou",
          "DressRoomDemo: ChangeType Hair", "Press at 1700,695", "DressRoomDemo: ChangeItem Hair 2",
          "play sound:换装小件", "play sound:click_btn", "Press at 1000,560", "DressRoomDemo: ChangeType Coat",
          "Press at 1500,695", "DressRoomDemo: ChangeItem Coat 1", "Press at 1000,470",
          "DressRoomDemo: ChangeType Shoe", "Press at 1700,695", "DressRoomDemo: ChangeItem Shoe 2"}},
        // The build puzzle: six pieces tapped in, the balloon binned, next; the ribbon cut; the hat,
        // the swipe and the photo.
        {"CraftDemo", "craftdemo.txt", 24,
         {"CraftDemo scene active", "play sound:小升级", "play sound:小升级", "play sound:小升级", "play sound:小升级",
          "play sound:小升级", "play sound:小升级", "Open", "play sound:daojuchuxian", "Closed",
          "{\"key\":\"CraftFloor\"", "{\"key\":\"CraftWindow\"", "play sound:笑声", "CraftDemo: ribbon point Point1",
          "CraftDemo: ribbon point Point4", "play sound:剪子", "play sound:剪子", "play sound:剪子", "play sound:剪子",
          "CraftDemo: ribbon cut", "CraftDemo: hat worn", "play sound:咔", "CraftDemo: photo taken"}},
        // The ways to the maker's other apps: the corner, the list view, the exit dialog, "Quit".
        {"StartHonor", "honor-exit.txt", 16,
         {"Press at 710,240", "Canvas_Start_Honor DataGetFinish", "Press at 1720,960",
          "More games list: Cake Shop, Pet Salon, Star Bakery", "Press at 1700,940", "Android: ShowBanner",
          "Back key pressed", "Exit dialog apps:", "Press at 610,310", "Android: ShowBanner", "Back key pressed",
          "Exit dialog apps:", "Press at 1310,310", "Quit requested"},
         "honor-exit-android.txt", true, false},
        {"StartOverseas", "overseas-exit.txt", 15,
         {"ADS GetAppList ShowItem", "Press at 1560,840", "Press at 1720,960",
          "More games list: Cake Shop, Pet Salon, Nail Salon", "Press at 1700,940", "Android: ShowBanner",
          "Back key pressed", "Exit dialog apps:", "Press at 610,310", "Android: ShowBanner", "Back key pressed",
          "Exit dialog apps:", "Press at 1310,310", "Quit requested"},
         "overseas-exit-android.txt", false, true},
    };
    SampleServer server(std::string(GAME_SOURCE_DIR) + "/content/servers");
    ASSERT_TRUE(server.Start());
    std::set<std::string> loaded;
    std::vector<std::string> scenes;
    for (const Row& r : rows) {
        GameSceneRunManager::ResetForTests();
        TestEngine t;
        app::GameRunOptions options;
        // Each run starts as a first run: the progress one stores does not reach the next.
        options.dataFolder = (folder / ("data-" + std::to_string(&r - rows.data()))).string();
        if (r.level > 0) {
            std::filesystem::create_directories(options.dataFolder);
            Paths::SetPersistentDataPath(options.dataFolder);
            PlayerPrefs::SetBatch({{"levelKey", r.level}, {"stepKey", r.step}});
        }
        options.scene = r.scene;
        options.seconds = r.seconds;
        options.script = ScriptFile(r.script);
        if (r.android) options.android = AndroidScriptFile(r.android);
        if (r.domestic) options.domesticServer = server.base();
        if (r.overseas) options.overseasServer = server.base();
        EXPECT_EQ(app::RunGame(t.engine(), options), 0) << r.script;
        std::vector<std::string> expected = {"Scene loaded: " + std::string(r.scene)};
        expected.insert(expected.end(), r.lines.begin(), r.lines.end());
        const std::vector<int64_t> frames = FramesInOrder(expected);
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_GE(frames[i], 0) << r.script << ": \"" << expected[i] << "\" missing or out of order";
        EXPECT_FALSE(t.LogContains("", LogLevel::Warning)) << r.script;
        for (const LogLine& l : Log::Lines())
            if (l.text.rfind("Scene loaded: ", 0) == 0) loaded.insert(l.text.substr(14));
        scenes = app::SceneNames(t.engine());
    }
    for (const std::string& scene : scenes) EXPECT_TRUE(loaded.count(scene)) << scene << " is played by no script";
}

// The dress-up room keeps what was bought and worn: after dressup.txt a second run on the same data
// shows the crown worn, the cap off, the purse 95 and the crown's button free of its lock.
TEST_F(GameRoad, TheDressUpRoomShowsTheBoughtHatWornOnTheNextRun) {
    const std::string data = (folder / "room-data").string();
    for (int run = 0; run < 2; ++run) {
        GameSceneRunManager::ResetForTests();
        TestEngine t;
        app::GameRunOptions options;
        options.dataFolder = data;
        options.scene = "装扮";
        options.seconds = run == 0 ? 9 : 2;
        options.script = run == 0 ? ScriptFile("dressup.txt") : Script("1.0 1210 790\n");
        EXPECT_EQ(app::RunGame(t.engine(), options), 0);
        EXPECT_FALSE(t.LogContains("", LogLevel::Warning));
        if (run == 0) continue;
        EXPECT_EQ(PlayerPrefs::GetInt("goldCoin", 0), 95);
        GameObject* hats = GameObject::Find("Hats_maozi");
        ASSERT_NE(hats, nullptr);
        std::vector<std::string> worn;
        for (int i = 0; i < hats->transform()->childCount(); ++i)
            if (GameObject* piece = hats->transform()->GetChild(i)->gameObject(); piece->activeSelf()) worn.push_back(piece->name);
        EXPECT_EQ(worn, std::vector<std::string>{"HatsCrown"});
        GameObject* crownBtn = GameObject::Find("HatsCrownBtn");
        ASSERT_NE(crownBtn, nullptr);
        auto* lock = crownBtn->GetComponent<GoldCoinLockBtn>();
        ASSERT_NE(lock, nullptr);
        EXPECT_TRUE(lock->isUnlock);
        EXPECT_EQ(lock->btnEntity.Get(), nullptr);
        EXPECT_TRUE(crownBtn->GetComponent<Button>()->enabled());
        GameObject* bowBtn = GameObject::Find("HatsBowBtn");  // 20 coins: still locked
        ASSERT_NE(bowBtn, nullptr);
        EXPECT_FALSE(bowBtn->GetComponent<GoldCoinLockBtn>()->isUnlock);
        EXPECT_NE(bowBtn->GetComponent<GoldCoinLockBtn>()->btnEntity.Get(), nullptr);
    }
}

// The craft demo stores its building: after craftdemo.txt (six pieces in, the balloon binned, next,
// the ribbon cut, the hat, the swipe and the photo) a second run on the same data shows the five
// pieces back where they stood, editable.
TEST_F(GameRoad, TheCraftDemoShowsItsBuildingBackOnTheNextRun) {
    const std::string data = (folder / "craft-data").string();
    const std::vector<std::string> house = {"CraftFloor", "CraftWalls", "CraftRoof", "CraftDoor", "CraftWindow"};
    for (int run = 0; run < 2; ++run) {
        GameSceneRunManager::ResetForTests();
        TestEngine t;
        app::GameRunOptions options;
        options.dataFolder = data;
        options.scene = "CraftDemo";
        options.seconds = run == 0 ? 24 : 1;
        if (run == 0) options.script = ScriptFile("craftdemo.txt");
        EXPECT_EQ(app::RunGame(t.engine(), options), 0);
        EXPECT_FALSE(t.LogContains("", LogLevel::Warning));
        EXPECT_FALSE(t.LogContains("", LogLevel::Error));
        if (run == 0) {
            EXPECT_EQ(t.LogCount("play sound:小升级"), 6u);
            EXPECT_EQ(t.LogCount("play sound:剪子"), 4u);
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "Photo.png"));
            continue;
        }
        GameObject* building = GameObject::Find("Building");
        ASSERT_NE(building, nullptr);
        std::vector<std::string> pieces;
        for (int i = 0; i < building->transform()->childCount(); ++i) {
            GameObject* piece = building->transform()->GetChild(i)->gameObject();
            auto* item = piece->GetComponent<PuzzleItem>();
            ASSERT_NE(item, nullptr) << piece->name;
            pieces.push_back(item->key);
            EXPECT_NEAR(piece->transform()->localPosition().x, 0, 1e-3) << piece->name;  // each glided to the middle
            EXPECT_NEAR(piece->transform()->localPosition().y, 0, 1e-3) << piece->name;
        }
        EXPECT_EQ(pieces, house);
    }
}

// The rating prompt of StartOverseas fades in on the fourth run on one data folder only.
TEST_F(GameRoad, StartOverseasShowsTheRatePromptOnTheFourthRun) {
    SampleServer server(std::string(GAME_SOURCE_DIR) + "/content/servers");
    ASSERT_TRUE(server.Start());
    const std::string data = (folder / "rate-data").string();
    std::vector<bool> shown;
    for (int run = 0; run < 5; ++run) {
        GameSceneRunManager::ResetForTests();
        TestEngine t;
        app::GameRunOptions options;
        options.dataFolder = data;
        options.scene = "StartOverseas";
        options.seconds = 1.2f;
        options.script = Script("");
        options.overseasServer = server.base();
        EXPECT_EQ(app::RunGame(t.engine(), options), 0);
        GameObject* prompt = GameObject::Find("RatePrompt");
        ASSERT_NE(prompt, nullptr);
        shown.push_back(prompt->GetComponent<CanvasGroup>()->alpha() == 1);
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, false}));
}

// The store start scenes against the sample server: consent is asked once (a second StartHonor run
// on the same data goes straight on), and nothing but the policy text is asked before it.
TEST_F(GameRoad, StartHonorAsksConsentOnceAndNothingGoesOutBeforeIt) {
    SampleServer server(std::string(GAME_SOURCE_DIR) + "/content/servers");
    ASSERT_TRUE(server.Start());
    const std::string data = (folder / "honor-data").string();
    for (int run = 0; run < 2; ++run) {
        TestEngine t;
        app::GameRunOptions options;
        options.dataFolder = data;
        options.scene = "StartHonor";
        options.seconds = run == 0 ? 3.5f : 1;
        options.script = Script(run == 0 ? "1.0 960 390\n2.5 1480 840\n3.0 710 240\n" : "");
        options.domesticServer = server.base();
        server.ClearRequests();
        EXPECT_EQ(app::RunGame(t.engine(), options), 0);
        if (run == 0) {
            // Before "Accept" at 3 s: the policy text only, no start-up call.
            const int64_t accepted = FirstFrame("Press at 710,240");
            ASSERT_GT(accepted, 0);
            for (const char* call : {"Android: UMengStart", "Android: showOpen", "Android: GetPara", "Android: GetAppList"})
                EXPECT_GE(FirstFrame(call), accepted) << call;
            ASSERT_EQ(server.Requests().size(), 1u);
            EXPECT_EQ(server.Requests()[0].path, "/port/api/protocal");
            EXPECT_EQ(PlayerPrefs::GetInt("Privacy consent", 0), 1);
        } else {
            EXPECT_TRUE(t.LogContains("Android: UMengStart"));
            EXPECT_LE(FirstFrame("Android: UMengStart"), 2);
            EXPECT_TRUE(server.Requests().empty());
        }
    }
}

TEST_F(GameRoad, MicLinesTakeAnAmplitudeFrom0To1) {
    const std::vector<app::ScriptPress> good = Script("2 mic 0\n1 mic 0.5\n3 mic 1\n");
    ASSERT_EQ(good.size(), 3u);
    EXPECT_EQ(good[0].kind, app::ScriptPress::Kind::Mic);
    EXPECT_FLOAT_EQ(good[0].amplitude, 0.5f);
    EXPECT_FLOAT_EQ(good[1].amplitude, 0);
    for (const char* bad : {"1 mic\n", "1 mic 1.5\n", "1 mic -0.1\n", "1 mic loud\n", "1 mic 0.5 2\n", "1 mic nan\n"}) {
        std::istringstream in(bad);
        std::vector<app::ScriptPress> presses;
        std::string error;
        EXPECT_FALSE(app::ParseScript(in, presses, error)) << bad;
        EXPECT_EQ(error.rfind("line 1:", 0), 0u) << bad << " -> " << error;
    }
}

// The frame of the first log line that is exactly `text`, or -1.
int64_t FrameOfLine(const std::string& text) {
    for (const LogLine& l : Log::Lines())
        if (l.text == text) return l.frame;
    return -1;
}

TEST_F(GameRoad, TheMicDemoRecordsTheSampleMicAndPlaysItBack) {
    TestEngine t;
    app::GameRunOptions options;
    options.scene = "MicDemo";
    options.seconds = 8;
    options.script = ScriptFile("micdemo.txt");
    options.shots = {{5.5f, (folder / "held.png").string()}};
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);
    EXPECT_EQ(FramesInOrder({"MicDemo device: 设备有麦克风:Sample mic", "Press at 260,390",
                             "Microphone recording: Sample mic (44100 Hz, looping)", "Microphone hears a 0.5 sine",
                             "Microphone hears silence", "Press at 480,390", "Microphone ended: Sample mic",
                             "Press at 700,390", "Music stopped: MicDemoBGM",
                             "Clip playing: Microphone (source on MicPanel)"}),
              (std::vector<int64_t>{1, 60, 61, 90, 150, 210, 211, 240, 241, 241}));
    // The levels, each shown once as it changes: the 0.5 sine, then silence.
    EXPECT_EQ(FrameOfLine("MicDemo level: 0.50"), 90);
    const std::vector<int64_t> levels = FramesInOrder({"MicDemo level: 0.50", "MicDemo level: 0"});
    EXPECT_EQ(levels[1], 150);
    EXPECT_EQ(t.LogCount("MicDemo level:"), 2u);
    EXPECT_EQ(Audio::recorder()->PlayCount("Microphone"), 1);
    EXPECT_FALSE(t.LogContains("", LogLevel::Warning));

    // Held up-right of the face, the pupils look up-right: the capture shows the left pupil there
    // and the white of the eye where it rests; released, they are back.
    GameObject* pupil = GameObject::Find("PupilL");
    ASSERT_NE(pupil, nullptr);
    EXPECT_EQ(static_cast<RectTransform*>(pupil->transform())->anchoredPosition(), (Vector2{0, 0}));
    Png::DecodeResult shot = Png::Load(folder / "held.png");
    ASSERT_TRUE(shot) << shot.error;
    const Color32 pupilColour{60, 40, 30, 255}, white{255, 255, 255, 255};
    EXPECT_EQ(shot.texture->GetPixel32(1372, 603), pupilColour);
    EXPECT_EQ(shot.texture->GetPixel32(1305, 590), white);
}

// The cabbage sandwich played by its script at level 6: the slice stays in the oven while it browns
// (the second knob on its way back from -179 to 0), then on the plate as toast; the whole run ends on
// the make-up studio's button, the place after the restaurant at level 6. (The cut-short runs leave
// presses unmade, which are warned about.)
TEST_F(GameRoad, TheSandwichScriptKeepsTheToastInTheOvenThenOnThePlate) {
    auto run = [&](float seconds, const char* data) {
        GameSceneRunManager::ResetForTests();
        app::GameRunOptions options;
        options.dataFolder = (folder / data).string();
        options.prefs = {{"levelKey", 6}, {"stepKey", 1}};
        options.scene = "LV3";
        options.seconds = seconds;
        options.script = ScriptFile("sandwich.txt");
        return options;
    };
    auto parentOf = [](const char* name) {
        GameObject* g = GameObject::Find(name);
        return g && g->transform()->parent() ? g->transform()->parent()->gameObject()->name : std::string("-");
    };
    auto alphaOf = [](const char* name) {
        GameObject* g = GameObject::Find(name);
        CanvasGroup* group = g ? g->GetComponent<CanvasGroup>() : nullptr;
        return group ? group->alpha() : -1.0f;
    };
    {
        TestEngine t;
        EXPECT_EQ(app::RunGame(t.engine(), run(12, "sandwich-bake")), 0);
        EXPECT_EQ(parentOf("Slice"), "OvenInside");
        EXPECT_GT(alphaOf("BreadToasted"), 0.05f);
        EXPECT_LT(alphaOf("BreadToasted"), 0.95f);
        GameObject* knob = GameObject::Find("Knob2");
        ASSERT_NE(knob, nullptr);
        const float z = Mathf::DeltaAngle(0, knob->transform()->localEulerAngles().z);
        EXPECT_LT(z, -20);
        EXPECT_GT(z, -160);
    }
    {
        TestEngine t;
        EXPECT_EQ(app::RunGame(t.engine(), run(15.8f, "sandwich-plate")), 0);
        EXPECT_EQ(parentOf("Slice"), "PlateSlot");
        EXPECT_FLOAT_EQ(alphaOf("BreadToasted"), 1);
    }
    {
        TestEngine t;
        EXPECT_EQ(app::RunGame(t.engine(), run(66, "sandwich-whole")), 0);
        EXPECT_EQ(t.LogCount("play sound:通关"), 1u);
        YeMianTiaoZhuanBtnCtrl* next = YeMianTiaoZhuanBtnCtrl::Instance();
        ASSERT_NE(next, nullptr);
        for (int p = 0; p < 6; ++p) {
            const auto place = static_cast<YeMianName>(p);
            EXPECT_EQ(next->ViewOf(place)->isShowing(), place == YeMianName::HuaZhuang) << p;
        }
        EXPECT_FALSE(t.LogContains("", LogLevel::Warning));
    }
}

// The body check played by its script at a first run's level 1: the scan, the report at 45 with
// "加油", and at the end the photo-studio button (the level's next place) showing.
TEST_F(GameRoad, TheBodyCheckScriptEndsOnThePhotoStudioButton) {
    TestEngine t;
    app::GameRunOptions options;
    options.dataFolder = (folder / "bodycheck").string();
    options.scene = "LV1";
    options.seconds = 16;
    options.script = ScriptFile("bodycheck.txt");
    options.shots = {{6.1f, (folder / "scan.png").string()}, {12.3f, (folder / "report.png").string()}};
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);
    EXPECT_EQ(t.LogCount("play sound:加油"), 1u);
    EXPECT_EQ(t.LogCount("play sound:欢呼"), 0u);
    GameObject* score = GameObject::Find("Score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->GetComponent<Text>()->text(), "45");
    YeMianTiaoZhuanBtnCtrl* next = YeMianTiaoZhuanBtnCtrl::Instance();
    for (int p = 0; p < 6; ++p) {
        const auto place = static_cast<YeMianName>(p);
        EXPECT_EQ(next->ViewOf(place)->isShowing(), place == YeMianName::ZhaoXiang) << p;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("stepKey", -1), -1);  // stored only by the button's tap
    EXPECT_FALSE(t.LogContains("", LogLevel::Warning));
    // The scan shot shows the ruler come down over the heroine's head; the report shot the card.
    Png::DecodeResult scan = Png::Load(folder / "scan.png");
    ASSERT_TRUE(scan) << scan.error;
    EXPECT_EQ(scan.texture->GetPixel32(1110, 665), (Color32{90, 90, 110, 255}));
    Png::DecodeResult report = Png::Load(folder / "report.png");
    ASSERT_TRUE(report) << report.error;
    EXPECT_EQ(report.texture->GetPixel32(560, 810), (Color32{255, 250, 235, 255}));
}

// Level 1 played from the start screen by its script: the places in the schedule's order, the level
// stored at the end, and a second run on the same data folder that opens the map at level 2.
TEST_F(GameRoad, Level1IsPlayedToTheMapAndASecondRunGoesOnAtLevel2) {
    const std::string data = (folder / "level1").string();
    {
        TestEngine t;
        app::GameRunOptions options;
        options.dataFolder = data;
        options.seconds = 202;
        options.script = ScriptFile("level1.txt");
        EXPECT_EQ(app::RunGame(t.engine(), options), 0);
        const std::vector<int64_t> frames =
            FramesInOrder({"Scene loaded: Map", "Scene loaded: LV1", "Scene loaded: LV5", "Scene loaded: LV2",
                           "Scene loaded: LV3", "Scene loaded: Map"});
        for (int64_t f : frames) EXPECT_GE(f, 0);
        EXPECT_EQ(t.LogCount("Scene loaded: LV"), 4u);
        EXPECT_EQ(t.engine().activeScene().name, "Map");
        EXPECT_EQ(PlayerPrefs::GetInt("levelKey", -1), 2);
        EXPECT_EQ(PlayerPrefs::GetInt("stepKey", -1), 0);
        EXPECT_FALSE(t.LogContains("", LogLevel::Warning));
        MapCtrl* map = MapCtrl::Instance();
        ASSERT_TRUE(map->jianShenBtn);
        EXPECT_TRUE(map->jianShenBtn->guang->gameObject()->activeSelf());  // level 2 starts at the gym
        EXPECT_FALSE(map->tiJianBtn->guang->gameObject()->activeSelf());
    }
    TestEngine t;
    app::GameRunOptions options;
    options.dataFolder = data;
    options.seconds = 15;  // the default tap on the start button (after the loading screen), then the map
    EXPECT_EQ(app::RunGame(t.engine(), options), 0);
    EXPECT_EQ(t.engine().activeScene().name, "Map");
    MapCtrl* map = MapCtrl::Instance();
    EXPECT_EQ(map->levelText->text(), "2");
    ASSERT_TRUE(map->plot2_1);
    EXPECT_TRUE(map->plot2_1->isPlaying);  // level 2's story, waiting for its tap
    EXPECT_EQ(map->currentPlotGO.Get(), map->plot2_1->gameObject());
}

TEST_F(GameRoad, ThePlacesShowTheHeroinesLookOfTheLevel) {
    struct Row {
        int level, look;
    };
    for (const Row& r : {Row{1, 0}, Row{4, 1}, Row{7, 2}, Row{10, 3}, Row{13, 4}}) {
        const std::string data = (folder / ("look-" + std::to_string(r.level))).string();
        app::GameRunOptions options;
        options.dataFolder = data;
        options.scene = "LV2";
        options.seconds = 0.5f;
        {
            TestEngine t;  // a first run stores the level
            EXPECT_EQ(app::RunGame(t.engine(), options), 0);
            PlayerPrefs::SetBatch({{"levelKey", r.level}, {"stepKey", 0}});
        }
        TestEngine t;
        EXPECT_EQ(app::RunGame(t.engine(), options), 0);
        auto* heroine = FindObjectOfType<NvDisplay>();
        ASSERT_TRUE(heroine) << r.level;
        EXPECT_EQ(heroine->shownIndex(), r.look) << r.level;
        for (int look = 0; look < 5; ++look)
            EXPECT_EQ(heroine->transform()->GetChild(look)->gameObject()->activeSelf(), look == r.look) << r.level;
    }
}

TEST_F(GameRoad, BadRequestsEndTheRunWithStatus2BeforeAnyFrame) {
    const std::string scenes =
        "; the scenes are: Start, Loading, Map, DragDemo, SettingsDemo, WipeDemo, StepsDemo, KnobDemo, DotsDemo, MicDemo, PaintSave, ButtonsDemo,"
        " PlayroomDemo, ScrollDemo, LV1, LV2, LV3, LV4, LV5, LV6, 超市, 收银台, 饮料冰箱, 水果, 蔬菜, 称重, 调料, 日用品, 冰柜,"
        " 糖果架, 小商品, 电子产品, 仓库, 装扮, StartHonor, StartOverseas, DressRoomDemo, CraftDemo";
    struct Row {
        const char* scene;
        std::vector<app::ScriptPress> script;
        std::string error;
    };
    const app::ScriptPress move{1.0f, {5, 5}, app::ScriptPress::Kind::Move};
    for (const Row& r : {Row{"", {}, "No first scene given" + scenes},
                         Row{"Nowhere", {}, "Unknown first scene \"Nowhere\"" + scenes},
                         Row{"Start", {move}, "Press script refused: at 1 s: \"move\" with no pointer down"}}) {
        TestEngine t;
        app::GameRunOptions options;
        options.scene = r.scene;
        options.script = r.script;
        EXPECT_EQ(app::RunGame(t.engine(), options), 2) << r.error;
        EXPECT_TRUE(t.LogContains(r.error, LogLevel::Error)) << r.error;
        EXPECT_EQ(t.engine().frameCount(), 0) << r.error;
        EXPECT_FALSE(t.LogContains("Scene loaded")) << r.error;
    }
}

TEST_F(GameRoad, MovesAndUpsNeedThePointerHeldInTimeOrder) {
    struct Bad {
        const char* text;
        const char* error;
    };
    for (Bad b : {Bad{"1 move 1 1\n", "line 1: \"move\""}, Bad{"1 up\n", "line 1: \"up\""},
                  Bad{"1 down 1 1\n2 up\n3 up\n", "line 3: \"up\""},
                  Bad{"2 down 1 1\n1 move 2 2\n", "line 2: \"move\""},       // earlier in time
                  Bad{"1 100 100\n1.5 move 2 2\n", "line 2: \"move\""},      // a tap leaves it up
                  Bad{"1.001 move 2 2\n1 down 1 1\n", "line 1: \"move\""}}) {  // one frame: file order
        std::istringstream in(b.text);
        std::vector<app::ScriptPress> presses;
        std::string error;
        EXPECT_FALSE(app::ParseScript(in, presses, error)) << b.text;
        EXPECT_EQ(error.rfind(b.error, 0), 0u) << b.text << " -> " << error;
    }
    const std::vector<app::ScriptPress> good = Script("3 up\n2 move 5 6\n1 down 1 2\n0.5 back\n");
    ASSERT_EQ(good.size(), 4u);
    EXPECT_EQ(good[0].kind, app::ScriptPress::Kind::Back);
    EXPECT_EQ(good[3].kind, app::ScriptPress::Kind::Up);
    EXPECT_EQ(good[3].line, 1);
}

}  // namespace
