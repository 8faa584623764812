// Relays a finish: Finish raises `finEvent`. Its Play does nothing.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

// Passes a finish on to the listeners of finEvent, at once and with no guard against repeats. Play
// is empty but registered, so a call by that name still finds a method.
class BrushChangeImageMul : public engine::Behaviour {
    ENGINE_COMPONENT(BrushChangeImageMul, engine::Behaviour)
public:
    BrushChangeImageMul() = default;
    BrushChangeImageMul(const BrushChangeImageMul&) = default;

    engine::Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<BrushChangeImageMul>& t) {
        t.Method("Play", &BrushChangeImageMul::Play).Method("Finish", &BrushChangeImageMul::Finish);
    }
};
