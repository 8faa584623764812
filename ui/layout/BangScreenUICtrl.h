// A relay for scene data: Finish raises `finEvent`.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class BangScreenUICtrl : public engine::Behaviour {
    ENGINE_COMPONENT(BangScreenUICtrl, engine::Behaviour)
public:
    BangScreenUICtrl() = default;
    BangScreenUICtrl(const BangScreenUICtrl&) = default;

    engine::Event<> finEvent;

    void Finish() { finEvent.Invoke(); }

    // The string is the name under which Finish is registered; scene data that calls it by that
    // name depends on the string staying the same.
    static void Reflect(engine::TypeBuilder<BangScreenUICtrl>& t) { t.Method("Finish", &BangScreenUICtrl::Finish); }
};
