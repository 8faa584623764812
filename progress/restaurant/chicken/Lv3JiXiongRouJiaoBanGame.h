// Dressing the vegetables: onion, mushroom, oil and salt one after another (each 0.5 s after the one
// before ends), then the stirring game, whose end is the step's end.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class DragItem;
class MixGame;

class Lv3JiXiongRouJiaoBanGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3JiXiongRouJiaoBanGame, Lv3RecipeStep)
public:
    Lv3JiXiongRouJiaoBanGame() = default;
    Lv3JiXiongRouJiaoBanGame(const Lv3JiXiongRouJiaoBanGame&) = default;

    static constexpr float kGap = 0.5f;

    engine::Ref<DragItem> yangCong, moGu, you, yan;
    engine::Ref<MixGame> mixGame;

    void Play() override;
    void MixEnd() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv3JiXiongRouJiaoBanGame>& t);
};
