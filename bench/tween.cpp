// Per-frame costs of the tween package: the tween pass over running tweens of each kind, a whole
// frame with 10,000 moves, and the cost of making and killing tweens.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

void PerTween(benchmark::State& s, long long tweens) {
    s.counters["per tween"] = benchmark::Counter(static_cast<double>(s.iterations() * tweens),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One tween pass, out of line so that an instruction count (valgrind --tool=callgrind) can single out
// the measured passes.
[[gnu::noinline]] void Pass(tween_detail::TweenManager& m) { m.Tick(Phase::Tweens); }

enum Kind { kLocalMove, kWorldMove, kRotate, kFade, kPunch, kPath, kCustom, kSequence };

// The tween pass alone over `range(0)` endless tweens of one kind.
void BM_TweenPass(benchmark::State& s, Kind kind) {
    Engine e;
    const int n = static_cast<int>(s.range(0));
    float sink = 0;
    GameObject* parent = GameObject::Create("parent");
    for (int i = 0; i < n; ++i) {
        GameObject* g = GameObject::Create("t", kind == kWorldMove ? parent->transform() : nullptr);
        Transform* t = g->transform();
        switch (kind) {
            case kLocalMove: Tweens::LocalMove(t, {10, 0, 0}, 1).SetLoops(-1, LoopType::Yoyo); break;
            case kWorldMove: Tweens::Move(t, {10, 0, 0}, 1).SetLoops(-1, LoopType::Yoyo); break;
            case kRotate: Tweens::LocalRotate(t, {0, 0, 90}, 1).SetLoops(-1, LoopType::Incremental); break;
            case kFade: Tweens::Fade(g->AddComponent<CanvasGroup>(), 0, 1).SetLoops(-1, LoopType::Yoyo); break;
            case kPunch: Tweens::PunchScale(t, {0.2f, 0.2f, 0.2f}, 1, 4, 1).SetLoops(-1); break;
            case kPath:
                Tweens::LocalPath(t, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1, {.type = PathType::CatmullRom, .closed = true})
                    .SetLoops(-1);
                break;
            case kCustom:
                Tweens::To(g, [&sink] { return sink; }, [&sink](float v) { sink = v; }, 1.0f, 1).SetLoops(-1, LoopType::Yoyo);
                break;
            case kSequence:
                Tweens::NewSequence()
                    .Append(Tweens::LocalMoveX(t, 5, 0.5f))
                    .Join(Tweens::Scale(t, 2, 0.5f))
                    .Append(Tweens::LocalMoveX(t, 0, 0.5f))
                    .SetLoops(-1);
                break;
        }
    }
    e.Step(0.016f);
    e.Step(0.016f);
    auto& m = tween_detail::TweenManager::Get();
    AllocationCounter a;
    for (auto _ : s) Pass(m);
    a.Report(s);
    PerTween(s, n);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK_CAPTURE(BM_TweenPass, local_move, kLocalMove)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TweenPass, world_move_under_parent, kWorldMove)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TweenPass, local_rotate, kRotate)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TweenPass, group_fade, kFade)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TweenPass, punch_scale, kPunch)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TweenPass, catmull_rom_path, kPath)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TweenPass, custom_getter_setter, kCustom)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TweenPass, sequence_of_three, kSequence)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A whole engine frame with 10,000 running moves (the other phases are empty).
void BM_FrameWithMoves(benchmark::State& s) {
    Engine e;
    for (int i = 0; i < s.range(0); ++i)
        Tweens::LocalMove(GameObject::Create("t")->transform(), {10, 0, 0}, 1).SetLoops(-1, LoopType::Yoyo);
    e.Step(0.016f);
    AllocationCounter a;
    for (auto _ : s) e.Step(0.016f);
    a.Report(s);
    PerTween(s, s.range(0));
}
BENCHMARK(BM_FrameWithMoves)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Making a tween and killing it before it runs (what components do when they restart an animation).
void BM_MakeAndKill(benchmark::State& s) {
    Engine e;
    Transform* t = GameObject::Create("t")->transform();
    Tween held;
    e.Step(0.016f);
    int made = 0;
    for (auto _ : s) {
        held.Kill();
        held = Tweens::LocalMove(t, {10, 0, 0}, 1).SetEase(Ease::Linear);
        if ((++made & 1023) == 0) e.Step(0.016f);  // let the pool recycle
    }
}
BENCHMARK(BM_MakeAndKill);

}  // namespace
