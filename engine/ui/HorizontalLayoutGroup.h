// Stacks the children left to right, `spacing` apart, each keeping its size. The row is aligned
// inside the padded rectangle by childAlignment, and each child across the row too.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup, LayoutGroup)
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;

    float spacing = 0;

    void SetLayout() override;
    float preferredWidth() const override;
    float preferredHeight() const override;
};

}  // namespace engine
