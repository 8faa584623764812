/*
 * Turns a press into movement on a circle: the two pointer handlers only switch a flag, and the
 * per-frame update does the geometry while it is set. Set-up measures the radius once, and both
 * the update and ResetPos place the handle with it. Each accepted frame moves and turns the handle
 * first and reports the angle last.
 */
#include "interaction/knobs/RotateBtn.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "foundation/ui/CoordinateConversion.h"
#include "interaction/knobs/PointerWorld.h"

void RotateBtn::Start() {
    if (engine::Transform* c = Center.Get()) distance = engine::Vector3::Distance(transform()->position(), c->position());
    else engine::Log::Info("RotateBtn: Center is null (" + gameObject()->name + ")");
}

void RotateBtn::OnPointerDown(engine::PointerEventData&) { startMove = true; }

void RotateBtn::OnPointerUp(engine::PointerEventData&) { startMove = false; }

void RotateBtn::Update() {
    if (!startMove) return;
    engine::Transform* c = Center.Get();
    if (!c) return;
    const engine::Vector3 centre = c->position();
    engine::Vector3 dir = CoordinateConversion::Screen2World(engine::Input::mousePosition()) - centre;
    dir.z = 0;
    if (!knobs::Turnable(dir)) return;
    // The divisions below rely on Turnable having turned away a near-zero length.
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    const engine::Vector3 unit{dir.x / length, dir.y / length, 0};
    transform()->SetPosition({centre.x + unit.x * distance, centre.y + unit.y * distance, 0});
    // From straight below, counter-clockwise positive, -180..180.
    const float a = std::atan2(unit.x, -unit.y) * engine::Mathf::Rad2Deg;
    // Unsigned and used for the log only: left and right both give 90. The clamp keeps rounding
    // just past 1 from making acos return NaN.
    const float fromBelow = std::acos(engine::Mathf::Clamp(-unit.y, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    engine::Log::Info((unit.y > 0 ? "y>0 :" : "y <=0 :") + std::to_string(fromBelow));
    // With the pointer to the right, unit is (1, 0), a is 90 and the handle's local z becomes 270.
    transform()->SetLocalEulerAngles({0, 0, a + 180});
    // Stored before the event, so a listener that reads the field sees the new angle.
    angle = a;
    onValueChanged.Invoke(a);
}

void RotateBtn::ResetPos() {
    engine::Transform* c = Center.Get();
    if (!c) return;
    transform()->SetPosition(c->position() + engine::Vector3{0, -distance, 0});
    transform()->SetLocalEulerAngles({0, 0, 0});
}

void RotateBtn::Reflect(engine::TypeBuilder<RotateBtn>& t) { t.Method("ResetPos", &RotateBtn::ResetPos); }
