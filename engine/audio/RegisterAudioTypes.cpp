/*
 * Registers the audio source component, with the core types going first.
 */
#include "engine/RegisterEngineTypes.h"

#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes() {
    RegisterCoreTypes();
    RegisterComponentTypes<AudioSource>();
}

}  // namespace engine
