// The cabbage sandwich recipe on the recipe contract: toasting, dressing, assembly, then the finished
// sandwich `game4`; `finEvent` follows the kitchen's finish.
#pragma once

#include "progress/restaurant/Lv3RecipeGame.h"

class Lv3SanMingZhiKaoXiangGame;
class Lv3SanMingZhiJiaoBanGame;
class Lv3SanMingZhiHeChengGame;

class Lv3SanMingZhiGame : public Lv3RecipeGame {
    ENGINE_COMPONENT(Lv3SanMingZhiGame, Lv3RecipeGame)
public:
    Lv3SanMingZhiGame() = default;
    Lv3SanMingZhiGame(const Lv3SanMingZhiGame&) = default;

    engine::Ref<Lv3SanMingZhiKaoXiangGame> game1;
    engine::Ref<Lv3SanMingZhiJiaoBanGame> game2;
    engine::Ref<Lv3SanMingZhiHeChengGame> game3;
    engine::Ref<engine::GameObject> game4;

    void Game2Start() { StartStep(1); }
    void Game3Start() { StartStep(2); }
    void Game4Start() { StartStep(3); }

    static void Reflect(engine::TypeBuilder<Lv3SanMingZhiGame>& t);

protected:
    void Awake() override;
};
