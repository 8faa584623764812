#include "ui/steps/UIInteractiveTriggerItem.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(UIInteractiveTriggerItem);

void UIInteractiveTriggerItem::Reflect(engine::TypeBuilder<UIInteractiveTriggerItem>& t) {
    t.Method("SendEvent", &UIInteractiveTriggerItem::SendEvent);
}

void UIInteractiveTriggerItem::SendEvent() {
    if (engine::GameObject* target = triggerGO.Get()) target->SendMessage(triggerEventName);
}
