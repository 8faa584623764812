#include "engine/ui/UIDrawOrder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

namespace {

// Type records looked up once per build (each StaticType() call passes a guard).
struct Types {
    const TypeInfo* canvas;
    const TypeInfo* graphic;
    const TypeInfo* rect;
    const TypeInfo* raycaster;
};
Types gTypes{};

int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent()) ++d;
    return d;
}

// Whether a comes before b in a pre-order walk of their common tree.
bool PreOrderLess(const Transform* a, const Transform* b) {
    if (a == b) return false;
    int da = Depth(a), db = Depth(b);
    const Transform* pa = a;
    const Transform* pb = b;
    while (da > db) { pa = pa->parent(); --da; }
    while (db > da) { pb = pb->parent(); --db; }
    if (pa == pb) return pa == a;  // a is b's ancestor: a first
    while (pa->parent() != pb->parent()) {
        pa = pa->parent();
        pb = pb->parent();
    }
    return pa->GetSiblingIndex() < pb->GetSiblingIndex();
}

// 1: the canvas component lets its graphics take hits, 0: it does not, -1: it has no raycaster.
int RaycasterState(const GameObject* g) {
    for (const auto& c : g->Components())
        if (c->Type().IsA(*gTypes.raycaster)) return c->enabled() ? 1 : 0;
    return -1;
}

// The local-to-world map of `t` given its parent's and its local position.
UIAffine Compose(const UIAffine& parent, const Transform* t, Vector3 localPosition) {
    Quaternion r = t->localRotation();
    Vector3 s = t->localScale();
    if (r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1)  // unturned, as most UI nodes are: the same values
        return {parent.axisX * s.x, parent.axisY * s.y, parent.axisZ * s.z, parent.Apply(localPosition)};
    Vector3 lx = r * Vector3{s.x, 0, 0}, ly = r * Vector3{0, s.y, 0}, lz = r * Vector3{0, 0, s.z};
    auto lin = [&](Vector3 v) { return parent.axisX * v.x + parent.axisY * v.y + parent.axisZ * v.z; };
    return {lin(lx), lin(ly), lin(lz), parent.Apply(localPosition)};
}
UIAffine Compose(const UIAffine& parent, const Transform* t) { return Compose(parent, t, t->localPosition()); }

// The rectangle and local position of a RectTransform from its parent's rectangle, the same
// arithmetic as RectTransform::rect() and localPosition() without walking up the hierarchy again.
void RectPlacement(const RectTransform* rt, const Rect& parentRect, Rect& rect, Vector3& localPosition) {
    Vector2 amin = rt->anchorMin(), amax = rt->anchorMax(), pivot = rt->pivot();
    Vector2 size = Vector2::Scale(parentRect.size(), amax - amin) + rt->sizeDelta();
    rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    Vector2 a = amin + Vector2::Scale(amax - amin, pivot);
    Vector3 ap = rt->anchoredPosition3D();
    localPosition = {parentRect.x + parentRect.width * a.x + ap.x, parentRect.y + parentRect.height * a.y + ap.y, ap.z};
}

// The map of `t` computed from the root down.
UIAffine WorldOf(const Transform* t) {
    if (!t) return {};
    return Compose(WorldOf(t->parent()), t);
}

}  // namespace

