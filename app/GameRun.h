// The headless run of the game program: the sample content booted at a first scene and stepped at
// 60 frames a second for a number of seconds of unscaled time, with pointer presses replayed at
// given times and screen captures written at given times. The log shows the run: scene loads, the
// music started, the presses made and the captures written.
//
// Press script (a small text file, one pointer action per line, at a time of the run in seconds and
// a screen pixel (x, y) with (0, 0) the lower-left corner of the 1920 x 1080 screen):
//     <seconds> <x> <y>          a tap: pressed for one frame, released the next
//     <seconds> down <x> <y>     the pointer goes down there and stays down
//     <seconds> move <x> <y>     the pointer moves there (held or not)
//     <seconds> up               the pointer is released where it is
// Blank lines and lines starting with '#' are skipped; the lines may come in any order (equal times
// keep their order).
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace content {

struct ScriptPress {
    enum class Kind { Tap, Down, Move, Up };
    float time = 0;
    engine::Vector2 point;
    Kind kind = Kind::Tap;
};

struct ScreenShot {
    float time = 0;
    std::string path;  // a relative path counts from the working folder
};

struct GameRunOptions {
    float seconds = 10;
    std::string scene = "Start";
    // Without a script the run taps the start button ("StartBtn") at 2 s, when there is one.
    std::optional<std::vector<ScriptPress>> script;
    std::vector<ScreenShot> shots;
};

// Reads a press script; on a bad line gives false with the line number and the reason in `error`.
bool ParseScript(std::istream& in, std::vector<ScriptPress>& out, std::string& error);

// Registers the sample content in the engine, loads the first scene and runs. Returns 0, or 1 when
// the first scene is unknown or a capture could not be written (or fell after the end of the run).
int RunGame(engine::Engine& engine, const GameRunOptions& options);

}  // namespace content
