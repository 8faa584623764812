// Base of the layout groups: places the active RectTransform children of its object inside its own
// rectangle, after padding, aligned by childAlignment. Children keep their own sizes or their
// LayoutElement's preferred sizes (horizontal and vertical groups), or get the cell size (grid); each
// placed child gets anchors (0, 1) (top-left) and an anchored position that puts its rectangle at the computed spot whatever its pivot.
// Layout runs in every LateUpdate and on demand with SetLayout().
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class LayoutGroup : public Behaviour {
    ENGINE_COMPONENT(LayoutGroup, Behaviour)
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() {}
    // The size the children and padding need.
    virtual float preferredWidth() const { return static_cast<float>(padding.horizontal()); }
    virtual float preferredHeight() const { return static_cast<float>(padding.vertical()); }

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

protected:
    void LateUpdate() override { SetLayout(); }
    // The active rectangle children, in sibling order.
    const std::vector<RectTransform*>& Children() const;
    // Places `child` with its top-left corner at (x, y) measured from the group rectangle's top-left
    // corner (y grows downwards), sized w by h.
    void Place(RectTransform* child, float x, float y, float w, float h) const;
    // A child's size: its LayoutElement's preferred size where set, else its rectangle's.
    static Vector2 SizeOf(const RectTransform* t) { return LayoutElement::PreferredSize(t); }

private:
    mutable std::vector<RectTransform*> children_;
};

}  // namespace engine
