// The vegetable wrap recipe on the recipe contract: the dough mixed and rolled, the pancake baked and
// flipped, then filled, rolled up and cut. It ends on its last step (no plated dish): the kitchen's
// finish comes at once, without a cover or a paced interstitial.
#pragma once

#include "progress/restaurant/Lv3RecipeGame.h"

class Lv3ShuCaiJuanHuoMianGame;
class Lv3ShuCaiJuanGanMianGame;
class Lv3ShuCaiJuanLaoBingGame;
class Lv3ShuCaiJuanJuanBingGame;

class Lv3ShuCaiJuanGame : public Lv3RecipeGame {
    ENGINE_COMPONENT(Lv3ShuCaiJuanGame, Lv3RecipeGame)
public:
    Lv3ShuCaiJuanGame() = default;
    Lv3ShuCaiJuanGame(const Lv3ShuCaiJuanGame&) = default;

    engine::Ref<Lv3ShuCaiJuanHuoMianGame> game1;
    engine::Ref<Lv3ShuCaiJuanGanMianGame> game2;
    engine::Ref<Lv3ShuCaiJuanLaoBingGame> game3;
    engine::Ref<Lv3ShuCaiJuanJuanBingGame> game4;

    void Game2Start() { StartStep(1); }
    void Game3Start() { StartStep(2); }
    void Game4Start() { StartStep(3); }

    static void Reflect(engine::TypeBuilder<Lv3ShuCaiJuanGame>& t);

protected:
    void Awake() override;
};
