// A cut with the scissors prop (see DragDrawLineCut.h). At every point but the first the drag item is
// switched off and made transparent, the rubber band switched off, and the carrier moves from the
// previous point to this one in 0.7 s (linear) while the scissors `jianDaoCtrl` (optional) cut at once
// and 0.5 s later; the item, waiting `animTime` (0.75 s) at the point, is released at 0.75 s and shown
// again at 0.8 s, when the carrier goes off, the band comes back and the segment's piece fades in.
// Play makes End the only run-time listener of the drag item's finish.
#pragma once

#include "interaction/lines/DragDrawLineCut.h"

class JianDaoCtrl;

class DragDrawLineManager2 : public DragDrawLineCut {
    ENGINE_COMPONENT(DragDrawLineManager2, DragDrawLineCut)
public:
    DragDrawLineManager2() = default;
    DragDrawLineManager2(const DragDrawLineManager2&) = default;

    engine::Ref<JianDaoCtrl> jianDaoCtrl;  // optional scissors prop
    float animTime = 0.75f;                // the item's wait at a point

    static void Reflect(engine::TypeBuilder<DragDrawLineManager2>& t) { ReflectCut(t); }

protected:
    float PointWait() const override { return animTime; }
    bool ListensFromStart() const override { return false; }
    void Cut(engine::Transform* from, engine::Transform* to, engine::Transform* piece) override;
};
