// Scales a root canvas to the screen.
//
// ScaleWithScreenSize: with reference resolution (Rw, Rh), screen (W, H) and match m in 0..1,
//   scaleFactor = 2 ^ lerp(log2(W / Rw), log2(H / Rh), m)
// (m = 0 matches the width, 1 the height). The root canvas rectangle then measures W / scaleFactor by
// H / scaleFactor canvas units. ConstantPixelSize uses the scaleFactor field as it is.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Behaviour {
    ENGINE_COMPONENT(CanvasScaler, Behaviour)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode m) { mode_ = m; Refresh(); }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; Refresh(); }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); Refresh(); }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f; Refresh(); }

    // The factor for the current screen size (0 when the reference resolution is not positive).
    float ComputeScaleFactor() const;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

private:
    void Refresh();
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{800, 600};
    float match_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace engine
