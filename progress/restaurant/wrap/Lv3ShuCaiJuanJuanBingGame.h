// Filling, rolling and cutting the wrap: the repeated-drag game puts the filling on the pancake, two
// chains roll it up stage by stage (each 1 s after the one before ends), and the knife cuts it along
// the dotted line; the step ends 1.5 s after the cut starts.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class ArrowOrbitBtn;
class DragItemWithArrowBtn;
class Lv3QieShuCaiJuanAnim;
class RepeatedlyDragItemToChange_withGuide;
class ViewItemDisplay;

class Lv3ShuCaiJuanJuanBingGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3ShuCaiJuanJuanBingGame, Lv3RecipeStep)
public:
    Lv3ShuCaiJuanJuanBingGame() = default;
    Lv3ShuCaiJuanJuanBingGame(const Lv3ShuCaiJuanJuanBingGame&) = default;

    static constexpr float kStartDelay = 0.5f;
    static constexpr float kStageFade = 0.5f;
    static constexpr float kStageGap = 1.0f;
    static constexpr float kCutTime = 1.5f;

    engine::Ref<ViewItemDisplay> uiView;
    engine::Ref<RepeatedlyDragItemToChange_withGuide> repeatedlyDragItemToChange;
    engine::Ref<engine::Transform> item1;
    engine::Ref<engine::Transform> item2;
    engine::Ref<engine::Transform> item3;
    engine::Ref<ArrowOrbitBtn> arrowOrbitBtn1;
    engine::Ref<ArrowOrbitBtn> arrowOrbitBtn2;
    engine::Ref<engine::Transform> xuXian;
    engine::Ref<Lv3QieShuCaiJuanAnim> qieShuCaiJuanAnim;
    engine::Ref<DragItemWithArrowBtn> dao;

    void Play() override;
    void Part2();
    void Part3();

    static void Reflect(engine::TypeBuilder<Lv3ShuCaiJuanJuanBingGame>& t);

private:
    void Roll(int stage);
};
