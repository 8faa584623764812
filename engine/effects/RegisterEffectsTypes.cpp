/*
 * Registers the effect component types after running the core registration, so one call covers
 * both; a new effect component is added to the template list.
 */
#include "engine/RegisterEngineTypes.h"

#include "engine/effects/Animator.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/MeshRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/effects/SpriteRenderer.h"

namespace engine {

void RegisterEffectsTypes() {
    RegisterCoreTypes();
    RegisterComponentTypes<ParticleSystem, Animator, SkeletonAnimation, LineRenderer, SpriteRenderer, MeshRenderer>();
}

}  // namespace engine
