// Stacks the children top to bottom, `spacing` apart, each keeping its size. The row is aligned
// inside the padded rectangle by childAlignment, and each child across the row too.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup, LayoutGroup)
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;

    float spacing = 0;

    void SetLayout() override;
    float preferredWidth() const override;
    float preferredHeight() const override;
};

}  // namespace engine
