/*
 * Turns the pointer's state in each tick into hits on drawn graphics and calls to handler
 * components. Tick updates the position, raycasts into data_.pointerCurrentRaycast, then runs the
 * press step before the release step, or else the move and drag steps. Those steps share data_,
 * which remembers the pressed, dragged and entered objects between frames. Handlers run through
 * Execute, which works on a copied list of handles, so the hierarchy may change during a call.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <exception>
#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/Unmask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {
constexpr float kDoubleClickTime = 0.3f;

// Lends one cleared scratch list for the lifetime of the scope. A handler that triggers another
// delivery gets the list at the next depth, so the outer loop's list is not overwritten. Scopes
// must end in reverse order of creation, which stack objects do.
template <class V>
struct BufferScope {
    V& buffer;
    size_t& depth;
    BufferScope(std::vector<std::unique_ptr<V>>& pool, size_t& d) : buffer(Take(pool, d)), depth(d) {}
    ~BufferScope() {
        buffer.clear();
        --depth;
    }
    static V& Take(std::vector<std::unique_ptr<V>>& pool, size_t& d) {
        // The pool holds pointers to lists, so growing it in a nested call does not move a list
        // that an outer scope still refers to.
        if (pool.size() <= d) pool.push_back(std::make_unique<V>());
        V& v = *pool[d++];
        v.clear();
        return v;
    }
};
using ComponentScope = BufferScope<std::vector<Ref<Component>>>;
using ObjectScope = BufferScope<std::vector<Ref<GameObject>>>;
}  // namespace

// A null result means either an overlay canvas or no canvas under the pointer.
Camera* PointerEventData::enterEventCamera() const {
    Canvas* c = pointerCurrentRaycast.canvas.Get();
    return c ? c->eventCamera() : nullptr;
}

// Uses the raycast stored at press time, so a drag keeps converting with the camera it started on
// even when the pointer is now over another canvas.
Camera* PointerEventData::pressEventCamera() const {
    Canvas* c = pointerPressRaycast.canvas.Get();
    return c ? c->eventCamera() : nullptr;
}

EventSystem::EventSystem() {
    data_.hovered.reserve(16);
    Engine::Get().AddSystem(Phase::Pointer, this);
}

EventSystem::~EventSystem() {
    // The engine may already be gone at shutdown, and then there is nothing to unregister from.
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
}

// ---------------------------------------------------------------- raycasts

// The pointer ray of one query, per event camera: overlay along +z through (x, y); a camera's from
// its screen point along its forward axis. Made once per camera and query.
struct EventSystem::PointerRays {
    explicit PointerRays(Vector2 point) : p(point) {}
    Vector2 p;
    static constexpr int kRoom = 4;
    const Camera* cameras[kRoom] = {};
    Vector3 origins[kRoom], dirs[kRoom];
    int count = 0;
    void For(const Camera* cam, Vector3& origin, Vector3& dir) {
        if (!cam) {
            origin = {p.x, p.y, 0};
            dir = {0, 0, 1};
            return;
        }
        for (int i = 0; i < count; ++i)
            if (cameras[i] == cam) {
                origin = origins[i];
                dir = dirs[i];
                return;
            }
        origin = cam->ScreenToWorldPoint({p.x, p.y, 0});
        dir = cam->transform()->forward();
        // A fifth camera still gets a correct ray; it is just computed again on each call.
        if (count < kRoom) {
            cameras[count] = cam;
            origins[count] = origin;
            dirs[count++] = dir;
        }
    }
};

// Tests one draw entry. The ray is intersected with the entry's plane first, and the checks that
// walk the hierarchy or the masks run only for a graphic whose rectangle contains the point.
bool EventSystem::Hit(const UIDrawEntry& e, PointerRays& rays, RaycastResult* out) const {
    if (!e.raycastable || e.rect.width <= 0 || e.rect.height <= 0) return false;
    Vector3 origin, dir;
    rays.For(e.camera, origin, dir);
    // Solve axisX * lx + axisY * ly - dir * s = origin - toWorld.origin for the local point.
    const UIAffine& m = e.toWorld;
    // Cramer's rule with columns a, b and c. For an overlay entry with axes (2,0,0) and (0,2,0),
    // origin (100,50,0) and pointer (120,60), r is (20,10,0) and det is -4, giving the local point
    // (10,5). The distance along the ray is not computed, because the draw order decides what is
    // on top.
    Vector3 a = m.axisX, b = m.axisY, c = -dir, r = origin - m.origin;
    Vector3 bc = Vector3::Cross(b, c);
    float det = Vector3::Dot(a, bc);
    // A determinant near zero means the rectangle is seen edge-on or scaled flat; dividing by it
    // would give no usable point.
    if (std::fabs(det) < 1e-12f) return false;
    float lx = Vector3::Dot(r, bc) / det;
    float ly = Vector3::Dot(a, Vector3::Cross(r, c)) / det;
    if (!e.rect.Contains({lx, ly})) return false;
    // What lies outside the entry is read only for a graphic under the pointer.
    Graphic* g = e.graphic;
    const Vector2 p = rays.p;
    if (!g->raycastTarget()) return false;
    if (!CanvasGroup::AllowsRaycasts(g->transform())) return false;
    if (!g->IsRaycastLocationValid(p, e.camera)) return false;
    if (Unmask::Cuts(*g, p, e.camera)) return false;  // inside a hole cut into this graphic
    if (RectMask2D::Clips(*g, p, e.camera)) return false;  // outside a rectangular mask over it
    if (out) {
        out->gameObject = g->gameObject();
        out->graphic = g;
        out->canvas = e.unitCanvas;
        out->sortingOrder = e.sortingOrder;
        out->depth = e.depth;
        out->screenPosition = p;
        out->worldPosition = m.Apply({lx, ly, 0});
    }
    return true;
}

bool EventSystem::RaycastTop(Vector2 screenPoint, RaycastResult& out) {
    out.Clear();
    UIDrawOrder& order = UIDrawOrder::Get();
    const auto& list = order.Build();
    // Read after Build, since boxes and list are indexed together. The box test is a cheap filter
    // that skips the ray work for most points outside an entry.
    const auto& boxes = order.boxes();
    PointerRays rays(screenPoint);
    // Entries are in drawing order, so going backwards makes the first hit the topmost one. The
    // i-- > 0 form also copes with an empty list, as i is unsigned.
    for (size_t i = list.size(); i-- > 0;)
        if (boxes[i].Contains(screenPoint) && Hit(list[i], rays, &out)) return true;
    return false;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    UIDrawOrder& order = UIDrawOrder::Get();
    const auto& list = order.Build();
    const auto& boxes = order.boxes();
    PointerRays rays(screenPoint);
    RaycastResult r;
    for (size_t i = list.size(); i-- > 0;)
        if (boxes[i].Contains(screenPoint) && Hit(list[i], rays, &r)) out.push_back(r);
}

std::vector<RaycastResult> EventSystem::Raycast(Vector2 screenPoint) {
    std::vector<RaycastResult> out;
    RaycastAll(screenPoint, out);
    return out;
}

// Casts afresh at the current mouse position and leaves the stored raycast in data_ alone, so the
// answer does not depend on when the last tick ran.
bool EventSystem::IsPointerOverGameObject() {
    RaycastResult r;
    Vector3 p = Input::mousePosition();
    return RaycastTop({p.x, p.y}, r);
}

// ---------------------------------------------------------------- delivery

template <class H, class F>
bool EventSystem::Execute(GameObject* go, F call) {
    if (!go) return false;
    ComponentScope scope(componentBuffers_, componentDepth_);
    for (const auto& c : go->Components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) scope.buffer.emplace_back(c.get());
    // Decided before the calls: the object counts as having handled the event even if its handlers
    // throw or an earlier one disables a later one.
    bool any = !scope.buffer.empty();
    for (const Ref<Component>& r : scope.buffer) {
        Component* c = r.Get();
        // An earlier handler in this loop may have destroyed or disabled this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        data_.Reset();
        try {
            detail::CallbackScope guard;
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            detail::LogCallbackException("pointer handler", &e);
        } catch (...) {
            detail::LogCallbackException("pointer handler", nullptr);
        }
    }
    return any;
}

template <class H, class F>
GameObject* EventSystem::ExecuteHierarchy(GameObject* go, F call) {
    // The ancestor chain is copied before any handler runs, so reparenting in a handler does not
    // change the path.
    if (!go) return nullptr;
    ObjectScope chain(objectBuffers_, objectDepth_);
    for (Transform* t = go->transform(); t; t = t->parent()) chain.buffer.emplace_back(t->gameObject());
    for (const Ref<GameObject>& r : chain.buffer) {
        GameObject* g = r.Get();
        if (!g) continue;
        // Looked up again instead of returning g: if the handler destroyed its own object the
        // result is null, and ProcessPress then searches for a click handler.
        if (Execute<H>(g, call)) return r.Get();
    }
    return nullptr;
}

// Moves the entered state to newEnter; null leaves everything. The target is kept as a handle
// because an exit handler may destroy it, and it is looked up again after the exits.
void EventSystem::HandlePointerExitAndEnter(GameObject* newEnter) {
    Ref<GameObject> target = newEnter;
    auto exitCall = [this](IPointerExitHandler& h) { h.OnPointerExit(data_); };
    auto enterCall = [this](IPointerEnterHandler& h) { h.OnPointerEnter(data_); };

    // Also covers an entered object that was destroyed: no common ancestor can be found from it,
    // so everything still in hovered is exited first.
    if (!newEnter || !data_.pointerEnter) {
        // The list is copied and hovered emptied before the calls, so exit handlers already see an
        // empty hovered list.
        ObjectScope was(objectBuffers_, objectDepth_);
        for (auto& r : data_.hovered) was.buffer.push_back(r);
        data_.hovered.clear();
        for (auto& r : was.buffer) Execute<IPointerExitHandler>(r.Get(), exitCall);
        if (!target) {
            data_.pointerEnter = nullptr;
            return;
        }
    }
    newEnter = target.Get();
    if (!newEnter || data_.pointerEnter == newEnter) return;

    // The nearest common ancestor of the old and new entered objects stays entered.
    Transform* common = nullptr;
    // Going from A/B/C to A/D finds A: C and B are exited, D is entered, and A gets no event. With
    // no shared ancestor, common stays null and both chains run up to their roots.
    if (GameObject* old = data_.pointerEnter.Get())
        for (Transform* a = old->transform(); a && !common; a = a->parent())
            for (Transform* b = newEnter->transform(); b; b = b->parent())
                if (a == b) {
                    common = a;
                    break;
                }

    if (GameObject* old = data_.pointerEnter.Get()) {
        ObjectScope leaving(objectBuffers_, objectDepth_);
        for (Transform* t = old->transform(); t && t != common; t = t->parent()) leaving.buffer.emplace_back(t->gameObject());
        for (auto& r : leaving.buffer) {
            // Takes out the object being left, along with handles whose objects no longer exist.
            std::erase_if(data_.hovered, [&](const Ref<GameObject>& h) { return h == r || !h; });
            Execute<IPointerExitHandler>(r.Get(), exitCall);
        }
    }

    // Set between the exits and the enters, so exit handlers still read the old entered object and
    // enter handlers the new one.
    data_.pointerEnter = target;
    newEnter = target.Get();
    if (!newEnter) return;
    ObjectScope entering(objectBuffers_, objectDepth_);
    for (Transform* t = newEnter->transform(); t && t != common; t = t->parent()) entering.buffer.emplace_back(t->gameObject());
    for (auto& r : entering.buffer) {
        if (!r) continue;
        data_.hovered.push_back(r);
        Execute<IPointerEnterHandler>(r.Get(), enterCall);
    }
}

void EventSystem::ProcessPress() {
    // Press state is filled in before any handler runs, because the enter and down handlers
    // receive data_ itself.
    data_.eligibleForClick = true;
    data_.delta = {};
    data_.dragging = false;
    data_.useDragThreshold = true;
    data_.pressPosition = data_.position;
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;

    Ref<GameObject> hit = data_.pointerCurrentRaycast.gameObject;
    if (data_.pointerEnter != hit) HandlePointerExitAndEnter(hit.Get());

    Ref<GameObject> pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit.Get(), [this](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit.Get());

    float now = Engine::Get().unscaledTime();
    // The time is measured from press to press. Presses on one object at 1.0 s, 1.2 s and 1.6 s
    // count 1, 2 and then 1 again, as the last gap of 0.4 s exceeds the limit.
    if (pressed && pressed == data_.lastPress && now - data_.clickTime < kDoubleClickTime)
        ++data_.clickCount;
    else
        data_.clickCount = 1;
    data_.clickTime = now;

    data_.pointerPress = pressed;
    data_.rawPointerPress = hit;
    data_.lastPress = pressed;
    // Looked up after the down handlers, so a drag handler that they enable or disable is taken
    // into account.
    data_.pointerDrag = GetEventHandler<IDragHandler>(hit.Get());
    if (GameObject* d = data_.pointerDrag.Get())
        Execute<IInitializePotentialDragHandler>(
            d, [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::ProcessRelease() {
    Ref<GameObject> pressed = data_.pointerPress;
    Execute<IPointerUpHandler>(pressed.Get(), [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });

    // Searched after the up handlers have run. If one of them destroyed the pressed object, the
    // handle is null and no click is sent.
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(data_.pointerCurrentRaycast.gameObject.Get());
    if (pressed && pressed == clickHandler && data_.eligibleForClick)
        Execute<IPointerClickHandler>(pressed.Get(), [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });

    if (data_.pointerDrag && data_.dragging)
        Execute<IEndDragHandler>(data_.pointerDrag.Get(), [this](IEndDragHandler& h) { h.OnEndDrag(data_); });

    // Cleared only after up, click and end-drag, whose handlers can still read the press and drag
    // state.
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    data_.dragging = false;
    data_.pointerDrag = nullptr;

    if (hoverWithoutPress) {
        if (data_.pointerEnter != data_.pointerCurrentRaycast.gameObject)
            HandlePointerExitAndEnter(data_.pointerCurrentRaycast.gameObject.Get());
    } else {
        HandlePointerExitAndEnter(nullptr);
    }
}

void EventSystem::ProcessMove() {
    if (data_.pointerEnter != data_.pointerCurrentRaycast.gameObject)
        HandlePointerExitAndEnter(data_.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag() {
    if (!data_.pointerDrag || !data_.IsPointerMoving()) return;
    if (!data_.dragging) {
        float t = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a root. With a threshold of 10, a move of (6,8) gives 100 >= 100
        // and starts the drag.
        bool start = !data_.useDragThreshold || (data_.pressPosition - data_.position).SqrMagnitude() >= t * t;
        if (!start) return;
        Execute<IBeginDragHandler>(data_.pointerDrag.Get(), [this](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        // Set after the begin-drag handlers, which therefore still see dragging as false.
        data_.dragging = true;
    }
    // When a button inside a scrolling list is dragged, the button loses its press here and the
    // list goes on receiving drags. If both are the same object the press stays eligible, so a
    // release over it sends a click as well as the end-drag.
    if (data_.pointerPress != data_.pointerDrag) {
        // Held locally because pointerPress is cleared before the up handler is called.
        Ref<GameObject> pressed = data_.pointerPress;
        data_.eligibleForClick = false;
        data_.pointerPress = nullptr;
        data_.rawPointerPress = nullptr;
        Execute<IPointerUpHandler>(pressed.Get(), [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    }
    Execute<IDragHandler>(data_.pointerDrag.Get(), [this](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Tick(Phase) {
    if (!enabled) return;
    InputSystem& in = Input::System();
    Vector3 p3 = in.mousePosition();
    Vector2 pos{p3.x, p3.y};
    bool down = in.GetMouseButtonDown(0);
    bool up = in.GetMouseButtonUp(0);
    bool held = in.GetMouseButton(0);
    // A press may land far from the last position, so its delta is zero instead of a jump.
    data_.delta = down ? Vector2{} : pos - data_.position;
    // Stored even when the tick returns early below, which keeps the next delta to one frame's
    // movement.
    data_.position = pos;
    // A finger that is not on the screen hovers nothing: no work.
    if (!down && !up && !held && !hoverWithoutPress) return;

    RaycastTop(pos, data_.pointerCurrentRaycast);
    // Both can be set in one frame by a quick tap; press before release then still yields a
    // complete down, up and click.
    if (down) ProcessPress();
    if (up) {
        ProcessRelease();
        return;
    }
    ProcessMove();
    if (held) ProcessDrag();
}

}  // namespace engine
