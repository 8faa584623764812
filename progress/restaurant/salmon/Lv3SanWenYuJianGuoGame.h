// Frying: the oil, then the fish, then two vegetables fly into the pan; each arrival (the second
// vegetable's for both) cooks in a 2 s beat: the bar over 2 s, the burst at 1.5 s, the next part at
// 2 s. "点火燃烧Loop" burns from Play to Finish, which raises finEvent and then stops it.
#pragma once

#include <functional>

#include "progress/restaurant/Lv3RecipeStep.h"

class ItemFlyInOut;

class Lv3SanWenYuJianGuoGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3SanWenYuJianGuoGame, Lv3RecipeStep)
public:
    Lv3SanWenYuJianGuoGame() = default;
    Lv3SanWenYuJianGuoGame(const Lv3SanWenYuJianGuoGame&) = default;

    static constexpr float kBeatTime = 2.0f;
    static constexpr float kBurstAt = 1.5f;

    engine::Ref<ItemFlyInOut> you;
    engine::Ref<ItemFlyInOut> yu;
    engine::Ref<ItemFlyInOut> shuCai1;
    engine::Ref<ItemFlyInOut> shuCai2;
    engine::Ref<engine::Transform> youBefore;
    engine::Ref<engine::Transform> youAfter;
    engine::Ref<engine::Transform> yuBefore;
    engine::Ref<engine::Transform> yuAfter;

    void Play() override;
    void Part2();
    void Part3();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv3SanWenYuJianGuoGame>& t);

private:
    // Flies the item in; its arrival runs `arrived`.
    void FlyIn(ItemFlyInOut* item, const char* what, std::function<void()> arrived);
    void Beat(engine::Transform* beforeNode, engine::Transform* afterNode, engine::Transform* effectAt,
              void (Lv3SanWenYuJianGuoGame::*next)());
};
