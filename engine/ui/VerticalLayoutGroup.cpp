/*
 * Measures the children for the preferred size, then places them in child order, with the leftover
 * height shifting the whole stack and the leftover width shifting each child separately.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

float VerticalLayoutGroup::preferredWidth() const {
    float w = 0;
    for (RectTransform* c : Children()) w = std::max(w, SizeOf(c).x);
    return w + static_cast<float>(padding.horizontal());
}

float VerticalLayoutGroup::preferredHeight() const {
    const auto& kids = Children();
    float h = static_cast<float>(padding.vertical());
    for (RectTransform* c : kids) h += SizeOf(c).y;
    if (kids.size() > 1) h += spacing * static_cast<float>(kids.size() - 1);
    return h;
}

void VerticalLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (!self) return;
    Rect r = self->rect();
    float fx = AnchorFractionX(childAlignment), fy = AnchorFractionY(childAlignment);
    float innerW = r.width - padding.horizontal();
    // For height 100, padding 10 above and below, two children of 20 and spacing 5, the preferred
    // height is 65; with fy = 0.5 the stack starts at 10 + 17.5 = 27.5.
    float y = padding.top + (r.height - preferredHeight()) * fy;
    for (RectTransform* c : Children()) {
        Vector2 s = SizeOf(c);
        Place(c, padding.left + (innerW - s.x) * fx, y, s.x, s.y);
        y += s.y + spacing;
    }
}

}  // namespace engine
