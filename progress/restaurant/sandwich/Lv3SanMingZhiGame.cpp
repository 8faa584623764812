/*
 * Fills the base recipe's step list with the three sandwich steps and sets game4 as the final
 * dish, all before the base Awake runs.
 */
#include "progress/restaurant/sandwich/Lv3SanMingZhiGame.h"

#include "progress/restaurant/sandwich/Lv3SanMingZhiHeChengGame.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiJiaoBanGame.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiKaoXiangGame.h"

void Lv3SanMingZhiGame::Awake() {
    steps.clear();
    // An unset step still takes its place as null, so the positions of the later steps do not
    // shift.
    steps.emplace_back(game1 ? game1->gameObject() : nullptr);
    steps.emplace_back(game2 ? game2->gameObject() : nullptr);
    steps.emplace_back(game3 ? game3->gameObject() : nullptr);
    finalDish = game4;
    Lv3RecipeGame::Awake();
}

void Lv3SanMingZhiGame::Reflect(engine::TypeBuilder<Lv3SanMingZhiGame>& t) {
    t.Method("Game2Start", &Lv3SanMingZhiGame::Game2Start)
        .Method("Game3Start", &Lv3SanMingZhiGame::Game3Start)
        .Method("Game4Start", &Lv3SanMingZhiGame::Game4Start);
}
