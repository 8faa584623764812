// A kitchen clock: Play shows the clock when hidden (the hands then start 0.8 s later), sets both
// hands to zero and turns them to their angles until `duration` after the call, ticking "钟表" every
// 0.5 s (as many ticks as the nearest whole number to twice the turning time); then the clock
// shakes for 2 s as it rings and hides.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class ClockCtrl2 : public engine::Behaviour {
    ENGINE_COMPONENT(ClockCtrl2, engine::Behaviour)
public:
    ClockCtrl2() = default;
    ClockCtrl2(const ClockCtrl2&) = default;

    static constexpr float kShowLead = 0.8f;
    static constexpr float kShakeTime = 2.0f;
    static constexpr float kTickGap = 0.5f;

    engine::Ref<engine::Transform> rotate1;
    engine::Vector3 angle1{0, 0, -720};
    engine::Ref<engine::Transform> rotate2;
    engine::Vector3 angle2{0, 0, -60};
    float duration = 3;
    engine::Ref<engine::Transform> shakeTran;

    void Play();
    void Show();
    void Hide();

    static void Reflect(engine::TypeBuilder<ClockCtrl2>& t);

private:
    void Turn(float turnTime);
};
