// A click that sends a message by name: when it starts, it gets or adds a button on its object whose
// click sends `clickMsg` (a message without a target sends nothing).
#pragma once

#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class ButtonWithEvent : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonWithEvent, engine::Behaviour)
public:
    ButtonWithEvent() = default;
    ButtonWithEvent(const ButtonWithEvent&) = default;

    MyMessage clickMsg;

    void Click() { clickMsg.SendMessage(); }

protected:
    void Start() override;
};
