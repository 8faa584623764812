// Finish checks that end the carrying sequences. Each finishes once: the managers on `StartBtn` and
// `Hand` move on (PlayNext; the one on `Hand` only while it is playing), the preset sound Cheer
// ("hecai") plays and `finMsg` is sent. Done means no TriggerActivation is left on an active object
// under `GoodsParent` (itself included): a good picked up has left it, a good entered is gone.
//
// ItemDrag2Inventory checks at every finishEvent of the ItemEntersInventory on `Inventory` (listening
// from its start) and, when done, also stops listening and raises `finEvent`. ItemDrag2Nothing checks
// when FinishCheck is called. A missing manager or part is logged and skipped.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

// The check and the finish both share.
class GoodsFinishCheck : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> StartBtn;  // carries a UIInteractiveManager
    engine::Ref<engine::Transform> Hand;      // carries a UIInteractiveManager
    engine::Ref<engine::Transform> GoodsParent;
    MyMessage finMsg;

protected:
    GoodsFinishCheck() = default;
    GoodsFinishCheck(const GoodsFinishCheck&) = default;

    // No trigger is left on an active object under GoodsParent (false, logged, without GoodsParent).
    bool AllGoodsDone() const;
    // The finish: the managers move on, "hecai", finMsg; false when it has run before.
    bool FinishOnce();

private:
    bool finished_ = false;
};

class ItemDrag2Nothing : public GoodsFinishCheck {
    ENGINE_COMPONENT(ItemDrag2Nothing, GoodsFinishCheck)
public:
    ItemDrag2Nothing() = default;
    ItemDrag2Nothing(const ItemDrag2Nothing&) = default;

    void FinishCheck();

    static void Reflect(engine::TypeBuilder<ItemDrag2Nothing>& t);
};

class ItemDrag2Inventory : public GoodsFinishCheck {
    ENGINE_COMPONENT(ItemDrag2Inventory, GoodsFinishCheck)
public:
    ItemDrag2Inventory() = default;
    ItemDrag2Inventory(const ItemDrag2Inventory&) = default;

    engine::Ref<engine::Transform> Inventory;  // with an ItemEntersInventory
    engine::Event<> finEvent;

    void FinishCheck();

    static void Reflect(engine::TypeBuilder<ItemDrag2Inventory>& t);

protected:
    void Start() override;
};
