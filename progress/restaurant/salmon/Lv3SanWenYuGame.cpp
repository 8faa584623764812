/*
 * Adapts the salmon recipe to the base recipe class by turning six typed step references into its
 * plain list of step objects before the base wakes. The GameNStart handlers registered here start
 * steps by list position, so the order in Awake and the indices in the header must change
 * together.
 */
#include "progress/restaurant/salmon/Lv3SanWenYuGame.h"

#include "progress/restaurant/salmon/Lv3SanWenYuDouZiGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuJianGuoGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuLiaoLiJiGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuQieGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuShuCaiGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuZhuGame.h"

namespace {
// A missing step becomes a null entry rather than being skipped, so later steps keep their
// indices: with game2 unset, game3 still sits at index 2.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& step) {
    return step ? step->gameObject() : nullptr;
}
}  // namespace

void Lv3SanWenYuGame::Awake() {
    steps.clear();
    steps.emplace_back(ObjectOf(game1));
    steps.emplace_back(ObjectOf(game2));
    steps.emplace_back(ObjectOf(game3));
    steps.emplace_back(ObjectOf(game4));
    steps.emplace_back(ObjectOf(game5));
    steps.emplace_back(ObjectOf(game6));
    finalDish = game7;
    // Runs last so that the base already finds the step list and the final dish filled in.
    Lv3RecipeGame::Awake();
}

void Lv3SanWenYuGame::Reflect(engine::TypeBuilder<Lv3SanWenYuGame>& t) {
    t.Method("Game2Start", &Lv3SanWenYuGame::Game2Start)
        .Method("Game3Start", &Lv3SanWenYuGame::Game3Start)
        .Method("Game4Start", &Lv3SanWenYuGame::Game4Start)
        .Method("Game5Start", &Lv3SanWenYuGame::Game5Start)
        .Method("Game6Start", &Lv3SanWenYuGame::Game6Start)
        .Method("Game7Start", &Lv3SanWenYuGame::Game7Start);
}
