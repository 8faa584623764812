/*
 * Play, Stop and Clear act on one system or fan out over its hierarchy, ending in small per-system
 * steps that change the flags and counts. Update then advances the clock of a playing system and
 * ends a non-looping one.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/core/Engine.h"

namespace engine {

// A copy has the settings, not the play state or the counts.
ParticleSystem::ParticleSystem(const ParticleSystem& o) : Component(o), main_(o.main_), sortingOrder_(o.sortingOrder_) {}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren || !gameObject()) {
        PlaySelf();
        return;
    }
    // The search includes inactive objects, which the filter then skips; the system called on is
    // reached even when its own object is inactive.
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (p == this || p->gameObject()->activeInHierarchy()) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren || !gameObject()) {
        StopSelf();
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (p == this || p->gameObject()->activeInHierarchy()) p->StopSelf();
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren || !gameObject()) {
        ++clearCount_;
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (p == this || p->gameObject()->activeInHierarchy()) ++p->clearCount_;
}

void ParticleSystem::PlaySelf() {
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    ++playCount_;
}

void ParticleSystem::StopSelf() {
    ++stopCount_;
    playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    // Time may overshoot: with a duration of 1 and frames of 0.4 seconds, play ends at 1.2.
    // Looping time is not wrapped.
    if (!main_.loop && time_ >= main_.duration) playing_ = false;
}

}  // namespace engine
