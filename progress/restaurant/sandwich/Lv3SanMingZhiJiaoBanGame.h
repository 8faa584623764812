// Dressing the cabbage: three grating passes, then oil, pepper and salt one after another (each 0.5 s
// after the one before ends), then the stirring game, whose end is the step's end.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class DragItem;
class MixGame;
class RubbingGame;

class Lv3SanMingZhiJiaoBanGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3SanMingZhiJiaoBanGame, Lv3RecipeStep)
public:
    Lv3SanMingZhiJiaoBanGame() = default;
    Lv3SanMingZhiJiaoBanGame(const Lv3SanMingZhiJiaoBanGame&) = default;

    static constexpr float kGap = 0.5f;

    engine::Ref<RubbingGame> rubbingGame;
    engine::Ref<DragItem> you;
    engine::Ref<DragItem> huJiao;
    engine::Ref<DragItem> yan;
    engine::Ref<MixGame> mixGame;

    void Play() override;
    void MixEnd() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv3SanMingZhiJiaoBanGame>& t);
};
