// Lets the graphics of a nested canvas take pointer hits. A graphic takes hits through the canvas it
// is drawn by (the nearest enabled Canvas above it): a root canvas takes them unless it carries a
// disabled GraphicRaycaster; a nested canvas only while it carries an enabled GraphicRaycaster.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {

class GraphicRaycaster : public Behaviour {
    ENGINE_COMPONENT(GraphicRaycaster, Behaviour)
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;
};

}  // namespace engine
