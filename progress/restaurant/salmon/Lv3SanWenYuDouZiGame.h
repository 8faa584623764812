// Three portions of broad beans: for each, the board slides in from the left (x only), its chain is
// offered 0.5 s later, the beans drop at the chain's end and 2 s later the board slides out while the
// portion shows in the dish and the next portion takes the board over. The step ends 1.5 s after the
// third portion shows.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "progress/restaurant/Lv3RecipeStep.h"

class ArrowOrbitBtn;
class Lv3CanDouAnim;

class Lv3SanWenYuDouZiGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3SanWenYuDouZiGame, Lv3RecipeStep)
public:
    Lv3SanWenYuDouZiGame() = default;
    Lv3SanWenYuDouZiGame(const Lv3SanWenYuDouZiGame&) = default;

    static constexpr float kSlideTime = 0.5f;
    static constexpr float kChainDelay = 0.5f;
    static constexpr float kDropTime = 2.0f;
    static constexpr float kFinishDelay = 1.5f;

    engine::Ref<engine::Transform> outScreenPos1;
    engine::Ref<engine::Transform> outScreenPos2;
    engine::Ref<engine::Transform> inScreenPos;
    engine::Ref<Lv3CanDouAnim> canDouAnim;
    engine::Ref<ArrowOrbitBtn> arrowOrbitBtn1;
    engine::Ref<ArrowOrbitBtn> arrowOrbitBtn2;
    engine::Ref<ArrowOrbitBtn> arrowOrbitBtn3;
    engine::Ref<engine::Transform> canDou1;
    engine::Ref<engine::Transform> canDou2;
    engine::Ref<engine::Transform> canDou3;

    void Play() override;
    void Play1Time(ArrowOrbitBtn* chain, std::function<void()> end);

    static void Reflect(engine::TypeBuilder<Lv3SanWenYuDouZiGame>& t);

protected:
    void Start() override;

private:
    void Portion(int k);
    void SlideX(engine::Transform* to, float duration);
    engine::Tween slide_;
};
