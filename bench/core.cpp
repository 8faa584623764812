// Per-frame costs of the engine core.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// A minimal component whose Update does one addition, so the benchmarks measure mostly the
// engine's own work around it.
class Spinner : public Behaviour {
    ENGINE_COMPONENT(Spinner, Behaviour)
public:
    float angle = 0;
    void Poke() { angle += 1; }
    void Turn(float a) { angle += a; }
    // SendMessage("Poke") and the persistent call to "Turn" below find the methods by these
    // strings, so a rename has to change both places.
    static void Reflect(TypeBuilder<Spinner>& t) { t.Method("Poke", &Spinner::Poke).Method("Turn", &Spinner::Turn); }

protected:
    void Update() override { angle += Time::deltaTime(); }
};

void BM_UpdatedComponents(benchmark::State& s) {
    Engine e;
    for (int i = 0; i < s.range(0); ++i) GameObject::Create("s")->AddComponent<Spinner>();
    // These frames run before the counter is made, so first-frame allocations stay out of the
    // result.
    e.Step(0.016f);
    e.Step(0.016f);
    AllocationCounter a;
    for (auto _ : s) e.Step(0.016f);
    a.Report(s);
    // Rate plus invert turns the count into time per component: 100 iterations of 10,000
    // components in 2 s are 500,000 a second, shown inverted as 2 microseconds.
    s.counters["per component"] = benchmark::Counter(static_cast<double>(s.iterations() * s.range(0)),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdatedComponents)->Arg(10000);

void BM_PendingDelayedCalls(benchmark::State& s) {
    Engine e;
    // At 0.016 a frame, a delay of 1e6 needs about 62 million frames to come due, so the loop
    // measures calls that are only waiting.
    for (int i = 0; i < s.range(0); ++i) DelayedCalls::Run(1e6f, [] {});
    e.Step(0.016f);
    AllocationCounter a;
    for (auto _ : s) e.Step(0.016f);
    a.Report(s);
}
BENCHMARK(BM_PendingDelayedCalls)->Arg(10000);

void BM_DueDelayedCall(benchmark::State& s) {
    Engine e;
    int n = 0;
    for (auto _ : s) {
        // Scheduling is kept out of the timing, so "per call" covers running the 1000 due calls
        // and the frame around them.
        s.PauseTiming();
        for (int i = 0; i < 1000; ++i) DelayedCalls::Run(0, [&n] { ++n; });
        s.ResumeTiming();
        e.Step(0.016f);
    }
    s.counters["per call"] = benchmark::Counter(static_cast<double>(s.iterations() * 1000),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DueDelayedCall);

// 10,000 calls scheduled and run in one frame each iteration, half of them tagged, each lambda
// holding a handle (the common form in game code); allocations per iteration once warm.
void BM_ScheduledAndRun(benchmark::State& s) {
    Engine e;
    Spinner* sp = GameObject::Create("s")->AddComponent<Spinner>();
    const Ref<Spinner> handle(sp);
    const int n = static_cast<int>(s.range(0));
    // Scheduling and running are both timed here, unlike in BM_DueDelayedCall. A delay of 0 makes
    // the calls due in the Step that ends the round, so none pile up between rounds.
    auto round = [&] {
        for (int i = 0; i < n; ++i) {
            if (i % 2)
                DelayedCalls::Run(0, "spin", [handle] { handle->Poke(); });
            else
                DelayedCalls::Run(0, [handle] { handle->Poke(); });
        }
        e.Step(0.016f);
    };
    round();  // warm: the slots and the heap have their room
    AllocationCounter a;
    for (auto _ : s) round();
    a.Report(s);
    s.counters["per call"] = benchmark::Counter(static_cast<double>(s.iterations() * n),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScheduledAndRun)->Arg(10000);

void BM_CallByName(benchmark::State& s) {
    Engine e;
    GameObject* g = GameObject::Create("g");
    g->AddComponent<Spinner>();
    // The method is looked up by its name on each call, which is the cost measured here.
    for (auto _ : s) g->SendMessage("Poke");
}
BENCHMARK(BM_CallByName);

// One raise reaching a method listener, a lambda holding a handle and a persistent call by name.
void BM_EventRaise(benchmark::State& s) {
    Engine e;
    auto* spinner = GameObject::Create("g")->AddComponent<Spinner>();
    Ref<Spinner> handle(spinner);
    Event<float> changed;
    changed.AddListener(Action<float>::Method(spinner, &Spinner::Turn));
    // Subtracts what the Turn listener adds, so these two cancel out at each raise. The handle is
    // checked first, as its target may be gone.
    changed.AddListener([handle](float a) {
        if (Spinner* x = handle.Get()) x->angle -= a;
    });
    changed.AddPersistentCall(spinner, "Turn", {}, true);
    // A first raise with 0 leaves the angle unchanged and keeps any one-time allocations ahead of
    // the counter.
    changed.Invoke(0);
    AllocationCounter a;
    for (auto _ : s) changed.Invoke(0.5f);
    a.Report(s);
}
BENCHMARK(BM_EventRaise);

void BM_SceneLoad5000(benchmark::State& s) {
    Engine e;
    // Builds 1000 roots with 4 children each: 5000 objects, of which the 4000 children carry a
    // Spinner. The builder is registered once, outside the timed loop.
    e.RegisterScene("Big", [] {
        for (int i = 0; i < 1000; ++i) {
            GameObject* root = GameObject::Create("root");
            for (int j = 0; j < 4; ++j) GameObject::Create("child", root->transform())->AddComponent<Spinner>();
        }
    });
    for (auto _ : s) e.LoadSceneNow("Big");
}
BENCHMARK(BM_SceneLoad5000)->Unit(benchmark::kMillisecond);

}  // namespace
