// The scale or till: a copy dropped on it slides onto it in 0.2 s with "金币", then leaves the table.
#pragma once

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class CounterGame;

class CounterDropAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(CounterDropAnim, DragItemAnimLauncher)
public:
    CounterDropAnim() = default;
    CounterDropAnim(const CounterDropAnim&) = default;

    static constexpr float kMoveTime = 0.2f;

    engine::Ref<CounterGame> counterGame;

    void AnimPlay(engine::GameObject* targetGO) override;

    static void Reflect(engine::TypeBuilder<CounterDropAnim>& t);
};
