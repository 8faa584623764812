/*
 * Each frame with the button held turns the finger and the pupil into points of the same canvas
 * space and places the pupil by the direction between them; a missing canvas sets a flag that
 * stops both the work and further logging.
 */
#include "ui/characters/EyeFollowMouse.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/ui/CoordinateConversion.h"

void EyeFollowMouse::Start() {
    canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas) {
        missingCanvas_ = true;
        engine::Log::Error("Missing Canvas");
    }
}

void EyeFollowMouse::Update() {
    auto* pupil = dynamic_cast<engine::RectTransform*>(transform());
    engine::Canvas* c = canvas.Get();
    if (missingCanvas_ || !pupil) return;
    if (!c) {  // the canvas went away after the start
        missingCanvas_ = true;
        engine::Log::Error("Missing Canvas");
        return;
    }
    if (!engine::Input::GetMouseButton(0)) {
        pupil->SetAnchoredPosition(defsultPos);
        return;
    }
    const engine::Vector2 finger = CoordinateConversion::Screen2UI(engine::Input::mousePosition(), c);
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(c->eventCamera(), pupil->position());
    const engine::Vector2 own = CoordinateConversion::Screen2UI({screen.x, screen.y, 0}, c);
    const engine::Vector2 d = finger - own;
    // The early return also keeps a zero-length vector from being normalised.
    if (d.Magnitude() < kHoldDistance) return;
    const engine::Vector2 n = d.Normalized();
    // A difference of (60, 80) has the direction (0.6, 0.8); with xMax 10 and yMax 5 the pupil
    // goes to (6, 4).
    pupil->SetAnchoredPosition({n.x * xMax, n.y * yMax});
}
