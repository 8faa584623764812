// One item that slides between two marks as the photo is framed: at PosA for the value 0, at PosB
// for 1.
#pragma once

#include "engine/core/GameObject.h"

struct ScreenShotItemPos {
    engine::Ref<engine::Transform> Item;
    engine::Ref<engine::Transform> PosA;
    engine::Ref<engine::Transform> PosB;
};
