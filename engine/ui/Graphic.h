// Base of every drawn UI element: a colour, whether it can take pointer hits, and the canvas it is
// drawn by. A graphic needs a RectTransform; its rectangle is its hit area.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
struct UIPaintContext;

class Graphic : public Behaviour {
    ENGINE_COMPONENT(Graphic, Behaviour)
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform* rectTransform() const;
    // The nearest enabled Canvas on this object or above it (nullptr outside any canvas).
    Canvas* canvas() const;

    // Whether a hit at `screenPoint` (already inside the rectangle) counts; images refine this with
    // their alpha threshold.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const { return true; }
    // Draws the element for a screen capture; `alpha` is the combined group alpha.
    virtual void Paint(UIPaintContext& ctx, float alpha) const {}

protected:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
