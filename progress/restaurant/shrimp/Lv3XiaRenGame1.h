// Cooking the shrimp: the plate of raw shrimp is emptied into the pan, which wobbles for 3 s under the
// shared bar while the raw shrimp turn into cooked ones; then the clean plate shows and the pan is
// offered to tip the shrimp onto it. The step ends 0.8 s after the pan's drop.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class DragItem;
class UIMoveAnim;
class ViewItemDisplay;

class Lv3XiaRenGame1 : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3XiaRenGame1, Lv3RecipeStep)
public:
    Lv3XiaRenGame1() = default;
    Lv3XiaRenGame1(const Lv3XiaRenGame1&) = default;

    static constexpr float kCookTime = 3.0f;
    static constexpr float kPanDelay = 0.5f;
    static constexpr float kFinishDelay = 0.8f;

    engine::Ref<DragItem> shengPanZi;
    engine::Ref<engine::Transform> sheng;
    engine::Ref<engine::Transform> shu;
    engine::Ref<UIMoveAnim> moveAnim;
    engine::Ref<ViewItemDisplay> shuPanZi;
    engine::Ref<DragItem> guo;

    void Play() override;
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv3XiaRenGame1>& t);

private:
    void Cook();
    void Cooked();
};
