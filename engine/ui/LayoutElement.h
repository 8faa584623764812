// The preferred size of a layout child: a width or height of 0 or more replaces the rectangle's own
// size where the layout groups and the recycling grid read the child's size (below 0: unset).
#pragma once

#include "engine/core/Transform.h"

namespace engine {

class LayoutElement : public Behaviour {
    ENGINE_COMPONENT(LayoutElement, Behaviour)
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    float preferredWidth = -1;
    float preferredHeight = -1;

    // The size a layout gives the rectangle: its enabled element's preferred width and height where
    // set, else the rectangle's size.
    static Vector2 PreferredSize(const RectTransform* t);
};

}  // namespace engine
