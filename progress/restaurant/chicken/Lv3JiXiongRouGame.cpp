/*
 * Sets out the recipe for the base class: five games in playing order as steps 0 to 4, and game6
 * as the final dish.
 */
#include "progress/restaurant/chicken/Lv3JiXiongRouGame.h"

#include "progress/restaurant/chicken/Lv3JiXiongRouBaiPanGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouJiaoBanGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouKaoGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouQieCaiGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouQieRouGame.h"

void Lv3JiXiongRouGame::Awake() {
    steps.clear();
    // A missing game still adds a null entry, so the later ones keep their indexes: game3 is at 2
    // even when game2 is absent.
    steps.emplace_back(game1 ? game1->gameObject() : nullptr);
    steps.emplace_back(game2 ? game2->gameObject() : nullptr);
    steps.emplace_back(game3 ? game3->gameObject() : nullptr);
    steps.emplace_back(game4 ? game4->gameObject() : nullptr);
    steps.emplace_back(game5 ? game5->gameObject() : nullptr);
    finalDish = game6;
    // Comes last because the base Awake reads both the steps and the dish to show only the first
    // step.
    Lv3RecipeGame::Awake();
}

void Lv3JiXiongRouGame::Reflect(engine::TypeBuilder<Lv3JiXiongRouGame>& t) {
    t.Method("Game2Start", &Lv3JiXiongRouGame::Game2Start)
        .Method("Game3Start", &Lv3JiXiongRouGame::Game3Start)
        .Method("Game4Start", &Lv3JiXiongRouGame::Game4Start)
        .Method("Game5Start", &Lv3JiXiongRouGame::Game5Start)
        .Method("Game6Start", &Lv3JiXiongRouGame::Game6Start);
}
