// The shopping game of a shelf: the customer's list of two to four unsold goods (at most four names)
// shown on cards with counts; wanted goods dragged into the basket count down, others fly back.
// When every count is 0 the game records the goods in the state (the fruit and vegetable shelves
// also for weighing), moves the customer on to the next wished shelf, stores the sold goods' save keys
// under `saveKey` and raises finEvent, once per Init. With nothing left to sell no card shows and the
// game ends 1 s after Play, recording and storing nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class ShoppingDragItem;
class RequirementDisplayItem;
class ShoppingBasketCtrl;

class ShoppingGame : public engine::Behaviour {
    ENGINE_COMPONENT(ShoppingGame, engine::Behaviour)
public:
    ShoppingGame() = default;
    ShoppingGame(const ShoppingGame&) = default;

    static constexpr float kFinishDelay = 1.0f;

    engine::Ref<engine::Transform> shoppingItemParent;
    std::vector<engine::Ref<ShoppingDragItem>> shoppingDragItems;
    engine::Ref<ShoppingBasketCtrl> gouWuLan;
    engine::Ref<engine::Transform> gouWuLanContent;
    std::map<std::string, int> ShoppingListDic;
    std::vector<std::string> listOrder;  // the list's names in the order they entered it
    int buyNumMin = 2;
    int buyNumMax = 4;
    std::vector<engine::Ref<RequirementDisplayItem>> requirementDisplayItems;
    std::string saveKey = "saveKey";
    engine::Event<> finEvent;

    void Init();
    void Load();
    void Play();
    bool ItemCheck(const std::string& name) const;
    void BuyItem(const std::string& name);
    void RequirementItemUpdate(const std::string& name, int count);
    void FinishCheck();
    void Finish();
    void Save();

    static void Reflect(engine::TypeBuilder<ShoppingGame>& t);

private:
    void EndEmpty();
    bool finished_ = false;
};
