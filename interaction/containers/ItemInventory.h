// A counted container whose count shows in fill pictures. When it starts, `displayArray` becomes the
// own node alone when it is empty or its first entry is missing, every entry gets a group, and the
// display is set at once.
//
// AddItem counts up (no upper bound) and raises `fullEvent` each time the count is at or above the
// maximum; RemoveItem counts down (no lower bound); both update the display over 0.5 s.
//
// UpdateDisplay (t): with the share a = count / max and n pictures, picture i covers i/n .. (i+1)/n
// and gets alpha 0 below it, 1 above it and the part covered in between (so 3 pictures, max 10 and
// count 5 give 1, 0.5, 0). Running fades of each picture are stopped first; with t > 0 the alphas are
// tweened over t and a picture whose first child carries a particle effect switches it on and plays
// it when its alpha goes above 0, else switches it off; with t <= 0 they are set at once. A maximum of
// 0 or less shows every picture full while the count is above 0 and empty otherwise.
//
// ItemInventory2 shows whole pictures only: k = count / max x n rounded to the nearest whole number
// (halves to the even one) pictures fade to 1, the rest to 0, over t.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class ItemInventory : public engine::Behaviour {
    ENGINE_COMPONENT(ItemInventory, engine::Behaviour)
public:
    ItemInventory() = default;
    ItemInventory(const ItemInventory&) = default;

    int itemCount = 0;
    int itemCountMax = 10;
    std::vector<engine::Ref<engine::Transform>> displayArray;  // the fill pictures
    engine::Event<> fullEvent;

    virtual void AddItem();
    virtual void RemoveItem();
    virtual void UpdateDisplay(float duration);
    void UpdateDisplayTest() { UpdateDisplay(0); }
    bool HaveItem() const { return itemCount > 0; }
    bool HaveSpace() const { return itemCount < itemCountMax; }

    static void Reflect(engine::TypeBuilder<ItemInventory>& t);

protected:
    void Start() override;
    // The share of the maximum the count fills; a maximum of 0 or less counts as full or empty.
    float Share() const;
};

class ItemInventory2 : public ItemInventory {
    ENGINE_COMPONENT(ItemInventory2, ItemInventory)
public:
    ItemInventory2() = default;
    ItemInventory2(const ItemInventory2&) = default;

    void AddItem() override { ItemInventory::AddItem(); }
    void RemoveItem() override { ItemInventory::RemoveItem(); }
    void UpdateDisplay(float duration) override;
};
