// The category grid: one Class1GridAdapterItem cell per DressClass1 record of `Data`.
#pragma once

#include <memory>
#include <vector>

#include "DressUpSystem/menus/GridViewsHolders.h"
#include "DressUpSystem/model/DressData.h"

class List1GridAdapter : public engine::GridAdapter {
    ENGINE_COMPONENT(List1GridAdapter, engine::GridAdapter)
public:
    List1GridAdapter() = default;
    List1GridAdapter(const List1GridAdapter& o) : GridAdapter(o) {}

    // Made when the adapter starts (or at its first use before that).
    engine::SimpleListHolder<DressClass1>& Data();

    void SetItems(const std::vector<DressClass1>& items);
    void AddItemsAt(int index, const std::vector<DressClass1>& items);
    void RemoveItemsFrom(int index, int count);
    // Taps the first laid-out cell.
    void ClickDefaultBtn();

protected:
    void Start() override;
    std::unique_ptr<engine::CellViewsHolder> CreateViewsHolder() override {
        return std::make_unique<Class1GridViewsHolder>();
    }
    void UpdateCellViewsHolder(engine::CellViewsHolder& h) override;

private:
    std::unique_ptr<engine::SimpleListHolder<DressClass1>> data_;
};
