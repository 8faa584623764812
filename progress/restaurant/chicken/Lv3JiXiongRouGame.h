// The roast chicken-breast salad on the recipe contract: vegetables cut, dressed and mixed, the
// chicken cut and seasoned, baked, cut on the plate, then the finished salad `game6`; `finEvent`
// follows the kitchen's finish.
#pragma once

#include "progress/restaurant/Lv3RecipeGame.h"

class Lv3JiXiongRouQieCaiGame;
class Lv3JiXiongRouJiaoBanGame;
class Lv3JiXiongRouQieRouGame;
class Lv3JiXiongRouKaoGame;
class Lv3JiXiongRouBaiPanGame;

class Lv3JiXiongRouGame : public Lv3RecipeGame {
    ENGINE_COMPONENT(Lv3JiXiongRouGame, Lv3RecipeGame)
public:
    Lv3JiXiongRouGame() = default;
    Lv3JiXiongRouGame(const Lv3JiXiongRouGame&) = default;

    engine::Ref<Lv3JiXiongRouQieCaiGame> game1;
    engine::Ref<Lv3JiXiongRouJiaoBanGame> game2;
    engine::Ref<Lv3JiXiongRouQieRouGame> game3;
    engine::Ref<Lv3JiXiongRouKaoGame> game4;
    engine::Ref<Lv3JiXiongRouBaiPanGame> game5;
    engine::Ref<engine::GameObject> game6;

    void Game2Start() { StartStep(1); }
    void Game3Start() { StartStep(2); }
    void Game4Start() { StartStep(3); }
    void Game5Start() { StartStep(4); }
    void Game6Start() { StartStep(5); }

    static void Reflect(engine::TypeBuilder<Lv3JiXiongRouGame>& t);

protected:
    void Awake() override;
};
