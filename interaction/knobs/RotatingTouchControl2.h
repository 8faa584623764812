// Stirring by turning around a pivot: after Play the touch area shows; a press on it starts the
// check, and while the button is held `touchRotate` turns its forward axis towards the pointer's
// world point (world back as its up hint). On a camera canvas its local z angle is then 270 minus
// the pointer's angle about the pivot (270 right, 180 above, 90 left, 0 below). Each change of that
// angle by more than 30 degrees (plain difference of the reported 0..360 angles, so crossing 0/360
// counts too), at most one per 0.1 s, is a step: "搅拌" (at most once per 0.1 s), `rotateItem` turned,
// 0.1 / durationTime added to `completion`. At 1 the control finishes once: `finMsg`, touch area
// hidden. A pointer on the pivot turns nothing that frame.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/messages/MyMessage.h"
#include "interaction/drag/DragEvents.h"

namespace engine {
class ParticleSystem;
}

class RotatingTouchControl2 : public engine::Behaviour {
    ENGINE_COMPONENT(RotatingTouchControl2, engine::Behaviour)
public:
    RotatingTouchControl2() = default;
    RotatingTouchControl2(const RotatingTouchControl2&) = default;

    FloatEvent ValueChangeEvent;
    MyMessage finMsg;
    float durationTime = 1;
    float completion = 0;
    bool isFinish = false;
    bool startCheck = false;  // pressed on the touch area and still held
    float lastCheckTime = 0;
    engine::Vector3 lastTouchAngle;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::Transform> rotateItem;
    float ItemRotateAngle = -10;
    engine::Ref<engine::Transform> touchArea;
    engine::Ref<engine::Transform> touchRotate;
    engine::Ref<engine::Transform> guideArrow;
    float lastSoundTime = 0;

    void Play();
    // Stops the check and hides the touch area.
    void Finish();
    void RotateOneTime();

    static void Reflect(engine::TypeBuilder<RotatingTouchControl2>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void OnTouchAreaPressed();
};
