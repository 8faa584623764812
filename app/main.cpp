// The game program: registers the sample content, boots the first scene and runs it headless for a
// number of seconds at 60 frames a second, printing the log as it goes. Pointer presses and the back
// key can be replayed from a script and the screen written to PNG files (see app/GameRun.h,
// app/PressScript.h and README.md).
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "content/SampleContent.h"
#include "engine/core/Engine.h"
#include "engine/io/WebRequest.h"
#include "app/RegisterGameTypes.h"

namespace {
// The scenes the program knows, from a scratch engine holding the sample content.
std::vector<std::string> Scenes() {
    // RegisterSampleContent is handed no engine, so scratch is built before the call and
    // SceneNames reads the names from it afterwards. The names are returned by value and outlive
    // the scratch engine.
    engine::Engine scratch;
    content::RegisterSampleContent();
    return app::SceneNames(scratch);
}

// Joins the names with ", " for the help text and the --scene error. The separator is chosen while
// the list is still without the new name, so the first one gets none: "A", then "A, B".
std::string SceneList() {
    std::string list;
    for (const std::string& name : Scenes()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// The text is a printf format whose single %s takes the scene list, so a literal percent sign
// added to it must be doubled. The string from SceneList is a temporary that lives until fprintf
// returns, which keeps its c_str valid. Printing the help builds a scratch engine, so the types
// must be registered first.
void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: game [--seconds N] [--scene NAME] [--script FILE] [--android FILE] [--shot T FILE]...\n"
                 "            [--data DIR] [--pref KEY=N]... [--labels] [--list] [--screen W H]\n"
                 "            [--domestic-server URL] [--overseas-server URL] [--help]\n"
                 "\n"
                 "Runs the sample content headless in frames of 1/60 s and prints the log on standard error,\n"
                 "one line an entry: \"[<frame> <level>] <text>\", level info, warning or error (frame 0 is the\n"
                 "start-up, before the first frame).\n"
                 "\n"
                 "  --seconds N     run round(60 x N) frames (default 10: 600 frames)\n"
                 "  --scene NAME    the first scene (default Start); the scenes: %s\n"
                 "  --script FILE   play the actions of FILE (below) instead of the tap on the start button\n"
                 "                  at 8 s\n"
                 "  --android FILE  play the Android side: lines \"<seconds> <method> [text]\", each a call in\n"
                 "                  to the ad manager's object; every call out is logged \"Android: <method>\"\n"
                 "  --shot T FILE   write the screen as a PNG (1920 x 1080 unless --screen) to FILE after the\n"
                 "                  frame of T seconds (at 0: the first scene as loaded; the folder must\n"
                 "                  exist); may be repeated\n"
                 "  --data DIR      keep the preferences (PlayerPrefs.sqlite) and the game's files in DIR, made\n"
                 "                  when missing: a second run on the same DIR goes on where the first stopped\n"
                 "  --pref KEY=N    set the integer preference KEY to N before the first scene (for example\n"
                 "                  levelKey=4 starts a place at level 4); may be repeated\n"
                 "  --labels        captures write each placeholder sprite's object name on it\n"
                 "  --list          print the names of the scenes, one a line, and exit\n"
                 "  --screen W H    the screen size in pixels, 1 to 4096 each (default 1920 1080); portrait when\n"
                 "                  H > W; script points and captures are on that screen\n"
                 "  --domestic-server URL, --overseas-server URL\n"
                 "                  the maker's two servers (see below)\n"
                 "  --help          print this and exit\n"
                 "\n"
                 "A time of T seconds falls on frame round(60 x T): a press at 2 s is made in frame 120 (one\n"
                 "at 0 in frame 1), and a capture at the end of the run is taken after its last frame.\n"
                 "\n"
                 "Script: one action a line; (x, y) is a screen pixel, (0, 0) the lower-left corner.\n"
                 "  <seconds> <x> <y>          a tap: pressed for one frame, released the next\n"
                 "  <seconds> down <x> <y>     the pointer goes down there and stays down\n"
                 "  <seconds> move <x> <y>     the held pointer moves there\n"
                 "  <seconds> up               the held pointer is released where it is\n"
                 "  <seconds> back             the back key (Escape), pressed for one frame\n"
                 "  <seconds> mic <amplitude>  the fake microphone \"Sample mic\" hears a 440 Hz sine of that\n"
                 "                             amplitude (0 to 1) from then on; 0 is silence\n"
                 "Blank lines and lines starting with # are skipped. The lines run in time order, lines of\n"
                 "one frame in file order; \"move\" and \"up\" need the pointer held by an earlier \"down\".\n"
                 "The start button sits at 960 290.\n"
                 "\n"
                 "The maker's servers: --domestic-server URL and --overseas-server URL (http or https, e.g.\n"
                 "http://127.0.0.1:8080 from `sample_server 8080`); nothing is asked of a server not given.\n"
                 "With either, frames are paced to the wall clock.\n"
                 "\n"
                 "Files: preferences (data/PlayerPrefs.sqlite) and the game's files go under ./appdata in the\n"
                 "working folder, or under the folder named by the environment variable GAME_APPDATA_DIR; with\n"
                 "--data DIR they go into DIR itself.\n"
                 "\n"
                 "Exit status: 0 the run went through; 1 a capture could not be written or falls after the\n"
                 "end of the run; 2 a wrong command line or script (an unknown option, a missing or bad\n"
                 "value, a script that cannot be read or has a bad line, an empty or unknown first scene).\n",
                 SceneList().c_str());
}

// A screen side: a whole number of pixels, 1 to kMaxScreenSide.
bool ParseSide(const char* text, int& out) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    // An end still at the start means no digits were read, and an end short of the terminator
    // means something follows them, as in "1080p". The value 4096 passes and 4097 does not; out is
    // written only on success.
    if (end == text || *end != '\0' || errno == ERANGE || v < 1 || v > app::kMaxScreenSide) return false;
    out = static_cast<int>(v);
    return true;
}

