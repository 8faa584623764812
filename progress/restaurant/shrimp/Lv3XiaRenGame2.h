// The salad: the zucchini and then the carrot are each grated in three passes (the grater traces a
// chain, hides while the grating plays, and comes back on the next chain at its end), five ingredients
// are added one at a time, and the bowl is stirred with the stirring game.
#pragma once

#include <array>

#include "progress/restaurant/Lv3RecipeStep.h"

class ArrowOrbitBtn;
class DragItem;
class DragItemWithArrowBtn;
class Lv3PaoSiAnim;
class MixGame;
class ViewItemDisplay;

class Lv3XiaRenGame2 : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3XiaRenGame2, Lv3RecipeStep)
public:
    Lv3XiaRenGame2() = default;
    Lv3XiaRenGame2(const Lv3XiaRenGame2&) = default;

    static constexpr float kGap = 0.5f;

    engine::Ref<DragItemWithArrowBtn> dragItem;
    engine::Ref<ViewItemDisplay> xiHuLuView;
    engine::Ref<Lv3PaoSiAnim> paoSiAnim;
    engine::Ref<ArrowOrbitBtn> arrowBtn1;
    engine::Ref<ArrowOrbitBtn> arrowBtn2;
    engine::Ref<ArrowOrbitBtn> arrowBtn3;
    engine::Ref<DragItemWithArrowBtn> dragItem2;
    engine::Ref<ViewItemDisplay> huLuoBoView;
    engine::Ref<Lv3PaoSiAnim> paoSiAnim2;
    engine::Ref<ArrowOrbitBtn> arrowBtn4;
    engine::Ref<ArrowOrbitBtn> arrowBtn5;
    engine::Ref<ArrowOrbitBtn> arrowBtn6;
    engine::Ref<MixGame> mixGame;
    engine::Ref<DragItem> caiLiao1;
    engine::Ref<DragItem> caiLiao2;
    engine::Ref<DragItem> caiLiao3;
    engine::Ref<DragItem> caiLiao4;
    engine::Ref<DragItem> caiLiao5;

    void Play() override;
    void AnimPlay();
    void Anim2Play();
    void Part2Start();
    void Part3();
    void MixEnd() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv3XiaRenGame2>& t);

private:
    // One vegetable: 0 the zucchini, 1 the carrot.
    struct Grating {
        DragItemWithArrowBtn* tool;
        ViewItemDisplay* view;
        Lv3PaoSiAnim* anim;
        std::array<ArrowOrbitBtn*, 3> chains;
    };
    Grating Vegetable(int v) const;
    void StartGrating(int v);
    void Pass(int v, int pass);
    void PassEnd(int v, int pass);
    void StartIngredient(int i);
};
