/*
 * Runs one round at the scale or the till: Init turns the customer's records into draggable
 * copies, Play lets them be dragged, and ItemPlaced counts the drops reported by CounterDropAnim.
 * The last drop settles the round in the shared manager, and Finish follows after a delay. saveKey
 * must be set before Init, because it decides which list is read.
 */
#include "supermarket/stations/CounterGame.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "supermarket/state/MyConst.h"
#include "supermarket/state/Stations.h"
#include "supermarket/state/SupermarketGameManager.h"
#include "supermarket/stations/CounterDropAnim.h"

bool CounterGame::IsWeighing() const { return stations::EqualsIgnoreCase(saveKey, MyConst::chengZhongTaiKey); }

void CounterGame::Init() {
    done_ = false;
    placed = 0;
    items.clear();
    SupermarketGameManager* m = SupermarketGameManager::Instance();
    const std::vector<ShoppingItemInfo>& records = IsWeighing() ? m->fruitsShoppingItems : m->allShoppingItems;
    if (priceTxt) priceTxt->SetText("");
    // One copy per record, whatever its count; records that yield no draggable copy are skipped
    // and not waited for.
    for (const ShoppingItemInfo& record : records) {
        engine::Transform* look = goodsTemplates ? goodsTemplates->Find(record.itemName) : nullptr;
        if (!look) {
            engine::Log::Info("CounterGame: no template for " + record.itemName);
            continue;
        }
        engine::GameObject* copy = GameObjectTools::CreateEntity(look->gameObject(), itemParent.Get());
        DragItem* item = copy ? copy->GetComponent<DragItem>() : nullptr;
        if (!item) {
            engine::Log::Info("CounterGame: the template of " + record.itemName + " is no drag item");
            if (copy) engine::Destroy(copy);
            continue;
        }
        copy->SetActive(true);
        items.emplace_back(item);
    }
}

void CounterGame::Play() {
    // With nothing to drag no drop would ever be reported, so the round is ended from here.
    if (items.empty()) {
        EndLater();
        return;
    }
    for (const engine::Ref<DragItem>& item : items)
        if (DragItem* i = item.Get()) {
            if (CounterDropAnim* target = counter.Get()) i->ChangeTarget(target->transform());
            i->Play();
        }
}

void CounterGame::ItemPlaced() {
    // With three copies the first two drops return here and the third goes on; after the end,
    // drops are no longer counted.
    if (done_ || ++placed < static_cast<int>(items.size())) return;
    SupermarketGameManager* m = SupermarketGameManager::Instance();
    if (IsWeighing()) {
        m->fruitsShoppingItems.clear();
    } else {
        int total = 0;
        // Two goods at 5 and one at 3 make 5 * 2 + 3 * 1, shown as "$13".
        for (const ShoppingItemInfo& record : m->allShoppingItems) total += ShoppingItemInfo::GetPrice(record.itemName) * record.num;
        if (priceTxt) priceTxt->SetText("$" + std::to_string(total));
        m->GoldAdd(total);
        m->customerActionType = SupermarketGameManager::CustomerActionTypeEnum::End;
    }
    EndLater();
}

void CounterGame::EndLater() {
    if (done_) return;
    // Set before scheduling, so finEvent is raised once per round; Init clears it.
    done_ = true;
    MySuperInvoke::Run(kEndDelay, engine::Action<>::Method(this, &CounterGame::Finish));
}

void CounterGame::Reflect(engine::TypeBuilder<CounterGame>& t) {
    t.Method("Init", &CounterGame::Init)
        .Method("Play", &CounterGame::Play)
        .Method("ItemPlaced", &CounterGame::ItemPlaced)
        .Method("Finish", &CounterGame::Finish);
}
