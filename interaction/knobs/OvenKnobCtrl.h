// An oven knob the player turns into a window between two marks. After Play the knob follows the
// pointer wherever the press started (its up axis points at the pointer); each change of its angle
// plays "旋钮" (at most once per 0.1 s) and blinks the indicator while the knob stands inside the
// window. A release inside the window finishes it ("Finish"); a release outside logs "UnFinish" and
// it goes on.
//
// The window: with the `endPos` angle at or below the `startPos` one it is end <= z <= start; with
// the `endPos` angle above the `startPos` one it runs across 0/360: z >= end or z <= start. Angles
// are world z angles as the engine reports them (0 to 360), both ends included.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class OvenKnobCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(OvenKnobCtrl, engine::Behaviour)
public:
    OvenKnobCtrl() = default;
    OvenKnobCtrl(const OvenKnobCtrl&) = default;

    engine::Ref<engine::Transform> rotateSlot;   // the knob
    engine::Ref<engine::Transform> biaoShiPack;  // the indicator group, shown while playing
    engine::Ref<engine::Transform> biaoShi;      // blinks (its UIFadeAnim) inside the window
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    float lastAngleZ = 0;
    bool isPlaying = false;
    engine::Event<> finEvent;

    void Play();
    void Finish();
    // Logs the three angles; whether the knob stands inside the window.
    bool Check();
    void KeyUp();
    // Turns the node's up axis towards the position in the x-y plane; a position on the node turns
    // nothing.
    void LookAt(engine::Transform* node, engine::Vector3 targetPosition);
    // Turns the knob forward back to 0 degrees over the time.
    void Back0(float time);
    void Back0Test() { Back0(1.5f); }

    static void Reflect(engine::TypeBuilder<OvenKnobCtrl>& t);

protected:
    void Start() override;
    void Update() override;
};
