// The filled picture of a progress bar.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Image;
}

class ProgressBarDisplay : public engine::Behaviour {
    ENGINE_COMPONENT(ProgressBarDisplay, engine::Behaviour)
public:
    ProgressBarDisplay() = default;
    ProgressBarDisplay(const ProgressBarDisplay&) = default;

    engine::Ref<engine::Image> fill;
    float value = 0;

    // A linear tween of the fill amount over `time`; at once when `time` is 0.
    void UpdateValue(float value, float time);
    // Stops the fill's tweens where they stand.
    void Set0();
    // The fill amount becomes `value`.
    void DisplayUpdateTest();

    static void Reflect(engine::TypeBuilder<ProgressBarDisplay>& t);
};
