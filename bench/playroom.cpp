// Per-frame costs of three mini-games: a paint frame with the pointer held over the picture of 20
// paintable parts (a circle overlap, the parts under it painted with "ok" and their names logged,
// the brush placed), a frame of the timing pointer, and a frame of the falling-items game with 20
// items falling (the game's rate-limited poll and 20 running tweens).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "content/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "minigames/paint/YouQiItem.h"
#include "minigames/paint/YouQiTongGame.h"
#include "minigames/taps/DropClickGame.h"
#include "minigames/taps/DropClickItem.h"
#include "minigames/taps/UnlockGame.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

RectTransform* Rect(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

GameObject* Node(const std::string& name, Transform* parent, Vector2 at, Vector2 size = {100, 100}) {
    GameObject* g = GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    return g;
}

// The game's camera canvas on a 1920 x 1080 screen.
Transform* CameraCanvas() {
    Screen::SetResolution(1920, 1080);
    return content::CameraCanvas("Canvas");
}

void BM_PaintHeldFrame(benchmark::State& state) {
    Engine e;
    YouQiTongGame* game = nullptr;
    {
        Engine::BuildScope scope;
        Transform* canvas = CameraCanvas();
        GameObject* g = Node("Painting", canvas, {0, 0}, {1920, 1080});
        game = g->AddComponent<YouQiTongGame>();
        // 20 parts in a 5 x 4 grid; the pointer rests where four of them meet.
        for (int i = 0; i < 20; ++i) {
            GameObject* part =
                Node("Part" + std::to_string(i), g->transform(),
                     {-200.0f + 100.0f * static_cast<float>(i % 5), 150.0f - 100.0f * static_cast<float>(i / 5)});
            part->AddComponent<BoxCollider2D>()->SetSize({100, 100});
            auto* item = part->AddComponent<YouQiItem>();
            for (int c = 0; c < 3; ++c)
                item->colorTrans.emplace_back(Node("Colour", part->transform(), {0, 0})->transform());
        }
        GameObject* brush = Node("Brush", canvas, {0, 0});
        brush->AddComponent<ParticleSystem>();
        game->dragItem = brush->transform();
    }
    e.Step(kFrame);
    game->Play();
    game->SelectColor(1);
    game->GuideIsOver = true;
    InputSystem& input = Input::System();
    input.SetPointer({1010, 590});  // canvas (50, 50): the corner of four parts
    input.SetButton(0, true);
    e.Step(kFrame);
    AllocationCounter allocs;
    int frames = 0;
    for (auto _ : state) {
        e.Step(kFrame);
        if (++frames % 4096 == 0) {  // the log keeps its last 100,000 lines: emptied now and then
            state.PauseTiming();
            Log::Clear();
            state.ResumeTiming();
        }
    }
    allocs.Report(state);
}
BENCHMARK(BM_PaintHeldFrame)->Unit(benchmark::kMicrosecond);

void BM_TimingFrame(benchmark::State& state) {
    Engine e;
    UnlockGame* game = nullptr;
    {
        Engine::BuildScope scope;
        Transform* canvas = CameraCanvas();
        GameObject* g = Node("Dial", canvas, {0, 0});
        game = g->AddComponent<UnlockGame>();
        game->target = Node("Mark", g->transform(), {0, 0})->transform();
        game->moveItem = Node("Pointer", g->transform(), {0, 0})->transform();
    }
    e.Step(kFrame);
    game->Play();
    for (int i = 0; i < 70; ++i) e.Step(kFrame);
    // Crawling, so the pointer never reaches the mark: every frame does the same work.
    game->moveSpeed = 0.0001f;
    game->target->SetLocalEulerAngles({0, 0, game->lastAngleZ + 180});
    AllocationCounter allocs;
    for (auto _ : state) e.Step(kFrame);
    allocs.Report(state);
    if (!game->isPlaying) state.SkipWithError("the pointer game stopped");
}
BENCHMARK(BM_TimingFrame)->Unit(benchmark::kMicrosecond);

void BM_FallingItemsFrame(benchmark::State& state) {
    Engine e;
    e.RegisterResource("Bench/Balloon", [] {
        GameObject* g = GameObject::CreateUI("Balloon");
        Rect(g)->SetSizeDelta({100, 100});
        g->AddComponent<Image>();
        g->AddComponent<CanvasGroup>();
        g->AddComponent<Button>();
        g->AddComponent<DropClickItem>()->flyTime = 1e7f;
        return g;
    });
    DropClickGame* game = nullptr;
    {
        Engine::BuildScope scope;
        Transform* canvas = CameraCanvas();
        GameObject* g = Node("Game", canvas, {0, 0});
        game = g->AddComponent<DropClickGame>();
        game->clickItemParent = Node("Items", canvas, {0, 0})->transform();
        game->startPosArray = {Ref<Transform>(Node("Start", canvas, {0, 500})->transform())};
        game->endPosY = Node("Bottom", canvas, {0, -500})->transform();
        game->items = {Ref<GameObject>(Resources::Load("Bench/Balloon"))};
    }
    e.Step(kFrame);
    for (int i = 0; i < 20; ++i) game->AddItem();
    // Running, no more items to come, no teaching step.
    game->itemNum = DropClickGame::kMaxItems;
    game->isPlaying = true;
    e.Step(kFrame);
    AllocationCounter allocs;
    for (auto _ : state) e.Step(kFrame);
    allocs.Report(state);
}
BENCHMARK(BM_FallingItemsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
