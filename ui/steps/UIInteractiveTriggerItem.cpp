/*
 * Makes SendEvent callable by name, so a message or delayed call can fire the trigger; playing the
 * step does not.
 */
#include "ui/steps/UIInteractiveTriggerItem.h"

void UIInteractiveTriggerItem::Reflect(engine::TypeBuilder<UIInteractiveTriggerItem>& t) {
    t.Method("SendEvent", &UIInteractiveTriggerItem::SendEvent);
}

void UIInteractiveTriggerItem::SendEvent() {
    if (engine::GameObject* target = triggerGO.Get()) target->SendMessage(triggerEventName);
}
