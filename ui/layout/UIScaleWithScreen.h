// Stretches an element on screens wider (or taller) than the reference resolution of the canvas
// scaler above it. Resize, when it starts: with R = (Rx, Ry) the reference and W x H the screen in
// pixels, `scaleWidth` and W / H > Rx / Ry set local scale x to W / H - Rx / Ry + 1; `scaleHeight`
// and H / W > Ry / Rx set local scale y to H / W - Ry / Rx + 1. Without a canvas scaler above it
// logs one line and changes nothing.
#pragma once

#include "engine/core/GameObject.h"

class UIScaleWithScreen : public engine::Behaviour {
    ENGINE_COMPONENT(UIScaleWithScreen, engine::Behaviour)
public:
    UIScaleWithScreen() = default;
    UIScaleWithScreen(const UIScaleWithScreen&) = default;

    bool scaleWidth = true;
    bool scaleHeight = false;

    void Resize();

    static void Reflect(engine::TypeBuilder<UIScaleWithScreen>& t) { t.Method("Resize", &UIScaleWithScreen::Resize); }

protected:
    void Start() override { Resize(); }
};
