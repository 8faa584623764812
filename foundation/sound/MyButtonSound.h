// Adds a click sound to its object: 0.1 s (scaled) after the object first becomes active,
// InitInvoke makes a click of the object's button and each press relayed by its PointerDown play
// `soundName`. An object with both gets both; a press before then plays nothing.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

class MyButtonSound : public engine::Behaviour {
    ENGINE_COMPONENT(MyButtonSound, engine::Behaviour)
public:
    MyButtonSound() = default;
    MyButtonSound(const MyButtonSound&) = default;

    std::string soundName = "click_btn";  // the sound group

    void InitInvoke();

    static void Reflect(engine::TypeBuilder<MyButtonSound>& t);

protected:
    void Awake() override;

private:
    void PlayClick();
};
