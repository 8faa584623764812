// The sample knob and stirring step: an oven knob to be turned into the window between its two
// marks (120 and 60 degrees, on the knob's left), which lights the stove under a pot; stirring the
// pot ten times cooks the soup (raw fades into cooked on the progress bar) and the reward stars fly
// into the pot. The scene "KnobDemo" logs "KnobDemo: knob set" when the knob is released inside the
// window and "KnobDemo: soup cooked" after the tenth stir. On the 1920 x 1080 screen the knob turns
// about pixel (480, 500) and the pot's stirring area spans (1150..1610, 330..630).
#pragma once

#include "engine/core/GameObject.h"

class OvenKnobCtrl;
class RotatingTouchControl;

namespace content {

// Starts the knob and leads from the knob to the pot and from the pot to the stars.
class KnobDemoFlow : public engine::Behaviour {
    ENGINE_COMPONENT(KnobDemoFlow, engine::Behaviour)
public:
    KnobDemoFlow() = default;
    KnobDemoFlow(const KnobDemoFlow&) = default;

    engine::Ref<OvenKnobCtrl> knob;
    engine::Ref<RotatingTouchControl> stirring;
    engine::Ref<engine::Transform> pot;  // shown when the knob is set; the stars fly into it

protected:
    void Start() override;

private:
    void KnobSet();
    void SoupCooked();
};

// Registers the scene "KnobDemo", its star template and its sound groups.
void RegisterKnobDemo();

}  // namespace content
