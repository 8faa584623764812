/*
 * Sets a rectangle's height from the layout group or text beside it, leaving other objects
 * unchanged.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

void ContentSizeFitter::SetLayoutVertical() {
    if (verticalFit != FitMode::PreferredSize) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    float height = 0;
    // A layout group wins over a Text on the same object; it is laid out before its preferred
    // height is read.
    if (LayoutGroup* group = gameObject()->GetComponent<LayoutGroup>()) {
        group->SetLayout();
        height = group->preferredHeight();
    } else if (Text* text = gameObject()->GetComponent<Text>()) {
        height = text->preferredHeight();
    } else {
        return;
    }
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

}  // namespace engine
