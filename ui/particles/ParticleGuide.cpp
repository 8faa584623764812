#include "ui/particles/ParticleGuide.h"

#include "engine/effects/ParticleSystem.h"
void ParticleGuide::Play() {
    engine::GameObject* sparkle = liZi.Get();
    if (!sparkle) return;
    sparkle->SetActive(true);
    for (engine::ParticleSystem* system : sparkle->GetComponentsInChildren<engine::ParticleSystem>()) system->Play(false);
}

void ParticleGuide::Stop() {
    if (engine::GameObject* sparkle = liZi.Get()) sparkle->SetActive(false);
}

void ParticleGuide::Reflect(engine::TypeBuilder<ParticleGuide>& t) {
    t.Method("Play", &ParticleGuide::Play).Method("Stop", &ParticleGuide::Stop).Method("AnimPlay", &ParticleGuide::AnimPlay);
}
