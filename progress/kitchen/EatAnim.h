// The heroine eats what is brought: the food is seated at the mouth (`slot`, no override sorting,
// moved only) with "吃东西" 0.2 s later; 1.2 s after its arrival it ends by `eatAnimFinType`:
// hidden at once and sent on (FoodHide), left seated and busy for something else to move on
// (FoodMoveOut), or sent on as it is (FoodBakcHome).
#pragma once

#include <string>

#include "interaction/drag/DragItemAnimLauncher.h"

class EatAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(EatAnim, DragItemAnimLauncher)
public:
    enum class EatAnimFinTypeEnum { FoodHide = 0, FoodMoveOut = 1, FoodBakcHome = 2 };

    EatAnim() = default;
    EatAnim(const EatAnim&) = default;

    static constexpr float kEndDelay = 1.2f;
    static constexpr float kHideFade = 0.5f;

    engine::Ref<engine::Transform> slot;
    std::string soundName = "吃东西";
    EatAnimFinTypeEnum eatAnimFinType = EatAnimFinTypeEnum::FoodHide;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}

    static void Reflect(engine::TypeBuilder<EatAnim>& t);
};
