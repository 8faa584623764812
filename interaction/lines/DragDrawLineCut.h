// A cut along a path of points, shared by DragDrawLineManager2 (the scissors prop) and
// DragDrawLineManager3 (an animation object driven by "AnimPlay").
//
// When it starts: every DragDrawLineItemAnim below it gets the manager's item wait (the first one
// found 0.1 s), the carrier `jianDaoMoveSlot` is switched off, and every display piece and the rubber
// band (`drawLineManager`) are made transparent at once. Play makes the drag item's targets the points
// and plays it, with the rubber band starting at point 0, transparent.
//
// AddScore counts the calls: call i (from 0) stands for point i, whichever point was reached. Call 0
// only starts the rubber band at point 0's place and makes point 0 the item's home; call i > 0 also
// cuts segment i - 1 -> i: the carrier travels from point i - 1 to point i while the item is hidden,
// and then display piece i - 1 fades in with the small success sound. Every call then moves the band's
// start to point i, makes point i the item's home (DragItem::ChangeParent) and shows the band. A call
// past the last point, or one whose points or display piece i - 1 are missing, is logged and only
// counts.
//
// End (the drag item's finish) hides the band, sends the item home under `dragItemSlot` over 0.5 s,
// hides the tool view `gongJuView` and raises `finEvent`; Finish only raises `finEvent`.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItem;
class DrawLineManager;
class ViewItemDisplay;

class DragDrawLineCut : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> pointArray;    // the points, in cutting order
    std::vector<engine::Ref<engine::Transform>> displayArray;  // piece i for the segment i -> i + 1
    engine::Ref<DrawLineManager> drawLineManager;              // the rubber band
    engine::Ref<engine::Transform> dragItemSlot;               // where the item goes at the end
    engine::Ref<DragItem> dragItem;
    engine::Ref<engine::Transform> jianDaoMoveSlot;  // carrier of the cutting animation
    engine::Ref<ViewItemDisplay> gongJuView;         // the tool view hidden at the end
    int index = 0;                                   // AddScore calls so far
    engine::Event<> finEvent;

    void Play();
    // A point has been reached.
    void AddScore();
    // The drag item has finished.
    void End();
    // Raises finEvent only.
    void Finish();

protected:
    DragDrawLineCut() = default;
    DragDrawLineCut(const DragDrawLineCut&) = default;

    void Start() override;

    // The item's wait at every point but the first.
    virtual float PointWait() const = 0;
    // End listens to the drag item's finish from the start (else Play makes it the only listener).
    virtual bool ListensFromStart() const = 0;
    // The cut of segment from -> to; `piece` fades in when it is over.
    virtual void Cut(engine::Transform* from, engine::Transform* to, engine::Transform* piece) = 0;

    // The end of a cut: the item shown, the carrier off, the band on, the piece faded in with the
    // small success sound.
    void CutDone(engine::Transform* piece);
    engine::GameObject* BandObject() const;

    template <class T>
    static void ReflectCut(engine::TypeBuilder<T>& t) {
        t.Method("Play", &DragDrawLineCut::Play)
            .Method("AddScore", &DragDrawLineCut::AddScore)
            .Method("End", &DragDrawLineCut::End)
            .Method("Finish", &DragDrawLineCut::Finish);
    }

private:
    engine::Transform* PointAt(int i) const;
    engine::Transform* PieceAt(int i) const;
};
