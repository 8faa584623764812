// The stirring controls' turn of their item: its tweens stopped, then a 0.2 s shortest-way turn to
// its world angles plus (0, 0, degrees).
#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace knobs {

inline void TurnItem(engine::Transform* item, float degrees) {
    if (!item) return;
    engine::Tweens::Kill(item, false);
    engine::Tweens::Rotate(item, item->eulerAngles() + engine::Vector3{0, 0, degrees}, 0.2f);
}

}  // namespace knobs
