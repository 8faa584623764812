// A transparent proxy over a real DragItem in a scroll list. While the proxy (a DragItem of its own)
// is held, the list's content follows it along the scroll axis; once it has moved more than
// `moveBenchmarkValue` world units across the axis and less than that along it (both counted from
// the press), it lets go and the real item is picked up under the pointer. With `isCanClick` a press
// shorter than 0.25 s that moved less than 50 px clicks the real item. While the proxy is held it
// takes the list's drag events, so only its own rule moves the content. A page swipe of the paged
// table above it sends it home.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

class DragItem;

class DragItemWithScrollRect : public engine::Behaviour,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
    ENGINE_COMPONENT(DragItemWithScrollRect, engine::Behaviour)
public:
    DragItemWithScrollRect() = default;
    DragItemWithScrollRect(const DragItemWithScrollRect&) = default;

    static constexpr float kClickTime = 0.25f;
    static constexpr float kClickDistance = 50;  // screen pixels

    engine::Ref<DragItem> activationDragItem;
    bool isPlayWhenHorizontal = true;
    bool isCanClick = false;
    engine::Ref<engine::Transform> content;
    engine::Vector2 size;
    float moveBenchmarkValue = 1;
    float moveX = 0;
    float moveY = 0;

    void DragStart();
    void DragEnd();
    // The hand-over: the real item is played and picked up.
    void DragItemTestPlay();
    void BackHome();
    // The content lookup of the set-up, then the proxy over the real item.
    void EditorInit();

    bool isPlaying() const { return isPlaying_; }

    // The list's drags stop here while the proxy is pressed.
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}

    static void Reflect(engine::TypeBuilder<DragItemWithScrollRect>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void FindContent();
    void HandOver();
    float clickStartTime = 0;
    engine::Vector3 clickStartPos;
    engine::Ref<DragItem> dragItem;
    engine::Vector3 contentLastPos;
    engine::Vector3 dragItemLastPos;
    bool isPlaying_ = false;
    bool pageHooked_ = false;
};
