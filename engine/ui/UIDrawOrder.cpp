#include "engine/ui/UIDrawOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

namespace {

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
        if (auto* r = dynamic_cast<GraphicRaycaster*>(c.get())) return r->enabled() ? 1 : 0;
    return -1;
}

}  // namespace

const std::vector<UIDrawEntry>& UIDrawOrder::Build() {
    units_.clear();
    entries_.clear();
    for (const Ref<Canvas>& r : UIRegistry::Get().canvases()) {
        Canvas* c = r.Get();
        if (!c || !c->isActiveAndEnabled() || !c->rectTransform()) continue;
        Canvas* root = c->rootCanvas();
        if (root != c && !c->overrideSorting()) continue;
        bool hidden = false;
        for (Canvas* p = c->parentCanvas(); p && !hidden; p = p->parentCanvas()) hidden = !p->enabled();
        if (hidden) continue;  // a disabled canvas above hides it
        if (root == c) c->UpdatePlacement();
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
        Walk(u.canvas->transform(), u, raycastable, depth);
    }
    return entries_;
}

void UIDrawOrder::Walk(Transform* t, const Unit& unit, bool raycastable, int& depth) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    bool isUnitRoot = t == unit.canvas->transform();
    // Canvases on this object first: they decide whether the subtree belongs here.
    for (const auto& c : g->Components()) {
        auto* canvas = dynamic_cast<Canvas*>(c.get());
        if (!canvas || isUnitRoot) continue;
        if (!canvas->enabled()) return;
        if (canvas->overrideSorting()) return;  // its own unit
        int state = RaycasterState(g);
        raycastable = state == 1;
    }
    for (const auto& c : g->Components()) {
        auto* gr = dynamic_cast<Graphic*>(c.get());
        if (!gr || !gr->isActiveAndEnabled()) continue;
        entries_.push_back({gr, unit.canvas, unit.camera, unit.order, depth++, raycastable});
    }
    for (Transform* child : t->Children()) Walk(child, unit, raycastable, depth);
}

}  // namespace engine