const std::vector<UIDrawEntry>& UIDrawOrder::Build() {
    const auto& canvases = UIRegistry::Get().canvases();
    // Root canvases follow the screen and their cameras; an unchanged placement counts as no move.
    for (const Ref<Canvas>& r : canvases)
        if (Canvas* c = r.Get(); c && c->isRootCanvas()) c->UpdatePlacement();
    if (hierarchySeen_ == detail::gHierarchyEpoch && placementSeen_ == detail::gPlacementEpoch) return entries_;
    bool rewalked = false;
    if (hierarchySeen_ != detail::gHierarchyEpoch) {
        ++orderBuilds_;
        gTypes = {&Canvas::StaticType(), &Graphic::StaticType(), &RectTransform::StaticType(), &GraphicRaycaster::StaticType()};
        units_.clear();
        entries_.clear();
        nodes_.clear();
        entryNodes_.clear();
        for (const Ref<Canvas>& r : canvases) {
            Canvas* c = r.Get();
            if (!c || !c->isActiveAndEnabled() || !c->rectTransform()) continue;
            Canvas* root = c->rootCanvas();
            if (root != c && !c->overrideSorting()) continue;
            bool hidden = false;
            for (Canvas* p = c->parentCanvas(); p && !hidden; p = p->parentCanvas()) hidden = !p->enabled();
            if (hidden) continue;  // a disabled canvas above hides it
            Camera* cam = root->eventCamera();
            units_.push_back({c, cam, cam ? cam->depth() : 0.0f, cam == nullptr, c->sortingOrder()});
        }
        std::sort(units_.begin(), units_.end(), [](const Unit& a, const Unit& b) {
            if (a.overlay != b.overlay) return !a.overlay;
            if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
            if (a.order != b.order) return a.order < b.order;
            const Transform* ta = a.canvas->transform();
            const Transform* tb = b.canvas->transform();
            if (ta->root() == tb->root()) return PreOrderLess(ta, tb);
            return a.canvas->rootCanvas()->sequence() < b.canvas->rootCanvas()->sequence();
        });
        for (const Unit& u : units_) {
            int state = RaycasterState(u.canvas->gameObject());
            bool raycastable = u.canvas->isRootCanvas() ? state != 0 : state == 1;
            int depth = 0;
            Walk(u.canvas->transform(), u, raycastable, -1, depth);
        }
        // Walking and placing may not change what they read; a change made meanwhile still counts.
        hierarchySeen_ = detail::gHierarchyEpoch;
        rewalked = true;
    }
    Place(rewalked);
    placementSeen_ = detail::gPlacementEpoch;
    return entries_;
}

