/*
 * Registers the core component types with the engine in one call, so new core components belong in
 * its list.
 */
#include "engine/RegisterEngineTypes.h"

#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Transform.h"

namespace engine {

void RegisterCoreTypes() {
    RegisterComponentTypes<Component, Behaviour, Transform, RectTransform, DelayedCallScheduler>();
}

}  // namespace engine
