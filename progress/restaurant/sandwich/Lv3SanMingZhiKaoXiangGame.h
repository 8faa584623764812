// Toasting the bread: the oven's door opens, the slice goes in, the door closes, two knobs are turned
// along their chains (-150 and -179 degrees), the oven works 3 s while the bar fills, the toast browns
// and the second knob sweeps back to 0; the door opens with its effect and the toast goes on the
// plate. Before each door move the next handler becomes the door's only listener.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class ArrowOrbitBtn;
class DragItem;
class KaoXiangCtrl;
class ViewItemDisplay;

class Lv3SanMingZhiKaoXiangGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3SanMingZhiKaoXiangGame, Lv3RecipeStep)
public:
    Lv3SanMingZhiKaoXiangGame() = default;
    Lv3SanMingZhiKaoXiangGame(const Lv3SanMingZhiKaoXiangGame&) = default;

    static constexpr float kOfferDelay = 0.5f;
    static constexpr float kKnobTime = 0.5f;
    static constexpr float kBakeTime = 3.0f;
    static constexpr float kKnob1Angle = -150;
    static constexpr float kKnob2Angle = -179;  // not -180: the way back to 0 must be the short one

    engine::Ref<ViewItemDisplay> panZiView;
    engine::Ref<DragItem> tuSiDragItem;
    engine::Ref<KaoXiangCtrl> kaoXiang;
    engine::Ref<ArrowOrbitBtn> arrowOrbitBtn1;
    engine::Ref<ArrowOrbitBtn> arrowOrbitBtn2;
    engine::Ref<engine::Transform> xuanNiu1;
    engine::Ref<engine::Transform> xuanNiu2;
    engine::Ref<engine::Transform> tuSiSheng;
    engine::Ref<engine::Transform> tuSiShu;
    engine::Ref<engine::Transform> panZiSlot;

    void Play() override;
    void KaoXiangOpen();
    void KaoXiangClose();
    void KaoXiangOpen2();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv3SanMingZhiKaoXiangGame>& t);

private:
    void OnDoor(void (Lv3SanMingZhiKaoXiangGame::*next)());
    void Bake();
};
