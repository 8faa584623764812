// The engine-wide state of 2D physics: the colliders and bodies that are active, the trigger pairs
// now overlapping, the gravity and the layer names. Game code uses Physics2D, LayerMask and the
// components; this class is their shared back end.
//
// Each frame, in the Physics phase: bodies move first, then trigger pairs are found again (a sorted
// sweep over the colliders' world bounds, then exact shape tests). A pair is two colliders on
// different objects, at least one a trigger, whose shapes overlap (touching counts). A pair that
// starts overlapping raises OnTriggerEnter2D once on both objects; one that stops raises
// OnTriggerExit2D once. Exits of a frame come before its enters; each list runs in the order of the
// pair's (older collider, newer collider) creation orders. When a collider of an entered pair is
// disabled, deactivated or destroyed, the exit is raised at once, while both sides still exist.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/PassList.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class PhysicsWorld : public Service, public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& Get();

    void Tick(Phase phase) override;

    Vector2 gravity = {0, -9.81f};
    std::array<std::string, LayerMask::kLayerCount> layerNames;

    // ---- used by the components ----
    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void Register(Rigidbody2D* b);
    void Unregister(Rigidbody2D* b);

    // ---- queries (see Physics2D) ----
    enum class CastKind { Ray, Circle };
    void Cast(CastKind kind, Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
              bool all, std::vector<RaycastHit2D>& out);
    void Overlap(Vector2 point, float radius, int layerMask, bool all, std::vector<Collider2D*>& out);

    size_t ColliderCount() const { return colliders_.size(); }
    // Trigger pairs overlapping now (entered, or found this frame and about to be entered).
    size_t PairCount() const;

private:
    struct Entry {
        uint64_t order;
        Ref<Collider2D> collider;
    };
    struct Pair {
        uint64_t lo, hi;  // creation orders
        Ref<Collider2D> a, b;
        bool entered = false;
        bool dead = false;
        bool operator<(const Pair& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
    };
    struct Proxy {
        Collider2D* collider;
        uint64_t order;
        bool trigger;
        const GameObject* object;
        Shape2D shape;
    };

    void Integrate();
    void UpdateTriggers();
    Pair* FindPair(uint64_t lo, uint64_t hi);
    void Notify(Collider2D* self, Collider2D* other, bool enter);
    void Deliver(Pair& p, bool enter);
    void Compact();

    std::vector<Entry> colliders_;  // sorted by creation order
    struct BodyGone {
        bool operator()(const Ref<Rigidbody2D>& r) const { return !r; }
    };
    PassList<Ref<Rigidbody2D>, BodyGone> bodies_;
    std::vector<Pair> pairs_;        // sorted by (lo, hi)
    int delivering_ = 0;             // > 0 while trigger callbacks run: removals only mark pairs dead

    // Reused buffers (no allocation in steady frames).
    std::vector<Proxy> proxies_;
    std::vector<uint32_t> sweep_;
    std::vector<Pair> found_;
    std::vector<Pair> next_;
    std::vector<std::pair<uint64_t, uint64_t>> enters_;
    std::vector<Pair> exits_;
    Shape2D scratch_;
};

}  // namespace engine
