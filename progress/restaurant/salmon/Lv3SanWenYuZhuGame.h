// Boiling: three ingredients go into the pot one after another; the clock runs 3 s (the step waits
// the same 3 s itself, with or without a clock), then the bowl and the ladle show and the scooping
// is offered 0.5 s later; the step ends 1.5 s after the scooping, with the pot hidden.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class ClockCtrl;
class DragItem;
class ItemDrag2InventoryType2;
class ViewItemDisplay;

class Lv3SanWenYuZhuGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3SanWenYuZhuGame, Lv3RecipeStep)
public:
    Lv3SanWenYuZhuGame() = default;
    Lv3SanWenYuZhuGame(const Lv3SanWenYuZhuGame&) = default;

    static constexpr float kBoilTime = 3.0f;
    static constexpr float kScoopDelay = 0.5f;
    static constexpr float kFinishDelay = 1.5f;

    engine::Ref<DragItem> dragItem1;
    engine::Ref<DragItem> dragItem2;
    engine::Ref<DragItem> dragItem3;
    engine::Ref<ClockCtrl> clockCtrl;
    engine::Ref<ItemDrag2InventoryType2> laoGame;
    engine::Ref<ViewItemDisplay> wan;
    engine::Ref<ViewItemDisplay> shaoZi;
    engine::Ref<ViewItemDisplay> guoView;

    void Play() override { StartItem(0); }
    void ZhuStart();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv3SanWenYuZhuGame>& t);

private:
    void StartItem(int i);
};
