// Cutting and seasoning the chicken: the knife along its chain (hidden while the cut plays, then home
// and put away), the onion, the chain that gathers the pieces (the cut look out, the gathered look in
// with a small-success burst), then salt and pepper; the pepper's end is the step's end.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class ArrowOrbitBtn;
class DragItem;
class DragItemWithArrowBtn;
class Lv3QieJiXiongRouAnim;

class Lv3JiXiongRouQieRouGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3JiXiongRouQieRouGame, Lv3RecipeStep)
public:
    Lv3JiXiongRouQieRouGame() = default;
    Lv3JiXiongRouQieRouGame(const Lv3JiXiongRouQieRouGame&) = default;

    static constexpr float kGatherFade = 0.5f;
    static constexpr float kSaltDelay = 1.0f;

    engine::Ref<DragItemWithArrowBtn> dragItem;
    engine::Ref<Lv3QieJiXiongRouAnim> qieAnim;
    engine::Ref<DragItem> yangCong;
    engine::Ref<ArrowOrbitBtn> heBingBtn;
    engine::Ref<engine::Transform> jiXiongRou1, jiXiongRou2, jiXiongRou3;
    engine::Ref<DragItem> yanDragItem, huJiaoDragItem;

    void Play() override;
    void Part2();
    void Part3();

    static void Reflect(engine::TypeBuilder<Lv3JiXiongRouQieRouGame>& t);

protected:
    void OnEnable() override;

private:
    bool isSetUp_ = false;
};
