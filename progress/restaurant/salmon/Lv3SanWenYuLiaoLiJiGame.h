// Blending the sauce: the bowl and then the milk go into the blender; only then is the switch
// offered. Its press runs the blender for 3 s under the bar; then the sauce is poured into the cup,
// whose drop ends the step.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

namespace engine {
class Button;
class ParticleSystem;
}  // namespace engine
class DragItem;
class ViewItemDisplay;

class Lv3SanWenYuLiaoLiJiGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3SanWenYuLiaoLiJiGame, Lv3RecipeStep)
public:
    Lv3SanWenYuLiaoLiJiGame() = default;
    Lv3SanWenYuLiaoLiJiGame(const Lv3SanWenYuLiaoLiJiGame&) = default;

    static constexpr float kGap = 0.5f;
    static constexpr float kBlendTime = 3.0f;

    engine::Ref<ViewItemDisplay> liaoLiJiView;
    engine::Ref<engine::ParticleSystem> jiaoBanLiZi;
    engine::Ref<DragItem> wan;
    engine::Ref<DragItem> niuNai;
    engine::Ref<engine::Button> kaiGuan;
    engine::Ref<engine::Transform> caiLiao;
    engine::Ref<engine::Transform> jiang;
    engine::Ref<DragItem> beiZi;
    engine::Ref<ViewItemDisplay> wan2;

    void Play() override;
    void Part2();

    static void Reflect(engine::TypeBuilder<Lv3SanWenYuLiaoLiJiGame>& t);

protected:
    void Start() override;

private:
    void Blend();
};
