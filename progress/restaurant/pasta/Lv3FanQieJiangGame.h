// The tomato sauce: the knife is slid along its chain, the tomato is cut, the two pieces are dragged
// into the blender, which moves into place and runs; then the step's end.
#pragma once

#include <vector>

#include "progress/restaurant/Lv3RecipeStep.h"

class DragItem;
class DragItemWithArrowBtn;
class Lv3LiaoLiJiAnim;
class Lv3QieFanQieAnim;
class ViewItemDisplay;

class Lv3FanQieJiangGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3FanQieJiangGame, Lv3RecipeStep)
public:
    Lv3FanQieJiangGame() = default;
    Lv3FanQieJiangGame(const Lv3FanQieJiangGame&) = default;

    static constexpr float kCutTime = 2.5f;
    static constexpr float kPiecesDelay = 0.5f;
    static constexpr float kBlenderMove = 0.5f;
    static constexpr float kRunTime = 3.0f;
    static constexpr int kPieces = 2;

    engine::Ref<ViewItemDisplay> caiBanView;
    engine::Ref<DragItemWithArrowBtn> dao;
    engine::Ref<Lv3QieFanQieAnim> qieFanQieAnim;
    std::vector<engine::Ref<DragItem>> fanQieKuaiArray;
    engine::Ref<ViewItemDisplay> liaoLiJiView;
    engine::Ref<Lv3LiaoLiJiAnim> liaoLiJiAnim;
    engine::Ref<engine::Transform> liaoLiJiPos;
    int score = 0;

    void Play() override;
    void AddScore();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv3FanQieJiangGame>& t);

private:
    void ChainDone();
};
