/*
 * Trims a view for the notch, working from the rectangle recorded in Awake so that repeated calls
 * give the same result.
 */
#include "ui/layout/ViewDisplayWithADBanner2.h"

#include "engine/core/Transform.h"
#include "ui/layout/ScreenShape.h"

void ViewDisplayWithADBanner2::Reflect(engine::TypeBuilder<ViewDisplayWithADBanner2>& t) {
    t.Method("UpdateHeight", &ViewDisplayWithADBanner2::UpdateHeight);
}

bool ViewDisplayWithADBanner2::IsBangScreen() const { return layout::IsLongScreen(); }

void ViewDisplayWithADBanner2::Awake() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        sizeOld = rect->sizeDelta();
        anPosOld = rect->anchoredPosition();
    }
}

void ViewDisplayWithADBanner2::Start() { UpdateHeight(); }

void ViewDisplayWithADBanner2::UpdateHeight() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    engine::Vector2 size = sizeOld;
    // With a centred pivot the loss is shared by both sides: 32 at top and bottom on a tall
    // screen, 64 at left and right on a wide one.
    if (IsBangScreen()) {
        if (engine::Screen::height() > engine::Screen::width())
            size.y -= layout::kNotch;
        else
            size.x -= 2 * layout::kNotch;
    }
    // Written on other screens too, which puts the recorded rectangle back.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(anPosOld);
}
