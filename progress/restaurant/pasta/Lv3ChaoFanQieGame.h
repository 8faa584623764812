// The stir-fried sauce: the fire is lit with its button ("火烧声音Loop" from then on), then oil, onion
// and the first spatula (with the steam) come one after another, then salt, pepper, herbs, garlic,
// tomato sauce and the second spatula; 1 s after the step's end burst the loop stops and `finEvent`.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

namespace engine {
class Button;
class ParticleSystem;
}  // namespace engine
class DragItem;

class Lv3ChaoFanQieGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3ChaoFanQieGame, Lv3RecipeStep)
public:
    Lv3ChaoFanQieGame() = default;
    Lv3ChaoFanQieGame(const Lv3ChaoFanQieGame&) = default;

    static constexpr float kFirstDelay = 0.8f;

    engine::Ref<engine::Transform> huo;
    engine::Ref<engine::Button> liZiBtn;
    engine::Ref<engine::ParticleSystem> zhengQi;
    engine::Ref<DragItem> you;
    engine::Ref<DragItem> yangCong;
    engine::Ref<DragItem> guoChan;
    engine::Ref<DragItem> yan;
    engine::Ref<DragItem> hujiao;
    engine::Ref<DragItem> xiangCao;
    engine::Ref<DragItem> daSuan;
    engine::Ref<DragItem> fanQieZhi;
    engine::Ref<DragItem> guoChan2;

    void Play() override;
    void Part2();
    void Part3() { Finish(); }
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv3ChaoFanQieGame>& t);

protected:
    void OnEnable() override;

private:
    void LightFire();
    bool isSetUp_ = false;
};
