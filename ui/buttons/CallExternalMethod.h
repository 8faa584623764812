// An interactive step that hands control to outside code: when the step starts, `messageInfo` is
// sent; the receiving code ends the step by calling GoOn (the manager then plays the next step).
#pragma once

#include "foundation/messages/MyMessage.h"
#include "ui/steps/UIInteractiveItem.h"

class CallExternalMethod : public UIInteractiveItem {
    ENGINE_COMPONENT(CallExternalMethod, UIInteractiveItem)
public:
    CallExternalMethod() = default;
    CallExternalMethod(const CallExternalMethod&) = default;

    MyMessage messageInfo;

    void SetEnable(bool value) override;
    void GoOn() { NextStep(); }

    static void Reflect(engine::TypeBuilder<CallExternalMethod>& t) { t.Method("GoOn", &CallExternalMethod::GoOn); }
};
