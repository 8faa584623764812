// Ends a counted-containers game when every destination container is full. When it starts, Finish
// listens to the fullEvent of the ItemInventory of every `EndInvs` entry; Finish, when every end
// container's count is at or above its maximum, plays the preset sound SmallSuccess ("小成功"), sends
// `finishMessage` and raises `finEvent` (otherwise nothing). Play shows its own ViewItemDisplay when it
// has one. EditorInit sets a scene up: an ItemInventory on every container (added when missing), and on
// the hand a child "CheckPoint" (found or added), an ItemCarryHand and an ItemCarry2 (added when
// missing) that follows from a press (ClickStart) and checks the start and end containers at that
// child, with the hand as its Hand.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class ItemDrag2InventoryType2 : public engine::Behaviour {
    ENGINE_COMPONENT(ItemDrag2InventoryType2, engine::Behaviour)
public:
    ItemDrag2InventoryType2() = default;
    ItemDrag2InventoryType2(const ItemDrag2InventoryType2&) = default;

    std::vector<engine::Ref<engine::Transform>> StartInvs;
    std::vector<engine::Ref<engine::Transform>> EndInvs;
    engine::Ref<engine::Transform> Hand;
    MyMessage finishMessage;
    engine::Event<> finEvent;

    void Play();
    void Finish();
    void EditorInit();

    static void Reflect(engine::TypeBuilder<ItemDrag2InventoryType2>& t);

protected:
    void Start() override;
};
