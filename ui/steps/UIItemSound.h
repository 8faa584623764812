// A step that plays the sound group `soundName` and ends at once.
#pragma once

#include <string>

#include "ui/steps/UIInteractiveItem.h"

class UIItemSound : public UIInteractiveItem {
    ENGINE_COMPONENT(UIItemSound, UIInteractiveItem)
public:
    UIItemSound() = default;
    UIItemSound(const UIItemSound&) = default;

    std::string soundName;

    void Play() override;
};
