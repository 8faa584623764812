// The screen tests of the notch and banner layout: a screen is long when its width over its height
// (pixel counts, as floats) is above 2 or below 0.5, as phones with a camera notch are.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace layout {

inline bool IsLongScreen() {
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    return aspect > 2.0f || aspect < 0.5f;
}

inline bool IsPortrait() {
    const engine::ScreenOrientation o = engine::Screen::orientation();
    return o == engine::ScreenOrientation::Portrait || o == engine::ScreenOrientation::PortraitUpsideDown;
}

inline bool IsLandscape() {
    const engine::ScreenOrientation o = engine::Screen::orientation();
    return o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
}

// The width of the notch margin in canvas units.
constexpr int kNotch = 64;

// The canvas scaler on the component's object or above it; a missing one is logged (one line).
inline engine::CanvasScaler* ScalerAbove(const engine::Component* c, const char* who) {
    auto* scaler = c->GetComponentInParent<engine::CanvasScaler>(true);
    if (!scaler) engine::Log::Warning(std::string(who) + ": no canvas scaler above " + c->gameObject()->name);
    return scaler;
}

}  // namespace layout
