// A step that waits: NextStep is called by name `delayTime` seconds (scaled) after Play. Switching
// the step off cancels the wait.
#pragma once

#include "ui/steps/UIInteractiveItem.h"

class DelayOneTime : public UIInteractiveItem {
    ENGINE_COMPONENT(DelayOneTime, UIInteractiveItem)
public:
    DelayOneTime() = default;
    DelayOneTime(const DelayOneTime&) = default;

    float delayTime = 1;

    void Play() override;
};
