// The pet's shower: the sprinkler's value (0 to 1) washes the foam pieces off in order; piece i of n
// leaves once, when the value first exceeds (i + 1) / n, moving down 200 and fading over 2 s.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragWithFloatValue2;

class PetShowerCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(PetShowerCtrl, engine::Behaviour)
public:
    PetShowerCtrl() = default;
    PetShowerCtrl(const PetShowerCtrl&) = default;

    static constexpr float kDrop = -200;
    static constexpr float kDropSeconds = 2;

    engine::Ref<DragWithFloatValue2> huaSa;
    std::vector<engine::Ref<engine::Transform>> shuYeArray;
    engine::Event<> finEvent;

    // Starts the sprinkler and listens to it (once, however often it is called).
    void Play();
    void HuaSaValueChange(float value);
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<PetShowerCtrl>& t);
};
