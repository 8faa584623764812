// Cutting and seasoning the salmon: the cut lines, the whole fish swapped for steaks under a second
// of smoke, the two steaks laid on the plate one after the other, the salt, and the lemon squeezed
// by its button; the step ends 2 s after the squeeze.
#pragma once

#include <functional>

#include "progress/restaurant/Lv3RecipeStep.h"

namespace engine {
class Button;
class ParticleSystem;
}  // namespace engine
class DragItem;
class DragItemTrigger1Time;
class DragItemWithArrowBtn;
class ItemDisplayAnim;
class Lv3QieShuCaiAnim;
class SanWenYuXuXianCtrl;
class SmokeOcclude;
class ViewItemDisplay;

class Lv3SanWenYuQieGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3SanWenYuQieGame, Lv3RecipeStep)
public:
    Lv3SanWenYuQieGame() = default;
    Lv3SanWenYuQieGame(const Lv3SanWenYuQieGame&) = default;

    static constexpr float kSmokeTime = 1.0f;
    static constexpr float kSwapAt = 0.5f;
    static constexpr float kMoveTime = 0.5f;
    static constexpr float kGap = 0.5f;
    static constexpr float kSqueezeTime = 0.25f;
    static constexpr float kJuiceAt = 0.5f;
    static constexpr float kLemonAway = 1.5f;
    static constexpr float kSqueezeEnd = 2.0f;

    engine::Ref<SanWenYuXuXianCtrl> xuXian;
    engine::Ref<SmokeOcclude> smokeOcclude;
    engine::Ref<engine::Transform> before;
    engine::Ref<engine::Transform> after;
    engine::Ref<engine::Transform> panZi;
    engine::Ref<engine::Transform> panZiPos1;
    engine::Ref<engine::Transform> panZiPos2;
    engine::Ref<engine::Transform> caiBan;
    engine::Ref<engine::Transform> caiBanPos2;
    engine::Ref<engine::Transform> caiBanPos0;
    engine::Ref<DragItemTrigger1Time> yuPai1;
    engine::Ref<DragItemTrigger1Time> yuPai2;
    engine::Ref<ItemDisplayAnim> yuPanDisplay1;
    engine::Ref<ItemDisplayAnim> yuPanDisplay2;
    engine::Ref<DragItem> yan;
    engine::Ref<ViewItemDisplay> ningMeng;
    engine::Ref<engine::Button> ningMengBtn;
    engine::Ref<engine::Transform> ningMengJi;
    engine::Ref<engine::ParticleSystem> ningMengLiZi;
    engine::Ref<engine::Transform> ningMengDisplay;
    engine::Ref<DragItemWithArrowBtn> dao;

    void Play() override;
    void AnimStart();
    void Part2();
    void SaYan();
    void NingMengStart();
    // A knife cut with `dao`: the knife on its chain, away while the animation plays, then home.
    void QieCai(Lv3QieShuCaiAnim* anim, std::function<void()> end);

    static void Reflect(engine::TypeBuilder<Lv3SanWenYuQieGame>& t);

protected:
    void Start() override;

private:
    void Squeeze();
    void OfferSteak(int k);
};
