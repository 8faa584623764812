// Press scripts of the game program: a small text file of pointer and back-key actions, one per line,
// at a time of the run in seconds and (for the pointer) a screen pixel (x, y), with (0, 0) the
// lower-left corner of the screen (1920 x 1080 unless the run sets another):
//     <seconds> <x> <y>          a tap: pressed for one frame, released the next
//     <seconds> down <x> <y>     the pointer goes down there and stays down
//     <seconds> move <x> <y>     the held pointer moves there
//     <seconds> up               the held pointer is released where it is
//     <seconds> back             the device back key ("Escape"), pressed for one frame
//     <seconds> key <NAME>       the key NAME (as the game reads it, e.g. "W"), pressed for one frame
//     <seconds> mic <amplitude>  the fake microphone "Sample mic" hears a 440 Hz sine of that
//                                amplitude (0 to 1) from then on; 0 is silence
// Blank lines and lines starting with '#' are skipped.
//
// Times become frames by one rule, FrameAt: T seconds is frame round(60 T). The lines may come in any
// order: they run frame by frame, and lines of one frame in file order. A "move" or "up" needs the
// pointer held by an earlier "down" (in that order); a tap leaves the pointer released.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace app {

constexpr int kFramesPerSecond = 60;

// The frame a time of the run falls on: round(60 T); frame 0 is the start before the first frame.
// Times too large for a frame number give the largest one.
int64_t FrameAt(double seconds);

struct ScriptPress {
    enum class Kind { Tap, Down, Move, Up, Back, Mic, Key };
    float time = 0;
    engine::Vector2 point;  // taps, downs and moves
    Kind kind = Kind::Tap;
    float amplitude = 0;  // mic
    std::string key = "";  // key
    int line = 0;  // the script line it came from (0: not from a file)
};

// Orders the actions by frame, keeping the given order within a frame.
void SortByFrame(std::vector<ScriptPress>& presses);

// Checks actions in frame order: false, with the reason in `error`, for a "move" or "up" while the
// pointer is not held.
bool CheckPointerOrder(const std::vector<ScriptPress>& presses, std::string& error);

// Reads a script into frame order; on a bad line, or a move or up without the pointer held, gives
// false with "line N: " and the reason in `error`.
bool ParseScript(std::istream& in, std::vector<ScriptPress>& out, std::string& error);

}  // namespace app
