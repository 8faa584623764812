// The fruit station's cleaning: the fly game, then 2 s after it ends the goods swap; at the end the
// station manager finishes the visit.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class GhostGame;
class ReplenishmentGame2;

namespace cleaning {
// Tells the scene's station manager that the cleaning is over (one line without one).
void FinishStation(const char* who);
}  // namespace cleaning

class ShuiGuoQingJieGameManager : public engine::Behaviour {
    ENGINE_COMPONENT(ShuiGuoQingJieGameManager, engine::Behaviour)
public:
    ShuiGuoQingJieGameManager() = default;
    ShuiGuoQingJieGameManager(const ShuiGuoQingJieGameManager&) = default;

    static constexpr float kSwapDelay = 2.0f;

    engine::Ref<GhostGame> cangYingGame;
    engine::Ref<ReplenishmentGame2> replenishmentGame2;
    engine::Event<> finEvent;

    void Init() {}
    void Play();
    void Game2Start();
    void Finish();

    static void Reflect(engine::TypeBuilder<ShuiGuoQingJieGameManager>& t);
};
