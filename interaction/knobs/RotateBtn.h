// A handle on a circle around `Center`: while pressed it follows the mouse around the circle (radius
// measured at set-up) and reports its angle about the centre, measured from straight below and
// counter-clockwise positive (right 90, left -90, above 180 or -180); its own rotation is that angle
// plus 180. A pointer on the centre moves nothing that frame.
//
// Overridable in order: the pointer down and up handlers.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"
#include "interaction/drag/DragEvents.h"

class RotateBtn : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(RotateBtn, engine::Behaviour)
public:
    RotateBtn() = default;
    RotateBtn(const RotateBtn&) = default;

    engine::Ref<engine::Transform> Center;
    bool startMove = false;
    float distance = 0;  // world units
    float angle = 0;     // degrees, the last reported
    FloatEvent onValueChanged;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Back straight below the centre, unturned.
    void ResetPos();

    static void Reflect(engine::TypeBuilder<RotateBtn>& t);

protected:
    void Start() override;
    void Update() override;
};
