// Presents a prize. Show: the node's group alpha goes to 1 over 0.2 s, the rays (the UIRotate on its
// object) spin, and `image` hops up to (0, 150, 0) over 0.5 s and back to (0, 0, 0) over 1.5 s; at
// 2 s the rays stop and "小升级" plays.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class ItemShowAnim : public engine::Behaviour {
    ENGINE_COMPONENT(ItemShowAnim, engine::Behaviour)
public:
    ItemShowAnim() = default;
    // A copy takes the picture, not the running hop.
    ItemShowAnim(const ItemShowAnim& o) : engine::Behaviour(o), image(o.image) {}

    engine::Ref<engine::Transform> image;

    void Show();

    static void Reflect(engine::TypeBuilder<ItemShowAnim>& t) { t.Method("Show", &ItemShowAnim::Show); }

private:
    void End();
    engine::Sequence hop_;
};
