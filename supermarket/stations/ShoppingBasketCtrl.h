// The basket of the shopping game, a drop target of the shelf goods: a wanted good counts down its
// list line and flies into the basket (startPos in 0.2 s, then endPos in 0.25 s, "扔进垃圾箱", a
// 0.5 s fade); any other good gets "错误音" and goes home, playable again 0.5 s later.
#pragma once

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class ShoppingGame;

class ShoppingBasketCtrl : public DragItemAnimLauncher {
    ENGINE_COMPONENT(ShoppingBasketCtrl, DragItemAnimLauncher)
public:
    ShoppingBasketCtrl() = default;
    ShoppingBasketCtrl(const ShoppingBasketCtrl&) = default;

    static constexpr float kToStart = 0.2f;
    static constexpr float kToEnd = 0.25f;
    static constexpr float kFade = 0.5f;
    static constexpr float kReplayDelay = 0.5f;

    engine::Ref<engine::Transform> slot;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    engine::Ref<ShoppingGame> shoppingGame;

    void AnimPlay(engine::GameObject* targetGO) override;

    static void Reflect(engine::TypeBuilder<ShoppingBasketCtrl>& t);

protected:
    void Start() override;
};
