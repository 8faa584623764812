/*
 * Keeps the drag in one flag: Touch sets it, Update moves the object while it is set, and a button
 * release or SetEnable(false) clears it. DragStart and DragEnd only switch the canvas sorting, so
 * calling them alone neither starts nor stops the following.
 */
#include "interaction/drop/UIDragAbility.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/PointerInput.h"
#include "ui/relays/PointerDown.h"

void UIDragAbility::Reflect(engine::TypeBuilder<UIDragAbility>& t) {
    t.Method("SetEnable", &UIDragAbility::SetEnable)
        .Method("Touch", &UIDragAbility::Touch)
        .Method("DragStart", &UIDragAbility::DragStart)
        .Method("DragEnd", &UIDragAbility::DragEnd);
}

// Adds whichever of the three components the object lacks.
void UIDragAbility::Start() {
    gameObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(engine::Action<>::Method(this, &UIDragAbility::Touch));
    canvas = gameObject()->GetOrAddComponent<engine::Canvas>();
    gameObject()->GetOrAddComponent<engine::GraphicRaycaster>();  // the lifted object still takes presses
}

void UIDragAbility::Touch() {
    if (!isEnable) return;
    m_isDraging = true;
    DragStart();
}

void UIDragAbility::DragStart() {
    if (engine::Canvas* c = canvas.Get()) {
        c->SetOverrideSorting(true);
        c->SetSortingOrder(kDragSortingOrder);
    }
}

void UIDragAbility::DragEnd() {
    if (engine::Canvas* c = canvas.Get()) c->SetOverrideSorting(false);
}

void UIDragAbility::SetEnable(bool value) {
    isEnable = value;
    // Runs even when no drag is on, which just turns the sorting override off again.
    if (!value) {
        m_isDraging = false;
        DragEnd();
    }
}

void UIDragAbility::Update() {
    if (!m_isDraging) return;
    // The release is polled here, so it ends the drag wherever the pointer is. The object stays
    // where the previous frame put it.
    if (engine::Input::GetMouseButtonUp(0)) {
        m_isDraging = false;
        DragEnd();
        return;
    }
    pointer::PlaceUnder(transform());
}
