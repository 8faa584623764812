// Registration of the engine's component types by name (GameObject::AddComponent("Image"),
// GetComponent("Text"), scene data naming a type). A type's record is otherwise built only when the
// type is first used, and the linker leaves out a module's object files that nothing references, so
// every program calls these at start. Each module keeps its own list and first registers the types of
// the modules it builds on; RegisterTypes registers every module's. Registering again changes nothing.
#pragma once

namespace engine {

void RegisterCoreTypes();     // engine_core: components, behaviours, transforms, the delayed-call scheduler
void RegisterUITypes();       // engine_ui: cameras, canvases, graphics, widgets, layout groups
void RegisterPhysicsTypes();  // engine_physics: colliders, rigid bodies
void RegisterEffectsTypes();  // engine_effects: particle systems, animators, renderers
void RegisterAudioTypes();    // engine_audio: audio sources
void RegisterTweenTypes();    // engine_tween: path components

// Every engine module's types.
void RegisterTypes();

}  // namespace engine
