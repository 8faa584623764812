// Children taking turns: one element shows at a time (group alpha 1, the others 0), the next every
// `time` seconds, after the last the first; the cycle begins by showing the second element.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

class LoopDisplayItem : public engine::Behaviour {
    ENGINE_COMPONENT(LoopDisplayItem, engine::Behaviour)
public:
    LoopDisplayItem() = default;
    LoopDisplayItem(const LoopDisplayItem&) = default;

    std::vector<engine::Ref<engine::Transform>> tranArray;  // empty: the children in order
    int currentIndex = 0;
    float time = 0.1f;

    void ShowNext();

    static void Reflect(engine::TypeBuilder<LoopDisplayItem>& t);

protected:
    void Start() override;
};
