// A hole cut into an overlay graphic: an Unmask on a hole node names the overlay it cuts. Inside the
// hole (its rectangle, and where the hole carries an Image with a sprite, the sprite's opaque part:
// alpha above 0) the overlay takes no pointer hits, so presses reach what lies below, and screen
// captures leave the overlay undrawn there. Outside the hole the overlay works as ever. Only active,
// enabled holes cut; a hole whose overlay is gone cuts nothing. The hole is read through the camera
// of the overlay's canvas.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/io/Texture.h"

namespace engine {

class Camera;
class Graphic;

class Unmask : public Behaviour {
    ENGINE_COMPONENT(Unmask, Behaviour)
public:
    Unmask() = default;
    Unmask(const Unmask&) = default;

    Ref<Graphic> overlay;  // the graphic this hole cuts

    // Whether the screen point lies inside this hole.
    bool Contains(Vector2 screenPoint, const Camera* eventCamera) const;

    // Whether an active hole cuts `graphic` at the screen point (the pointer hit test asks).
    static bool Cuts(const Graphic& graphic, Vector2 screenPoint, const Camera* eventCamera);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// For a capture: the pixels of the target under the holes cut into `graphic`, kept while the
// graphic paints and put back when the guard ends, so the overlay is not drawn inside its holes.
class UnmaskPaintGuard {
public:
    UnmaskPaintGuard(Texture2D& target, const Graphic& graphic, const Camera* eventCamera);
    ~UnmaskPaintGuard();
    UnmaskPaintGuard(const UnmaskPaintGuard&) = delete;
    UnmaskPaintGuard& operator=(const UnmaskPaintGuard&) = delete;

private:
    struct Kept {
        int x, y;
        Color32 colour;
    };
    Texture2D& target_;
    std::vector<Kept> kept_;
};

}  // namespace engine
