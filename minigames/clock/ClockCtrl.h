// The cooking clock: Play shows the clock when hidden (the hands then start 0.8 s later), resets the
// hands and sweeps them over the rest of `duration` while "钟表" ticks twice a second, then hides the
// clock. It has no end event: the step that starts it waits the same time itself.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class ClockCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(ClockCtrl, engine::Behaviour)
public:
    ClockCtrl() = default;
    ClockCtrl(const ClockCtrl&) = default;

    static constexpr float kShowLead = 0.8f;
    static constexpr float kTickGap = 0.5f;
    static constexpr float kTestTime = 3;

    engine::Ref<engine::Transform> rotate1;
    engine::Vector3 angle1{0, 0, -720};
    engine::Ref<engine::Transform> rotate2;
    engine::Vector3 angle2{0, 0, -60};
    float duration = 3;
    bool isClockwise = true;

    void Play();
    void Show();
    void Hide();
    // Puts the first hand at angle1 and turns it to (0, 0, 90) over 3 s.
    void Test();

    static void Reflect(engine::TypeBuilder<ClockCtrl>& t);

private:
    void Sweep(float runTime);
};
