/*
 * Static front for the physics queries, which keeps no state of its own. Casts go through First or
 * All to PhysicsWorld::Cast, and overlaps go to PhysicsWorld::Overlap; the `all` flag decides
 * between one result and the full list. Gravity is read and written directly on the world.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
RaycastHit2D First(PhysicsWorld::CastKind kind, Vector2 origin, float radius, Vector2 direction, float distance,
                   int mask) {
    std::vector<RaycastHit2D> out;
    // With `all` false, Cast leaves at most one hit in the list, the nearest; a miss becomes a
    // default RaycastHit2D, which tests false.
    PhysicsWorld::Get().Cast(kind, origin, radius, direction, distance, mask, false, out);
    return out.empty() ? RaycastHit2D{} : out.front();
}
std::vector<RaycastHit2D> All(PhysicsWorld::CastKind kind, Vector2 origin, float radius, Vector2 direction,
                              float distance, int mask) {
    std::vector<RaycastHit2D> out;
    PhysicsWorld::Get().Cast(kind, origin, radius, direction, distance, mask, true, out);
    return out;
}
}  // namespace

Vector2 Physics2D::gravity() { return PhysicsWorld::Get().gravity; }
void Physics2D::SetGravity(Vector2 g) { PhysicsWorld::Get().gravity = g; }

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
    Vector2 d = end - start;
    // The difference serves as both direction and length, since Cast normalises it. From (0, 0) to
    // (3, 4) the length is 5, so a hit at distance 2.5 has fraction 0.5.
    return First(PhysicsWorld::CastKind::Ray, start, 0, d, d.Magnitude(), layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask) {
    Vector2 d = end - start;
    return All(PhysicsWorld::CastKind::Ray, start, 0, d, d.Magnitude(), layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    // A ray is a cast with radius 0; with the default infinite distance the hit's fraction stays
    // 0.
    return First(PhysicsWorld::CastKind::Ray, origin, 0, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return All(PhysicsWorld::CastKind::Ray, origin, 0, direction, distance, layerMask);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask) {
    // A radius that is not positive is treated as 0 by Cast.
    return First(PhysicsWorld::CastKind::Circle, origin, radius, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   int layerMask) {
    return All(PhysicsWorld::CastKind::Circle, origin, radius, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    // Radius 0 selects the collider's own OverlapPoint test instead of a circle test.
    PhysicsWorld::Get().Overlap(point, 0, layerMask, false, out);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    PhysicsWorld::Get().Overlap(point, 0, layerMask, true, out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    // A zero or negative radius falls back to the point test.
    PhysicsWorld::Get().Overlap(point, radius, layerMask, false, out);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    // The list keeps creation order and is not sorted by distance from the point.
    PhysicsWorld::Get().Overlap(point, radius, layerMask, true, out);
    return out;
}

}  // namespace engine
