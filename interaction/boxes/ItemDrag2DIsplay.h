// Target animation: the dragged item vanishes into the target, which fades in. The target is made
// transparent when the animation starts. After the common opening (TargetAnimSteps.h) the dragged
// object is switched off and the target fades in over 0.5 s with the small success sound; the common
// closing follows at once (the item stays hidden).
#pragma once

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class ItemDrag2DIsplay : public DragItemAnimLauncher {
    ENGINE_COMPONENT(ItemDrag2DIsplay, DragItemAnimLauncher)
public:
    ItemDrag2DIsplay() = default;
    ItemDrag2DIsplay(const ItemDrag2DIsplay&) = default;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}

    static void Reflect(engine::TypeBuilder<ItemDrag2DIsplay>& t) { t.Method("Play", &ItemDrag2DIsplay::Play); }

protected:
    void Start() override;
};
