// A step that sends its call by method name (`myMessage`) and ends at once.
#pragma once

#include "foundation/messages/MyMessage.h"
#include "ui/steps/UIInteractiveItem.h"

class SendMessageOneTime : public UIInteractiveItem {
    ENGINE_COMPONENT(SendMessageOneTime, UIInteractiveItem)
public:
    SendMessageOneTime() = default;
    SendMessageOneTime(const SendMessageOneTime&) = default;

    MyMessage myMessage;

    void Play() override;
};
