// Cost of one frame of two running gym machines, and the allocations of each steady frame: the
// trampoline with the heroine moved by a held button (its balloon slots all taken, so the frame is
// the bounce, the movement and the spawn check), and the shaking belt tapped twenty times a second
// (the tap window, the rate bar and its shake every 0.1 s, a point a second).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "progress/gym/Lv2ClockCtrl.h"
#include "progress/gym/Lv2GameManager.h"
#include "progress/gym/Lv2ShuaiZhiJiGame.h"
#include "progress/gym/TanTiaoGame.h"
#include "ui/moves/UIJumpAnim2.h"
#include "ui/progress/ProgressBar.h"
#include "ui/progress/ProgressBar2.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A new round when the machine has ended: out of the timing and out of the allocation count, which
// stand for the running frames alone.
template <class M>
void NewRoundIfEnded(benchmark::State& s, M* game, long long& excluded) {
    if (game->isPlaying) return;
    s.PauseTiming();
    const long long before = gAllocations.load();
    game->Play();
    excluded += gAllocations.load() - before;
    s.ResumeTiming();
}

void Report(benchmark::State& s, long long start, long long excluded) {
    s.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(gAllocations.load() - start - excluded) /
                                                   static_cast<double>(s.iterations()));
}

GameObject* Node(const char* name, Transform* parent = nullptr) { return GameObject::CreateUI(name, parent); }

template <class Bar>
Bar* MakeBar(Transform* parent) {
    GameObject* g = Node("Bar", parent);
    g->AddComponent<ViewItemDisplay>();
    return g->AddComponent<Bar>();
}

Lv2ClockCtrl* MakeClock(Transform* parent) {
    GameObject* g = Node("Clock", parent);
    g->AddComponent<ViewItemDisplay>();
    auto* clock = g->AddComponent<Lv2ClockCtrl>();
    clock->rotate1 = Node("Long", g->transform())->transform();
    clock->rotate2 = Node("Short", g->transform())->transform();
    return clock;
}

void Gym() {
    auto* gym = Node("Lv2GameManager")->AddComponent<Lv2GameManager>();
    gym->chengGongView = Node("Success")->AddComponent<ViewItemDisplay>();
    gym->shiBaiView = Node("Failure")->AddComponent<ViewItemDisplay>();
}

TanTiaoGame* BuildTrampoline() {
    Gym();
    GameObject* root = Node("蹦床Game");
    auto* game = root->AddComponent<TanTiaoGame>();
    game->clockCtrl = MakeClock(root->transform());
    game->progressBar = MakeBar<ProgressBar>(root->transform());
    game->moveItemH = Node("Heroine", root->transform())->transform();
    GameObject* body = Node("Body", game->moveItemH.Get());
    game->renRotate = body->transform();
    auto* bounce = body->AddComponent<UIJumpAnim2>();
    bounce->autoStart = false;
    game->jumpAnim = bounce;
    game->moveLeftPos = Node("LeftEnd", root->transform())->transform();
    game->moveLeftPos->SetPosition({-700, 0, 0});
    game->moveRightPos = Node("RightEnd", root->transform())->transform();
    game->moveRightPos->SetPosition({700, 0, 0});
    game->moveSpeed = 400;
    game->btnPack = Node("Buttons", root->transform())->transform();
    game->tiShi = Node("Hint", root->transform())->transform();
    game->qiQiuHidePos = Node("Hide", root->transform())->transform();
    game->qiQiuShowPos = Node("Show", root->transform())->transform();
    for (int i = 0; i < 5; ++i) {
        Transform* slot = Node("Slot", root->transform())->transform();
        Node("Taken", slot);  // the slot holds a balloon
        game->qiQiuSlotArray.emplace_back(slot);
    }
    game->qiQiuPrefabArray = {Node("Balloon", root->transform())};
    return game;
}

void BM_TrampolineRunningFrame(benchmark::State& s) {
    Engine e;
    TanTiaoGame* game = BuildTrampoline();
    e.Step(kFrame);
    game->Play();
    InputSystem& in = Input::System();
    in.SetButton(0, true);
    for (int i = 0; i < 120; ++i) e.Step(kFrame);
    const long long start = gAllocations.load();
    long long excluded = 0;
    int frame = 0;
    for (auto _ : s) {
        game->moveDirection = (frame++ / 60) % 2 == 0 ? 1 : 2;  // a second each way
        e.Step(kFrame);
        NewRoundIfEnded(s, game, excluded);  // every 20 s
    }
    Report(s, start, excluded);
}
BENCHMARK(BM_TrampolineRunningFrame);

Lv2ShuaiZhiJiGame* BuildBelt() {
    Gym();
    GameObject* root = Node("甩脂机");
    auto* game = root->AddComponent<Lv2ShuaiZhiJiGame>();
    game->clockCtrl = MakeClock(root->transform());
    game->progressBar = MakeBar<ProgressBar2>(root->transform());
    game->progressBar2 = MakeBar<ProgressBar2>(root->transform());
    game->display = Node("Belt", root->transform())->transform();
    game->btn = Node("Tap", root->transform())->AddComponent<Button>();
    game->han = {Node("Sweat", root->transform())};
    return game;
}

void BM_ShakingBeltRunningFrame(benchmark::State& s) {
    Engine e;
    Lv2ShuaiZhiJiGame* game = BuildBelt();
    e.Step(kFrame);
    game->Play();
    for (int i = 0; i < 120; ++i) {
        if (i % 3 == 0) game->Click1Time();
        e.Step(kFrame);
    }
    const long long start = gAllocations.load();
    long long excluded = 0;
    int frame = 0;
    for (auto _ : s) {
        if (frame++ % 3 == 0) game->Click1Time();
        e.Step(kFrame);
        NewRoundIfEnded(s, game, excluded);  // every 13 s
    }
    Report(s, start, excluded);
}
BENCHMARK(BM_ShakingBeltRunningFrame);

}  // namespace
