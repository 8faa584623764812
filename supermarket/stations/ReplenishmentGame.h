// The restocking game of a shelf: one price card with a draggable copy per sold-out kind (four cards
// a page of the card table) and a hint mark on the shelf. Dropping the copy on a sold good of its
// kind refills every sold good of that kind and charges their purchase price from the supermarket
// purse; when the purse is short, a rewarded video is offered, which refills the whole shelf for
// free. When every kind is refilled (at once when nothing was sold) the shelf is stored and the game
// ends.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
}
class DragItem;
class ScrollRectTable;
class ShoppingDragItem;
class ViewItemDisplay;

class ReplenishmentGame : public Singleton<ReplenishmentGame> {
    ENGINE_COMPONENT(ReplenishmentGame, Singleton<ReplenishmentGame>)
public:
    ReplenishmentGame() = default;
    ReplenishmentGame(const ReplenishmentGame&) = default;

    static constexpr int kCardsPerPage = 4;
    static constexpr float kFreeRefillDelay = 0.8f;

    std::string saveKey;
    engine::Ref<engine::Transform> goodsParent;
    std::vector<engine::Ref<ShoppingDragItem>> shoppingDragItems;
    engine::Ref<engine::GameObject> prefab;
    engine::Ref<engine::Transform> slotParent;
    engine::Ref<engine::GameObject> tablePrefab;
    engine::Ref<engine::Transform> tableSlotParent;
    engine::Ref<ScrollRectTable> table;
    std::vector<engine::Ref<DragItem>> dragItems;
    engine::Ref<engine::Button> nextBtn;
    std::vector<engine::Ref<engine::Transform>> queHuoGuideList;
    engine::Ref<ViewItemDisplay> guangGaoView;
    engine::Ref<engine::Button> guangGaoCancelBtn;
    engine::Ref<engine::Button> guangGaoCommitBtn;
    int scoreMax = 0;
    int score = 0;
    engine::Event<> finEvent;

    void Init();
    void ResetItem(DragItem* item);
    void Play();
    void ShowItems(const std::string& name);
    int GetTotalPrice(const std::string& name) const;
    void Finish();
    void Save();
    void CommitClick();
    void FinishAction();
    void CloseAction();

    static void Reflect(engine::TypeBuilder<ReplenishmentGame>& t);

protected:
    void Start() override;

private:
    std::vector<ShoppingDragItem*> Goods() const;
    void SetGuide(const std::string& name, bool active);
};
