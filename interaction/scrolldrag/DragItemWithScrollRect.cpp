/*
 * Scrolls a list's content by the movement of a held proxy and gives the gesture to a real
 * DragItem once it turns across the scroll axis. Start hooks DragStart and DragEnd to the start
 * and stop events of the proxy's own DragItem. DragStart stores the positions that Update measures
 * against, and isPlaying_ gates that work until HandOver or DragEnd clears it. EditorInit can find
 * the content and place the proxy before Start.
 */
#include "interaction/scrolldrag/DragItemWithScrollRect.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "ui/lists/ScrollLists.h"

void DragItemWithScrollRect::Reflect(engine::TypeBuilder<DragItemWithScrollRect>& t) {
    t.Method("DragStart", &DragItemWithScrollRect::DragStart)
        .Method("DragEnd", &DragItemWithScrollRect::DragEnd)
        .Method("DragItemTestPlay", &DragItemWithScrollRect::DragItemTestPlay)
        .Method("BackHome", &DragItemWithScrollRect::BackHome)
        .Method("EditorInit", &DragItemWithScrollRect::EditorInit);
}

// A content that is already set ends the lookup here, so the page listener is added only by the
// call that finds the content itself.
void DragItemWithScrollRect::FindContent() {
    if (content.Get()) return;
    auto* list = GetComponentInParent<engine::ScrollRect>();
    if (!list) return;
    content = list->content.Get();
    if (auto* page = dynamic_cast<ScrollRectTableItem*>(list); page && !pageHooked_) {
        pageHooked_ = true;
        page->moveStartEvent.AddListener(engine::Action<>::Method(this, &DragItemWithScrollRect::BackHome));
    }
}

void DragItemWithScrollRect::Start() {
    FindContent();
    DragItem* real = activationDragItem.Get();
    // A size of zero stands for the real item's rect; another value is kept.
    if (size == engine::Vector2{} && real)
        if (auto* rt = dynamic_cast<engine::RectTransform*>(real->transform())) size = rt->rect().size();
    if (auto* own = dynamic_cast<engine::RectTransform*>(transform())) own->SetSizeDelta(size);
    MyUGUI::FadeImmediate(transform(), 0);
    dragItem = GetComponent<DragItem>();
    if (DragItem* proxy = dragItem.Get()) {
        proxy->ChildActionStartEvent.AddListener(engine::Action<>::Method(this, &DragItemWithScrollRect::DragStart));
        proxy->ChildActionStopEvent.AddListener(engine::Action<>::Method(this, &DragItemWithScrollRect::DragEnd));
    } else {
        engine::Log::Warning("DragItemWithScrollRect: no DragItem on the proxy (" + gameObject()->name + ")");
    }
}

void DragItemWithScrollRect::DragStart() {
    isPlaying_ = true;
    dragItemLastPos = transform()->position();
    if (engine::Transform* box = content.Get()) contentLastPos = box->position();
    moveX = moveY = 0;
    if (isCanClick) {
        clickStartTime = engine::Time::time();
        clickStartPos = engine::Input::mousePosition();
    }
}

// Positions are computed from the press snapshot, not added up frame by frame, so no error builds
// up. With isPlayWhenHorizontal and a benchmark of 1, a proxy moved by (1.2, 0.4) shifts the
// content up 0.4 and hands over; at (1.2, 1.0) it does not, because both comparisons are strict.
void DragItemWithScrollRect::Update() {
    if (!isPlaying_) return;
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 L = dragItemLastPos;
    const engine::Vector3 C = contentLastPos;
    moveX = std::fabs(p.x - L.x);
    moveY = std::fabs(p.y - L.y);
    engine::Transform* box = content.Get();
    if (isPlayWhenHorizontal) {
        if (box) box->SetPosition({box->position().x, C.y + p.y - L.y, 0});
        if (moveY < moveBenchmarkValue && moveX > moveBenchmarkValue) HandOver();
    } else {
        if (box) box->SetPosition({C.x + p.x - L.x, box->position().y, 0});
        if (moveX < moveBenchmarkValue && moveY > moveBenchmarkValue) HandOver();
    }
}

void DragItemWithScrollRect::HandOver() {
    if (DragItem* proxy = dragItem.Get()) {
        proxy->DragEnd(0);
        proxy->BackHomeImmediate();
    }
    // Cleared here as well as in DragEnd, so Update stops even when there is no proxy DragItem to
    // send a stop.
    isPlaying_ = false;
    DragItemTestPlay();
}

void DragItemWithScrollRect::DragItemTestPlay() {
    DragItem* real = activationDragItem.Get();
    if (!real) {
        engine::Log::Warning("DragItemWithScrollRect: activationDragItem is null (" + gameObject()->name + ")");
        return;
    }
    real->Play();
    real->DragStart();
}

void DragItemWithScrollRect::DragEnd() {
    // Read before the flag is cleared: a stop that comes with no press in progress must not click.
    // A press of 0.2 s and 30 px clicks, one of exactly 0.25 s does not.
    const bool wasPlaying = isPlaying_;
    isPlaying_ = false;
    if (isCanClick && wasPlaying) {
        const engine::Vector3 now = engine::Input::mousePosition();
        const float distance = engine::Vector3::Distance(now, clickStartPos);
        engine::Log::Info("DragItemWithScrollRect distance:" + std::to_string(distance));
        if (engine::Time::time() - clickStartTime < kClickTime && distance < kClickDistance)
            if (DragItem* real = activationDragItem.Get()) real->ClickOneTime();
    }
    transform()->SetAsLastSibling();
}

void DragItemWithScrollRect::BackHome() {
    if (DragItem* proxy = dragItem.Get()) proxy->BackHomeImmediate();
}

void DragItemWithScrollRect::EditorInit() {
    FindContent();
    if (DragItem* real = activationDragItem.Get()) transform()->SetPosition(real->transform()->position());
}
