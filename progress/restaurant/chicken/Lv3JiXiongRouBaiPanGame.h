// Cutting the baked chicken on the plate: the knife along its chain, hidden while the cut plays; at
// the cut's end it is home, put away, and `finEvent` follows 0.5 s later.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class DragItemWithArrowBtn;
class Lv3QieShuCaiAnim;

class Lv3JiXiongRouBaiPanGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3JiXiongRouBaiPanGame, Lv3RecipeStep)
public:
    Lv3JiXiongRouBaiPanGame() = default;
    Lv3JiXiongRouBaiPanGame(const Lv3JiXiongRouBaiPanGame&) = default;

    static constexpr float kFinDelay = 0.5f;

    engine::Ref<DragItemWithArrowBtn> dao;
    engine::Ref<Lv3QieShuCaiAnim> qieAnim;

    void Play() override;
    void QieStart();
    void QieEnd();

    static void Reflect(engine::TypeBuilder<Lv3JiXiongRouBaiPanGame>& t);
};
