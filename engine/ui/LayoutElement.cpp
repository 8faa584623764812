/*
 * Starts from the rectangle's size and overrides each axis separately: preferred 50 by -1 over 80
 * by 30 gives 50 by 30.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"

namespace engine {

Vector2 LayoutElement::PreferredSize(const RectTransform* t) {
    Vector2 s = t->rect().size();
    const auto* e = t->gameObject()->GetComponent<LayoutElement>();
    if (e && e->enabled()) {
        if (e->preferredWidth >= 0) s.x = e->preferredWidth;
        if (e->preferredHeight >= 0) s.y = e->preferredHeight;
    }
    return s;
}

}  // namespace engine
