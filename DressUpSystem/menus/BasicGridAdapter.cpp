/*
 * Feeds item records to the grid and keeps track of which one is selected. Records live in a
 * holder made on first use, and the grid calls UpdateCellViewsHolder to bind a cell to its record.
 * A tap stores the index and then refreshes, so the highlight follows from selectedIndex alone.
 */
#include "DressUpSystem/menus/BasicGridAdapter.h"

#include "DressUpSystem/menus/CellSlot.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutElement.h"

// Creating the holder on demand lets SetItems be called before Start.
engine::SimpleListHolder<DressDataItem>& BasicGridAdapter::Data() {
    if (!data_) data_ = std::make_unique<engine::SimpleListHolder<DressDataItem>>(this, true);
    return *data_;
}

void BasicGridAdapter::Start() {
    Data();
    GridAdapter::Start();
}

void BasicGridAdapter::SetItems(const std::vector<DressDataItem>& items) {
    if (!items.empty()) {
        engine::GameObject* cell = cellPrefab.Get();
        engine::GameObject* icon = items.front().iconPrefab.Get();
        if (cell && icon) {
            auto* le = cell->GetComponent<engine::LayoutElement>();
            if (!le) le = cell->AddComponent<engine::LayoutElement>();
            // This changes the cell template itself, so it must precede Init, which rebuilds the
            // grid: a first icon 120 high gives a preferred height of 120. An empty list skips
            // both steps.
            le->preferredHeight = CellSlot::SizeOf(icon).y;
        } else if (cell) {
            // No icon to measure: the cells keep their height.
            engine::Log::Warning("BasicGridAdapter " + gameObject()->name + ": the first record has no icon template");
        }
        ResetItems(0);
        Init();
    }
    selectedIndex = -1;
    Data().ResetItems(items, false);
}

void BasicGridAdapter::AddItemsAt(int index, const std::vector<DressDataItem>& items) { Data().InsertItems(index, items); }

void BasicGridAdapter::RemoveItemsFrom(int index, int count) { Data().RemoveItems(index, count); }

void BasicGridAdapter::UpdateCellViewsHolder(engine::CellViewsHolder& h) {
    auto& holder = static_cast<Class2GridViewsHolder&>(h);
    Class2GridAdapterItem* item = holder.gridAdapterItem.Get();
    int index = h.ItemIndex;
    if (!item || index < 0 || index >= Data().Count()) return;
    engine::Ref<Class2GridAdapterItem> cell = item;
    item->SetData(Data()[index], index == selectedIndex, [this, index, cell] {
        // The index is stored before Refresh so that the redraw sees it: with record 5 selected, a
        // tap on record 2 lights cell 2 and clears cell 5.
        selectedIndex = index;
        if (Class2GridAdapterItem* c = cell.Get()) c->BtnClick();
        Refresh(false, false);
    });
}
