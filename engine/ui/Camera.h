// An orthographic camera. It looks along its transform's forward axis (+z unrotated); the visible
// height is 2 * orthographicSize world units spread over the screen's height in pixels, and the
// screen centre shows the camera's position. Screen points have (0, 0) at the lower-left corner; the
// z of a screen point is the distance in front of the camera.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Behaviour {
    ENGINE_COMPONENT(Camera, Behaviour)
public:
    Camera() = default;
    Camera(const Camera&) = default;

    bool orthographic() const { return true; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s);
    float depth() const { return depth_; }
    void SetDepth(float d) {
        depth_ = d;
        detail::HierarchyChanged();
    }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // World units covered by one screen pixel.
    float WorldUnitsPerPixel() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

    // The active, enabled camera tagged "MainCamera" (the first enabled), else the first active,
    // enabled camera; nullptr when there is none.
    static Camera* main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5;
    float depth_ = -1;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 1};
};

}  // namespace engine
