// The item grid: one Class2GridAdapterItem cell per DressDataItem record of `Data`; a tap selects
// the cell (its highlight), runs its BtnClick and redraws the cells.
#pragma once

#include <memory>
#include <vector>

#include "DressUpSystem/menus/GridViewsHolders.h"
#include "DressUpSystem/model/DressData.h"

class BasicGridAdapter : public engine::GridAdapter {
    ENGINE_COMPONENT(BasicGridAdapter, engine::GridAdapter)
public:
    BasicGridAdapter() = default;
    BasicGridAdapter(const BasicGridAdapter& o) : GridAdapter(o), selectedIndex(o.selectedIndex) {}

    int selectedIndex = -1;

    engine::SimpleListHolder<DressDataItem>& Data();

    // With records, the cell template's height becomes the first icon's and the grid is rebuilt; the
    // selection is cleared and the records replaced.
    void SetItems(const std::vector<DressDataItem>& items);
    void AddItemsAt(int index, const std::vector<DressDataItem>& items);
    void RemoveItemsFrom(int index, int count);

protected:
    void Start() override;
    std::unique_ptr<engine::CellViewsHolder> CreateViewsHolder() override {
        return std::make_unique<Class2GridViewsHolder>();
    }
    void UpdateCellViewsHolder(engine::CellViewsHolder& h) override;

private:
    std::unique_ptr<engine::SimpleListHolder<DressDataItem>> data_;
};
