// The animated objects of a view and their start state.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/views/UIAnimation.h"

namespace engine {
class CanvasGroup;
}

// One animated object and the state it is animated from and back to, captured once when the
// record is made: its anchored position, local Euler angles, local scale and group alpha (a group
// alpha component is added to the object when it has none).
struct ItemInfo {
    engine::Ref<engine::GameObject> go;
    engine::Vector3 startPosition;
    engine::Vector3 startRotation;
    engine::Vector3 startScale{1, 1, 1};
    float startAlpha = 1;

    ItemInfo() = default;
    explicit ItemInfo(engine::GameObject* go);

    // The object's group alpha component, added when missing (nullptr for an empty object).
    static engine::CanvasGroup* GetCanvasGroup(engine::GameObject* go);
    static engine::CanvasGroup* GetCanvasGroup(engine::Transform* node);
};

// A list of objects animated together with one in and one out record.
struct ViewItem {
    std::vector<engine::Ref<engine::GameObject>> itemGameObjects;
    std::vector<ItemInfo> itemInfos;  // one per object, filled when the view wakes
    UIAnimation inAnim{UIAnimation::AnimationType::In};
    UIAnimation outAnim{UIAnimation::AnimationType::Out};
};
