/*
 * Fills the step list with the two shrimp steps and leaves the final dish empty before handing
 * over to the base `Awake`, which therefore finds both already set.
 */
#include "progress/restaurant/shrimp/Lv3XiaRenGame.h"

#include "engine/core/Log.h"
#include "progress/restaurant/shrimp/Lv3XiaRenGame1.h"
#include "progress/restaurant/shrimp/Lv3XiaRenGame2.h"

void Lv3XiaRenGame::Awake() {
    steps.clear();
    // An unset step still takes its place as null, so the second step keeps index 1.
    steps.emplace_back(xiaRenGame1 ? xiaRenGame1->gameObject() : nullptr);
    steps.emplace_back(xiaRenGame2 ? xiaRenGame2->gameObject() : nullptr);
    finalDish = nullptr;
    Lv3RecipeGame::Awake();
}

void Lv3XiaRenGame::Finished() { engine::Log::Info("xiaren end"); }

void Lv3XiaRenGame::Reflect(engine::TypeBuilder<Lv3XiaRenGame>&) {}
