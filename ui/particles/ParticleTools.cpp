/*
 * Writes one sorting order onto the renderers of an effect, either for a whole actor or for a
 * single renderer handed in. The actor setters look up the component and pass the result straight
 * on, so a missing component arrives as null. They and the single-renderer setters end in the same
 * SetOrder helper, which holds the null and equality checks.
 */
#include "ui/particles/ParticleTools.h"

#include "engine/core/GameObject.h"
#include "engine/effects/MeshRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"

namespace {
// R can be any type with sortingOrder() and SetSortingOrder(); the three renderer types need no
// common base for this.
template <class R>
void SetOrder(R* renderer, int order) {
    if (renderer && renderer->sortingOrder() != order) renderer->SetSortingOrder(order);
}
}  // namespace

// Every node gets the same order, with no offset for depth: a parent, child and grandchild at 1, 2
// and 3 all end at 5 for order 5.
void ParticleTools::setRenderSortingLayerByActor(engine::GameObject* actor, int order, bool isRecursion) {
    if (!actor) return;
    setSpriteRenderSortingLayerByActor(actor, order);
    setParticleSystemSortingLayerByActor(actor, order);
    setMeshRenderSortingLayerByActor(actor, order);
    if (!isRecursion) return;
    for (engine::Transform* child : actor->transform()->Children())
        setRenderSortingLayerByActor(child->gameObject(), order, true);
}

void ParticleTools::setSpriteRenderSortingLayerByActor(engine::GameObject* actor, int order) {
    if (actor) SetOrder(actor->GetComponent<engine::SpriteRenderer>(), order);
}

void ParticleTools::setParticleSystemSortingLayerByActor(engine::GameObject* actor, int order) {
    if (actor) SetOrder(actor->GetComponent<engine::ParticleSystem>(), order);
}

void ParticleTools::setMeshRenderSortingLayerByActor(engine::GameObject* actor, int order) {
    if (actor) SetOrder(actor->GetComponent<engine::MeshRenderer>(), order);
}

void ParticleTools::setSpriteRenderSortingLayerBySpriteRenderer(engine::SpriteRenderer* renderer, int order) {
    SetOrder(renderer, order);
}

void ParticleTools::setParticleSystemSortingLayer(engine::ParticleSystem* system, int order) { SetOrder(system, order); }

void ParticleTools::setMeshRenderSortingLayer(engine::MeshRenderer* renderer, int order) { SetOrder(renderer, order); }
