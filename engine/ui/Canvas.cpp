/*
 * Keeps root canvases sized and placed to cover the screen, either in pixel coordinates or on a
 * plane in front of a camera. The setters store their value and call UpdatePlacement, which does
 * nothing for nested, inactive or disabled canvases. Enabled canvases are listed in the
 * UIRegistry, through which ForceUpdateCanvases reaches them when something shared, such as a
 * camera's size, has changed.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

// sequence_ is not copied, as OnEnable draws a new one for each canvas.
Canvas::Canvas(const Canvas& o)
    : Behaviour(o),
      renderMode_(o.renderMode_),
      worldCamera_(o.worldCamera_),
      planeDistance_(o.planeDistance_),
      overrideSorting_(o.overrideSorting_),
      sortingOrder_(o.sortingOrder_),
      scaleFactor_(o.scaleFactor_) {}

void Canvas::SetRenderMode(RenderMode m) {
    renderMode_ = m;
    detail::HierarchyChanged();
    UpdatePlacement();
}

Camera* Canvas::worldCamera() const { return worldCamera_.Get(); }

void Canvas::SetWorldCamera(Camera* c) {
    worldCamera_ = c;
    detail::HierarchyChanged();
    UpdatePlacement();
}

void Canvas::SetPlaneDistance(float d) {
    planeDistance_ = d;
    UpdatePlacement();
}

void Canvas::SetScaleFactor(float f) {
    // Written as a negation so that NaN is refused along with zero and negatives; the factor is
    // later a divisor.
    if (!(f > 0)) {
        Log::Error("Canvas scale factor must be above 0");
        return;
    }
    scaleFactor_ = f;
    UpdatePlacement();
}

// The root decides for the whole tree: a nested canvas set to 3 under a root at 2 reports 2. An
// enabled CanvasScaler on the root takes precedence unless its result is not above 0.
float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (!root) root = this;
    if (auto* s = root->GetComponent<CanvasScaler>(); s && s->enabled()) {
        float f = s->ComputeScaleFactor();
        if (f > 0) return f;
    }
    return root->scaleFactor_;
}

Canvas* Canvas::parentCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        GameObject* g = t->gameObject();
        // Canvases on inactive objects are passed over and the search continues further up.
        if (!g->activeInHierarchy()) continue;
        if (auto* c = g->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    return root->worldCamera_.Get();
}

void Canvas::UpdatePlacement() {
    if (!gameObject() || !isActiveAndEnabled() || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // A placement that comes out as it was counts as no change, so caches of placements stay valid.
    const uint64_t epoch = detail::gPlacementEpoch, stamp = rt->placedAt();
    const Vector2 was[] = {rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->sizeDelta(), rt->anchoredPosition()};
    const Vector3 wasScale = rt->localScale(), wasZ = rt->anchoredPosition3D();
    const Quaternion wasRotation = rt->localRotation();
    float sf = scaleFactor();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // Size and scale cancel out: on a 1920 by 1080 screen with factor 2 the rect is 960 by 540 and
    // is scaled by 2. With a camera of size 5, the scale is 2 * 10 / 1080, so the 540 units of
    // height cover the 10 world units in view.
    rt->SetSizeDelta({w / sf, h / sf});
    Vector3 position{w * 0.5f, h * 0.5f, 0};
    Quaternion rotation;
    float scale = sf;
    // A camera-mode canvas without a camera gets null here and keeps the plain screen placement.
    if (Camera* cam = eventCamera()) {
        Transform* ct = cam->transform();
        position = ct->position() + ct->forward() * planeDistance_;
        rotation = ct->rotation();
        scale = sf * cam->WorldUnitsPerPixel();
    }
    rt->SetRotation(rotation);
    Vector3 parentScale{1, 1, 1};
    if (Transform* p = rt->parent()) parentScale = p->lossyScale();
    // Divides out the parent's scale, so a wanted 1 under a parent at 2 becomes 0.5. A parent
    // scale of 0 would give infinity, so s is then used as it is.
    auto safe = [](float s, float p) { return p != 0 ? s / p : s; };
    rt->SetLocalScale({safe(scale, parentScale.x), safe(scale, parentScale.y), safe(scale, parentScale.z)});
    rt->SetPosition(position);
    const Vector2 now[] = {rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->sizeDelta(), rt->anchoredPosition()};
    bool same = wasScale == rt->localScale() && wasZ == rt->anchoredPosition3D() && wasRotation == rt->localRotation();
    for (int i = 0; i < 5 && same; ++i) same = was[i] == now[i];
    if (same) {
        // Both values were read before the first setter ran, so putting them back undoes whatever
        // those calls counted.
        detail::gPlacementEpoch = epoch;
        rt->KeepPlacedAt(stamp);
    }
}

void Canvas::ForceUpdateCanvases() {
    if (!Engine::Exists()) return;
    for (const Ref<Canvas>& r : UIRegistry::Get().canvases())
        if (Canvas* c = r.Get()) c->UpdatePlacement();
}

void Canvas::OnEnable() {
    if (!rectTransform()) Log::Error("Canvas on " + gameObject()->name + " needs a RectTransform");
    sequence_ = UIRegistry::Get().NextSequence();
    UIRegistry::Get().AddCanvas(this);
    EventSystem::current();  // pointer events run once a canvas exists
    UpdatePlacement();
}

void Canvas::OnDisable() { UIRegistry::Get().RemoveCanvas(this); }

}  // namespace engine
