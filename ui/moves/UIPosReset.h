// Interactive step that brings its object back to local position 0 in 0.2 s, then ends the step.
// Switching the step off stops the return move where it is.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/steps/UIInteractiveItem.h"

class UIPosReset : public UIInteractiveItem {
    ENGINE_COMPONENT(UIPosReset, UIInteractiveItem)
public:
    UIPosReset() = default;
    UIPosReset(const UIPosReset&) = default;

    engine::Tween tweener;

    void SetEnable(bool value) override;

    static void Reflect(engine::TypeBuilder<UIPosReset>& t);
};
