// A step of an interactive step sequence that leaves an effect: when switched on it makes a copy of
// `prefab` beside the step's object (under that object's parent, at its world position) that
// removes itself after 10 s, and the sequence goes on at once.
#pragma once

#include "ui/steps/UIInteractiveItem.h"

class ParticleDisplay : public UIInteractiveItem {
    ENGINE_COMPONENT(ParticleDisplay, UIInteractiveItem)
public:
    ParticleDisplay() = default;
    ParticleDisplay(const ParticleDisplay&) = default;

    engine::Ref<engine::GameObject> prefab;

    void SetEnable(bool value) override;
};
