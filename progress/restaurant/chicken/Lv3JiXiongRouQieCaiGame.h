// Cutting four vegetables in turn with one knife: for each, the knife takes the vegetable's chain,
// the vegetable shows on the board and the knife is live 0.5 s later; at the chain's end the knife
// hides while the cut plays, and comes back for the next vegetable at the cut's end.
#pragma once

#include <functional>

#include "progress/restaurant/Lv3RecipeStep.h"

class ArrowOrbitBtn;
class DragItemWithArrowBtn;
class Lv3QieShuCaiAnim;

class Lv3JiXiongRouQieCaiGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3JiXiongRouQieCaiGame, Lv3RecipeStep)
public:
    Lv3JiXiongRouQieCaiGame() = default;
    Lv3JiXiongRouQieCaiGame(const Lv3JiXiongRouQieCaiGame&) = default;

    static constexpr float kLiveDelay = 0.5f;

    engine::Ref<DragItemWithArrowBtn> dragItem1;
    engine::Ref<ArrowOrbitBtn> arrowOrbitBtn1, arrowOrbitBtn2, arrowOrbitBtn3, arrowOrbitBtn4;
    engine::Ref<Lv3QieShuCaiAnim> qieShuCaiAnim1, qieShuCaiAnim2, qieShuCaiAnim3, qieShuCaiAnim4;

    void Play() override;
    void GameStart();
    void QieCai(ArrowOrbitBtn* chain, Lv3QieShuCaiAnim* cut, std::function<void()> then);
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv3JiXiongRouQieCaiGame>& t);

private:
    void Vegetable(int i);
};
