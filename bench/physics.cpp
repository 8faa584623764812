// Costs of the 2D physics: queries over many colliders and the per-frame trigger and body passes.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler2D.h"

using namespace engine;

namespace {

void PerCollider(benchmark::State& s, int colliders) {
    s.counters["per collider"] = benchmark::Counter(static_cast<double>(s.iterations()) * colliders,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A grid of boxes; with `depth` > 0 each sits under a chain of scaled parents, as UI items do.
void Grid(int count, int depth, bool triggers = false) {
    for (int i = 0; i < count; ++i) {
        Transform* parent = nullptr;
        for (int d = 0; d < depth; ++d) {
            GameObject* p = GameObject::Create("holder", parent);
            if (d == 0) p->transform()->SetLocalScale({0.5f, 0.5f, 1});
            parent = p->transform();
        }
        GameObject* g = GameObject::Create("item", parent);
        g->transform()->SetPosition({static_cast<float>(i % 25), static_cast<float>(i / 25)});
        auto* b = g->AddComponent<BoxCollider2D>();
        b->SetSize({0.8f, 0.8f});
        b->SetIsTrigger(triggers && i % 10 == 0);
    }
}

// The point cast of the pointer checks: every collider is looked at.
void BM_PointCast(benchmark::State& s) {
    Engine e;
    int n = static_cast<int>(s.range(0));
    Grid(n, static_cast<int>(s.range(1)));
    Vector2 p{3.1f, 2.1f};
    size_t hits = 0;
    for (auto _ : s) {
        std::vector<RaycastHit2D> h = Physics2D::LinecastAll(p, p);
        hits += h.size();
        benchmark::DoNotOptimize(h);
    }
    if (hits != static_cast<size_t>(s.iterations())) s.SkipWithError("expected one hit per cast");
    PerCollider(s, n);
}
BENCHMARK(BM_PointCast)->Args({500, 0})->Args({500, 3});

// The first hit ends the search: the point lies in the newest collider, so all are looked at.
void BM_OverlapPoint(benchmark::State& s) {
    Engine e;
    int n = static_cast<int>(s.range(0));
    Grid(n, 0);
    Vector2 last{static_cast<float>((n - 1) % 25) + 0.1f, static_cast<float>((n - 1) / 25) + 0.1f};
    AllocationCounter a;
    for (auto _ : s) benchmark::DoNotOptimize(Physics2D::OverlapPoint(last));
    a.Report(s);
    PerCollider(s, n);
}
BENCHMARK(BM_OverlapPoint)->Arg(500);

void BM_CircleCast(benchmark::State& s) {
    Engine e;
    int n = static_cast<int>(s.range(0));
    Grid(n, 0);
    for (auto _ : s) benchmark::DoNotOptimize(Physics2D::CircleCast({-5, 3.1f}, 0.1f, {1, 0}));
    PerCollider(s, n);
}
BENCHMARK(BM_CircleCast)->Arg(500);

// A frame of the trigger pass: every tenth collider a trigger, nothing moving (no events).
void BM_TriggerFrame(benchmark::State& s) {
    Engine e;
    int n = static_cast<int>(s.range(0));
    Grid(n, 0, true);
    e.Step(0.016f);
    e.Step(0.016f);
    AllocationCounter a;
    for (auto _ : s) e.Step(0.016f);
    a.Report(s);
    PerCollider(s, n);
}
BENCHMARK(BM_TriggerFrame)->Arg(500);

void BM_BodiesFrame(benchmark::State& s) {
    Engine e;
    int n = static_cast<int>(s.range(0));
    for (int i = 0; i < n; ++i) {
        auto* b = GameObject::Create("body")->AddComponent<Rigidbody2D>();
        b->SetGravityScale(0);
        b->SetVelocity({1, 0});
    }
    e.Step(0.016f);
    AllocationCounter a;
    for (auto _ : s) e.Step(0.016f);
    a.Report(s);
    s.counters["per body"] = benchmark::Counter(static_cast<double>(s.iterations()) * n,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BodiesFrame)->Arg(500);

}  // namespace
