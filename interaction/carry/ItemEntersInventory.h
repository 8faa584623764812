// The animated entry of a good into an inventory (Enter). The good is re-parented under the inventory
// (world placement kept); its local rotation goes to zero over 0.2 s while it spins by 180 degrees in
// 0.1 s, twice; it moves (world) to the opening `Entranc` in 0.1 s. At the opening the sound group
// `soundName` plays (when set), a copy of `effectPrafab` (when set) appears under `effectDisplayPos`
// (the own node when unset) at local zero, and the good goes under `Inner` (world position kept) and to
// local zero in 0.1 s. Inside, the inventory's own ViewItemDisplay (added when missing) hides, and
// 0.3 s later the good is destroyed and `finishEvent` raised.
//
// `finishEvent` comes once per good. A good entering while the previous one is still on its way or
// inside is destroyed at once, with its `finishEvent`; its pending steps and removal then do nothing.
// A good destroyed from outside during its entry is dropped without an error and counts as entered:
// its `finishEvent` comes when its entry notices (at its next step). A missing `Entranc` or `Inner` is
// logged and the inventory's own node stands in.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class ItemEntersInventory : public engine::Behaviour {
    ENGINE_COMPONENT(ItemEntersInventory, engine::Behaviour)
public:
    ItemEntersInventory() = default;
    // A copy takes the settings, not the entry under way.
    ItemEntersInventory(const ItemEntersInventory& o);

    engine::Ref<engine::Transform> Entranc;  // the opening
    engine::Ref<engine::Transform> Inner;    // inside
    engine::Tween tweener1;                  // the spin
    engine::Tween tweener2;                  // the move
    engine::Ref<engine::Transform> lastGoods;
    std::string soundName = "";
    engine::Event<> finishEvent;
    engine::Ref<engine::GameObject> effectPrafab;  // optional
    engine::Ref<engine::Transform> effectDisplayPos;

    void Enter(engine::Transform* goods);

protected:
    void Start() override;

private:
    void AtOpening(unsigned entry);
    void Inside(unsigned entry);
    // The entry's good counts as entered: destroyed when still there, finishEvent raised, once.
    void FinishEntry(unsigned entry);
    // The entry is the current one and not finished.
    bool Current(unsigned entry) const { return entry == entry_ && !finished_; }
    engine::Transform* PlaceOr(const engine::Ref<engine::Transform>& place, const char* what) const;

    unsigned entry_ = 0;    // counts the entries; the current one is the last
    bool finished_ = true;  // the current entry's finishEvent has been raised
};
