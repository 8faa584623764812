/*
 * Draws a customer's list from the unsold goods of a shelf, checks purchases against it and
 * records the result. Init has to run before Play, since Play decides from the drawn list whether
 * there is anything to buy. ShoppingBasketCtrl then calls ItemCheck and BuyItem for a dropped
 * good, and BuyItem schedules FinishCheck when a name reaches 0. Both endings, Finish and
 * EndEmpty, share `finished_`, so the shelf queue advances and finEvent fires at most once per
 * Init.
 */
#include "supermarket/stations/ShoppingGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/ArrayTools.h"
#include "interaction/drag/DragItem.h"
#include "supermarket/state/Stations.h"
#include "supermarket/state/SupermarketGameManager.h"
#include "supermarket/stations/RequirementDisplayItem.h"
#include "supermarket/stations/ShoppingBasketCtrl.h"
#include "supermarket/stations/ShoppingDragItem.h"

void ShoppingGame::Init() {
    finished_ = false;
    Load();  // the sold goods are known before the list is drawn
    shoppingDragItems.clear();
    std::vector<ShoppingDragItem*> unsold;
    for (ShoppingDragItem* g : goods::ActiveGoods(shoppingItemParent.Get())) {
        shoppingDragItems.emplace_back(g);
        if (!g->isUsed) unsold.push_back(g);
    }
    const int n = engine::Random::Range(buyNumMin, buyNumMax + 1);
    const std::vector<ShoppingDragItem*> drawn = ArrayTools::GetRandomItem(unsold, n);
    ShoppingListDic.clear();
    listOrder.clear();
    std::vector<ShoppingDragItem*> firstOfName;
    // At most four names are listed, as a new one is added at sizes 0 to 3; repeats of a listed
    // name still count. Drawn apple, pear, apple, plum, fig, kiwi, pear gives apple 2, pear 2,
    // plum 1, fig 1, and kiwi is dropped. listOrder and firstOfName grow together, so one index
    // fits both.
    for (ShoppingDragItem* g : drawn) {
        const std::string& name = g->gameObject()->name;
        if (auto it = ShoppingListDic.find(name); it != ShoppingListDic.end()) {
            ++it->second;
        } else if (ShoppingListDic.size() <= 3) {
            ShoppingListDic[name] = 1;
            listOrder.push_back(name);
            firstOfName.push_back(g);
        }
    }
    for (const engine::Ref<RequirementDisplayItem>& card : requirementDisplayItems)
        if (RequirementDisplayItem* c = card.Get()) c->gameObject()->SetActive(false);
    // A name without a card stays in ShoppingListDic, so it must still be bought before
    // FinishCheck lets the game end.
    if (requirementDisplayItems.size() < listOrder.size())
        engine::Log::Info("ShoppingGame: " + std::to_string(listOrder.size()) + " names for " +
                          std::to_string(requirementDisplayItems.size()) + " cards; the rest have no card");
    for (size_t i = 0; i < listOrder.size(); ++i) {
        RequirementDisplayItem* card = i < requirementDisplayItems.size() ? requirementDisplayItems[i].Get() : nullptr;
        if (!card) continue;
        engine::GameObject* picture = GameObjectTools::CreateEntity(firstOfName[i]->gameObject(), transform());
        // The picture is a picture only: its copied good takes no drops and stays unsold.
        if (picture)
            if (ShoppingDragItem* copy = picture->GetComponent<ShoppingDragItem>()) copy->SetUsed(false);
        card->gameObject()->SetActive(true);
        // The card's key is the picture's object name, and RequirementItemUpdate finds the card by
        // it, so the copy has to carry the good's name.
        card->Init(picture ? picture->transform() : nullptr, ShoppingListDic[listOrder[i]]);
    }
    Load();
}

// Sets sold marks but never clears one, so a repeated call leaves goods already marked as they
// are.
void ShoppingGame::Load() {
    if (!engine::PlayerPrefs::HasKey(saveKey)) return;
    const std::vector<std::string> sold = goods::SplitKeys(PlayerSaveData::ReadString(saveKey).value_or(""));
    for (ShoppingDragItem* g : goods::ActiveGoods(shoppingItemParent.Get()))
        if (std::find(sold.begin(), sold.end(), g->saveKey) != sold.end()) g->SetUsed(true);
}

