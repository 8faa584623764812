// A receiver of the calls by name "PickUp" and "PickDown" that the carrying step (ItemCarry) sends to
// its goods: it only logs them. Play does nothing.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

class PickUpItemAnimBase : public engine::Behaviour {
    ENGINE_COMPONENT(PickUpItemAnimBase, engine::Behaviour)
public:
    PickUpItemAnimBase() = default;
    PickUpItemAnimBase(const PickUpItemAnimBase&) = default;

    virtual void PickUp() { engine::Log::Info("PickUp"); }
    virtual void PickDown() { engine::Log::Info("PickDown"); }
    virtual void Play() {}

    static void Reflect(engine::TypeBuilder<PickUpItemAnimBase>& t) {
        t.Method("PickUp", &PickUpItemAnimBase::PickUp)
            .Method("PickDown", &PickUpItemAnimBase::PickDown)
            .Method("Play", &PickUpItemAnimBase::Play);
    }
};
