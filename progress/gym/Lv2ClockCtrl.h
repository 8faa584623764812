// The clock face of every gym machine: Play counts `duration` seconds down on its two hands. A face that
// is hidden is shown first and the hands wait 0.8 s for it. Clockwise, the hands start at zero and turn
// to `angle1` and `angle2` in linear legs of at most 170 degrees (-720: two clockwise turns); otherwise
// they start at the angles and turn back to zero the short way. The tick "钟表" sounds every 0.5 s while
// they turn (delayed calls tagged "钟表声音") and the face hides at the end. Stop halts the hands and the
// ticks; the hide still comes.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Lv2ClockCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(Lv2ClockCtrl, engine::Behaviour)
public:
    Lv2ClockCtrl() = default;
    Lv2ClockCtrl(const Lv2ClockCtrl&) = default;

    static constexpr const char* kTickTag = "钟表声音";

    engine::Ref<engine::Transform> rotate1;  // the long hand
    engine::Vector3 angle1{0, 0, -720};
    engine::Ref<engine::Transform> rotate2;  // the short hand
    engine::Vector3 angle2{0, 0, -60};
    float duration = 3;
    bool isClockwise = true;

    void Play();
    void Stop();
    void Show();
    void Hide();
    // A check of the hands: the long hand at angle1, turning to (0, 0, 90) in 3 s.
    void Test();

    static void Reflect(engine::TypeBuilder<Lv2ClockCtrl>& t);
};
