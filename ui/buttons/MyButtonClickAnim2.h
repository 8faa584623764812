// MyButtonClickAnim without a burst that disables its button for 0.5 s at each press (see
// MyButtonClickAnim.h).
#pragma once

#include "ui/buttons/MyButtonClickAnim.h"

class MyButtonClickAnim2 : public ButtonClickAnimBase {
    ENGINE_COMPONENT(MyButtonClickAnim2, ButtonClickAnimBase)
public:
    MyButtonClickAnim2() : ButtonClickAnimBase("", 0.5f, false) {}
    MyButtonClickAnim2(const MyButtonClickAnim2&) = default;

    void Play() {}

    static void Reflect(engine::TypeBuilder<MyButtonClickAnim2>& t) {
        ReflectCommon(t);
        t.Method("Play", &MyButtonClickAnim2::Play);
    }
};
