// Cutting two vegetables with one knife: for each, its cutting view shows and the knife's chain is
// set (a plain assignment); at the chain's end the knife goes away while the cut plays and comes back
// at its end. The step ends after the second cut.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class ArrowOrbitBtn;
class DragItemWithArrowBtn;
class Lv3QieShuCaiAnim;

class Lv3SanWenYuShuCaiGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3SanWenYuShuCaiGame, Lv3RecipeStep)
public:
    Lv3SanWenYuShuCaiGame() = default;
    Lv3SanWenYuShuCaiGame(const Lv3SanWenYuShuCaiGame&) = default;

    static constexpr float kChainDelay = 0.5f;

    engine::Ref<DragItemWithArrowBtn> dragItem;
    engine::Ref<Lv3QieShuCaiAnim> qieAnim1;
    engine::Ref<Lv3QieShuCaiAnim> qieAnim2;
    engine::Ref<ArrowOrbitBtn> arrowOrbitBtn1;
    engine::Ref<ArrowOrbitBtn> arrowOrbitBtn2;

    void Play() override;
    void Qie2();
    void QieEnd() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv3SanWenYuShuCaiGame>& t);

private:
    // Vegetable v (0, 1): the knife on its chain, the cut at the chain's end, the next at the cut's end.
    void Cut(int v);
};
