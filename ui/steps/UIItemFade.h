// A step that fades its object (This()) out: switched on, the group alpha goes to 0 in 0.2 s, the
// particle systems under it are deactivated, and the step ends when the fade completes. Switched
// off, a fade still running jumps to its end (the step is no longer running then, so that end moves
// the sequence no further).
#pragma once

#include "engine/tween/Tween.h"
#include "ui/steps/UIInteractiveItem.h"

class UIItemFade : public UIInteractiveItem {
    ENGINE_COMPONENT(UIItemFade, UIInteractiveItem)
public:
    UIItemFade() = default;
    UIItemFade(const UIItemFade&) = default;

    engine::Tween tweener;  // the running fade

    void SetEnable(bool value) override;
};
