/*
 * Converts between screen pixels, viewport fractions and world units for an orthographic view, and
 * picks the main camera. The conversions rest on WorldUnitsPerPixel, which depends on the
 * orthographic size and the screen height. Cameras enter the UIRegistry when enabled and leave it
 * when disabled, and main() searches that list.
 */
#include "engine/ui/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

void Camera::SetOrthographicSize(float s) {
    orthographicSize_ = s;
    ++detail::gPlacementEpoch;  // screen points of what it shows move
    ++detail::gViewEpoch;
    // Canvases shown through a camera take their scale from WorldUnitsPerPixel, so they are placed
    // again, after the new size is stored.
    Canvas::ForceUpdateCanvases();
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
// The casts keep the fraction: 1920 by 1080 gives about 1.78, where integer division would give 1.
float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
float Camera::WorldUnitsPerPixel() const { return 2.0f * orthographicSize_ / static_cast<float>(Screen::height()); }

// Measures the offset from the screen centre. With size 5 and a height of 1000, k is 0.01, so a
// point 100 pixels right of the centre lies 1 unit along right().
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    const Transform* t = transform();
    float k = WorldUnitsPerPixel();
    float dx = (s.x - Screen::width() * 0.5f) * k;
    float dy = (s.y - Screen::height() * 0.5f) * k;
    return t->position() + t->right() * dx + t->up() * dy + t->forward() * s.z;
}

// Inverse of ScreenToWorldPoint: the dot products recover the offsets along the camera's axes,
// which works because those axes are perpendicular unit vectors.
Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    const Transform* t = transform();
    Vector3 d = w - t->position();
    float k = WorldUnitsPerPixel();
    float sx = Vector3::Dot(d, t->right()) / k + Screen::width() * 0.5f;
    float sy = Vector3::Dot(d, t->up()) / k + Screen::height() * 0.5f;
    return {sx, sy, Vector3::Dot(d, t->forward())};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / Screen::width(), s.y / Screen::height(), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * Screen::width(), v.y * Screen::height(), v.z};
}

Camera* Camera::main() {
    if (!Engine::Exists()) return nullptr;
    Camera* first = nullptr;
    for (const Ref<Camera>& r : UIRegistry::Get().cameras()) {
        Camera* c = r.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (c->gameObject()->tag == "MainCamera") return c;
        // Remembered only as a fallback; the loop goes on, as a tagged camera may come later in
        // the list.
        if (!first) first = c;
    }
    return first;
}

void Camera::OnEnable() { UIRegistry::Get().AddCamera(this); }
void Camera::OnDisable() { UIRegistry::Get().RemoveCamera(this); }

}  // namespace engine
