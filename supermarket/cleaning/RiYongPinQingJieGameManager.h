// The daily-goods station's cleaning: the goods swap, and 1.5 s after it ends the station manager
// finishes the visit.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class ReplenishmentGame2;

class RiYongPinQingJieGameManager : public engine::Behaviour {
    ENGINE_COMPONENT(RiYongPinQingJieGameManager, engine::Behaviour)
public:
    RiYongPinQingJieGameManager() = default;
    RiYongPinQingJieGameManager(const RiYongPinQingJieGameManager&) = default;

    static constexpr float kFinishDelay = 1.5f;

    engine::Ref<ReplenishmentGame2> replenishmentGame;
    engine::Event<> finEvent;

    void Init() {}
    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<RiYongPinQingJieGameManager>& t);
};
