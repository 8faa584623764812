// The views holders of the two dress grids: after the grid collects a cell's views, the cell
// component is the one on the parent of the views root (the cell itself).
#pragma once

#include "DressUpSystem/menus/Class1GridAdapterItem.h"
#include "DressUpSystem/menus/Class2GridAdapterItem.h"
#include "engine/ui/GridAdapter.h"

template <class Item>
class DressGridViewsHolder : public engine::CellViewsHolder {
public:
    engine::Ref<Item> gridAdapterItem;
    void CollectViews() override {
        CellViewsHolder::CollectViews();
        engine::RectTransform* v = views.Get();
        engine::Transform* p = v ? v->parent() : nullptr;
        gridAdapterItem = p ? p->gameObject()->GetComponent<Item>() : nullptr;
    }
};

class Class1GridViewsHolder : public DressGridViewsHolder<Class1GridAdapterItem> {};
class Class2GridViewsHolder : public DressGridViewsHolder<Class2GridAdapterItem> {};
