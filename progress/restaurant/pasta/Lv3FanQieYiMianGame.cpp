/*
 * Hands the recipe's three steps and its final dish to the base recipe game, which runs them by
 * index.
 */
#include "progress/restaurant/pasta/Lv3FanQieYiMianGame.h"

#include "progress/restaurant/pasta/Lv3ChaoFanQieGame.h"
#include "progress/restaurant/pasta/Lv3FanQieJiangGame.h"
#include "progress/restaurant/pasta/Lv3ZhuYiMianGame.h"

void Lv3FanQieYiMianGame::Awake() {
    steps.clear();
    // A missing step still takes a null entry, so `Game2Start` and `Game3Start` keep indices 1 and
    // 2.
    steps.emplace_back(game1 ? game1->gameObject() : nullptr);
    steps.emplace_back(game2 ? game2->gameObject() : nullptr);
    steps.emplace_back(game3 ? game3->gameObject() : nullptr);
    finalDish = game4;
    // Called last, so the base finds the list filled.
    Lv3RecipeGame::Awake();
}

void Lv3FanQieYiMianGame::Reflect(engine::TypeBuilder<Lv3FanQieYiMianGame>& t) {
    t.Method("Game2Start", &Lv3FanQieYiMianGame::Game2Start)
        .Method("Game3Start", &Lv3FanQieYiMianGame::Game3Start)
        .Method("Game4Start", &Lv3FanQieYiMianGame::Game4Start);
}
