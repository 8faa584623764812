// The pointer event system: each frame (Phase::Pointer) it reads the pointer (mouse position and
// button 0; the first touch drives both) and delivers pointer events to the UI.
//
// Hits: the topmost graphic under the point (see UIDrawOrder for the order) that takes hits
// (raycastTarget), is active and enabled, sits on a canvas that lets hits through (GraphicRaycaster),
// has no group above it that stops hits (blocksRaycasts), whose rectangle contains the point and whose
// image alpha threshold passes.
//
// Events of one press (the pointer is a finger by default: no hover without a press):
//   press    enter (walking from the hit up to the common ancestor of the old entered object),
//            down to the nearest object from the hit upwards with a down handler (else the nearest
//            with a click handler: the pressed object), initialize-potential-drag to the nearest
//            object with a drag handler (the drag object).
//   held     enter/exit follow the pointer (entering a child keeps its ancestors entered); once the
//            pointer has moved pixelDragThreshold pixels from the press (or at once when a handler
//            cleared useDragThreshold) begin-drag then drag each frame it moves; when the drag object
//            is not the pressed object, the pressed object gets up at the drag start and no click.
//   release  up to the pressed object (wherever the pointer is); click to it when the nearest click
//            handler above the object under the pointer is that same object; end-drag when dragging;
//            exit for every entered object.
// With hoverWithoutPress (a mouse), enter/exit follow the pointer also without a press and no exit is
// sent on release.
//
// Every handler call catches exceptions; objects are held as handles and looked up again after each
// call, so a handler may destroy or deactivate its own object or any other one.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventSystem : public Service, public System {
public:
    EventSystem();
    ~EventSystem() override;
    static EventSystem& current() { return Engine::Get().GetService<EventSystem>(); }

    void Tick(Phase phase) override;

    int pixelDragThreshold = 10;
    bool hoverWithoutPress = false;
    bool enabled = true;

    // Every hit at a screen point, topmost first.
    std::vector<RaycastResult> Raycast(Vector2 screenPoint);
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);
    // The topmost hit; false when nothing takes a hit there.
    bool RaycastTop(Vector2 screenPoint, RaycastResult& out);
    // Whether a graphic that takes hits lies under the current pointer position.
    bool IsPointerOverGameObject();

    // The state of the pointer (press, drag and entered objects).
    const PointerEventData& pointerData() const { return data_; }
    GameObject* currentSelectedGameObject() const { return data_.pointerPress.Get(); }

    // The nearest object from `go` upwards that has an active, enabled handler of type H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go);

private:
    void ProcessPress();
    void ProcessRelease();
    void ProcessMove();
    void ProcessDrag();
    void HandlePointerExitAndEnter(GameObject* newEnter);
    template <class H, class F>
    bool Execute(GameObject* go, F call);
    template <class H, class F>
    GameObject* ExecuteHierarchy(GameObject* go, F call);
    struct PointerRays;
    bool Hit(const struct UIDrawEntry& e, PointerRays& rays, RaycastResult* out) const;

    // Scratch lists reused across frames, one per nesting level of handler calls.
    std::vector<Ref<Component>>& ComponentBuffer();
    std::vector<Ref<GameObject>>& ObjectBuffer();
    std::vector<std::unique_ptr<std::vector<Ref<Component>>>> componentBuffers_;
    std::vector<std::unique_ptr<std::vector<Ref<GameObject>>>> objectBuffers_;
    size_t componentDepth_ = 0;
    size_t objectDepth_ = 0;

    PointerEventData data_;
};

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        GameObject* g = t->gameObject();
        for (const auto& c : g->Components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return g;
    }
    return nullptr;
}

}  // namespace engine
