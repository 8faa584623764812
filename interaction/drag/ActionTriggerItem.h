// What an action trigger needs of the item it serves, so that a trigger binds to a drag item and to
// a track item alike: the pick-up and release events it arms and disarms on, the freeze when a
// target's animation starts, the going on after it, the going home and the finish. A target's
// DragItemAnimLauncher reaches the item through the same interface.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class ActionTriggerItem {
public:
    virtual ~ActionTriggerItem() = default;

    // The item's own component (its object, node and handle).
    virtual engine::Behaviour* ItemBehaviour() = 0;
    // Raised at each pick-up (the trigger arms) and at each release or finish (it disarms).
    virtual engine::Event<>& PickUpEvent() = 0;
    virtual engine::Event<>& ReleaseEvent() = 0;
    // A target animation starts: the item freezes and its triggers disarm.
    virtual void ActionStart() = 0;
    // A target animation ended: the item goes on (next target, or home and the finish).
    virtual void ContinueCtrl() = 0;
    // Home; the finish follows when no target is left.
    virtual void BackHome() = 0;
    // The finish.
    virtual void PlayNext() = 0;

    // The first item on the object (nullptr when none or when the object is gone).
    static ActionTriggerItem* On(const engine::GameObject* g) {
        return g && !g->destroyed() ? g->GetComponent<ActionTriggerItem>() : nullptr;
    }
    // The item behind a handle taken from ItemBehaviour(); nullptr once it is gone.
    static ActionTriggerItem* Resolve(const engine::Ref<engine::Behaviour>& handle) {
        return dynamic_cast<ActionTriggerItem*>(handle.Get());
    }
};
