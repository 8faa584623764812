/*
 * Keeps two arm transforms in one of two poses, n0Angle/n1Angle or zero, either tweened over
 * `time` seconds through TurnTo or written at once.
 */
#include "minigames/tools/NieZiCtrl.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void NieZiCtrl::TurnTo(engine::Vector3 a0, engine::Vector3 a1) {
    // Both old tweens go before their handles are overwritten. Otherwise a running one would keep
    // turning the same arm against the new one, with no handle left to stop it.
    tweener1.Kill();
    tweener2.Kill();
    tweener1 = engine::Tweens::LocalRotate(n0.Get(), a0, time);
    tweener2 = engine::Tweens::LocalRotate(n1.Get(), a1, time);
}

void NieZiCtrl::AnimPlay() {
    engine::Log::Info("AnimPlay");
    TurnTo(n0Angle, n1Angle);
}

void NieZiCtrl::AnimStop() {
    engine::Log::Info("AnimStop");
    TurnTo({}, {});
}

// Writes the pose straight to the arms without creating or killing a tween; an empty arm Ref is
// skipped.
void NieZiCtrl::ShowAngle1() {
    if (n0) n0->SetLocalEulerAngles(n0Angle);
    if (n1) n1->SetLocalEulerAngles(n1Angle);
}

void NieZiCtrl::ShowAngle2() {
    if (n0) n0->SetLocalEulerAngles({});
    if (n1) n1->SetLocalEulerAngles({});
}

void NieZiCtrl::Reflect(engine::TypeBuilder<NieZiCtrl>& t) {
    t.Method("AnimPlay", &NieZiCtrl::AnimPlay)
        .Method("AnimStop", &NieZiCtrl::AnimStop)
        .Method("ShowAngle1", &NieZiCtrl::ShowAngle1)
        .Method("ShowAngle2", &NieZiCtrl::ShowAngle2);
}
