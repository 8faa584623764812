// An outline effect on the graphic of its object: a border of `effectColor` drawn `effectDistance`
// canvas units around the graphic while the component is enabled. Kept as state (colour, distance,
// enabled) for tests and a renderer; the pointer hit test and captures do not draw it.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Outline : public Behaviour {
    ENGINE_COMPONENT(Outline, Behaviour)
public:
    Outline() = default;
    Outline(const Outline&) = default;

    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
};

}  // namespace engine
