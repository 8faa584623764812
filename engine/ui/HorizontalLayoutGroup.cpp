/*
 * Lays out a row in two passes: sum the widths, then walk a cursor from left to right.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

namespace engine {

float HorizontalLayoutGroup::preferredWidth() const {
    const auto& kids = Children();
    float w = static_cast<float>(padding.horizontal());
    for (RectTransform* c : kids) w += SizeOf(c).x;
    if (kids.size() > 1) w += spacing * static_cast<float>(kids.size() - 1);
    return w;
}

float HorizontalLayoutGroup::preferredHeight() const {
    float h = 0;
    for (RectTransform* c : Children()) h = std::max(h, SizeOf(c).y);
    return h + static_cast<float>(padding.vertical());
}

void HorizontalLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (!self) return;
    Rect r = self->rect();
    float fx = AnchorFractionX(childAlignment), fy = AnchorFractionY(childAlignment);
    float innerH = r.height - padding.vertical();
    // preferredWidth() already counts both paddings, so only the leftover is shared out: width
    // 300, paddings 10 and 10, and children plus gaps of 120 leave 160, and a centred row starts
    // at 10 + 80 = 90. It also refills the buffer behind Children(), so it must not be called
    // inside the loop below.
    float x = padding.left + (r.width - preferredWidth()) * fx;
    for (RectTransform* c : Children()) {
        Vector2 s = SizeOf(c);
        Place(c, x, padding.top + (innerH - s.y) * fy, s.x, s.y);
        x += s.x + spacing;
    }
}

}  // namespace engine
