// A star of the stirring game. Reached by the stick it is counted at once (`finEvent`), rises above its
// canvas, flies to `flyPos` in 1 s and fades to 0.15 in 0.5 s, with "shua" and "4气球碰撞"; it is
// destroyed 2 s after it was reached. The stick stays in the player's hand.
#pragma once

#include "interaction/drag/DragItemAnimLauncher.h"

class MixStarItem : public DragItemAnimLauncher {
    ENGINE_COMPONENT(MixStarItem, DragItemAnimLauncher)
public:
    MixStarItem() = default;
    MixStarItem(const MixStarItem&) = default;

    static constexpr float kFlyTime = 1.0f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kFadeTo = 0.15f;
    static constexpr float kLifeTime = 2.0f;

    engine::Ref<engine::Transform> flyPos;

    void AnimPlay(engine::GameObject* targetGO) override;

    static void Reflect(engine::TypeBuilder<MixStarItem>&) {}

private:
    bool reached_ = false;
};
