// Keeps its object inside a rectangle: after every frame's updates (LateUpdate) the world x is
// clamped between `leftTop`'s x and `rightBottom`'s x and the world y between `rightBottom`'s y and
// `leftTop`'s y; z stays. Both corners are needed: without them one error line, no clamp.
#pragma once

#include "engine/core/GameObject.h"

class DragItemRangeArea : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemRangeArea, engine::Behaviour)
public:
    DragItemRangeArea() = default;
    DragItemRangeArea(const DragItemRangeArea&) = default;

    engine::Ref<engine::Transform> leftTop;
    engine::Ref<engine::Transform> rightBottom;

    void Play() {}

    static void Reflect(engine::TypeBuilder<DragItemRangeArea>& t);

protected:
    void LateUpdate() override;

private:
    bool warned_ = false;
};
