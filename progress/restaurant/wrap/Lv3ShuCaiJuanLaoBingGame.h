// Baking the pancake: the dough sheet is laid in the pan, steams for 3 s under the bar, is flipped
// along a chain (the baked side replaces the raw one when the pancake is edge-on) and steams another
// 3 s; the step ends 1 s after the success burst. "蒸汽Loop" runs from the first steam to the end.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

namespace engine {
class ParticleSystem;
}
class ArrowOrbitBtn;
class DragItemTrigger1Time;
class ItemDisplayAnim;

class Lv3ShuCaiJuanLaoBingGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3ShuCaiJuanLaoBingGame, Lv3RecipeStep)
public:
    Lv3ShuCaiJuanLaoBingGame() = default;
    Lv3ShuCaiJuanLaoBingGame(const Lv3ShuCaiJuanLaoBingGame&) = default;

    static constexpr float kBakeTime = 3.0f;
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kTurnTime = 0.5f;
    static constexpr float kFinishDelay = 1.0f;

    engine::Ref<DragItemTrigger1Time> dragItem;
    engine::Ref<ItemDisplayAnim> mianBingInGuo;
    engine::Ref<engine::ParticleSystem> zhengQiLiZi;
    engine::Ref<engine::Transform> rotateSlot;
    engine::Ref<engine::Transform> sheng;
    engine::Ref<engine::Transform> shu;
    engine::Ref<ArrowOrbitBtn> arrowOrbitBtn;

    void Play() override;
    void AnimStart();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv3ShuCaiJuanLaoBingGame>& t);

private:
    void Flip();
};
