// Cost of a frame of a picture moving with its after-image trail (a copy every 0.05 s, each fading
// over 0.5 s, so about ten fade at a time and faded ones are reused); and its allocations.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "minigames/props/MySpriteTail.h"

using namespace engine;

namespace {

void BM_TrailMovingFrame(benchmark::State& s) {
    Engine e;
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    GameObject* holder = GameObject::CreateUI("Holder", root->transform());
    GameObject* picture = GameObject::CreateUI("Picture", holder->transform());
    picture->AddComponent<Image>();
    picture->AddComponent<MySpriteTail>();
    float x = 0;
    for (int i = 0; i < 120; ++i) {  // two seconds: the pool of copies is full
        x += 0.05f;
        picture->transform()->SetPosition({x, 0, 0});
        e.Step(1.0f / 60);
    }
    AllocationCounter allocs;
    float sign = 1;
    for (auto _ : s) {
        x += 0.05f * sign;
        if (x > 20 || x < 0) sign = -sign;
        picture->transform()->SetPosition({x, 0, 0});
        e.Step(1.0f / 60);
    }
    allocs.Report(s);
}
BENCHMARK(BM_TrailMovingFrame);

}  // namespace
