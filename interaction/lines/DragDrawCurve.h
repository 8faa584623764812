// A drawing along a curve: DragDrawLine's drawing (see DragDrawLine.h) whose Play leaves the drag
// item's canvas as it is. Its points do not report to it; its DrawPoint is wired in scene data.
#pragma once

#include "interaction/lines/DragDrawLine.h"

class DragDrawCurve : public DragDrawLineBase {
    ENGINE_COMPONENT(DragDrawCurve, DragDrawLineBase)
public:
    DragDrawCurve() : DragDrawLineBase(false) {}
    DragDrawCurve(const DragDrawCurve&) = default;

    static void Reflect(engine::TypeBuilder<DragDrawCurve>& t) { ReflectDrawing(t); }
};
