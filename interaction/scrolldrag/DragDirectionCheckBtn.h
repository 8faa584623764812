// Judges each press on a list entry once: a move of 25 to 100 screen pixels from the press point is
// horizontal when |dx| * a > b * |dy| ((a, b) = (1, 9) with `firstHorizontal`, else (9, 1)), else
// vertical when |dx| < |dy|, else nothing. A horizontal press logs "左右", raises the horizontal event
// and switches the list's vertical scrolling off (with `checkVertical`); a vertical one logs "上下",
// raises the vertical event and switches horizontal scrolling off (with `checkHorizontal`). A pointer
// more than 100 px away is not judged in that frame. The release switches the checked axes back on.
// The list is the nearest scroll rectangle above the entry; its scrolling flags give the check flags.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class ScrollRect;
}

class DragDirectionCheckBtn : public engine::Behaviour, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(DragDirectionCheckBtn, engine::Behaviour)
public:
    DragDirectionCheckBtn() = default;
    DragDirectionCheckBtn(const DragDirectionCheckBtn&) = default;

    static constexpr float kDeadZone = 25;
    static constexpr float kMaxJudgeDistance = 100;

    bool checkVertical = false;
    bool checkHorizontal = false;
    bool firstHorizontal = true;

    void OnPointerDown(engine::PointerEventData& eventData) override;

    void AddVerticalListener(engine::Action<> action) { VerticalEvent.AddListener(std::move(action)); }
    void AddHorizontalListener(engine::Action<> action) { HorizontalEvent.AddListener(std::move(action)); }
    void RemoveVerticalListener(const engine::Action<>& action) { VerticalEvent.RemoveListener(action); }
    void RemoveHorizontalListener(const engine::Action<>& action) { HorizontalEvent.RemoveListener(action); }
    // Switch that axis of the list, when its check flag is set.
    void ScrollRectVerticalEnable(bool value);
    void ScrollRectHorizontalEnable(bool value);
    // Gives up judging the current press.
    void CheckEnd() { mouseMoveCheck = false; }

    bool isPointerDown() const { return isPointerDown_; }

    static void Reflect(engine::TypeBuilder<DragDirectionCheckBtn>& t);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Event<> HorizontalEvent;
    engine::Event<> VerticalEvent;
    bool mouseMoveCheck = false;
    engine::Vector3 mouseStartPos;
    engine::Ref<engine::ScrollRect> scrollRect;
    bool isPointerDown_ = false;
};
