/*
 * Switches a particle object on and starts its systems, or switches it off; both calls do nothing
 * while the reference is empty.
 */
#include "ui/effects/ParticleGuide.h"

#include "engine/effects/ParticleSystem.h"
#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(ParticleGuide);

void ParticleGuide::Reflect(engine::TypeBuilder<ParticleGuide>& t) {
    t.Method("Play", &ParticleGuide::Play).Method("Stop", &ParticleGuide::Stop).Method("AnimPlay", &ParticleGuide::AnimPlay);
}

void ParticleGuide::Play() {
    engine::GameObject* sparkle = liZi.Get();
    if (!sparkle) return;
    // Activated before the search below, because that search covers active objects only.
    sparkle->SetActive(true);
    for (engine::ParticleSystem* p : sparkle->GetComponentsInChildren<engine::ParticleSystem>()) p->Play(false);
}

void ParticleGuide::Stop() {
    if (engine::GameObject* sparkle = liZi.Get()) sparkle->SetActive(false);
}
