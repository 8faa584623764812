/*
 * Limits the object's world position to the rectangle of two corner nodes, read anew each frame so
 * that moving corners take effect. Running in LateUpdate lets it correct moves made in Update.
 */
#include "interaction/drag/DragItemRangeArea.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void DragItemRangeArea::LateUpdate() {
    engine::Transform* lt = leftTop.Get();
    engine::Transform* rb = rightBottom.Get();
    if (!lt || !rb) {
        if (!warned_) engine::Log::Error("DragItemRangeArea: leftTop and rightBottom are needed (" + gameObject()->name + ")");
        warned_ = true;
        return;
    }
    const engine::Vector3 a = lt->position();
    const engine::Vector3 b = rb->position();
    // The lower bound wins over the upper one, as the clamp has always been written.
    auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
    engine::Vector3 p = transform()->position();
    // World y grows upwards, so rightBottom gives the lower y bound. Corners (-5, 3) and (5, -3)
    // turn (7, -4) into (5, -3).
    const engine::Vector3 clamped{clamp(p.x, a.x, b.x), clamp(p.y, b.y, a.y), p.z};
    if (clamped.x != p.x || clamped.y != p.y) transform()->SetPosition(clamped);
}

void DragItemRangeArea::Reflect(engine::TypeBuilder<DragItemRangeArea>& t) { t.Method("Play", &DragItemRangeArea::Play); }
