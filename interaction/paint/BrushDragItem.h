// The brush: a drag item (beside its DragItem and ItemActionTrigger3) that hands its strokes to a
// painter (ImageChange3). While it is held (between the drag item's pick-up and release events) and
// inside the painter (the trigger's enter; true until the first leave), each frame more than
// `checkInterval` seconds of game time after the last check strokes from the last position to the
// check point's world position; leaving the painter strokes once more up to where the brush is.
// Each check moves `lastPos` to the check point, so strokes come at most once a `checkInterval`.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class ImageChange3;

class BrushDragItem : public engine::Behaviour {
    ENGINE_COMPONENT(BrushDragItem, engine::Behaviour)
public:
    BrushDragItem() = default;
    BrushDragItem(const BrushDragItem&) = default;

    engine::Ref<ImageChange3> imageChange;
    engine::Ref<engine::Transform> checkPoint;  // the own transform when unset
    bool inTrigger = true;
    bool isDraging = false;
    float lastCheckTime = 0;
    float checkInterval = 0.1f;
    engine::Vector3 lastPos;
    engine::Event<> finEvent;

    // A stroke from lastPos to the check point, which becomes lastPos.
    void DrawLine();
    // The painter on that object becomes the one painted, and the trigger's only target.
    void ChangeImage(engine::GameObject* imageObject);
    void ChangeImageTest();
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<BrushDragItem>& t);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 CheckPosition() const;
    void OnInTrigger(engine::Vector3 position, engine::GameObject* marker);
    void OnOutTrigger();
    void OnPickUp();
    void OnRelease();

    bool warnedNoPainter_ = false;
};
