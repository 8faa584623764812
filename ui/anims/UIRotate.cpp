/*
 * Turns a node endlessly with one looping tween, found again through the node's transform because
 * no handle is kept, so PlayAnim and Stop both kill by transform.
 */
#include "ui/anims/UIRotate.h"

#include "engine/tween/Tweens.h"

void UIRotate::Reflect(engine::TypeBuilder<UIRotate>& t) {
    t.Method("PlayAnim", &UIRotate::PlayAnim)
        .Method("SetSpeedAndRestart", &UIRotate::SetSpeedAndRestart)
        .Method("Stop", &UIRotate::Stop);
}

void UIRotate::Start() {
    if (AutoStart) PlayAnim();
}

void UIRotate::PlayAnim() {
    engine::Tweens::Kill(transform());
    // From z 10 with offsetZ 30 the first loop ends at -20, the next at -50.
    const float z = transform()->localEulerAngles().z;
    // Each loop starts where the last ended and turns a further offsetZ degrees.
    engine::Tweens::LocalRotate(transform(), {0, 0, z - offsetZ}, m_duration, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void UIRotate::SetSpeedAndRestart(float newOffsetZ) {
    offsetZ = newOffsetZ;
    PlayAnim();
}

void UIRotate::Stop() { engine::Tweens::Kill(transform()); }
