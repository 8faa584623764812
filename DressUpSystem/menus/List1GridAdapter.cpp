/*
 * Keeps the category records in a list helper that Data makes on first use, so edits made before
 * Start work too, and fills each grid cell from the record at its index.
 */
#include "DressUpSystem/menus/List1GridAdapter.h"

engine::SimpleListHolder<DressClass1>& List1GridAdapter::Data() {
    if (!data_) data_ = std::make_unique<engine::SimpleListHolder<DressClass1>>(this, true);
    return *data_;
}

void List1GridAdapter::Start() {
    // Made first, so the list already exists while the base class starts.
    Data();
    GridAdapter::Start();
}

void List1GridAdapter::SetItems(const std::vector<DressClass1>& items) { Data().ResetItems(items, false); }

void List1GridAdapter::AddItemsAt(int index, const std::vector<DressClass1>& items) { Data().InsertItems(index, items); }

void List1GridAdapter::RemoveItemsFrom(int index, int count) { Data().RemoveItems(index, count); }

void List1GridAdapter::ClickDefaultBtn() {
    // The cast holds because CreateViewsHolder makes this holder type for the cells.
    auto* h = static_cast<Class1GridViewsHolder*>(GetCellViewsHolder(0));
    if (!h) return;
    if (Class1GridAdapterItem* item = h->gridAdapterItem.Get()) item->BtnClick();
}

void List1GridAdapter::UpdateCellViewsHolder(engine::CellViewsHolder& h) {
    auto& holder = static_cast<Class1GridViewsHolder&>(h);
    Class1GridAdapterItem* item = holder.gridAdapterItem.Get();
    if (!item || h.ItemIndex < 0 || h.ItemIndex >= Data().Count()) return;
    item->SetData(Data()[h.ItemIndex]);
}
