// Target animation: the dragged item moves into a new slot that becomes its home. After the common
// opening (TargetAnimSteps.h) the item's own canvas stops overriding the sorting, it is re-parented
// under `slot` and its local position goes to zero and its scale to 1 in 0.2 s, with the sound group
// `soundName` when it is not empty. At 0.2 s `itemMoveToEvent` is raised, the slot becomes the item's
// home (DragItem::ChangeParent) and the common closing lets it go on. `target` is the item in motion;
// DragItemUnlock makes it block pointer hits again. An unset `slot` is the target's own node.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class ItemMoveToNewPosAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(ItemMoveToNewPosAnim, DragItemAnimLauncher)
public:
    ItemMoveToNewPosAnim() = default;
    ItemMoveToNewPosAnim(const ItemMoveToNewPosAnim&) = default;

    engine::Ref<engine::Transform> slot;
    engine::Ref<engine::Transform> target;  // the item in motion
    std::string soundName = "";
    engine::Event<> itemMoveToEvent;

    void AnimPlay(engine::GameObject* targetGO) override;
    void DragItemUnlock();
    void Play() {}

    static void Reflect(engine::TypeBuilder<ItemMoveToNewPosAnim>& t) {
        t.Method("DragItemUnlock", &ItemMoveToNewPosAnim::DragItemUnlock).Method("Play", &ItemMoveToNewPosAnim::Play);
    }

protected:
    void Start() override;
};
