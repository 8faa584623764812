#include "ui/steps/SendEventOneTime.h"

#include "engine/core/Log.h"
#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(SendEventOneTime);

void SendEventOneTime::Play() {
    UIInteractiveItem::Play();
    if (engine::GameObject* target = triggerGO.Get())
        target->SendMessage(eventName);
    else
        engine::Log::Info("triggerGO is null");
    NextStep();
}
