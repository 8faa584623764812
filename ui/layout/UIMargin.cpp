/*
 * Shifts an element once, by an offset picked from the edge it belongs to, when the long-screen
 * test holds.
 */
#include "ui/layout/UIMargin.h"

#include "engine/core/Transform.h"
#include "ui/layout/ScreenShape.h"

namespace {
// The top edge needs less room than the notch on the other sides.
constexpr float kUpMargin = 25;
}  // namespace

bool UIMargin::IsBangScreen() const { return layout::IsLongScreen(); }

void UIMargin::Start() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect || !IsBangScreen()) return;
    engine::Vector2 offset;
    switch (direction) {
        case Direction::Left:
            offset = {layout::kNotch, 0};
            break;
        case Direction::Right:
            offset = {-layout::kNotch, 0};
            break;
        case Direction::Up:
            offset = {0, -kUpMargin};
            break;
        case Direction::Down:
            offset = {0, layout::kNotch};
            break;
        // Leaves before `offset` is used.
        case Direction::Null:
            return;
    }
    // The offset is added to the current position, so running this twice would shift twice. Left
    // turns (10, -20) into (74, -20).
    rect->SetAnchoredPosition(rect->anchoredPosition() + offset);
}
