// The ad manager's per-frame pass (time-scale keys, the opening-ad time-out, on Honor the expiry of
// the ready flags), present in every scene: the pass alone, and a frame with the manager against an
// empty frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include "engine/core/Engine.h"
#include "services/MyADManager.h"

using namespace engine;

namespace {

void BM_EmptyFrame(benchmark::State& s) {
    Engine e;
    e.Step(0.016f);
    AllocationCounter a;
    for (auto _ : s) e.Step(0.016f);
    a.Report(s);
}
BENCHMARK(BM_EmptyFrame);

// Google after its start (no loading screen in the scene), and Honor playing with a rewarded video
// and an interstitial ready, the channel whose pass checks the most.
void BM_AdManagerFrame(benchmark::State& s) {
    Engine e;
    auto* m = GameObject::Create("ADManager")->AddComponent<MyADManager>();
    const bool honor = s.range(0) == 1;
    m->aDType = honor ? MyADManager::ADType::Honor : MyADManager::ADType::Google;
    m->isAutoShowOpen = false;
    e.Step(0.016f);
    if (honor) {
        m->isPlaying = true;
        m->SetRewardIsStandBY(true);
        m->SetInterIsStandBY(true);
    }
    e.Step(0.2f);  // past the banner's delayed show
    AllocationCounter a;
    for (auto _ : s) e.Step(0.016f);
    a.Report(s);
    s.SetLabel(honor ? "Honor" : "Google");
}
BENCHMARK(BM_AdManagerFrame)->Arg(0)->Arg(1);

// Reaches the manager's per-frame pass from outside the frame loop.
struct PassProbe : MyADManager {
    static auto Pass() { return &PassProbe::Update; }
};

// The pass alone, called on a started manager between frames: Google idle, Honor playing with both
// ready flags to check, and Google waiting for an opening ad (its time-out checked each pass).
void BM_AdManagerPass(benchmark::State& s) {
    Engine e;
    auto* m = GameObject::Create("ADManager")->AddComponent<MyADManager>();
    const int mode = static_cast<int>(s.range(0));
    m->aDType = mode == 1 ? MyADManager::ADType::Honor : MyADManager::ADType::Google;
    m->isAutoShowOpen = false;
    e.Step(0.016f);
    if (mode == 1) {
        m->isPlaying = true;
        m->SetRewardIsStandBY(true);
        m->SetInterIsStandBY(true);
    }
    if (mode == 2) m->ShowOpenAD();
    e.Step(0.2f);
    auto pass = PassProbe::Pass();
    AllocationCounter a;
    for (auto _ : s) {
        (m->*pass)();
        benchmark::ClobberMemory();
    }
    a.Report(s);
    s.SetLabel(mode == 1 ? "Honor" : mode == 2 ? "Google, opening ad asked" : "Google");
}
BENCHMARK(BM_AdManagerPass)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
