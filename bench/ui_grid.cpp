// Cost of a frame of a recycling grid of 1,000 records in 4 columns (a 400 x 600 view, cells 100
// high: 28 cells exist): while its content scrolls a little each frame (a row rebound now and then),
// and idle; and the allocations of each steady frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridAdapter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

// The cast is unchecked, so pass only objects made with CreateUI, as every caller here does.
RectTransform* Rt(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

// Tints each cell by its record.
class TintGrid : public GridAdapter {
    ENGINE_COMPONENT(TintGrid, GridAdapter)
protected:
    // Red comes from the record index modulo 7, so record 9 gets 2/7, about 0.29, and a rebound
    // cell gets a new colour.
    void UpdateCellViewsHolder(CellViewsHolder& h) override {
        if (auto* img = h.views->gameObject()->GetComponent<Image>())
            img->SetColor({static_cast<float>(h.ItemIndex % 7) / 7.0f, 0.5f, 0.5f, 1});
    }
};

// Needs a live Engine, and returns before any frame has run: the caller steps once, then gives the
// grid its records.
TintGrid* BuildGrid() {
    Screen::SetResolution(1920, 1080);
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
    GameObject* view = GameObject::CreateUI("Grid", root->transform());
    Rt(view)->SetSizeDelta({400, 600});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->content = Rt(GameObject::CreateUI("Content", view->transform()));
    GameObject* cell = GameObject::CreateUI("Cell", root->transform());
    // With rows 100 high, six fill the 600 view and a partial scroll shows a seventh: 7 x 4 = 28
    // cells.
    cell->AddComponent<LayoutElement>()->preferredHeight = 100;
    GameObject::CreateUI("Views", cell->transform())->AddComponent<Image>();
    // The template sits under the live canvas, so it is switched off to keep it from showing as a
    // cell itself.
    cell->SetActive(false);
    auto* grid = view->AddComponent<TintGrid>();
    grid->cellPrefab = cell;
    grid->columns = 4;
    return grid;
}

void BM_GridScrollingFrame(benchmark::State& s) {
    Engine e;
    TintGrid* grid = BuildGrid();
    e.Step(0.016f);
    grid->ResetItems(1000);
    RectTransform* content = grid->GetComponent<ScrollRect>()->content.Get();
    // Keeps the first frame with records out of the timing and the allocation count.
    e.Step(0.016f);
    AllocationCounter allocs;
    float y = 0;
    for (auto _ : s) {
        // At 37 a frame the offset runs 37, 74, 111, so a 100-high row is crossed about every
        // third frame.
        y += 37;
        // Wrapping jumps from the last rows to the first, so that one frame changes far more than
        // a normal scroll step.
        if (y > grid->MaxScrollPosition()) y = 0;
        content->SetAnchoredPosition({0, y});
        e.Step(0.016f);
    }
    allocs.Report(s);
}
BENCHMARK(BM_GridScrollingFrame);

void BM_GridIdleFrame(benchmark::State& s) {
    Engine e;
    TintGrid* grid = BuildGrid();
    e.Step(0.016f);
    grid->ResetItems(1000);
    // Same warm-up as the scrolling case, so the two results differ only by the content's
    // movement.
    e.Step(0.016f);
    AllocationCounter allocs;
    for (auto _ : s) e.Step(0.016f);
    allocs.Report(s);
}
BENCHMARK(BM_GridIdleFrame);

}  // namespace
