// An endless conveyor of background items: each item in turn runs linearly from `startPos` to
// `endPos` in `moveTime` and starts again from `startPos`. At the start every item is switched off,
// then item i of n is switched on at `startPos` and sets off after moveTime / n x i, so the items are
// evenly spaced along the way.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class AnimBG : public engine::Behaviour {
    ENGINE_COMPONENT(AnimBG, engine::Behaviour)
public:
    AnimBG() = default;
    AnimBG(const AnimBG&) = default;

    std::vector<engine::Ref<engine::Transform>> items;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    float moveTime = 5;
    engine::Ref<engine::Transform> target;  // read by nothing

    // One run of one item after `delay`; it is on and at startPos at once.
    void ItemPlay(int itemIndex, float delay);
    void Play() {}

    static void Reflect(engine::TypeBuilder<AnimBG>& t) { t.Method("Play", &AnimBG::Play); }

protected:
    void Start() override;

private:
    std::vector<engine::Tween> runs_;  // the running move of each item
};
