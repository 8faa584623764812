// Sends one message a fixed time (scaled game seconds) after it first becomes active. A scene load
// before then cancels the sending with the other pending delayed calls.
#pragma once

#include "engine/core/Component.h"
#include "foundation/messages/MyMessage.h"

class MyGameStart : public engine::Behaviour {
    ENGINE_COMPONENT(MyGameStart, engine::Behaviour)
public:
    MyMessage myMessage;
    float delayTime = 0;

protected:
    void Start() override;
};
