// The sample animation of a drag target, reached by name ("AnimPlay") with the object to animate:
// the object moves to `pos1` and turns to its rotation in 0.5 s, 2.5 s after the call turns back to
// (0, 0, 0) in 0.5 s, and then, when it is a drag item, goes home and finishes.
#pragma once

#include "engine/core/GameObject.h"

class AnimTest : public engine::Behaviour {
    ENGINE_COMPONENT(AnimTest, engine::Behaviour)
public:
    AnimTest() = default;
    AnimTest(const AnimTest&) = default;

    static constexpr float kMoveTime = 0.5f;
    static constexpr float kTurnBackAt = 2.5f;

    engine::Ref<engine::Transform> target;  // the object being animated
    engine::Ref<engine::Transform> pos1;    // where it goes

    // Without an object or without `pos1`: one line, nothing else.
    void AnimPlay(engine::GameObject* targetGO);

    static void Reflect(engine::TypeBuilder<AnimTest>& t) { t.Method("AnimPlay", &AnimTest::AnimPlay); }
};