void ShoppingGame::Play() {
    shoppingDragItems.clear();
    for (ShoppingDragItem* g : goods::ActiveGoods(shoppingItemParent.Get())) {
        shoppingDragItems.emplace_back(g);
        if (DragItem* item = g->gameObject()->GetComponent<DragItem>()) {
            if (ShoppingBasketCtrl* basket = gouWuLan.Get()) item->ChangeTarget(basket->transform());
            item->Play();
        }
        g->ShowOutLine();
    }
    // With an empty list no purchase would ever schedule FinishCheck, so the end is scheduled
    // here.
    if (ShoppingListDic.empty()) MySuperInvoke::Run(kFinishDelay, engine::Action<>::Method(this, &ShoppingGame::EndEmpty));
}

// A name bought down to 0 is refused like one not on the list.
bool ShoppingGame::ItemCheck(const std::string& name) const {
    auto it = ShoppingListDic.find(name);
    return it != ShoppingListDic.end() && it->second > 0;
}

// The check waits kFinishDelay. If two names reach 0 within that time, the first check finishes
// the game and the second stops at `finished_`.
void ShoppingGame::BuyItem(const std::string& name) {
    auto it = ShoppingListDic.find(name);
    if (it == ShoppingListDic.end()) return;
    --it->second;
    RequirementItemUpdate(name, it->second);
    if (it->second <= 0) MySuperInvoke::Run(kFinishDelay, engine::Action<>::Method(this, &ShoppingGame::FinishCheck));
}

void ShoppingGame::RequirementItemUpdate(const std::string& name, int count) {
    for (const engine::Ref<RequirementDisplayItem>& card : requirementDisplayItems)
        if (RequirementDisplayItem* c = card.Get(); c && c->key == name) {
            c->UpdateNum(count);
            return;
        }
}

void ShoppingGame::FinishCheck() {
    for (const auto& [name, count] : ShoppingListDic)
        if (count > 0) return;
    Finish();
}

// Goods in the basket are grouped by name: apple, apple, pear becomes one record of 2 and one of
// 1. Save runs before finEvent, so listeners find the new sold list in the store.
void ShoppingGame::Finish() {
    if (finished_) return;
    finished_ = true;
    std::vector<ShoppingItemInfo> records;
    for (ShoppingDragItem* g : goods::ActiveGoods(gouWuLanContent.Get())) {
        const std::string& name = g->gameObject()->name;
        auto same = std::find_if(records.begin(), records.end(), [&](const ShoppingItemInfo& r) { return r.itemName == name; });
        if (same != records.end()) ++same->num;
        else records.push_back({name, 1});
    }
    SupermarketGameManager* m = SupermarketGameManager::Instance();
    m->allShoppingItems.insert(m->allShoppingItems.end(), records.begin(), records.end());
    if (m->shelfNameList.empty()) engine::Log::Error("队列已经为空");
    else m->NextShelf();
    if (stations::EqualsIgnoreCase(saveKey, "ShuiGuo") || stations::EqualsIgnoreCase(saveKey, "ShuCai"))
        m->fruitsShoppingItems.insert(m->fruitsShoppingItems.end(), records.begin(), records.end());
    Save();
    finEvent.Invoke();
}

// Advances the shelf queue as Finish does, but adds no records and leaves the stored list alone.
void ShoppingGame::EndEmpty() {
    if (finished_) return;
    finished_ = true;
    engine::Log::Info("ShoppingGame: nothing left to sell at " + saveKey);
    SupermarketGameManager* m = SupermarketGameManager::Instance();
    if (m->shelfNameList.empty()) engine::Log::Error("队列已经为空");
    else m->NextShelf();
    finEvent.Invoke();
}

// New keys go in front of the stored ones: b2 bought with "a1," stored gives "b2,a1,". The
// trailing comma keeps the two parts apart. isUsed plays no part here; lying in the basket is what
// counts.
void ShoppingGame::Save() {
    std::string text;
    for (ShoppingDragItem* g : goods::ActiveGoods(gouWuLanContent.Get())) {
        if (g->saveKey.empty()) {
            engine::Log::Error("缺少saveKey");
            continue;
        }
        if (g->saveKey.find(',') != std::string::npos) {
            engine::Log::Warning("ShoppingGame: save key \"" + g->saveKey + "\" holds \",\"; not stored");
            continue;
        }
        text += g->saveKey + ",";
    }
    engine::PlayerPrefs::SetString(saveKey, text + PlayerSaveData::ReadString(saveKey).value_or(""));
}

void ShoppingGame::Reflect(engine::TypeBuilder<ShoppingGame>& t) {
    t.Method("Init", &ShoppingGame::Init)
        .Method("Load", &ShoppingGame::Load)
        .Method("Play", &ShoppingGame::Play)
        .Method("BuyItem", &ShoppingGame::BuyItem)
        .Method("FinishCheck", &ShoppingGame::FinishCheck)
        .Method("Finish", &ShoppingGame::Finish)
        .Method("Save", &ShoppingGame::Save);
}
