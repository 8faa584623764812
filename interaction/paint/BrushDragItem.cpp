/*
 * Events of the trigger and the drag item set two flags, Update samples the check point at
 * intervals, and DrawLine hands the stretch since `lastPos` to the painter. `lastPos` is shared by
 * the pick-up, the checks and the strokes, so a stroke starts where the last sample ended.
 */
#include "interaction/paint/BrushDragItem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger3.h"
#include "interaction/paint/ImageChange3.h"

void BrushDragItem::Reflect(engine::TypeBuilder<BrushDragItem>& t) {
    t.Method("DrawLine", &BrushDragItem::DrawLine)
        .Method("ChangeImage", &BrushDragItem::ChangeImage)
        .Method("ChangeImageTest", &BrushDragItem::ChangeImageTest)
        .Method("Finish", &BrushDragItem::Finish)
        .Method("Play", &BrushDragItem::Play);
}

void BrushDragItem::Start() {
    if (!checkPoint) checkPoint = transform();
    if (auto* trigger = GetComponent<ItemActionTrigger3>()) {
        trigger->InTriggerEvent.AddListener(
            engine::Action<engine::Vector3, engine::GameObject*>::Method(this, &BrushDragItem::OnInTrigger));
        trigger->OutTriggerEvent.AddListener(engine::Action<>::Method(this, &BrushDragItem::OnOutTrigger));
    } else {
        engine::Log::Error("BrushDragItem on " + gameObject()->name + ": no ItemActionTrigger3 beside it; the brush never enters");
    }
    if (auto* item = GetComponent<DragItem>()) {
        item->ChildActionStartEvent.AddListener(engine::Action<>::Method(this, &BrushDragItem::OnPickUp));
        item->ChildActionStopEvent.AddListener(engine::Action<>::Method(this, &BrushDragItem::OnRelease));
    } else {
        engine::Log::Error("BrushDragItem on " + gameObject()->name + ": no DragItem beside it; the brush is never held");
    }
}

engine::Vector3 BrushDragItem::CheckPosition() const {
    // The own transform also covers calls made before Start has filled `checkPoint`.
    const engine::Transform* point = checkPoint.Get();
    return point ? point->position() : transform()->position();
}

void BrushDragItem::OnInTrigger(engine::Vector3, engine::GameObject*) { inTrigger = true; }

void BrushDragItem::OnOutTrigger() {
    // Strokes the stretch since the last check; the flag keeps a repeated leave from stroking
    // again.
    if (inTrigger) DrawLine();
    inTrigger = false;
}

void BrushDragItem::OnPickUp() {
    isDraging = true;
    // Otherwise the first stroke would start from the last check's position, up to an interval
    // old.
    lastPos = CheckPosition();
}

void BrushDragItem::OnRelease() { isDraging = false; }

void BrushDragItem::Update() {
    const float now = engine::Time::time();
    // After a check at 0.112 s the next comes in the first frame later than 0.212 s.
    if (now <= lastCheckTime + checkInterval) return;
    if (isDraging && inTrigger) DrawLine();
    lastCheckTime = now;
    // Moved even when nothing was stroked, so a brush entering the painter draws no line from
    // where it painted before.
    lastPos = CheckPosition();
}

void BrushDragItem::DrawLine() {
    const engine::Vector3 position = CheckPosition();
    if (ImageChange3* painter = imageChange.Get()) {
        // Cleared so that a painter lost later is reported again.
        warnedNoPainter_ = false;
        painter->DisplayOriginColor(lastPos, position);
    } else if (!warnedNoPainter_) {
        warnedNoPainter_ = true;
        engine::Log::Warning("BrushDragItem on " + gameObject()->name + ": no painter is bound; the stroke is skipped");
    }
    // Also moves on a skipped stroke; a painter bound later does not get the missed path.
    lastPos = position;
}

void BrushDragItem::ChangeImage(engine::GameObject* imageObject) {
    if (!imageObject) {
        engine::Log::Error("BrushDragItem on " + gameObject()->name + ": ChangeImage needs an object");
        return;
    }
    // Assigned before the test, so an object without a painter unbinds the old one and still
    // becomes the trigger's target.
    imageChange = imageObject->GetComponent<ImageChange3>();
    if (!imageChange) engine::Log::Warning("BrushDragItem on " + gameObject()->name + ": " + imageObject->name + " has no ImageChange3");
    if (auto* trigger = GetComponent<ItemActionTrigger3>()) {
        trigger->targetTrans.clear();
        trigger->targetTrans.emplace_back(imageObject->transform());
    }
}

void BrushDragItem::ChangeImageTest() {
    if (ImageChange3* painter = imageChange.Get()) ChangeImage(painter->gameObject());
    else engine::Log::Error("BrushDragItem on " + gameObject()->name + ": no painter is bound");
}
