/*
 * Puts the four wrap steps into the base recipe's list in playing order, with no final dish,
 * before the base `Awake` runs. The registered start methods address the steps by their position
 * in this list.
 */
#include "progress/restaurant/wrap/Lv3ShuCaiJuanGame.h"

#include "progress/restaurant/wrap/Lv3ShuCaiJuanGanMianGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanHuoMianGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanJuanBingGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanLaoBingGame.h"

void Lv3ShuCaiJuanGame::Awake() {
    steps.clear();
    // An unset step is stored as null and not left out, so the indices 1 to 3 used by `Game2Start`
    // to `Game4Start` still match.
    steps.emplace_back(game1 ? game1->gameObject() : nullptr);
    steps.emplace_back(game2 ? game2->gameObject() : nullptr);
    steps.emplace_back(game3 ? game3->gameObject() : nullptr);
    steps.emplace_back(game4 ? game4->gameObject() : nullptr);
    finalDish = nullptr;
    Lv3RecipeGame::Awake();
}

void Lv3ShuCaiJuanGame::Reflect(engine::TypeBuilder<Lv3ShuCaiJuanGame>& t) {
    t.Method("Game2Start", &Lv3ShuCaiJuanGame::Game2Start)
        .Method("Game3Start", &Lv3ShuCaiJuanGame::Game3Start)
        .Method("Game4Start", &Lv3ShuCaiJuanGame::Game4Start);
}
