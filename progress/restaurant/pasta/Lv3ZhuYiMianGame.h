// Boiling the pasta: the stove switch is offered; its press boils the pasta for 3 s under steam while
// the shared bar fills, then the scooping onto the plate is offered; its end is the step's end.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

namespace engine {
class Button;
class ParticleSystem;
}  // namespace engine
class ItemDrag2InventoryType2;
class ViewItemDisplay;

class Lv3ZhuYiMianGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3ZhuYiMianGame, Lv3RecipeStep)
public:
    Lv3ZhuYiMianGame() = default;
    Lv3ZhuYiMianGame(const Lv3ZhuYiMianGame&) = default;

    static constexpr float kBoilTime = 3.0f;
    static constexpr float kSteamFade = 0.5f;

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Transform> sheng;
    engine::Ref<engine::Transform> shu;
    engine::Ref<engine::Transform> yanWu;
    engine::Ref<engine::ParticleSystem> ZhengQi;
    engine::Ref<ViewItemDisplay> panZiView;
    engine::Ref<ItemDrag2InventoryType2> shaoZiGame;

    void Play() override;
    void AnimPlay();
    void Part2();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv3ZhuYiMianGame>& t);

protected:
    void Start() override;
};
