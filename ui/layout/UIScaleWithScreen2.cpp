/*
 * Makes an element cover its canvas by comparing the screen's aspect with the picture's and
 * fitting the side that would otherwise fall short. Start settles `width` and `height` first,
 * because Resize divides one by the other.
 */
#include "ui/layout/UIScaleWithScreen2.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/layout/ScreenShape.h"

namespace {
// A 2D value as the log shows it: "(1920.0, 1080.0)".
std::string Text(engine::Vector2 v) {
    char buffer[64];
    // The write is bounded by the buffer and terminated, so an overlong text is cut.
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", v.x, v.y);
    return buffer;
}
}  // namespace

void UIScaleWithScreen2::Start() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        // Measured before Resize changes the rectangle; later calls keep using these stored
        // figures, so the aspect does not drift.
        const engine::Rect own = rect->rect();
        if (width < 0) width = own.width;
        if (height < 0) height = own.height;
    }
    Resize();
}

void UIScaleWithScreen2::Resize() {
    engine::CanvasScaler* scaler = layout::ScalerAbove(this, "UIScaleWithScreen2");
    if (!scaler) return;
    auto* parent = dynamic_cast<engine::RectTransform*>(scaler->transform());
    const engine::Vector2 parentSize =
        parent ? engine::Vector2{parent->rect().width, parent->rect().height} : engine::Vector2{};
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    engine::Log::Info("width:" + std::to_string(w) + " height" + std::to_string(h));
    engine::Log::Info("referenceResolution:" + Text(scaler->referenceResolution()));
    engine::Log::Info("parent size:" + Text(parentSize));
    // A 1920 x 1080 picture (1.778) on a 2400 x 1080 screen (2.222) is fitted by width: at 2400
    // wide it is 1350 tall and overlaps the height. Fitting by height would leave the sides bare.
    if (static_cast<float>(w) / static_cast<float>(h) > width / height)
        MyUGUI::RectScaleWithWidth(transform(), static_cast<int>(std::lround(parentSize.x)));
    else
        MyUGUI::RectScaleWithHeight(transform(), static_cast<int>(std::lround(parentSize.y)));
}
