/*
 * Runs each module's registration function in turn, beginning with the core types.
 */
#include "engine/RegisterEngineTypes.h"

namespace engine {

void RegisterTypes() {
    RegisterCoreTypes();
    RegisterUITypes();
    RegisterPhysicsTypes();
    RegisterEffectsTypes();
    RegisterAudioTypes();
    RegisterTweenTypes();
}

}  // namespace engine
