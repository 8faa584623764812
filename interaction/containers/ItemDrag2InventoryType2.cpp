/*
 * Reports completion once a whole set of destination counters is full. Start subscribes Finish to
 * the fullEvent of each counter, and Finish reads all the counts again, because one event only
 * tells that one container is full. EditorInit stands apart from that path: it prepares the
 * containers and the hand, whose ItemCarry2 then raises the counts that lead to Finish.
 */
#include "interaction/containers/ItemDrag2InventoryType2.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "interaction/follow/FollowStartType.h"
#include "interaction/containers/ItemCarry2.h"
#include "interaction/containers/ItemCarryHand.h"
#include "interaction/containers/ItemInventory.h"
#include "ui/views/ViewItemDisplay.h"

using engine::Transform;

void ItemDrag2InventoryType2::Start() {
    for (auto& entry : EndInvs) {
        Transform* node = entry.Get();
        if (!node) continue;
        if (auto* inv = node->gameObject()->GetComponent<ItemInventory>())
            inv->fullEvent.AddListener(engine::Action<>::Method(this, &ItemDrag2InventoryType2::Finish));
        else
            engine::Log::Warning(gameObject()->name + ": " + node->name() + " has no ItemInventory");
    }
}

// With three containers of maximum 10 at 10, 10 and 9 it returns without a report; the unit that
// brings the last one to 10 runs it again and passes. It keeps no record of earlier runs, so each
// call made while all are full reports again.
void ItemDrag2InventoryType2::Finish() {
    for (auto& entry : EndInvs) {
        Transform* node = entry.Get();
        if (!node) continue;
        auto* inv = node->gameObject()->GetComponent<ItemInventory>();
        // An empty entry is skipped above, but a node without a counter holds the finish back,
        // which is the case Start warns about.
        if (!inv || inv->itemCount < inv->itemCountMax) return;
    }
    MyPlaySound::PlayDef(SoundName::SmallSuccess, 0);
    finishMessage.SendMessage();
    finEvent.Invoke();
}

void ItemDrag2InventoryType2::Play() {
    if (auto* view = GetComponent<ViewItemDisplay>()) view->Show();
}

void ItemDrag2InventoryType2::EditorInit() {
    MyTriggerCheck starts;
    MyTriggerCheck ends;
    for (auto& entry : StartInvs)
        if (Transform* node = entry.Get()) {
            // A counter already on the node is kept with its count and maximum, so running the
            // set-up again does not reset it.
            node->gameObject()->GetOrAddComponent<ItemInventory>();
            starts.targetTriggers.emplace_back(node->gameObject());
        }
    for (auto& entry : EndInvs)
        if (Transform* node = entry.Get()) {
            node->gameObject()->GetOrAddComponent<ItemInventory>();
            ends.targetTriggers.emplace_back(node->gameObject());
        }
    Transform* hand = Hand.Get();
    // The containers already have their counters at this point; only the set-up of the hand is
    // left out.
    if (!hand) {
        engine::Log::Warning(gameObject()->name + ": EditorInit has no Hand");
        return;
    }
    // A UI hand gets a UI check point.
    Transform* checkPoint = dynamic_cast<engine::RectTransform*>(hand)
                                ? MethodExtensionForTransform::FindOrAddChildRect(hand, "CheckPoint")
                                : MethodExtensionForTransform::FindOrAddChild(hand, "CheckPoint");
    // Both checks share one point, so picking up and putting down are tested at the same spot on
    // the hand.
    starts.checkPoint = checkPoint;
    ends.checkPoint = checkPoint;
    hand->gameObject()->GetOrAddComponent<ItemCarryHand>();
    auto* carrier = hand->gameObject()->GetOrAddComponent<ItemCarry2>();
    carrier->followStartType = FollowStartType::ClickStart;
    // The checks are replaced as a whole, so a repeated set-up does not pile up duplicate targets,
    // but settings made in the old checks are lost.
    carrier->StartingPoint = std::move(starts);
    carrier->EndPoint = std::move(ends);
    carrier->Hand = hand->gameObject();
}

void ItemDrag2InventoryType2::Reflect(engine::TypeBuilder<ItemDrag2InventoryType2>& t) {
    t.Method("Play", &ItemDrag2InventoryType2::Play)
        .Method("Finish", &ItemDrag2InventoryType2::Finish)
        .Method("EditorInit", &ItemDrag2InventoryType2::EditorInit);
}
