// Mixing the dough: flour, water and oil go into the bowl one at a time (each 0.8 s after the one
// before landed), the bowl is stirred, and the dough ball is dragged out onto the board; 0.5 s after
// it lands the bowl goes and the dough settles, and 1 s after that mark the step ends.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class DragItem;
class DragItemTrigger1Time;
class ItemDisplayAnim;
class MixGame;
class ViewItemDisplay;

class Lv3ShuCaiJuanHuoMianGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3ShuCaiJuanHuoMianGame, Lv3RecipeStep)
public:
    Lv3ShuCaiJuanHuoMianGame() = default;
    Lv3ShuCaiJuanHuoMianGame(const Lv3ShuCaiJuanHuoMianGame&) = default;

    static constexpr float kGap = 0.8f;
    static constexpr float kBowlDelay = 0.5f;
    static constexpr float kSettleTime = 0.5f;
    static constexpr float kFinishDelay = 1.0f;

    engine::Ref<ViewItemDisplay> wan;
    engine::Ref<DragItem> mianFen;
    engine::Ref<DragItem> shui;
    engine::Ref<DragItem> you;
    engine::Ref<MixGame> mixGame;
    engine::Ref<DragItemTrigger1Time> mianTuan;
    engine::Ref<ItemDisplayAnim> mianTuanDisplay;

    void Play() override;
    void MianTuanDrag();
    void MianTuanMove();

    static void Reflect(engine::TypeBuilder<Lv3ShuCaiJuanHuoMianGame>& t);

private:
    void StartIngredient(int i);
};
