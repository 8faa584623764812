/*
 * Chains two games into one station visit, each step started by the finEvent of the one before:
 * Play, Game2Start, Finish. A game that is not set is logged and skipped, so the chain still
 * reaches Finish. FinishStation is shared with RiYongPinQingJieGameManager.
 */
#include "supermarket/cleaning/ShuiGuoQingJieGameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "supermarket/cleaning/GhostGame.h"
#include "supermarket/goods/ReplenishmentGame2.h"
#include "supermarket/stations/GouWuManager.h"

namespace cleaning {
// Searches the scene on each call, so no station reference has to be set up; the name passed in is
// used only for the log line.
void FinishStation(const char* who) {
    if (GouWuManager* station = engine::FindObjectOfType<GouWuManager>()) station->Finish();
    else engine::Log::Info(std::string(who) + ": no GouWuManager to finish");
}
}  // namespace cleaning

void ShuiGuoQingJieGameManager::Play() {
    GhostGame* game = cangYingGame.Get();
    // Without the fly game the swap starts right away, as the 2 s pause belongs to the end of that
    // game.
    if (!game) {
        engine::Log::Info("ShuiGuoQingJieGameManager: no cangYingGame");
        Game2Start();
        return;
    }
    game->Play();
    game->finEvent.AddListener(engine::Action<>::Owned(this, [this] {
        MySuperInvoke::Run(kSwapDelay, engine::Action<>::Method(this, &ShuiGuoQingJieGameManager::Game2Start));
    }));
}

void ShuiGuoQingJieGameManager::Game2Start() {
    ReplenishmentGame2* swap = replenishmentGame2.Get();
    if (!swap) {
        engine::Log::Info("ShuiGuoQingJieGameManager: no replenishmentGame2");
        Finish();
        return;
    }
    // Finish is attached directly, so unlike the step before there is no pause between the swap's
    // end and the end of the visit.
    swap->finEvent.AddListener(engine::Action<>::Method(this, &ShuiGuoQingJieGameManager::Finish));
    swap->Play();
}

void ShuiGuoQingJieGameManager::Finish() {
    // Listeners of this cleaning hear the end before the station manager does, and they hear it
    // even when there is no station.
    finEvent.Invoke();
    cleaning::FinishStation("ShuiGuoQingJieGameManager");
}

void ShuiGuoQingJieGameManager::Reflect(engine::TypeBuilder<ShuiGuoQingJieGameManager>& t) {
    t.Method("Init", &ShuiGuoQingJieGameManager::Init)
        .Method("Play", &ShuiGuoQingJieGameManager::Play)
        .Method("Game2Start", &ShuiGuoQingJieGameManager::Game2Start)
        .Method("Finish", &ShuiGuoQingJieGameManager::Finish);
}
