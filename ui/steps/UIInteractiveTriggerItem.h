// A step with a trigger of its own: SendEvent calls the method named `triggerEventName` on the
// components of `triggerGO` (nothing without a target). Its play is the base step's.
#pragma once

#include <string>

#include "ui/steps/UIInteractiveItem.h"

class UIInteractiveTriggerItem : public UIInteractiveItem {
    ENGINE_COMPONENT(UIInteractiveTriggerItem, UIInteractiveItem)
public:
    UIInteractiveTriggerItem() = default;
    UIInteractiveTriggerItem(const UIInteractiveTriggerItem&) = default;

    engine::Ref<engine::GameObject> triggerGO;
    std::string triggerEventName = "Play";

    virtual void SendEvent();

    static void Reflect(engine::TypeBuilder<UIInteractiveTriggerItem>& t);
};