// A preference value: a whole number in the range of int.
bool ParseInt(const std::string& text, int& out) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The INT_MIN and INT_MAX tests matter where long is wider than int; where both have the same
    // size, ERANGE catches the overflow. The empty text left by "KEY=" fails on the first test.
    if (end == text.c_str() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Unlike the integer parsers this writes out even when it fails, so a caller must drop the value
// on false; main does so by exiting. strtof accepts "inf" and "nan" and gives infinity for a
// number too large for float, which is why the result is tested for being finite. Zero is allowed.
bool ParseSeconds(const char* text, float& out) {
    char* end = nullptr;
    out = std::strtof(text, &end);
    return end != text && *end == '\0' && std::isfinite(out) && out >= 0;
}

// Prints the problem and hands back the bad-request status, so main can report and exit in a
// single return statement.
int Fail(const std::string& problem) {
    std::fprintf(stderr, "game: %s (see game --help)\n", problem.c_str());
    return app::kRunBadRequest;
}
}  // namespace

// Reads the options from left to right into one GameRunOptions, then runs the game with it. Script
// files are opened and parsed during this pass, so a bad one ends the program before the run's
// engine is built. --help and --list act when they are reached: a wrong option before them still
// fails, and one after them is not looked at.
int main(int argc, char** argv) {
    // Comes before the option loop because --help and --list already register the sample content
    // in a scratch engine.
    game::RegisterTypes();
    app::GameRunOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Only tells whether another argument follows, not what it looks like: "--scene --labels"
        // takes "--labels" as the scene name. An option that lacks its value falls through to the
        // branch near the end of the chain.
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 0;
        } else if (a == "--list") {
            for (const std::string& name : Scenes()) std::printf("%s\n", name.c_str());
            return 0;
        } else if (a == "--seconds" && hasValue) {
            // The ++i steps over the value so that the loop does not read it as an option. A value
            // of 0 is accepted and means 0 frames.
            if (!ParseSeconds(argv[++i], options.seconds)) return Fail("--seconds needs a number of seconds, 0 or more");
        } else if (a == "--scene" && hasValue) {
            options.scene = argv[++i];
            if (options.scene.empty()) return Fail("--scene needs a scene name; the scenes are: " + SceneList());
        } else if (a == "--script" && hasValue) {
            const char* path = argv[++i];
            std::ifstream file(path);
            if (!file) return Fail(std::string("cannot read the script ") + path);
            std::vector<app::ScriptPress> presses;
            std::string error;
            if (!app::ParseScript(file, presses, error)) return Fail(std::string(path) + ": " + error);
            // Set even when the file holds nothing but comments: an empty list of actions is not
            // the same as no script, for which the optional stays without a value.
            options.script = std::move(presses);
        } else if (a == "--screen" && i + 2 < argc) {
            // Both sides are read without moving i, which is advanced past them together
            // afterwards.
            if (!ParseSide(argv[i + 1], options.screenWidth) || !ParseSide(argv[i + 2], options.screenHeight))
                return Fail("--screen needs a width and a height in pixels, 1 to " + std::to_string(app::kMaxScreenSide));
            i += 2;
        } else if (a == "--data" && hasValue) {
            options.dataFolder = argv[++i];
            if (options.dataFolder.empty()) return Fail("--data needs a folder");
        } else if (a == "--android" && hasValue) {
            const char* path = argv[++i];
            std::ifstream file(path);
            if (!file) return Fail(std::string("cannot read the Android script ") + path);
            std::string error;
            if (!app::ParseAndroidScript(file, options.android, error)) return Fail(std::string(path) + ": " + error);
        } else if ((a == "--domestic-server" || a == "--overseas-server") && hasValue) {
            const std::string url = argv[++i];
            engine::WebAddress address;
            // The scheme is looked at only after ParseAddress has succeeded, since || stops at the
            // first true operand.
            if (!engine::Web::ParseAddress(url, address) || (address.scheme != "http" && address.scheme != "https"))
                return Fail(a + " needs an http or https address");
            (a == "--domestic-server" ? options.domesticServer : options.overseasServer) = url;
        } else if (a == "--pref" && hasValue) {
            const std::string pref = argv[++i];
            const size_t eq = pref.find('=');
            int value = 0;
            // The text is split at the first '=': "levelKey=4" gives levelKey and 4. An empty key
            // ("=4") and a missing '=' are refused before substr is reached, and "a=b=4" fails
            // because "b=4" is no number, so a key cannot contain '='.
            if (eq == 0 || eq == std::string::npos || !ParseInt(pref.substr(eq + 1), value))
                return Fail("--pref needs KEY=N, N a whole number");
            // A key given twice stays in the list twice, in command-line order.
            options.prefs.emplace_back(pref.substr(0, eq), value);
        } else if (a == "--labels") {
            options.labels = true;
        } else if (a == "--shot" && i + 2 < argc) {
            app::ScreenShot shot;
            // Two arguments are consumed in turn, the time and then the file, so their order on
            // the command line is fixed.
            if (!ParseSeconds(argv[++i], shot.time)) return Fail("--shot needs a time in seconds, 0 or more, then a file");
            shot.path = argv[++i];
            options.shots.push_back(shot);
        } else if (a == "--seconds" || a == "--scene" || a == "--script" || a == "--android" || a == "--shot" ||
                   a == "--screen" || a == "--data" || a == "--domestic-server" || a == "--overseas-server" ||
                   a == "--pref") {
            // Reached only when a known option has too few arguments after it, because the
            // branches above take it otherwise. With "game --shot 2", i is 1 and argc is 3, so i +
            // 2 < argc is false and the message asks for a time and a file.
            return Fail(a + (a == "--shot"     ? " needs a time and a file"
                             : a == "--screen" ? " needs a width and a height"
                                               : " needs a value"));
        } else {
            return Fail("unknown option " + a);
        }
    }
    // Turned on after the option loop, so --help and --list return without it, and before the
    // engine is built, so that what the engine logs from its construction on is echoed.
    engine::Log::SetEcho(true);
    engine::Engine e;
    // The status of the run becomes the exit status of the program. The engine is a local of main
    // and so outlives the whole run.
    return app::RunGame(e, options);
}
