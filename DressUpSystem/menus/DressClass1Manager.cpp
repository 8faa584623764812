/*
 * Fills the category grid shortly after start and drives its scrolling. The asset and gridAdapter
 * must be set before DisplayInit fires; without either, it logs and leaves the grid unfilled.
 * Scrolling to the top is a separate delayed step, started by ShowAllItem.
 */
#include "DressUpSystem/menus/DressClass1Manager.h"

#include "DressUpSystem/menus/Class1Btn.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"

void DressClass1Manager::Start() { Invoke("DisplayInit", kInitDelay); }

List1GridAdapter* DressClass1Manager::Grid() {
    List1GridAdapter* g = gridAdapter.Get();
    if (!g) engine::Log::Warning("DressClass1Manager " + gameObject()->name + ": gridAdapter is null");
    return g;
}

void DressClass1Manager::DisplayInit() {
    if (!dressClass1Data) {
        engine::Log::Error("data is null!");
        return;
    }
    List1GridAdapter* g = Grid();
    if (!g) return;
    g->SetItems(dressClass1Data->dataList);
    ToBottomShow();
}

// Jumps to the last index, so five categories scroll to cell 4.
void DressClass1Manager::ToBottomShow() {
    if (List1GridAdapter* g = Grid()) g->ScrollTo(g->GetItemsCount() - 1, 0, 0);
}

// The scroll starts 0.1 s after the jump and takes 1 s, so the first category is reached after
// about 1.1 s.
void DressClass1Manager::ShowAllItem() {
    ToBottomShow();
    Invoke("ToTopShow", kToTopDelay);
}

void DressClass1Manager::ToTopShow() {
    if (List1GridAdapter* g = Grid()) g->SmoothScrollTo(0, kToTopSeconds, 0, 0, {}, false);
}

// Clicks a cell of the grid, so it belongs after DisplayInit; an asset without categories is left
// alone.
void DressClass1Manager::SelectDefaultType() {
    if (!dressClass1Data || dressClass1Data->GetDataCount() < 1) return;
    if (List1GridAdapter* g = Grid()) g->ClickDefaultBtn();
}

void DressClass1Manager::AddBtn(const DressClass1& category) {
    engine::GameObject* copy = engine::Instantiate(btnPrefab.Get(), transform(), false);
    if (!copy) return;
    if (auto* b = copy->GetComponent<Class1Btn>()) b->data = category;
}

// Invoke is given DisplayInit and ToTopShow as strings, so renaming either means changing the name
// in both places.
void DressClass1Manager::Reflect(engine::TypeBuilder<DressClass1Manager>& t) {
    t.Method("DisplayInit", &DressClass1Manager::DisplayInit);
    t.Method("ToTopShow", &DressClass1Manager::ToTopShow);
    t.Method("ShowAllItem", &DressClass1Manager::ShowAllItem);
    t.Method("ToBottomShow", &DressClass1Manager::ToBottomShow);
    t.Method("SelectDefaultType", &DressClass1Manager::SelectDefaultType);
}
