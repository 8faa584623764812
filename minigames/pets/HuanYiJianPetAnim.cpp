/*
 * Replays a blink animation at an interval drawn once in Start; Update asks LimitExec each frame,
 * so two pets with different draws blink out of step.
 */
#include "minigames/pets/HuanYiJianPetAnim.h"

#include "engine/core/Random.h"
#include "foundation/timing/LimitExec.h"
#include "ui/anims/UIFrameAnim.h"

void HuanYiJianPetAnim::Start() { time = engine::Random::Range(kMinTime, kMaxTime); }

void HuanYiJianPetAnim::Update() {
    if (!LimitExec::Instance()->IsUsable("EyeAnim", time, this)) return;
    if (UIFrameAnim* a = uIFrameAnim.Get()) a->Play1Time();
}

void HuanYiJianPetAnim::Reflect(engine::TypeBuilder<HuanYiJianPetAnim>& t) {
    t.Method("Play", &HuanYiJianPetAnim::Play);
    t.Method("Finish", &HuanYiJianPetAnim::Finish);
}
