// Baking the chicken: olive oil, the pieces laid on the tray, the tray before the oven, then the oven
// stages — open (the tray goes in), close (two knobs), 3 s of work with the bar while knob 2 turns
// back, open again — each stage replacing the door's only listener; the last opening ends the step.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class DragItem;
class KaoXiangCtrl;
class OvenKnobCtrl;
class RepeatedlyDragItemToChange;
class ViewItemDisplay;

class Lv3JiXiongRouKaoGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3JiXiongRouKaoGame, Lv3RecipeStep)
public:
    Lv3JiXiongRouKaoGame() = default;
    Lv3JiXiongRouKaoGame(const Lv3JiXiongRouKaoGame&) = default;

    static constexpr float kTrayMove = 0.5f;
    static constexpr float kOvenDelay = 0.3f;
    static constexpr float kBakeTime = 3.0f;
    static constexpr float kFinDelay = 0.8f;

    engine::Ref<ViewItemDisplay> kaoXiangView;
    engine::Ref<KaoXiangCtrl> kaoXiang;
    engine::Ref<OvenKnobCtrl> ovenKnobCtrl1, ovenKnobCtrl2;
    engine::Ref<DragItem> ganLanYou;
    engine::Ref<RepeatedlyDragItemToChange> baiPan;
    engine::Ref<engine::Transform> panZi;
    engine::Ref<engine::Transform> panZiPos2;

    void Play() override;
    void BaiPanEnd();
    void KaoXiangStandByOpen();
    void KaoXiangStandByClose();
    void KaoXiangStartWork();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv3JiXiongRouKaoGame>& t);

private:
    void OnDoor(engine::Action<> action);
};
