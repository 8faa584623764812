/*
 * Keeps the registered colliders sorted by creation order and builds both queries and trigger
 * events on that list. Each physics tick integrates the bodies, rebuilds the overlapping pairs,
 * and merges them with the pairs of the previous tick to find enters and exits. Handlers may
 * disable or destroy colliders while events are going out, so pairs are then marked dead, looked
 * up again by key, and erased once the outermost delivery ends.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/TriggerHandler2D.h"

namespace engine {

PhysicsWorld::PhysicsWorld() {
    layerNames[0] = "Default";
    layerNames[1] = "TransparentFX";
    layerNames[2] = "Ignore Raycast";
    layerNames[4] = "Water";
    layerNames[5] = "UI";
    Engine::Get().AddSystem(Phase::Physics, this);
}

PhysicsWorld::~PhysicsWorld() {
    // The engine may already be gone at this point, and then there is nothing to leave.
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().GetService<PhysicsWorld>(); }

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider2D* c) {
    uint64_t order = c->creationOrder();
    // The binary search gives the sorted slot, so a collider that is enabled again returns to its
    // old place rather than the end.
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), order,
                               [](const Entry& e, uint64_t o) { return e.order < o; });
    if (it != colliders_.end() && it->order == order) return;
    colliders_.insert(it, Entry{order, c});
}

void PhysicsWorld::Unregister(Collider2D* c) {
    uint64_t order = c->creationOrder();
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), order,
                               [](const Entry& e, uint64_t o) { return e.order < o; });
    if (it != colliders_.end() && it->order == order) colliders_.erase(it);

    // Pairs of this collider end now, while both sides still exist.
    std::vector<size_t> ended;
    for (size_t i = 0; i < pairs_.size(); ++i)
        if (!pairs_[i].dead && (pairs_[i].lo == order || pairs_[i].hi == order)) ended.push_back(i);
    if (ended.empty()) return;
    // Copies are needed because compaction and the handlers can both change pairs_.
    std::vector<Pair> exits;
    for (size_t i : ended) {
        // Marking comes before any callback, so a nested Unregister of the other side does not
        // raise the same exit twice.
        pairs_[i].dead = true;
        // A pair whose enter was not raised yet ends silently.
        if (pairs_[i].entered) exits.push_back(pairs_[i]);
    }
    if (delivering_ == 0) Compact();
    for (Pair& p : exits) Deliver(p, false);
}

void PhysicsWorld::Register(Rigidbody2D* b) {
    for (auto& r : bodies_)
        if (r == b) return;
    bodies_.Add(b);
}

void PhysicsWorld::Unregister(Rigidbody2D* b) {
    for (auto& r : bodies_)
        if (r == b) {
            // The slot is emptied rather than erased here; BodyGone recognises an empty reference
            // as a body that has left.
            r.Reset();
            bodies_.MarkStale();
        }
}

size_t PhysicsWorld::PairCount() const {
    size_t n = 0;
    for (const Pair& p : pairs_)
        if (!p.dead) ++n;
    return n;
}

// ---------------------------------------------------------------- frame

void PhysicsWorld::Tick(Phase phase) {
    if (phase != Phase::Physics) return;
    Integrate();
    UpdateTriggers();
}

void PhysicsWorld::Integrate() {
    float dt = Engine::Get().deltaTime();
    // Bodies enabled by a move are integrated from the next frame.
    bodies_.Pass([&](const Ref<Rigidbody2D>& r) { r->Integrate(dt, gravity); });
}

void PhysicsWorld::UpdateTriggers() {
    bool anyTrigger = false;
    for (const Entry& e : colliders_)
        if (Collider2D* c = e.collider.Get(); c && c->isTrigger()) {
            anyTrigger = true;
            break;
        }
    // Known pairs must still be processed when the last trigger is gone: the found list stays
    // empty and they end below.
    if (!anyTrigger && pairs_.empty()) return;

    // World shapes of every collider, then a sweep along x over their bounds.
    size_t n = 0;
    if (anyTrigger) {
        // The buffer only grows, so the shapes in it can be reused from tick to tick.
        if (proxies_.size() < colliders_.size()) proxies_.resize(colliders_.size());
        for (const Entry& e : colliders_) {
            Collider2D* c = e.collider.Get();
            if (!c) continue;
            Proxy& p = proxies_[n];
            c->BuildWorldShape(p.shape);
            // n is not advanced, so the next collider reuses this slot.
            if (p.shape.kind == Shape2D::Kind::Empty) continue;
            p.collider = c;
            p.order = e.order;
            p.trigger = c->isTrigger();
            p.object = c->gameObject();
            ++n;
        }
    }
    sweep_.resize(n);
    for (uint32_t i = 0; i < n; ++i) sweep_[i] = i;
    // Sorting indices avoids moving the proxies and their shapes.
    std::sort(sweep_.begin(), sweep_.end(),
              [this](uint32_t a, uint32_t b) { return proxies_[a].shape.bounds.min.x < proxies_[b].shape.bounds.min.x; });
    found_.clear();
    for (size_t i = 0; i < n; ++i) {
        const Proxy& a = proxies_[sweep_[i]];
        for (size_t j = i + 1; j < n; ++j) {
            const Proxy& b = proxies_[sweep_[j]];
            // Later boxes start at least as far right, so none can reach a. If a spans x 0 to 2
            // and b starts at 2.5, the scan for a ends; a start at exactly 2 goes on, as touching
            // counts.
            if (b.shape.bounds.min.x > a.shape.bounds.max.x) break;
            if (!a.trigger && !b.trigger) continue;
            if (a.object == b.object) continue;
            if (!a.shape.bounds.Overlaps(b.shape.bounds) || !a.shape.Overlaps(b.shape)) continue;
            // Older first gives a pair the same key whatever order the sweep met its sides in.
            const Proxy& lo = a.order < b.order ? a : b;
            const Proxy& hi = a.order < b.order ? b : a;
            found_.push_back(Pair{lo.order, hi.order, lo.collider, hi.collider});
        }
    }
    std::sort(found_.begin(), found_.end());

    // Compare with the pairs known so far.
    next_.clear();
    exits_.clear();
    enters_.clear();
    size_t i = 0, j = 0;
    // Both lists are sorted by key, so one merge pass is enough. With known (1,2), (1,5) and found
    // (1,5), (2,3), the pair (1,2) exits, (1,5) stays and (2,3) enters.
    while (i < pairs_.size() || j < found_.size()) {
        // Unregister has already dealt with the exit of a dead pair.
        if (i < pairs_.size() && pairs_[i].dead) {
            ++i;
            continue;
        }
        if (j >= found_.size() || (i < pairs_.size() && pairs_[i] < found_[j])) {
            if (pairs_[i].entered) exits_.push_back(pairs_[i]);
            ++i;
        } else if (i >= pairs_.size() || found_[j] < pairs_[i]) {
            // Keys are stored instead of pointers because pairs_ can change before the enter is
            // delivered.
            enters_.emplace_back(found_[j].lo, found_[j].hi);
            next_.push_back(found_[j]);
            ++j;
        } else {
            // The known entry is kept for its `entered` flag; the found one has it false, and its
            // later exit would be dropped.
            next_.push_back(pairs_[i]);
            ++i;
            ++j;
        }
    }
    // The swap comes before the callbacks, so an Unregister made by a handler works on the new
    // list and cannot find the pairs that are exiting.
    pairs_.swap(next_);

    // Holding the count up across both loops keeps nested deliveries from compacting until the
    // end.
    ++delivering_;
    for (Pair& p : exits_) Deliver(p, false);
    for (auto [lo, hi] : enters_) {
        Pair* p = FindPair(lo, hi);
        if (!p || p->dead || p->entered) continue;  // ended by a callback before its enter
        // Set before the callback, so a handler that disables either collider gets the matching
        // exit raised.
        p->entered = true;
        Pair copy = *p;  // the list may change during the callbacks
        Deliver(copy, true);
    }
    --delivering_;
    if (delivering_ == 0) Compact();
}

PhysicsWorld::Pair* PhysicsWorld::FindPair(uint64_t lo, uint64_t hi) {
    // Ordering looks at lo and hi alone, so the key can leave its references empty.
    Pair key{lo, hi, {}, {}};
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key);
    return it != pairs_.end() && it->lo == lo && it->hi == hi ? &*it : nullptr;
}

void PhysicsWorld::Compact() {
    std::erase_if(pairs_, [](const Pair& p) { return p.dead; });
}

void PhysicsWorld::Deliver(Pair& p, bool enter) {
    Collider2D* a = p.a.Get();
    Collider2D* b = p.b.Get();
    if (!a || !b) return;
    ++delivering_;
    Notify(a, b, enter);
    // The first side's handlers may have destroyed either collider, so both references are read
    // again.
    if ((a = p.a.Get()) && (b = p.b.Get())) Notify(b, a, enter);
    --delivering_;
    if (delivering_ == 0) Compact();
}

// Calls the handlers on `self`'s object, every component that implements the interface (enabled
// or not), in component order; stops when either collider is gone.
void PhysicsWorld::Notify(Collider2D* self, Collider2D* other, bool enter) {
    GameObject* g = self->gameObject();
    if (!g) return;
    // Handlers are collected as references first, because a callback may add or remove components
    // on this object.
    std::vector<Ref<Component>> handlers;
    for (Component* c : g->GetComponents<Component>())
        if (dynamic_cast<ITriggerHandler2D*>(c)) handlers.emplace_back(c);
    Ref<Collider2D> selfRef(self), otherRef(other);
    for (auto& r : handlers) {
        Component* c = r.Get();
        if (!c) continue;
        if (!selfRef || !otherRef) return;
        auto* h = dynamic_cast<ITriggerHandler2D*>(c);
        // Catching per handler lets the rest still run, and lets Deliver bring its count back
        // down.
        try {
            detail::CallbackScope guard;
            if (enter)
                h->OnTriggerEnter2D(other);
            else
                h->OnTriggerExit2D(other);
        } catch (const std::exception& e) {
            detail::LogCallbackException(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", &e);
        } catch (...) {
            detail::LogCallbackException(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", nullptr);
        }
    }
}

// ---------------------------------------------------------------- queries

void PhysicsWorld::Cast(CastKind kind, Vector2 origin, float radius, Vector2 direction, float distance,
                        int layerMask, bool all, std::vector<RaycastHit2D>& out) {
    out.clear();
    // Written as a negation so that NaN also becomes 0.
    if (!(radius > 0)) radius = 0;
    float len = direction.Magnitude();
    bool point = !(distance > 0) || !(len > 1e-12f);
    // With a unit direction, hit distances are in world units whatever the length of the vector
    // passed in.
    Vector2 dir = point ? Vector2{} : direction / len;
    float maxD = point ? 0.0f : distance;
    RaycastHit2D best;
    float bestD = Mathf::Infinity;
    for (const Entry& e : colliders_) {
        Collider2D* c = e.collider.Get();
        if (!c || !LayerMask::Contains(layerMask, c->gameObject()->layer)) continue;
        CastHit2D h;
        bool hit;
        // Going through the virtual OverlapPoint lets a collider answer without building its
        // shape.
        if (point && kind == CastKind::Ray) {
            hit = c->OverlapPoint(origin);
            h = {0, origin, Vector2{}};
        } else if (point) {
            c->BuildWorldShape(scratch_);
            hit = scratch_.OverlapsCircle(origin, radius);
            if (hit) h = {0, scratch_.ClosestPoint(origin), Vector2{}};
        } else {
            c->BuildWorldShape(scratch_);
            hit = kind == CastKind::Ray ? RayCastShape(scratch_, origin, dir, maxD, h)
                                        : CircleCastShape(scratch_, origin, radius, dir, maxD, h);
        }
        if (!hit) continue;
        RaycastHit2D r;
        r.collider = c;
        r.point = h.point;
        r.normal = h.normal;
        // In the point case dir is zero, so this is the origin.
        r.centroid = origin + dir * h.distance;
        r.distance = h.distance;
        // A hit at 2 on a cast of length 8 gives 0.25; the test avoids dividing by zero or
        // infinity.
        r.fraction = std::isinf(maxD) || maxD <= 0 ? 0.0f : h.distance / maxD;
        if (all) {
            out.push_back(r);
        } else if (h.distance < bestD) {  // strict: the older collider wins a tie
            bestD = h.distance;
            best = r;
        }
    }
    // Hits were added in creation order, and the stable sort keeps that order among equal
    // distances.
    if (all)
        std::stable_sort(out.begin(), out.end(),
                         [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    else if (best)
        out.push_back(best);
}

void PhysicsWorld::Overlap(Vector2 point, float radius, int layerMask, bool all, std::vector<Collider2D*>& out) {
    out.clear();
    for (const Entry& e : colliders_) {
        Collider2D* c = e.collider.Get();
        if (!c || !LayerMask::Contains(layerMask, c->gameObject()->layer)) continue;
        bool hit;
        if (radius > 0) {
            c->BuildWorldShape(scratch_);
            hit = scratch_.OverlapsCircle(point, radius);
        } else {
            hit = c->OverlapPoint(point);
        }
        if (!hit) continue;
        out.push_back(c);
        // The list runs from oldest to newest, so the first hit is the one to return.
        if (!all) return;
    }
}

}  // namespace engine
