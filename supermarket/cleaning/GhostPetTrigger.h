// The pet on the fruit shelf: a fly whose body enters its 2D trigger while flying and not hit attacks
// it (GhostItemCtrl::Attack), once; a hit fly passes.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/TriggerHandler2D.h"

class GhostPetTrigger : public engine::Behaviour, public engine::ITriggerHandler2D {
    ENGINE_COMPONENT(GhostPetTrigger, engine::Behaviour)
public:
    GhostPetTrigger() = default;
    GhostPetTrigger(const GhostPetTrigger&) = default;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
