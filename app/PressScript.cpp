/*
 * Turns the text of a press script into actions in frame order and rejects a script whose pointer
 * actions do not fit together. ParseScript fills the list line by line, then SortByFrame orders it
 * and CheckPointerOrder walks the result, so the pointer check depends on the sort having run.
 * FrameAt is the one conversion from seconds to frames and supplies the sort key. Problems come
 * back as false plus a text in the caller's error string.
 */
#include "app/PressScript.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace app {

namespace {
const char* KindWord(ScriptPress::Kind kind) {
    switch (kind) {
        case ScriptPress::Kind::Tap: return "tap";
        case ScriptPress::Kind::Down: return "down";
        case ScriptPress::Kind::Move: return "move";
        case ScriptPress::Kind::Up: return "up";
        case ScriptPress::Kind::Back: return "back";
        case ScriptPress::Kind::Mic: return "mic";
        case ScriptPress::Kind::Key: return "key";
    }
    return "?";
}

// "line N: " for a line of a file, else the time of the action.
std::string Where(const ScriptPress& p) {
    if (p.line > 0) return "line " + std::to_string(p.line) + ": ";
    std::ostringstream at;
    at << "at " << p.time << " s: ";
    return at.str();
}
}  // namespace

int64_t FrameAt(double seconds) {
    const double frames = seconds * kFramesPerSecond;
    if (!(frames > 0)) return 0;  // also NaN
    // llround has no defined result beyond the range of int64_t, about 9.22e18, so the cut comes a
    // little below it.
    if (frames >= 9.0e18) return std::numeric_limits<int64_t>::max();
    return std::llround(frames);
}

void SortByFrame(std::vector<ScriptPress>& presses) {
    // The frames are compared, not the times: 2.004 s and 2.001 s both fall on frame 120, so they
    // keep their file order.
    std::stable_sort(presses.begin(), presses.end(), [](const ScriptPress& a, const ScriptPress& b) {
        return FrameAt(a.time) < FrameAt(b.time);
    });
}

bool CheckPointerOrder(const std::vector<ScriptPress>& presses, std::string& error) {
    bool held = false;
    // Follows the pointer through the list with one flag. A second "down" while held is accepted,
    // and a tap clears the flag, so a "move" after a tap needs a new "down".
    for (const ScriptPress& p : presses) {
        switch (p.kind) {
            case ScriptPress::Kind::Down: held = true; break;
            case ScriptPress::Kind::Tap: held = false; break;
            case ScriptPress::Kind::Back:
            case ScriptPress::Kind::Key:
            case ScriptPress::Kind::Mic: break;
            case ScriptPress::Kind::Move:
            case ScriptPress::Kind::Up:
                if (!held) {
                    error = Where(p) + "\"" + KindWord(p.kind) +
                            "\" with no pointer down before it (a \"down\" line earlier in time)";
                    return false;
                }
                if (p.kind == ScriptPress::Kind::Up) held = false;
                break;
        }
    }
    return true;
}

bool ParseScript(std::istream& in, std::vector<ScriptPress>& out, std::string& error) {
    out.clear();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Counting the carriage return as blank lets an empty line of a file with CRLF line ends
        // be skipped.
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        ScriptPress press;
        press.line = number;
        std::string word, rest;
        bool ok = static_cast<bool>(fields >> press.time >> word);
        if (ok && (word == "down" || word == "move")) {
            press.kind = word == "down" ? ScriptPress::Kind::Down : ScriptPress::Kind::Move;
            ok = static_cast<bool>(fields >> press.point.x >> press.point.y);
        } else if (ok && word == "up") {
            press.kind = ScriptPress::Kind::Up;
        } else if (ok && word == "back") {
            press.kind = ScriptPress::Kind::Back;
        } else if (ok && word == "key") {
            press.kind = ScriptPress::Kind::Key;
            ok = static_cast<bool>(fields >> press.key);
        } else if (ok && word == "mic") {
            press.kind = ScriptPress::Kind::Mic;
            ok = static_cast<bool>(fields >> press.amplitude);
        } else if (ok) {
            // With no keyword the second field is the x of a tap. It must be a number to its last
            // character: "960" passes, "960px" stops before its end and is refused.
            std::istringstream x(word);
            ok = (x >> press.point.x) && x.eof() && static_cast<bool>(fields >> press.point.y);
        }
        // One more field after a complete action also spoils the line, as in "2 up 5".
        if (!ok || (fields >> rest)) {
            error = "line " + std::to_string(number) +
                    ": expected \"<seconds> <x> <y>\", \"<seconds> down|move <x> <y>\", \"<seconds> up\", "
                    "\"<seconds> back\", \"<seconds> key <NAME>\" or \"<seconds> mic <amplitude>\"";
            return false;
        }
        if (!std::isfinite(press.time) || press.time < 0 || !std::isfinite(press.point.x) ||
            !std::isfinite(press.point.y)) {
            error = "line " + std::to_string(number) + ": the time must be 0 or more and every number finite";
            return false;
        }
        // Written as a negated range so that NaN fails too; the finite check above leaves the
        // amplitude out.
        if (press.kind == ScriptPress::Kind::Mic && !(press.amplitude >= 0 && press.amplitude <= 1)) {
            error = "line " + std::to_string(number) + ": the microphone's amplitude must be from 0 to 1";
            return false;
        }
        out.push_back(press);
    }
    SortByFrame(out);
    return CheckPointerOrder(out, error);
}

}  // namespace app
