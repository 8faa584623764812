// A step that carries scale settings and ends at once when played; its play reads none of them.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "ui/steps/UIInteractiveItem.h"

class UIItemScale : public UIInteractiveItem {
    ENGINE_COMPONENT(UIItemScale, UIInteractiveItem)
public:
    UIItemScale() = default;
    UIItemScale(const UIItemScale&) = default;

    engine::Vector2 ScaleOld{1, 1};
    engine::Vector2 ScaleNew{1, 1};
    float Time = 0.2f;
    engine::Ease ease = engine::Ease::Linear;
    bool ImmediateFinish = false;

    void Play() override;
};
