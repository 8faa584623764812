// A mesh renderer kept as state: only its sorting order, which the game's sorting tools set on
// effects that carry one beside their sprites and particle systems.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {

class MeshRenderer : public Behaviour {
    ENGINE_COMPONENT(MeshRenderer, Behaviour)
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
