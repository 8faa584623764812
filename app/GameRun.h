// The headless run of the game program: the sample content booted at a first scene and stepped in
// whole frames of 1/60 s, with the actions of a press script (PressScript.h) made in their frames and
// screen captures written after theirs. The log shows the run: scene loads, the music started, the
// clips audio sources play, the presses and back-key presses made, what the fake microphone "Sample
// mic" hears and its recordings, and the captures written.
//
// Frames: a run of N seconds is FrameAt(N) = round(60 N) frames, numbered from 1; log lines written
// in a frame carry its number, those of the start-up 0. An action at T seconds is made in frame
// FrameAt(T) (frame 1 for one at frame 0): its input is set before that frame reads input, and its
// log line carries that frame. A capture at T seconds is written after frame FrameAt(T) has run
// (at frame 0: the first scene as loaded), so one at exactly the end is taken.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AndroidScript.h"
#include "app/PressScript.h"
#include "engine/core/Engine.h"

namespace app {

struct ScreenShot {
    float time = 0;
    std::string path;  // a relative path counts from the working folder
};

struct GameRunOptions {
    float seconds = 10;
    std::string scene = "Start";
    // Without a script the run taps the start button ("StartBtn") at 8 s, when there is one (after
    // the start-up loading screen has gone).
    std::optional<std::vector<ScriptPress>> script;
    std::vector<ScreenShot> shots;
    // Calls in from the Android side, posted to the ad manager's object in their frames.
    std::vector<AndroidCallIn> android;
    bool labels = false;  // captures write each placeholder sprite's object name on it
    // The screen in pixels, portrait when taller than wide; script points and captures are on it.
    int screenWidth = 1920;
    int screenHeight = 1080;
    // The persistent data folder (preferences and the game's files) for the run; "" keeps the one set
    // before (by default ./appdata/data, or under GAME_APPDATA_DIR). Made when missing.
    std::string dataFolder;
    // The maker's two servers (scheme, host and port), "" for none: nothing is asked of a server not
    // given. With either, frames are paced to the wall clock (1/60 s each) so that the exchanges land
    // in the frames of their real time.
    std::string domesticServer;
    std::string overseasServer;
    bool paceToWallClock = false;
    // Integer preferences written before the first scene loads (`--pref KEY=N`), in order.
    std::vector<std::pair<std::string, int>> prefs;
    // A folder of scripts, one per scene: at each scene load DIR/<scene>-<level>.txt (the scene by
    // its registered name, also when loaded by an alias; the level as stored under "levelKey", 1 when
    // nothing is), else DIR/<scene>.txt, plays with its times counted from that load; the actions
    // left at a load are dropped with a line. No default tap.
    std::string scriptsFolder;
};

// The one capture device of the run, a fake microphone whose signal the script's "mic" lines set.
constexpr const char* kSampleMicrophone = "Sample mic";
// The largest screen side a run accepts (a capture holds width x height pixels).
constexpr int kMaxScreenSide = 4096;

// Exit statuses of a run.
constexpr int kRunOk = 0;
constexpr int kRunCaptureFailed = 1;  // a capture could not be written, or fell after the end
constexpr int kRunBadRequest = 2;     // an empty or unknown first scene, a script out of order, a bad screen

// Registers the sample content in the engine, loads the first scene and runs. Gives one of the
// statuses above; what went wrong is an error line of the log.
int RunGame(engine::Engine& engine, const GameRunOptions& options);

// The names of the scenes the game program knows, in registration order.
std::vector<std::string> SceneNames(const engine::Engine& engine);

}  // namespace app
