// Conversions between the game's three spaces: screen pixels (pointer positions), world units (the
// main camera's space, where dragged items move) and canvas units (local points of a canvas's
// rectangle). The scale between canvas and world is fixed: 0.01 world units per canvas unit, so
// distances set in canvas units are multiplied by UIDistance2World() before they meet world distances.
//
// A canvas converts through its event camera (the root canvas's camera in camera mode); an overlay
// canvas converts with no camera, as the engine's rectangle conversions do. A missing canvas, node or
// main camera is logged as an error and gives (0, 0, 0).
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class CoordinateConversion {
public:
    // World units per canvas unit.
    static constexpr float UIDistance2World() { return 0.01f; }

    // The main camera's world point under the screen point, in the camera's own plane (z ignored).
    static engine::Vector3 Screen2World(engine::Vector3 screenPosition);
    // The point under the screen point in the local coordinates of the canvas's rectangle; (0, 0)
    // when the conversion fails.
    static engine::Vector2 Screen2UI(engine::Vector3 screenPosition, const engine::Canvas* canvas);
    // Screen2UI of the main camera's screen point of the world position.
    static engine::Vector2 World2UI(engine::Vector3 worldPosition, const engine::Canvas* canvas);

    // The world point on the canvas's rectangle under the screen's lower-left corner (0, 0).
    static engine::Vector3 GetLeftBottom(const engine::Canvas* canvas);
    // The same for the nearest canvas above the node (the node's own included).
    static engine::Vector3 GetLeftBottom(const engine::RectTransform* node);
    // The world point on the canvas's rectangle under the screen's upper-right corner.
    static engine::Vector3 GetRightTop(const engine::Canvas* canvas);
    static engine::Vector3 GetRightTop(const engine::RectTransform* node);
};
