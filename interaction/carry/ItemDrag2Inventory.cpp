/*
 * Decides when a set of goods is used up and then ends the sequence exactly once. Both checks ask
 * AllGoodsDone first and FinishOnce second, then send `finMsg` themselves. The inventory variant
 * is driven by the entry's finishEvent, so it tests again after each good that has entered.
 */
#include "interaction/carry/ItemDrag2Inventory.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/sound/MyPlaySound.h"
#include "interaction/carry/ItemEntersInventory.h"
#include "interaction/triggers/TriggerActivation.h"
#include "ui/steps/UIInteractiveManager.h"

namespace {
// The manager on the node; a node without one is logged.
UIInteractiveManager* ManagerOn(engine::Transform* node, const char* what) {
    if (!node) return nullptr;
    auto* manager = node->gameObject()->GetComponent<UIInteractiveManager>();
    if (!manager) engine::Log::Info(std::string(what) + " don't have UIInteractiveManager");
    return manager;
}
}  // namespace

bool GoodsFinishCheck::AllGoodsDone() const {
    engine::Transform* parent = GoodsParent.Get();
    if (!parent) {
        engine::Log::Warning(gameObject()->name + ": GoodsParent is null");
        return false;
    }
    // The scene itself is the record, with no counter to maintain: a parent that holds no triggers
    // from the outset counts as done at the first check.
    return parent->gameObject()->GetComponentsInChildren<TriggerActivation>().empty();
}

bool GoodsFinishCheck::FinishOnce() {
    if (finished_) return false;
    // Set before the managers move on, so a FinishCheck that they cause in turn cannot finish a
    // second time.
    finished_ = true;
    if (UIInteractiveManager* start = ManagerOn(StartBtn.Get(), "StartBtn")) start->PlayNext();
    if (UIInteractiveManager* hand = ManagerOn(Hand.Get(), "Hand"))
        if (hand->isPlaying()) hand->PlayNext();
    MyPlaySound::PlayDef(SoundName::Cheer, 0);
    return true;
}

void ItemDrag2Nothing::FinishCheck() {
    if (!AllGoodsDone() || !FinishOnce()) return;
    finMsg.SendMessage();
}


void ItemDrag2Nothing::Reflect(engine::TypeBuilder<ItemDrag2Nothing>& t) {
    t.Method("FinishCheck", &ItemDrag2Nothing::FinishCheck);
}

void ItemDrag2Inventory::Reflect(engine::TypeBuilder<ItemDrag2Inventory>& t) {
    t.Method("FinishCheck", &ItemDrag2Inventory::FinishCheck);
}

void ItemDrag2Inventory::Start() {
    engine::Transform* inventory = Inventory.Get();
    auto* entry = inventory ? inventory->gameObject()->GetComponent<ItemEntersInventory>() : nullptr;
    if (!entry) {
        // Without the entry nothing is connected, and FinishCheck then runs only when called
        // directly.
        engine::Log::Warning(gameObject()->name + ": Inventory has no ItemEntersInventory");
        return;
    }
    entry->finishEvent.AddListener(engine::Action<>::Method(this, &ItemDrag2Inventory::FinishCheck));
}

void ItemDrag2Inventory::FinishCheck() {
    // The order matters: FinishOnce uses up the single finish, so it may be reached only after
    // AllGoodsDone has held.
    if (!AllGoodsDone() || !FinishOnce()) return;
    // The listener is described by the same object and method as in Start, which is how the event
    // can match it. The inventory is looked up again because it may be gone by now.
    if (engine::Transform* inventory = Inventory.Get())
        if (auto* entry = inventory->gameObject()->GetComponent<ItemEntersInventory>())
            entry->finishEvent.RemoveListener(engine::Action<>::Method(this, &ItemDrag2Inventory::FinishCheck));
    finMsg.SendMessage();
    finEvent.Invoke();
}
