// Cost of a frame of a vertical list of 200 cells under a RectMask2D viewport: while dragged, while
// coasting after a flick, and idle; the idle frame again with every cell a drag source (its
// DragDirectionCheckBtn polled each frame); and the allocations of each steady frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "interaction/scrolldrag/DragDirectionCheckBtn.h"

using namespace engine;

namespace {

constexpr int kCells = 200;
constexpr Vector2 kCentre{960, 540};

RectTransform* Rt(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

// A 600 x 800 list in the middle of the screen; its content holds 200 cells of 560 x 100, each with a
// direction judge when `dragSources`.
ScrollRect* BuildList(bool dragSources = false) {
    Screen::SetResolution(1920, 1080);
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
    GameObject* list = GameObject::CreateUI("List", root->transform());
    Rt(list)->SetSizeDelta({600, 800});
    list->AddComponent<Image>();
    auto* scroll = list->AddComponent<ScrollRect>();
    list->AddComponent<RectMask2D>();
    GameObject* content = GameObject::CreateUI("Content", list->transform());
    Rt(content)->SetAnchors({0.5f, 1}, {0.5f, 1});
    Rt(content)->SetPivot({0.5f, 1});
    Rt(content)->SetSizeDelta({600, 100.0f * kCells});
    for (int i = 0; i < kCells; ++i) {
        GameObject* cell = GameObject::CreateUI("Cell", content->transform());
        Rt(cell)->SetAnchors({0.5f, 1}, {0.5f, 1});
        Rt(cell)->SetSizeDelta({560, 100});
        Rt(cell)->SetAnchoredPosition({0, -50.0f - 100.0f * i});
        cell->AddComponent<Image>();
        if (dragSources) cell->AddComponent<DragDirectionCheckBtn>();
    }
    scroll->content = Rt(content);
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    return scroll;
}

// A held pointer moving the list a little up and down each frame.
void BM_ScrollDraggingFrame(benchmark::State& s) {
    Engine e;
    BuildList();
    InputSystem& in = Input::System();
    in.SetPointer(kCentre);
    in.SetButton(0, true);
    e.Step(0.016f);
    for (int i = 1; i <= 4; ++i) {
        in.SetPointer({kCentre.x, kCentre.y + 20.0f * i});
        e.Step(0.016f);
    }
    AllocationCounter allocs;
    bool flip = false;
    for (auto _ : s) {
        in.SetPointer({kCentre.x, kCentre.y + (flip ? 80.0f : 90.0f)});
        flip = !flip;
        e.Step(0.016f);
    }
    allocs.Report(s);
}
BENCHMARK(BM_ScrollDraggingFrame);

// The list coasting after a flick (its speed set back each frame so it never comes to rest).
void BM_ScrollCoastingFrame(benchmark::State& s) {
    Engine e;
    ScrollRect* scroll = BuildList();
    e.Step(0.016f);
    AllocationCounter allocs;
    float sign = 1;
    for (auto _ : s) {
        scroll->SetVelocity({0, 2000 * sign});
        sign = -sign;
        e.Step(0.016f);
    }
    allocs.Report(s);
}
BENCHMARK(BM_ScrollCoastingFrame);

// The list at rest, nothing pressed.
void BM_ScrollIdleFrame(benchmark::State& s) {
    Engine e;
    BuildList();
    e.Step(0.016f);
    e.Step(0.016f);
    AllocationCounter allocs;
    for (auto _ : s) e.Step(0.016f);
    allocs.Report(s);
}
BENCHMARK(BM_ScrollIdleFrame);

// The list at rest with a direction judge on every cell, nothing pressed.
void BM_ScrollIdleFrameWithDragSources(benchmark::State& s) {
    Engine e;
    BuildList(true);
    e.Step(0.016f);
    e.Step(0.016f);
    AllocationCounter allocs;
    for (auto _ : s) e.Step(0.016f);
    allocs.Report(s);
}
BENCHMARK(BM_ScrollIdleFrameWithDragSources);

}  // namespace
