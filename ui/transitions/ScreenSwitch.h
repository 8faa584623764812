// The switch shared by the screen transitions: the message sent before it, the old screen off
// (inactive, group alpha 0, not blocking) and the new one on (active, alpha 1, blocking). A screen or
// message that is not set is skipped.
#pragma once

#include "engine/core/Transform.h"
#include "foundation/messages/MyMessage.h"

namespace screen_switch {

void Switch(const MyMessage& beforeOpenMsg, const engine::Ref<engine::Transform>& canvasOld,
            const engine::Ref<engine::Transform>& canvasNew);

}  // namespace screen_switch
