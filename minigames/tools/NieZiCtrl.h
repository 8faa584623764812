// The tweezers: AnimPlay turns the two arms to their pinched angles, AnimStop back to zero, each in
// `time` seconds from wherever the arms stand (the running arm tweens are stopped first).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class NieZiCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(NieZiCtrl, engine::Behaviour)
public:
    NieZiCtrl() = default;
    // A copy takes the settings, not the running tweens.
    NieZiCtrl(const NieZiCtrl& o)
        : engine::Behaviour(o), n0(o.n0), n1(o.n1), n0Angle(o.n0Angle), n1Angle(o.n1Angle), time(o.time) {}

    engine::Ref<engine::Transform> n0;  // the arm that turns to n0Angle
    engine::Ref<engine::Transform> n1;  // the arm that turns to n1Angle
    engine::Vector3 n0Angle{0, 0, 1.5f};
    engine::Vector3 n1Angle{0, 0, -1.5f};
    engine::Tween tweener1;
    engine::Tween tweener2;
    float time = 0.1f;

    void AnimPlay();
    void AnimStop();
    void ShowAngle1();
    void ShowAngle2();

    static void Reflect(engine::TypeBuilder<NieZiCtrl>& t);

private:
    void TurnTo(engine::Vector3 a0, engine::Vector3 a1);
};
