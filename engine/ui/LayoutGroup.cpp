/*
 * Gathers children into one buffer that each call refills, and pins children by their top-left
 * corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

const std::vector<RectTransform*>& LayoutGroup::Children() const {
    children_.clear();
    for (Transform* t : transform()->Children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt && rt->gameObject()->activeSelf()) children_.push_back(rt);
    }
    return children_;
}

void LayoutGroup::Place(RectTransform* child, float x, float y, float w, float h) const {
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({w, h});
    Vector2 p = child->pivot();
    // The anchored position locates the pivot, with y upwards: x 10, width 50 and pivot 0.5 give
    // 35.
    child->SetAnchoredPosition({x + w * p.x, -y - h * (1 - p.y)});
}

}  // namespace engine
