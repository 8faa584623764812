// Which hint a component carries: the kind and the nodes each kind points at. Play shows it through
// the scene's Guide (a shake is a punch of the rotation of `shakeTran`).
#pragma once

#include "engine/core/Transform.h"

enum class GuideType { Null = 0, Shake = 1, Click = 2, Arrow = 3, Drag = 4 };

struct GuideInfo {
    GuideType guideType = GuideType::Null;
    engine::Ref<engine::Transform> shakeTran;
    engine::Ref<engine::Transform> clickTran;
    engine::Ref<engine::Transform> arrowTran;
    engine::Ref<engine::Transform> dragItemTran;
    engine::Ref<engine::Transform> dragTargetTran;

    bool isNull() const { return guideType == GuideType::Null; }
    void Play() const;
};
