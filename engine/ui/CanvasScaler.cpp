/*
 * Turns the screen size into a canvas scale factor and has the canvas on the same object placed
 * again after a change.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    if (!(referenceResolution_.x > 0) || !(referenceResolution_.y > 0)) return 0;
    float lw = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
    float lh = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
    // With reference 800x600, screen 1600x600 and match 0.5, the logs are 1 and 0, giving 2^0.5,
    // about 1.41.
    return std::exp2(Mathf::LerpUnclamped(lw, lh, match_));
}

void CanvasScaler::Refresh() {
    if (!gameObject() || !Engine::Exists()) return;
    if (auto* c = GetComponent<Canvas>()) c->UpdatePlacement();
}

}  // namespace engine
