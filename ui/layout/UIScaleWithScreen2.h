// Makes an element cover the canvas scaler's rectangle above it, keeping its picture's aspect. When
// it starts, `width` and `height` are taken from its rectangle's size where negative; Resize logs
// the screen size, the reference resolution and the scaler's rectangle size, then sizes the element
// to that rectangle's width (rounded) when the screen's W / H is above width / height, else to its
// height (MyUGUI::RectScaleWithWidth / RectScaleWithHeight). Without a canvas scaler above it logs
// one line and changes nothing.
#pragma once

#include "engine/core/GameObject.h"

class UIScaleWithScreen2 : public engine::Behaviour {
    ENGINE_COMPONENT(UIScaleWithScreen2, engine::Behaviour)
public:
    UIScaleWithScreen2() = default;
    UIScaleWithScreen2(const UIScaleWithScreen2&) = default;

    float width = -1;
    float height = -1;

    void Resize();

    static void Reflect(engine::TypeBuilder<UIScaleWithScreen2>& t) { t.Method("Resize", &UIScaleWithScreen2::Resize); }

protected:
    void Start() override;
};
