/*
 * Runs the UI registration first, then registers TweenPath as a component type.
 */
#include "engine/RegisterEngineTypes.h"

#include "engine/tween/TweenPath.h"

namespace engine {

void RegisterTweenTypes() {
    RegisterUITypes();
    RegisterComponentTypes<TweenPath>();
}

}  // namespace engine
