// The game program: registers the sample content, boots the "Start" scene and runs it headless for
// a number of seconds at 60 frames a second, printing the log as it goes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "content/SampleContent.h"
#include "engine/core/Engine.h"

namespace {
void Usage() {
    std::fprintf(stderr,
                 "usage: game [--seconds N] [--scene NAME]\n"
                 "  --seconds N   run N seconds of game time (default 10)\n"
                 "  --scene NAME  first scene (default Start)\n");
}
}  // namespace

int main(int argc, char** argv) {
    float seconds = 10;
    std::string scene = "Start";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) {
            seconds = std::strtof(argv[++i], nullptr);
        } else if (a == "--scene" && i + 1 < argc) {
            scene = argv[++i];
        } else {
            Usage();
            return a == "--help" || a == "-h" ? 0 : 2;
        }
    }
    engine::Log::SetEcho(true);
    engine::Engine e;
    content::RegisterSampleContent();
    e.LoadSceneNow(scene);
    if (e.activeScene().name != scene) return 1;
    const float frame = 1.0f / 60.0f;
    while (e.unscaledTime() < seconds) e.Step(frame);
    engine::Log::Info("Stopped after " + std::to_string(e.frameCount()) + " frames");
    return 0;
}
