// What the carrying hand (ItemCarry2) shows, answering "ShowItem" and "HideItem" by name.
// ItemCarryHand fades the carried unit's picture `DisplayGoods` (transparent when it starts) in or out
// over 0.5 s; nothing without one. ItemCarryHand2 swaps the hand pictures at once instead:
// `touchDisplay` while carrying, `cancelDisplay` while empty (empty when it starts).
#pragma once

#include "engine/core/GameObject.h"

class ItemCarryHand : public engine::Behaviour {
    ENGINE_COMPONENT(ItemCarryHand, engine::Behaviour)
public:
    ItemCarryHand() = default;
    ItemCarryHand(const ItemCarryHand&) = default;

    engine::Ref<engine::Transform> DisplayGoods;  // optional: the carried unit's picture

    virtual void ShowItem();
    virtual void HideItem();

    static void Reflect(engine::TypeBuilder<ItemCarryHand>& t);

protected:
    void Start() override;
};

class ItemCarryHand2 : public ItemCarryHand {
    ENGINE_COMPONENT(ItemCarryHand2, ItemCarryHand)
public:
    ItemCarryHand2() = default;
    ItemCarryHand2(const ItemCarryHand2&) = default;

    engine::Ref<engine::Transform> touchDisplay;   // the hand while carrying
    engine::Ref<engine::Transform> cancelDisplay;  // the hand while empty

    void ShowItem() override;
    void HideItem() override;

protected:
    void Start() override;
};
