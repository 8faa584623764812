/*
 * Registers the collider types and the rigid body as components, in one call that runs the core
 * type registration before its own.
 */
#include "engine/RegisterEngineTypes.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void RegisterPhysicsTypes() {
    RegisterCoreTypes();
    RegisterComponentTypes<Collider2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D, Rigidbody2D>();
}

}  // namespace engine
