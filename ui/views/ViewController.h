// Gives a grouped view the entry points that scene data wires to other steps: Play shows and End
// hides the ViewDisplay on the same object, when there is one.
#pragma once

#include "engine/core/GameObject.h"

class ViewController : public engine::Behaviour {
    ENGINE_COMPONENT(ViewController, engine::Behaviour)
public:
    ViewController() = default;
    ViewController(const ViewController&) = default;

    void Play();
    void End();

    static void Reflect(engine::TypeBuilder<ViewController>& t);
};