void UIDrawOrder::Place(bool all) {
    ++placements_;
    // Only what moved since the last placement is computed again: a node whose transform changed
    // after the count seen then, or whose parent node was computed again (for a unit's root, any
    // transform above it). Everything after a new walk or a change of the screen or a camera's size.
    const uint64_t seen = placementSeen_;
    all = all || viewSeen_ != detail::gViewEpoch || nodeWorld_.size() != nodes_.size();
    viewSeen_ = detail::gViewEpoch;
    nodeWorld_.resize(nodes_.size());
    nodeRect_.resize(nodes_.size());
    nodeMoved_.assign(nodes_.size(), all ? 1 : 0);
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        Transform* t = n.transform;
        if (!all) {
            bool moved = t->placedAt() > seen;
            if (n.parent >= 0)
                moved = moved || nodeMoved_[static_cast<size_t>(n.parent)];
            else
                for (const Transform* p = t->parent(); p && !moved; p = p->parent()) moved = p->placedAt() > seen;
            if (!moved) continue;
            nodeMoved_[i] = 1;
        }
        UIAffine parentWorld;
        Rect parentRect;
        if (n.parent < 0) {
            parentWorld = WorldOf(t->parent());
            if (n.isRect) parentRect = static_cast<RectTransform*>(t)->ParentRect();
        } else {
            parentWorld = nodeWorld_[static_cast<size_t>(n.parent)];
            parentRect = nodeRect_[static_cast<size_t>(n.parent)];
        }
        Rect rect;  // stays empty for a plain Transform: its children see no parent rectangle
        if (n.isRect) {
            Vector3 lp;
            RectPlacement(static_cast<RectTransform*>(t), parentRect, rect, lp);
            nodeWorld_[i] = Compose(parentWorld, t, lp);
        } else {
            nodeWorld_[i] = Compose(parentWorld, t);
        }
        nodeRect_[i] = rect;
    }
    // The screen map of the event camera (orthographic: affine), made once per camera; overlay
    // canvases' world units are screen pixels.
    boxes_.resize(entries_.size());
    const Camera* mapped = nullptr;
    bool cameraMoved = false;
    Vector3 camPos, right, up;
    float halfW = 0, halfH = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        UIDrawEntry& e = entries_[i];
        const auto n = static_cast<size_t>(entryNodes_[i]);
        if (e.camera && e.camera != mapped) {
            mapped = e.camera;
            const Transform* ct = e.camera->transform();
            cameraMoved = false;
            for (const Transform* p = ct; p && !cameraMoved; p = p->parent()) cameraMoved = p->placedAt() > seen;
            const float k = e.camera->WorldUnitsPerPixel();
            camPos = ct->position();
            right = ct->right() / k;
            up = ct->up() / k;
            halfW = static_cast<float>(Screen::width()) * 0.5f;
            halfH = static_cast<float>(Screen::height()) * 0.5f;
        }
        if (!all && !nodeMoved_[n] && !(e.camera && cameraMoved)) continue;
        e.toWorld = nodeWorld_[n];
        e.rect = nodeRect_[n];
        // The rectangle's centre and its two half sides, on the screen: the box is the centre
        // plus or minus the sum of the half sides' absolute extents.
        const Rect& r = e.rect;
        const float hw = r.width * 0.5f, hh = r.height * 0.5f;
        Vector3 centre = e.toWorld.Apply({r.x + hw, r.y + hh, 0});
        Vector3 ax = e.toWorld.axisX * hw, ay = e.toWorld.axisY * hh;
        float cx = centre.x, cy = centre.y, ex = std::fabs(ax.x) + std::fabs(ay.x), ey = std::fabs(ax.y) + std::fabs(ay.y);
        if (e.camera) {
            const Vector3 d = centre - camPos;
            cx = Vector3::Dot(d, right) + halfW;
            cy = Vector3::Dot(d, up) + halfH;
            ex = std::fabs(Vector3::Dot(ax, right)) + std::fabs(Vector3::Dot(ay, right));
            ey = std::fabs(Vector3::Dot(ax, up)) + std::fabs(Vector3::Dot(ay, up));
        }
        const float x0 = cx - ex, x1 = cx + ex, y0 = cy - ey, y1 = cy + ey;
        const float slack = 0.5f + 1e-4f * (std::fabs(cx) + std::fabs(cy) + ex + ey);
        boxes_[i] = {x0 - slack, y0 - slack, x1 + slack, y1 + slack};
        if (!(boxes_[i].x0 <= boxes_[i].x1) || !(boxes_[i].y0 <= boxes_[i].y1))  // no finite box: test it exactly
            boxes_[i] = {Mathf::MinValue, Mathf::MinValue, Mathf::MaxValue, Mathf::MaxValue};
    }
}

void UIDrawOrder::Walk(Transform* t, const Unit& unit, bool raycastable, int parentNode, int& depth) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    bool isUnitRoot = t == unit.canvas->transform();
    // Canvases on this object first: they decide whether the subtree belongs here.
    for (const auto& c : g->Components()) {
        if (isUnitRoot || !c->Type().IsA(*gTypes.canvas)) continue;
        auto* canvas = static_cast<Canvas*>(c.get());
        if (!canvas->enabled()) return;
        if (canvas->overrideSorting()) return;  // its own unit
        int state = RaycasterState(g);
        raycastable = state == 1;
    }
    const int node = static_cast<int>(nodes_.size());
    nodes_.push_back({t, parentNode, t->Type().IsA(*gTypes.rect)});
    for (const auto& c : g->Components()) {
        if (!c->Type().IsA(*gTypes.graphic)) continue;
        auto* gr = static_cast<Graphic*>(c.get());
        if (!gr->isActiveAndEnabled()) continue;
        entries_.push_back({gr, unit.canvas, unit.camera, unit.order, depth++, raycastable, {}, {}});
        entryNodes_.push_back(node);
    }
    for (Transform* child : t->Children()) Walk(child, unit, raycastable, node, depth);
}

}  // namespace engine
