// PNG encoding and decoding of a full-screen (1920x1080) RGBA picture.
#include <benchmark/benchmark.h>

#include <png.h>

#include <cstring>
#include <vector>

#include "engine/io/Png.h"

using namespace engine;

namespace {

// A picture like a screen capture: smooth gradients, flat shapes with hard edges and a little grain.
Texture2D Screen() {
    Texture2D t(1920, 1080);
    uint32_t seed = 12345;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const uint8_t grain = static_cast<uint8_t>(seed >> 29);
            Color32 c{static_cast<uint8_t>(x * 255 / 1919), static_cast<uint8_t>(y * 255 / 1079),
                      static_cast<uint8_t>(160 + grain), 255};
            if ((x / 240 + y / 180) % 3 == 0) c = {250, 200, 40, 255};
            const int dx = x - 960, dy = y - 540;
            if (dx * dx + dy * dy < 300 * 300) c = {static_cast<uint8_t>(200 + grain), 60, 90, 255};
            t.SetPixel32(x, y, c);
        }
    return t;
}

const Texture2D& Picture() {
    static const Texture2D t = Screen();
    return t;
}

void BM_PngEncode1080p(benchmark::State& state) {
    const Texture2D& t = Picture();
    size_t bytes = 0;
    for (auto _ : state) {
        auto e = Png::Encode(t);
        bytes = e.bytes.size();
        benchmark::DoNotOptimize(e.bytes.data());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * t.width() * t.height() * 4);
}
BENCHMARK(BM_PngEncode1080p)->Unit(benchmark::kMillisecond);

void BM_PngDecode1080p(benchmark::State& state) {
    const auto png = Png::Encode(Picture()).bytes;
    for (auto _ : state) {
        auto d = Png::Decode(png);
        if (!d.ok()) state.SkipWithError(d.error.c_str());
        benchmark::DoNotOptimize(d.texture.get());
    }
    state.counters["png_bytes"] = static_cast<double>(png.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1920 * 1080 * 4);
}
BENCHMARK(BM_PngDecode1080p)->Unit(benchmark::kMillisecond);

// For comparison: libpng's simplified reader into a buffer of the same size, as the decoder once was
// (it now reads through row pointers, after checking the declared size against the pixel cap).
void BM_PngDecodeSimplifiedReader1080p(benchmark::State& state) {
    const auto png = Png::Encode(Picture()).bytes;
    for (auto _ : state) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) state.SkipWithError("header");
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) state.SkipWithError("data");
        png_image_free(&image);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1920 * 1080 * 4);
}
BENCHMARK(BM_PngDecodeSimplifiedReader1080p)->Unit(benchmark::kMillisecond);

}  // namespace
