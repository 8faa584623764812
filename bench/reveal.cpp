// Costs of the texture reveal on a phone-sized picture (1920 x 1080, fully opaque, so 2,073,600 check
// points): one disc of radius 30 for both reveals (with its allocations), a completion check, the
// pixel-by-pixel recount it replaces, Init, and the end-of-frame upload.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/io/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "interaction/reveal/ImageChange.h"
#include "interaction/reveal/ImageChange2.h"

using namespace engine;

namespace {

constexpr int kW = 1920, kH = 1080;

template <class T>
T* BuildReveal(Engine& e, bool reveal) {
    Screen::SetResolution(kW, kH);
    T* r = nullptr;
    {
        Engine::BuildScope scope;
        GameObject* root = GameObject::CreateUI("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>()->SetReferenceResolution({kW, kH});
        GameObject* g = GameObject::CreateUI("Reveal", root->transform());
        static_cast<RectTransform*>(g->transform())->SetSizeDelta({kW, kH});
        g->AddComponent<Image>();
        r = g->AddComponent<T>();
        r->originTexture = std::make_shared<Texture2D>(kW, kH, Color32{120, 130, 140, 255});
        r->Hide2Display = reveal;
    }
    e.Step(0.016f);
    return r;
}

// Disc centres spread over the picture, so the discs keep painting new pixels.
Vector3 Spot(const ImageChange* r, int i) {
    const Vector3 c = r->transform()->position();
    return {c.x - 900 + static_cast<float>((i * 37) % 1800), c.y - 500 + static_cast<float>((i * 53) % 1000), 0};
}

void BM_ImageChangeDisc(benchmark::State& state) {
    Engine e;
    auto* r = BuildReveal<ImageChange>(e, state.range(0) != 0);
    r->DisplayOriginColor(Spot(r, 0), nullptr, true);  // the pending check exists from here on
    int i = 1;
    AllocationCounter allocs;
    for (auto _ : state) r->DisplayOriginColor(Spot(r, i++), nullptr, true);
    allocs.Report(state);
}
BENCHMARK(BM_ImageChangeDisc)->Arg(1)->Arg(0)->ArgName("reveal");

void BM_ImageChange2Disc(benchmark::State& state) {
    Engine e;
    auto* r = BuildReveal<ImageChange2>(e, true);
    r->completionStandard = 2;  // never finishes: every disc paints and uploads
    int i = 0;
    AllocationCounter allocs;
    for (auto _ : state) {
        r->DisplayOriginColor(Spot(r, i++), nullptr, true);
        if (i % 2000 == 0) {  // a fresh picture now and then, its allocations left out
            state.PauseTiming();
            const long long before = gAllocations.load();
            r->Init();
            allocs.start += gAllocations.load() - before;
            state.ResumeTiming();
        }
    }
    allocs.Report(state);
}
BENCHMARK(BM_ImageChange2Disc);

void BM_ImageChangeFinishCheck(benchmark::State& state) {
    Engine e;
    auto* r = BuildReveal<ImageChange>(e, true);
    AllocationCounter allocs;
    for (auto _ : state) {
        r->lastCheckTime = -1;  // never throttled
        r->FinishCheck();
    }
    allocs.Report(state);
    state.counters["checkPoints"] = static_cast<double>(r->checkPointsCount);
}
BENCHMARK(BM_ImageChangeFinishCheck);

void BM_ImageChangeRecount(benchmark::State& state) {
    Engine e;
    auto* r = BuildReveal<ImageChange>(e, true);
    for (auto _ : state) benchmark::DoNotOptimize(r->CountReachedCheckPoints());
}
BENCHMARK(BM_ImageChangeRecount)->Unit(benchmark::kMillisecond);

void BM_ImageChangeInit(benchmark::State& state) {
    Engine e;
    auto* r = BuildReveal<ImageChange>(e, true);
    for (auto _ : state) r->Init();
}
BENCHMARK(BM_ImageChangeInit)->Unit(benchmark::kMillisecond);

void BM_ImageChangeFrameUpload(benchmark::State& state) {
    Engine e;
    auto* r = BuildReveal<ImageChange>(e, true);
    int i = 0;
    AllocationCounter allocs;
    for (auto _ : state) {
        r->DisplayOriginColor(Spot(r, i++), nullptr, false);
        e.Step(0.016f);  // the end-of-frame upload of the disc's rectangle and the sprite kept
    }
    allocs.Report(state);
}
BENCHMARK(BM_ImageChangeFrameUpload);

}  // namespace

