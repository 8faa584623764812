// Sorting-order setters for the renderers of effects. Despite their names (kept as scene data and
// other code call them), every one sets the sorting order, not the sorting layer. An empty actor or
// renderer is left alone; an order is written only where it differs.
#pragma once

namespace engine {
class GameObject;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class ParticleTools {
public:
    // The actor's sprite renderer, particle system and mesh renderer; with isRecursion every
    // descendant too, depth first.
    static void setRenderSortingLayerByActor(engine::GameObject* actor, int order, bool isRecursion);
    static void setSpriteRenderSortingLayerByActor(engine::GameObject* actor, int order);
    static void setParticleSystemSortingLayerByActor(engine::GameObject* actor, int order);
    static void setMeshRenderSortingLayerByActor(engine::GameObject* actor, int order);
    static void setSpriteRenderSortingLayerBySpriteRenderer(engine::SpriteRenderer* renderer, int order);
    static void setParticleSystemSortingLayer(engine::ParticleSystem* system, int order);
    static void setMeshRenderSortingLayer(engine::MeshRenderer* renderer, int order);
};
