// MyButtonClickAnim2 for a button drawn at another scale: the bounce goes to 1.3 x `defScale`, the
// node's local scale at wake, and back to it (see MyButtonClickAnim.h).
#pragma once

#include "ui/buttons/MyButtonClickAnim.h"

class MyButtonClickAnim_AD : public ButtonClickAnimBase {
    ENGINE_COMPONENT(MyButtonClickAnim_AD, ButtonClickAnimBase)
public:
    MyButtonClickAnim_AD() : ButtonClickAnimBase("", 0.5f, false) {}
    MyButtonClickAnim_AD(const MyButtonClickAnim_AD&) = default;

    engine::Vector3 defScale;

    void Play() {}

    static void Reflect(engine::TypeBuilder<MyButtonClickAnim_AD>& t) {
        ReflectCommon(t);
        t.Method("Play", &MyButtonClickAnim_AD::Play);
    }

protected:
    void Awake() override;
    engine::Vector3 RestScale() const override { return defScale; }
};
