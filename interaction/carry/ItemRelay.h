// Step of an interactive sequence that ends one sequence and starts another: when switched on it
// finishes the UIInteractiveManager on `endItem`, plays the one on `startItem` (each when the object
// is set; an object without a manager is logged and skipped), logs "ItemRelay finish" and ends itself.
#pragma once

#include "engine/core/GameObject.h"
#include "ui/steps/UIInteractiveItem.h"

class ItemRelay : public UIInteractiveItem {
    ENGINE_COMPONENT(ItemRelay, UIInteractiveItem)
public:
    ItemRelay() = default;
    ItemRelay(const ItemRelay&) = default;

    engine::Ref<engine::GameObject> endItem;
    engine::Ref<engine::GameObject> startItem;

    void SetEnable(bool value) override;
};
