/*
 * Turns the gap between the screen's aspect and the reference aspect into a local scale.
 */
#include "ui/layout/UIScaleWithScreen.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "ui/layout/ScreenShape.h"

void UIScaleWithScreen::Resize() {
    engine::CanvasScaler* scaler = layout::ScalerAbove(this, "UIScaleWithScreen");
    if (!scaler) return;
    const engine::Vector2 r = scaler->referenceResolution();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Starting from the current scale leaves an axis alone when its test fails.
    engine::Vector3 scale = transform()->localScale();
    // A 2400 x 1080 screen against a 1920 x 1080 reference gives 2.222 - 1.778 + 1 = 1.444.
    if (scaleWidth && w / h > r.x / r.y) scale.x = w / h - r.x / r.y + 1;
    if (scaleHeight && h / w > r.y / r.x) scale.y = h / w - r.y / r.x + 1;
    transform()->SetLocalScale(scale);
}
