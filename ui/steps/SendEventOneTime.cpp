/*
 * Switches the step on, sends the message and ends the step within one call.
 */
#include "ui/steps/SendEventOneTime.h"

#include "engine/core/Log.h"

void SendEventOneTime::Play() {
    UIInteractiveItem::Play();
    if (engine::GameObject* target = triggerGO.Get())
        target->SendMessage(eventName);
    else
        engine::Log::Info("triggerGO is null");
    NextStep();
}
