// Assembling the sandwich: the dressing bottle, the vegetables carried onto the bread, the second
// slice, then the knife along its chain: the bread is cut, the cut look shows with a zoom, the burst,
// and `finEvent` 2.1 s after the chain's end.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class DragItem;
class DragItemWithArrowBtn;
class ItemDrag2InventoryType2;
class Lv3QieMianBaoAnim;
class ScaleController;

class Lv3SanMingZhiHeChengGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3SanMingZhiHeChengGame, Lv3RecipeStep)
public:
    Lv3SanMingZhiHeChengGame() = default;
    Lv3SanMingZhiHeChengGame(const Lv3SanMingZhiHeChengGame&) = default;

    static constexpr float kGame3Delay = 0.8f;
    static constexpr float kCutLook = 0.5f;
    static constexpr float kBurstDelay = 0.8f;
    static constexpr float kFinDelay = 0.8f;

    engine::Ref<DragItem> shaLaJiang;
    engine::Ref<ItemDrag2InventoryType2> banYunGame;
    engine::Ref<DragItem> tuSi2;
    engine::Ref<DragItemWithArrowBtn> dao;
    engine::Ref<ScaleController> scaleController1;
    engine::Ref<ScaleController> scaleController2;
    engine::Ref<Lv3QieMianBaoAnim> qieFanQieAnim;
    engine::Ref<engine::Transform> qieQian;
    engine::Ref<engine::Transform> qieHou;

    void Play() override;
    void Game2();
    void Game3();
    void Game4();

    static void Reflect(engine::TypeBuilder<Lv3SanMingZhiHeChengGame>& t);

private:
    void Cut();
};
