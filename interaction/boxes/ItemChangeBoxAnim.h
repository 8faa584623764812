// Target animation: the dragged item lands in its slot while another object travels to a new slot
// and turns into a new item. After the common opening (TargetAnimSteps.h) the item is made busy again
// (DragItem::ActionStart), its own canvas overrides the sorting, it is re-parented under `slot` and
// its local position and rotation go to zero in 0.2 s. At 0.2 s `moveItemShadow` is switched off and
// `moveItem` moves (world) to `slotNew` in 1 s; at 1.2 s `moveItem` fades out and `itemNew` (made
// transparent when the animation starts) is switched on and fades in, in 0.25 s, with the small
// success sound. At 1.7 s the common closing releases the item and `finEvent` is raised. `soundName`
// is kept for scene data; the animation does not play it.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class ItemChangeBoxAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(ItemChangeBoxAnim, DragItemAnimLauncher)
public:
    ItemChangeBoxAnim() = default;
    ItemChangeBoxAnim(const ItemChangeBoxAnim&) = default;

    engine::Ref<engine::Transform> slot;
    engine::Ref<engine::Transform> moveItem;
    engine::Ref<engine::Transform> moveItemShadow;
    engine::Ref<engine::Transform> slotNew;
    engine::Ref<engine::Transform> itemNew;
    std::string soundName = "倒面粉";

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}

    static void Reflect(engine::TypeBuilder<ItemChangeBoxAnim>& t) { t.Method("Play", &ItemChangeBoxAnim::Play); }

protected:
    void Start() override;
};
