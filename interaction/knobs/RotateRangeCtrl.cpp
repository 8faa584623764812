/*
 * Maps a value onto a slot rotation: the value is clamped, each axis is interpolated on its own
 * and a short tween carries the slot there.
 */
#include "interaction/knobs/RotateRangeCtrl.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void RotateRangeCtrl::Play(float value) {
    engine::Transform* slot = rotateSlot.Get();
    if (!slot) return;
    const float v = engine::Mathf::Clamp01(value);
    // With z angles 0 and 90, a value of 0.5 gives 45 and a value of 3 gives 90.
    const engine::Vector3 to{engine::Mathf::Lerp(angle1.x, angle2.x, v), engine::Mathf::Lerp(angle1.y, angle2.y, v),
                             engine::Mathf::Lerp(angle1.z, angle2.z, v)};
    engine::Tweens::LocalRotate(slot, to, 0.1f);
}

void RotateRangeCtrl::Reflect(engine::TypeBuilder<RotateRangeCtrl>& t) {
    t.Method("Play", &RotateRangeCtrl::Play).Method("Finish", &RotateRangeCtrl::Finish);
}
