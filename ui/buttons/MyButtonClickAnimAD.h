// The same as MyButtonClickAnim2, for the advert buttons (see MyButtonClickAnim.h).
#pragma once

#include "ui/buttons/MyButtonClickAnim.h"

class MyButtonClickAnimAD : public ButtonClickAnimBase {
    ENGINE_COMPONENT(MyButtonClickAnimAD, ButtonClickAnimBase)
public:
    // The empty name makes BtnClick return before any burst, and `false` makes Start schedule Init
    // through DelayedCalls.
    MyButtonClickAnimAD() : ButtonClickAnimBase("", 0.5f, false) {}
    MyButtonClickAnimAD(const MyButtonClickAnimAD&) = default;

    // Does nothing, but is registered so that a call by name finds it.
    void Play() {}

    static void Reflect(engine::TypeBuilder<MyButtonClickAnimAD>& t) {
        ReflectCommon(t);
        t.Method("Play", &MyButtonClickAnimAD::Play);
    }
};
