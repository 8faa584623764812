// One connect-the-dots drawing. Its direct children are the points (DrawPointAnim targets); when it
// starts it numbers the points found below it 1, 2, ... in hierarchy order and empties the line image
// `lineImg` (a filled image). Play shows the points, frames the first one and, with a `dragItem`,
// makes the line's direct children (sibling order) the item's targets and plays the item. Each reached
// point (DrawPoint) hides its frame, drops a sparkle copy of `liZiPrefab` there (when set), fills the
// line to k / (points - 1) over 0.2 s (k the points reached before it: 0 after the first, 1 after the
// last; a single point fills to 1) and frames the next point; after the last point Finish plays the
// small success sound, hides the points and raises `finEvent`. Without points Play finishes at once.
// The fill is reset only when the drawing starts, not by Play. A DrawPoint past the last point is
// logged and changes nothing.
//
// DragDrawCurve (DragDrawCurve.h) is the same drawing except that its Play leaves the drag item's
// canvas alone; its points do not report to it (their DrawPointAnim reports to a DragDrawLine only),
// so its DrawPoint is wired in scene data.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}
class DragItem;
class DrawPointAnim;

// The drawing shared by DragDrawLine and DragDrawCurve.
class DragDrawLineBase : public engine::Behaviour {
public:
    DragDrawLineBase(const DragDrawLineBase& o);

    engine::Ref<engine::Image> lineImg;  // filled image: the drawn share
    int count = 0;                       // points reached so far
    int pointCount = 5;                  // set when the drawing starts to the number of points found
    engine::Ref<DragItem> dragItem;      // optional: the item that draws
    std::vector<engine::Ref<DrawPointAnim>> drawPointAnims;  // found when the drawing starts
    engine::Ref<engine::GameObject> liZiPrefab;  // optional sparkle made at each reached point
    engine::Event<> finEvent;

    void Play();
    // A point has been reached.
    void DrawPoint();
    void Finish();
    // The guide frame of the current point.
    void ShowGuide();
    void HideGuide();
    bool IsFinish() const { return count >= pointCount; }
    // The direct children in sibling order.
    std::vector<engine::Transform*> GetPosArray() const;

protected:
    explicit DragDrawLineBase(bool liftItemCanvas) : liftItemCanvas_(liftItemCanvas) {}
    void Start() override;

    template <class T>
    static void ReflectDrawing(engine::TypeBuilder<T>& t) {
        t.Method("Play", &DragDrawLineBase::Play)
            .Method("DrawPoint", &DragDrawLineBase::DrawPoint)
            .Method("Finish", &DragDrawLineBase::Finish)
            .Method("ShowGuide", &DragDrawLineBase::ShowGuide)
            .Method("HideGuide", &DragDrawLineBase::HideGuide);
    }

private:
    DrawPointAnim* PointAt(int index) const;
    bool liftItemCanvas_;
    engine::Tween fillTween_;
};

class DragDrawLine : public DragDrawLineBase {
    ENGINE_COMPONENT(DragDrawLine, DragDrawLineBase)
public:
    DragDrawLine() : DragDrawLineBase(true) {}
    DragDrawLine(const DragDrawLine&) = default;

    static void Reflect(engine::TypeBuilder<DragDrawLine>& t) { ReflectDrawing(t); }
};
