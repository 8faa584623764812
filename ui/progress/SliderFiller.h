// Hides a slider's fill picture while the value is at or below `threshold` (a nearly empty fill
// would draw as a stub).
#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Slider;
}

class SliderFiller : public engine::Behaviour {
    ENGINE_COMPONENT(SliderFiller, engine::Behaviour)
public:
    SliderFiller() = default;
    SliderFiller(const SliderFiller&) = default;

    float threshold = 0;
    engine::Ref<engine::Slider> slider;  // found on its own object
    engine::Ref<engine::GameObject> filler;
    float sliderValue = 0.012f;
    bool changed = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void FindSlider();
    bool initialised_ = false;
};
