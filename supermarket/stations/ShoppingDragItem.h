// A good on a shelf: a drag item (the DragItem on the same object) whose object name is its goods
// name and whose `saveKey` is its own key on the shelf. A sold good stays on the shelf invisible and
// untouchable until it is restocked. As a drop target of the restocking game it refills the sold
// goods of its kind when their copy is dropped on it.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class ShoppingDragItem : public DragItemAnimLauncher {
    ENGINE_COMPONENT(ShoppingDragItem, DragItemAnimLauncher)
public:
    ShoppingDragItem() = default;
    ShoppingDragItem(const ShoppingDragItem&) = default;

    static constexpr float kReturnDelay = 0.1f;

    std::string saveKey;
    bool isUsed = false;
    engine::Ref<engine::Transform> slot;

    // The restocking drop: a copy of this good's kind on a sold good refills the kind.
    void AnimPlay(engine::GameObject* targetGO) override;
    void ShowOutLine();
    void SetUsed(bool used);
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<ShoppingDragItem>& t);

protected:
    void Awake() override;
};

namespace goods {
// Every outline effect below the node (inactive ones too) switched on or off.
void SetOutlines(engine::Transform* node, bool enabled);
// The active goods among the children of the node, in order.
std::vector<ShoppingDragItem*> ActiveGoods(engine::Transform* parent);
// The texts of a stored list of save keys ("a,b,"), empty pieces dropped.
std::vector<std::string> SplitKeys(const std::string& text);
}  // namespace goods
