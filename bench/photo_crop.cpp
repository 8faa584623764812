// Cost of cropping a 1920 x 1080 capture to the photo frame (MyScreenshotCutter): a frame inside the
// picture, the whole picture, and a frame half past the right edge (its outside part black). Aim: under
// 15 ms, one frame of the game.
#include <benchmark/benchmark.h>

#include "engine/io/Texture.h"
#include "services/screenshots/MyScreenshotCutter.h"

using namespace engine;

namespace {

struct Frame {
    float left, bottom, right, top;
};

void BM_CropCapture(benchmark::State& s) {
    static const Frame frames[] = {{-600, -390, 100, 370}, {-960, -540, 960, 540}, {500, -300, 1400, 300}};
    const Frame f = frames[s.range(0)];
    Texture2D capture(1920, 1080, Color32{200, 120, 60, 255});
    for (auto _ : s) benchmark::DoNotOptimize(MyScreenshotCutter::Crop(capture, f.left, f.bottom, f.right, f.top, 1));
    s.SetLabel(s.range(0) == 0 ? "698 x 758 frame" : s.range(0) == 1 ? "whole picture" : "half outside");
}
BENCHMARK(BM_CropCapture)->ArgName("frame")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
