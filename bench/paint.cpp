// Costs of brush painting on the default 1920 x 1080 mask: one stroke segment of 100 pixels with
// drawRange 30 (the box walk the painter makes) beside the scan of every mask pixel, a commit of a
// half-painted mask into a 1920 x 1080 canvas picture, and Init.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "interaction/paint/ImageChange3.h"

using namespace engine;

namespace {

constexpr int kW = 1920, kH = 1080;

// Segment starts spread over the mask, so each stroke paints pixels not painted before.
Point Start(int i) { return Point(40 + (i * 37) % 1800, 40 + (i * 53) % 1000); }

void Refill(Texture2D& mask) {
    std::vector<Color32>& px = mask.MutablePixels();
    std::fill(px.begin(), px.end(), ImageChange3::kMaskClear);
}

void BM_StrokeSegment(benchmark::State& state) {
    const bool wholeMask = state.range(0) != 0;
    Texture2D mask(kW, kH, ImageChange3::kMaskClear);
    int i = 0;
    AllocationCounter allocs;
    for (auto _ : state) {
        const Point a = Start(i++);
        benchmark::DoNotOptimize(ImageChange3::Stroke(mask, a, Point(a.x + 100, a.y), 30, false, wholeMask));
        if (i % 64 == 0) {  // a clean mask again before the strokes start to overlap much
            state.PauseTiming();
            Refill(mask);
            state.ResumeTiming();
        }
    }
    allocs.Report(state);
}
BENCHMARK(BM_StrokeSegment)->Arg(0)->Arg(1)->ArgName("wholeMask")->Unit(benchmark::kMicrosecond);

ImageChange3* BuildPainter(Engine& e) {
    Screen::SetResolution(kW, kH);
    ImageChange3* p = nullptr;
    {
        Engine::BuildScope scope;
        GameObject* root = GameObject::CreateUI("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>()->SetReferenceResolution({kW, kH});
        GameObject* g = GameObject::CreateUI("Paper", root->transform());
        static_cast<RectTransform*>(g->transform())->SetSizeDelta({kW, kH});
        auto* image = g->AddComponent<Image>();
        auto canvas = std::make_shared<Texture2D>(kW, kH, Color32{255, 255, 255, 255});
        image->SetSprite(Sprite::Create(canvas, Rect(0, 0, kW, kH), {0, 0}));
        p = g->AddComponent<ImageChange3>();
        p->imageCanvas = image;
        auto brush = std::make_shared<Texture2D>(kW, kH, Color32{220, 50, 50, 255});
        p->brushSpriteArray = {Sprite::Create(brush, Rect(0, 0, kW, kH), {0, 0})};
    }
    e.Step(0.016f);
    return p;
}

void BM_Commit(benchmark::State& state) {
    Engine e;
    ImageChange3* p = BuildPainter(e);
    p->Init();
    // Every other row painted: half the mask is done, in runs the branch predictor cannot learn.
    PixelRows<Color32> rows = p->canvasMaskTexture2D->Rows(p->canvasMaskTexture2D->bounds());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if ((x * 7 + y * 13) % 5 < 2 + (y & 1)) rows.Row(y)[x] = ImageChange3::kMaskPainted;
    AllocationCounter allocs;
    for (auto _ : state) p->AddTexture2Canvas();
    allocs.Report(state);
}
BENCHMARK(BM_Commit)->Unit(benchmark::kMillisecond);

void BM_Init(benchmark::State& state) {
    Engine e;
    ImageChange3* p = BuildPainter(e);
    for (auto _ : state) p->Init();
}
BENCHMARK(BM_Init)->Unit(benchmark::kMillisecond);

}  // namespace
