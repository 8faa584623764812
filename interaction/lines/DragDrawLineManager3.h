// A cut played by an animation object (see DragDrawLineCut.h). At every point but the first the drag
// item is made transparent (it stays on), the rubber band switched off, and the carrier moves from the
// previous point to this one in 1.5 s (linear) while "AnimPlay" is sent by name to
// `dragItemAnimCtrl` at once and 0.5, 1 and 1.5 s later; at 2 s, when the item waiting at the point is
// released too, it is shown again, the carrier goes off, the band comes back and the piece fades in.
// End listens to the drag item's finish from the start, beside other listeners.
#pragma once

#include "interaction/lines/DragDrawLineCut.h"

class DragDrawLineManager3 : public DragDrawLineCut {
    ENGINE_COMPONENT(DragDrawLineManager3, DragDrawLineCut)
public:
    DragDrawLineManager3() = default;
    DragDrawLineManager3(const DragDrawLineManager3&) = default;

    engine::Ref<engine::GameObject> dragItemAnimCtrl;  // receives "AnimPlay" by name

    static void Reflect(engine::TypeBuilder<DragDrawLineManager3>& t) { ReflectCut(t); }

protected:
    float PointWait() const override { return 2.0f; }
    bool ListensFromStart() const override { return true; }
    void Cut(engine::Transform* from, engine::Transform* to, engine::Transform* piece) override;
};
