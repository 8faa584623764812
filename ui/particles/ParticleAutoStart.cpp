#include "ui/particles/ParticleAutoStart.h"

#include "engine/effects/ParticleSystem.h"
#include "ui/particles/ParticleTools.h"

void ParticleAutoStart::Start() {
    if (auto* system = GetComponent<engine::ParticleSystem>()) system->Play();
    if (layerInherit) UpdateLayerIndex();
}

void ParticleAutoStart::UpdateLayerIndex() {
    canvasParent = GetComponentInParent<engine::Canvas>();
    engine::Canvas* canvas = canvasParent.Get();
    if (!canvas) return;
    if (canvas->sortingOrder() != layerIndex) SetLayerIndex(canvas->sortingOrder());
}

void ParticleAutoStart::SetLayerIndex(int layerIndexNew) {
    layerIndex = layerIndexNew;
    ParticleTools::setRenderSortingLayerByActor(gameObject(), layerIndexNew, true);
}

void ParticleAutoStart::Reflect(engine::TypeBuilder<ParticleAutoStart>& t) {
    t.Method("UpdateLayerIndex", &ParticleAutoStart::UpdateLayerIndex)
        .Method("SetLayerIndex", &ParticleAutoStart::SetLayerIndex);
}
