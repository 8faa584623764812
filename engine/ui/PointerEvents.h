// Pointer event records and the handler interfaces. A component receives an event by deriving from
// the interface besides its component base (class X : public Behaviour, public IPointerDownHandler).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

// One hit of a pointer raycast.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;  // the canvas the graphic sorts with
    int sortingOrder = 0;
    int depth = 0;  // draw position within its canvas; higher is on top
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult{}; }
};

class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;       // current screen point
    Vector2 delta;          // movement since the last frame
    Vector2 pressPosition;  // where the press began
    float clickTime = 0;    // unscaled time of the last click
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;     // innermost object the pointer is over (entered)
    Ref<GameObject> pointerPress;     // object that took the press (receives up and click)
    Ref<GameObject> rawPointerPress;  // object hit at the press, handler or not
    Ref<GameObject> pointerDrag;      // object that receives the drag
    Ref<GameObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // every entered object, innermost first

    // The camera of the canvas under the pointer / of the pressed canvas (nullptr for overlay).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

    // Marks the event as consumed by the handler.
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }

private:
    bool used_ = false;
};

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
