// A step that calls the method named `eventName` on the components of `triggerGO` and ends at
// once; without a target it logs "triggerGO is null" and ends all the same.
#pragma once

#include <string>

#include "ui/steps/UIInteractiveItem.h"

class SendEventOneTime : public UIInteractiveItem {
    ENGINE_COMPONENT(SendEventOneTime, UIInteractiveItem)
public:
    SendEventOneTime() = default;
    SendEventOneTime(const SendEventOneTime&) = default;

    engine::Ref<engine::GameObject> triggerGO;
    std::string eventName = "Play";

    void Play() override;
};
