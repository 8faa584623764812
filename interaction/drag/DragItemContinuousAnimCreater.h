// Scene data of a rubbing game built from touch packs: the fields are set per scene; Play and
// ValueChange do nothing, Finish raises `finEvent`.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

// One rubbed spot: the object touched, the nodes it shows and the nodes it hides.
struct TouchPack {
    engine::Ref<engine::GameObject> touchGO;
    std::vector<engine::Ref<engine::Transform>> displayTranArray;
    std::vector<engine::Ref<engine::Transform>> hideTranArray;
};

class DragItemContinuousAnimCreater : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemContinuousAnimCreater, engine::Behaviour)
public:
    DragItemContinuousAnimCreater() = default;
    DragItemContinuousAnimCreater(const DragItemContinuousAnimCreater&) = default;

    float value = 0;
    float durationTime = 3;
    engine::Ref<engine::GameObject> dragItemGO;
    std::vector<TouchPack> touchPacks;
    float rangeWidth = 50;
    engine::Event<> finEvent;

    void Play() {}
    void ValueChange(float value) {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<DragItemContinuousAnimCreater>& t);
};
