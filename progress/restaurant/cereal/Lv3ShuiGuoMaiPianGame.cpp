/*
 * Fills the base's step list from two typed references before the base Awake reads it. A missing
 * game keeps its place as null, so game2 stays at index 1.
 */
#include "progress/restaurant/cereal/Lv3ShuiGuoMaiPianGame.h"

#include "progress/restaurant/cereal/Lv3ShuiGuoGame.h"
#include "progress/restaurant/cereal/Lv3ShuiGuoHunHeGame.h"

void Lv3ShuiGuoMaiPianGame::Awake() {
    steps.clear();
    steps.emplace_back(game1 ? game1->gameObject() : nullptr);
    steps.emplace_back(game2 ? game2->gameObject() : nullptr);
    finalDish = nullptr;
    Lv3RecipeGame::Awake();
}

void Lv3ShuiGuoMaiPianGame::Reflect(engine::TypeBuilder<Lv3ShuiGuoMaiPianGame>& t) {
    t.Method("Game2Start", &Lv3ShuiGuoMaiPianGame::Game2Start);
}
