// The engine's tween pass side by side with tweeny (a general C++ tween library, Debian's
// libtweeny-dev) on the same work: N running 3-float out-quad position tweens, 1 s long, endless
// yoyo, stepped in 16 ms frames. The engine writes real transforms; tweeny writes plain floats.
//
//   BM_EnginePass/N   the engine's tween pass alone (what a frame spends on tweens)
//   BM_EngineFrame/N  a whole engine frame (the other phases are empty)
//   BM_Peer/N         tweeny stepping its tweens and storing the values
//   BM_DenseLoop/N    the floor: one tight loop over the same transforms, state in plain arrays
//   BM_SideBySide/N   batches of frames of the engine pass and of tweeny taken in turn, so that both
//                     see the same load of a shared machine; counters engine_ns and peer_ns (per
//                     tween and frame) and peer/engine (how many times faster the engine is)
//
// Without tweeny (not found by CMake) the peer benchmarks are skipped with a message.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#if GAME_HAVE_TWEENY
#include <tweeny/tweeny.h>
#endif

using namespace engine;

namespace {

constexpr float kFrame = 0.016f;      // seconds
constexpr int32_t kFrameMs = 16;      // the same frame for tweeny, whose time is in milliseconds
constexpr Vector3 kEnd{10, 0, 0};     // every tween runs from the origin to here and back

void PerTween(benchmark::State& s, long long tweens) {
    s.counters["per tween"] = benchmark::Counter(static_cast<double>(s.iterations() * tweens),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// N nodes, each with an endless yoyo local move of the default ease (out-quad), started.
struct EngineWork {
    Engine engine;
    std::vector<Transform*> nodes;
    explicit EngineWork(int n) {
        nodes.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            Transform* t = GameObject::Create("t")->transform();
            Tweens::LocalMove(t, kEnd, 1).SetLoops(-1, LoopType::Yoyo);
            nodes.push_back(t);
        }
        engine.Step(kFrame);  // every tween starts (takes its start value) in the first pass
    }
    // Out of line so that an instruction count (valgrind --tool=callgrind) can single out the
    // measured passes.
    [[gnu::noinline]] void Pass() { tween_detail::TweenManager::Get().Tick(Phase::Tweens); }
    [[gnu::noinline]] void Frame() { engine.Step(kFrame); }
};

void BM_EnginePass(benchmark::State& s) {
    EngineWork w(static_cast<int>(s.range(0)));
    AllocationCounter a;
    for (auto _ : s) w.Pass();
    a.Report(s);
    PerTween(s, s.range(0));
}
BENCHMARK(BM_EnginePass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_EngineFrame(benchmark::State& s) {
    EngineWork w(static_cast<int>(s.range(0)));
    AllocationCounter a;
    for (auto _ : s) w.Frame();
    a.Report(s);
    PerTween(s, s.range(0));
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same transforms moved by one loop over plain arrays (time, direction), no tween machinery: how
// close the engine's pass gets to the arithmetic and the stores themselves.
void BM_DenseLoop(benchmark::State& s) {
    EngineWork w(static_cast<int>(s.range(0)));
    Tweens::KillAll();
    const size_t n = w.nodes.size();
    std::vector<float> time(n, 0.0f);
    std::vector<uint8_t> back(n, 0);
    for (auto _ : s) {
        for (size_t i = 0; i < n; ++i) {
            float p = time[i] + kFrame;
            if (p >= 1) {
                p -= 1;
                back[i] ^= 1;
            }
            time[i] = p;
            const float t = back[i] ? 1 - p : p;
            const float e = 1 - (1 - t) * (1 - t);
            w.nodes[i]->SetLocalPosition(Vector3{kEnd.x * e, kEnd.y * e, kEnd.z * e});
        }
        benchmark::ClobberMemory();
    }
    PerTween(s, s.range(0));
}
BENCHMARK(BM_DenseLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

#if GAME_HAVE_TWEENY

using PeerTween = tweeny::tween<float, float, float>;

// The same tweens in tweeny; a yoyo is a turn of direction at either end.
struct PeerWork {
    std::vector<PeerTween> tweens;
    std::vector<Vector3> values;  // where each tween's values go
    explicit PeerWork(int n) : values(static_cast<size_t>(n)) {
        tweens.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            tweens.push_back(tweeny::from(0.0f, 0.0f, 0.0f)
                                 .to(kEnd.x, kEnd.y, kEnd.z)
                                 .during(1000)
                                 .via(tweeny::easing::quadraticOut));
        Frame();
    }
    [[gnu::noinline]] void Frame() {  // out of line for instruction counts, as EngineWork::Pass
        const size_t n = tweens.size();
        for (size_t i = 0; i < n; ++i) {
            PeerTween& t = tweens[i];
            const auto& v = t.step(kFrameMs);
            values[i] = Vector3{std::get<0>(v), std::get<1>(v), std::get<2>(v)};
            const float p = t.progress();
            if (p >= 1.0f)
                t.backward();
            else if (p <= 0.0f)
                t.forward();
        }
        benchmark::ClobberMemory();
    }
};

void BM_Peer(benchmark::State& s) {
    PeerWork w(static_cast<int>(s.range(0)));
    for (auto _ : s) w.Frame();
    PerTween(s, s.range(0));
}

void BM_SideBySide(benchmark::State& s) {
    const int n = static_cast<int>(s.range(0));
    EngineWork engine(n);
    PeerWork peer(n);
    constexpr int kBatch = 8;  // frames of one side before the other takes its turn
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, peerTime{};
    for (auto _ : s) {
        const auto t0 = Clock::now();
        for (int f = 0; f < kBatch; ++f) engine.Pass();
        const auto t1 = Clock::now();
        for (int f = 0; f < kBatch; ++f) peer.Frame();
        const auto t2 = Clock::now();
        engineTime += t1 - t0;
        peerTime += t2 - t1;
    }
    const double steps = static_cast<double>(s.iterations()) * kBatch * n;
    const double engineNs = std::chrono::duration<double, std::nano>(engineTime).count() / steps;
    const double peerNs = std::chrono::duration<double, std::nano>(peerTime).count() / steps;
    s.counters["engine_ns"] = engineNs;
    s.counters["peer_ns"] = peerNs;
    s.counters["peer/engine"] = engineNs > 0 ? peerNs / engineNs : 0;
}

#else

void BM_Peer(benchmark::State& s) {
    s.SkipWithError("tweeny not found (Debian's libtweeny-dev, installed by scripts/deps.sh): no peer figures");
    for (auto _ : s) {
    }
}
void BM_SideBySide(benchmark::State& s) { BM_Peer(s); }

#endif

BENCHMARK(BM_Peer)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SideBySide)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
