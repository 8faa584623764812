// Drags a UI element through the engine's drag events and tests the triggers under a point. While
// dragged the element sits on the pointer's world point (the first touch, else the mouse) at local
// z 0; it is
// tested during the drag, at the drop (where it was released, before any snap back) or each frame
// while dragged, as the flags say. With TopLayerWhenDrag it is lifted to its canvas while dragged;
// with ResetPosWhenDragEnd it goes back to `defaultPos` when dropped. FollowMouseStart makes it
// follow the pointer outside drag events until the button is let go.
//
// A test casts a point at `Point` (the element's node when empty) on `castLayerMask` (the default
// layers when empty); the first collider found whose object has a TriggerActivation is activated
// with the point and `mainGO`.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class UIDragFSM : public engine::Behaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
    ENGINE_COMPONENT(UIDragFSM, engine::Behaviour)
public:
    UIDragFSM() = default;
    UIDragFSM(const UIDragFSM&) = default;

    bool isDraging = false;
    bool isTriggerWithDraging = false;  // test during the drag
    bool isTriggerWithDragEnd = false;  // test at the drop
    bool isTriggerWithHover = false;    // test each frame while dragged
    engine::Ref<engine::Transform> Point;  // the tested point; the element's node when empty
    engine::Ref<engine::GameObject> mainGO;  // reported to the trigger; the element's object when empty
    bool TopLayerWhenDrag = false;
    engine::Ref<engine::RectTransform> parentTran;  // the home parent (internal)
    engine::Ref<engine::Canvas> parentCanvas;       // (internal)
    bool ResetPosWhenDragEnd = false;
    bool UseStartPos = false;  // take the home position at set-up
    engine::Vector3 defaultPos;  // the anchored home position
    bool followMouse = false;    // follow the pointer outside drag events
    engine::LayerMask castLayerMask;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void FollowMouseStart() { followMouse = true; }
    void FollowMouseEnd() { followMouse = false; }
    void TriggerCheck();
    void TriggerCheck(engine::Vector3 position);
    void SendEvent(const std::string& eventName) {}

    // Where the element was when last released.
    engine::Vector3 dropPoint() const { return dropPoint_; }

    static void Reflect(engine::TypeBuilder<UIDragFSM>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void FollowPointer();
    engine::Vector3 dropPoint_;
};
