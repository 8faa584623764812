// The game program: registers the sample content, boots the first scene and runs it headless for a
// number of seconds at 60 frames a second, printing the log as it goes. Pointer presses can be
// replayed from a script and the screen written to PNG files (see app/GameRun.h and README.md).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/GameRun.h"
#include "engine/core/Engine.h"
#include "game/RegisterGameTypes.h"

namespace {
void Usage() {
    std::fprintf(stderr,
                 "usage: game [--seconds N] [--scene NAME] [--script FILE] [--shot T FILE]...\n"
                 "  --seconds N     run N seconds of game time (default 10)\n"
                 "  --scene NAME    first scene (default Start)\n"
                 "  --script FILE   replay the pointer presses of FILE, one \"<seconds> <x> <y>\" a line\n"
                 "                  (without it the start button is pressed at 2 s)\n"
                 "  --shot T FILE   write the screen as a PNG to FILE at T seconds (may be repeated)\n");
}

bool ParseSeconds(const char* text, float& out) {
    char* end = nullptr;
    out = std::strtof(text, &end);
    return end != text && *end == '\0' && std::isfinite(out) && out >= 0;
}
}  // namespace

int main(int argc, char** argv) {
    game::RegisterTypes();
    content::GameRunOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) {
            if (!ParseSeconds(argv[++i], options.seconds)) {
                std::fprintf(stderr, "game: --seconds needs a number of seconds, 0 or more\n");
                return 2;
            }
        } else if (a == "--scene" && i + 1 < argc) {
            options.scene = argv[++i];
        } else if (a == "--script" && i + 1 < argc) {
            const char* path = argv[++i];
            std::ifstream file(path);
            if (!file) {
                std::fprintf(stderr, "game: cannot read the script %s\n", path);
                return 2;
            }
            std::vector<content::ScriptPress> presses;
            std::string error;
            if (!content::ParseScript(file, presses, error)) {
                std::fprintf(stderr, "game: %s: %s\n", path, error.c_str());
                return 2;
            }
            options.script = std::move(presses);
        } else if (a == "--shot" && i + 2 < argc) {
            content::ScreenShot shot;
            if (!ParseSeconds(argv[++i], shot.time)) {
                std::fprintf(stderr, "game: --shot needs a time in seconds, 0 or more, then a file\n");
                return 2;
            }
            shot.path = argv[++i];
            options.shots.push_back(shot);
        } else {
            Usage();
            return a == "--help" || a == "-h" ? 0 : 2;
        }
    }
    engine::Log::SetEcho(true);
    engine::Engine e;
    return content::RunGame(e, options);
}
