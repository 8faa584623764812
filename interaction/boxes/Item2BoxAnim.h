// Target animation: the dragged item drops into a box and settles there. After the common opening
// (TargetAnimSteps.h) the item's own canvas stops overriding the sorting, it is re-parented under
// `content` (world position kept) and moves to `startPos` in 0.2 s; with `endPos` it then moves there
// and scales to 1 in 0.5 s. It goes on at 0.2 s (0.7 s with `endPos`): the box becomes its home
// (DragItem::ChangeParent), `displayItem` fades in and `hideItem` out over 0.5 s (each when set), the
// sound group `soundName` is played (also the empty default, which names no group), then the common
// closing. Unset `startPos` and `content` are the box's own node.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class Item2BoxAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(Item2BoxAnim, DragItemAnimLauncher)
public:
    Item2BoxAnim() = default;
    Item2BoxAnim(const Item2BoxAnim&) = default;

    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;  // optional
    engine::Ref<engine::Transform> content;  // the box's inside
    engine::Ref<engine::Transform> displayItem;  // optional
    engine::Ref<engine::Transform> hideItem;     // optional
    std::string soundName = "";

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}

    static void Reflect(engine::TypeBuilder<Item2BoxAnim>& t) { t.Method("Play", &Item2BoxAnim::Play); }

protected:
    void Start() override;
};
