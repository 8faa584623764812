// ItemDisplayInOrder that plays the whole list by itself at an even pace: each ShowNext schedules
// the next one `duration` / count seconds later until the last object shows. With
// `AutoShowFirstItem`, Init shows the first object at once and Play starts after it (so four objects
// with `duration` 2 show the objects 1, 2, 3 at 0, 0.5 and 1 s of Play). The scheduled steps are
// skipped once the record (with the component holding it) is gone.
#pragma once

#include <memory>

#include "ui/items/ItemDisplayInOrder.h"

struct ItemDisplayInOrderAuto : ItemDisplayInOrder {
    ItemDisplayInOrderAuto() = default;
    // A copy schedules for itself, not for the original.
    ItemDisplayInOrderAuto(const ItemDisplayInOrderAuto& o)
        : ItemDisplayInOrder(o), AutoShowFirstItem(o.AutoShowFirstItem), duration(o.duration) {}
    ItemDisplayInOrderAuto& operator=(const ItemDisplayInOrderAuto& o) {
        ItemDisplayInOrder::operator=(o);
        AutoShowFirstItem = o.AutoShowFirstItem;
        duration = o.duration;
        return *this;
    }

    bool AutoShowFirstItem = true;
    float duration = 0;  // time for the whole list

    void Init() override;
    void Play() override;
    bool ShowNext() override;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // scheduled steps hold it weakly
};
