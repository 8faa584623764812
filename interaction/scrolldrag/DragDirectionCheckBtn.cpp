/*
 * Judges whether a press moves sideways or up and down, and tells the listeners of that direction.
 * OnPointerDown records the start, and Update compares the pointer with it until one judgement is
 * made. The list's scrolling on the other axis is switched off before the event and restored on
 * release.
 */
#include "interaction/scrolldrag/DragDirectionCheckBtn.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"

void DragDirectionCheckBtn::Reflect(engine::TypeBuilder<DragDirectionCheckBtn>& t) {
    t.Method("ScrollRectVerticalEnable", &DragDirectionCheckBtn::ScrollRectVerticalEnable)
        .Method("ScrollRectHorizontalEnable", &DragDirectionCheckBtn::ScrollRectHorizontalEnable)
        .Method("CheckEnd", &DragDirectionCheckBtn::CheckEnd);
}

void DragDirectionCheckBtn::Start() {
    scrollRect = GetComponentInParent<engine::ScrollRect>();
    if (engine::ScrollRect* list = scrollRect.Get()) {
        // Remembering the list's own axes keeps the release from switching on one it never had.
        checkVertical = list->vertical;
        checkHorizontal = list->horizontal;
    }
}

void DragDirectionCheckBtn::OnPointerDown(engine::PointerEventData&) {
    // mouseMoveCheck ends with the judgement, while isPointerDown_ lasts until the release so that
    // the list is restored.
    mouseMoveCheck = true;
    isPointerDown_ = true;
    mouseStartPos = engine::Input::mousePosition();
}

void DragDirectionCheckBtn::ScrollRectVerticalEnable(bool value) {
    if (engine::ScrollRect* list = scrollRect.Get(); list && checkVertical) list->vertical = value;
}

void DragDirectionCheckBtn::ScrollRectHorizontalEnable(bool value) {
    if (engine::ScrollRect* list = scrollRect.Get(); list && checkHorizontal) list->horizontal = value;
}

void DragDirectionCheckBtn::Update() {
    if (!isPointerDown_) return;
    if (!engine::Input::GetMouseButton(0)) {
        isPointerDown_ = false;
        mouseMoveCheck = false;
        ScrollRectVerticalEnable(true);
        ScrollRectHorizontalEnable(true);
        return;
    }
    if (!mouseMoveCheck) return;
    const engine::Vector3 now = engine::Input::mousePosition();
    const float dx = now.x - mouseStartPos.x;
    const float dy = now.y - mouseStartPos.y;
    if (std::fabs(dx) < kDeadZone && std::fabs(dy) < kDeadZone) return;
    // Too far away nothing is judged, but the check stays open and moving back into range can
    // still decide it.
    if (std::sqrt(dx * dx + dy * dy) > kMaxJudgeDistance) return;
    const float a = firstHorizontal ? 1.0f : 9.0f;
    const float b = firstHorizontal ? 9.0f : 1.0f;
    mouseMoveCheck = false;
    // With firstHorizontal, dx 20 and dy 2 pass (20 > 18), while dx 20 and dy 5 fail here and
    // below, so the press ends undecided. Without it, dx 5 and dy 20 already count as horizontal
    // (45 > 20).
    if (std::fabs(dx) * a > b * std::fabs(dy)) {
        engine::Log::Info("左右");
        ScrollRectVerticalEnable(false);
        HorizontalEvent.Invoke();
    } else if (std::fabs(dx) < std::fabs(dy)) {
        engine::Log::Info("上下");
        ScrollRectHorizontalEnable(false);
        VerticalEvent.Invoke();
    }
}
