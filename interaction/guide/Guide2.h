// A hint step that shows nothing: Play does nothing, Finish raises `finEvent`.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class Guide2 : public engine::Behaviour {
    ENGINE_COMPONENT(Guide2, engine::Behaviour)
public:
    Guide2() = default;
    Guide2(const Guide2&) = default;

    engine::Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Guide2>& t) { t.Method("Play", &Guide2::Play).Method("Finish", &Guide2::Finish); }
};
