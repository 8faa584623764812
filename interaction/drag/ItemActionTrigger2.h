// The repeating kind of action trigger: each armed frame the first target (from index 0) nearer
// than distance x 0.01 world units (no factor) is hit; with IsTriggerInOrder only the first entry is
// tested. A hit logs "distance:" and the distance and starts the target's animation; no entry is
// removed, so the same target can be hit again after the item is re-armed. Arming sends
// "ShowGuide" by name to every target instead of showing a hint.
#pragma once

#include "interaction/drag/ItemActionTrigger.h"

class ItemActionTrigger2 : public ItemActionTrigger {
    ENGINE_COMPONENT(ItemActionTrigger2, ItemActionTrigger)
public:
    ItemActionTrigger2() = default;
    ItemActionTrigger2(const ItemActionTrigger2&) = default;

    void SetActive() override;

protected:
    void Update() override;
};
