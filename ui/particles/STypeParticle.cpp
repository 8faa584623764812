/*
 * Drives a slot of particle systems along a weaving fall built from delayed tweens. Play first
 * calls Reset, which records the start point and swing width that the later swings read, then
 * queues one vertical tween and a chain of horizontal ones. Emitters are switched by timers apart
 * from the tweens.
 */
#include "ui/particles/STypeParticle.h"

#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"

// Silences the slot's systems until Reset starts them; with an empty slot nothing happens.
void STypeParticle::Awake() { ParticlePlay(false); }

void STypeParticle::ParticlePlay(bool value) {
    engine::RectTransform* holder = slot.Get();
    if (!holder) return;
    for (engine::ParticleSystem* system : holder->gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
        if (value) {
            system->gameObject()->SetActive(true);
            system->Play(false);
        } else {
            // Stopping leaves the objects switched on.
            system->Stop(false);
        }
    }
}

void STypeParticle::Reset() {
    engine::RectTransform* holder = slot.Get();
    if (!holder || !pos1 || !pos2) {
        engine::Log::Warning("STypeParticle: '" + gameObject()->name + "' lacks its slot or a point");
        return;
    }
    // posOld and offsetX must be set before any swing is queued, since Swing, ToRight and ToLeft
    // compute their targets from them.
    posOld = pos1->position();
    offsetX = pos2->position().x - pos1->position().x;
    holder->SetPosition(posOld);
    // The slot already stands at pos1 when this runs, so the emitters start there and not where
    // the last run ended.
    MySuperInvoke::SkipFrame(engine::Action<>::Owned(this, [this] { ParticlePlay(true); }));
}

void STypeParticle::Play() {
    Reset();
    // Reset only warns and returns when a reference is missing, so the check is repeated here
    // before anything is queued.
    if (!slot || !pos1 || !pos2) return;
    ToBottom(time, 0);
    if (waveCount > 0) {
        // Each wave takes two half-waves of h seconds. With time 2 and waveCount 2, h is 0.5:
        // right swings start at 0 and 1, left swings at 0.5 and 1.5, and the last ends at 2 with
        // the fall. The check above also keeps a zero count out of the division.
        const float h = time * 0.5f / static_cast<float>(waveCount);
        for (int i = 0; i < waveCount; ++i) {
            ToRight(h, static_cast<float>(2 * i) * h);
            ToLeft(h, static_cast<float>(2 * i + 1) * h);
        }
    }
    MySuperInvoke::Run(2 * time, engine::Action<>::Owned(this, [this] { ParticlePlay(false); }));
}

void STypeParticle::ToBottom(float duration, float delay) {
    if (!slot || !pos2) return;
    engine::Tweens::MoveY(slot.Get(), pos2->position().y, duration).SetEase(engine::Ease::Linear).SetDelay(delay);
}

void STypeParticle::ToTop(float duration, float delay) {
    if (!slot || !pos1) return;
    engine::Tweens::MoveY(slot.Get(), pos1->position().y, duration).SetEase(engine::Ease::Linear).SetDelay(delay);
}

void STypeParticle::Swing(float towardsX, float duration, float delay) {
    if (!slot) return;
    // Out and back as two tweens; the second reads its start when its delay ends, where the first left.
    engine::Tweens::MoveX(slot.Get(), towardsX, duration / 2).SetEase(engine::Ease::OutQuad).SetDelay(delay);
    // Returning to posOld.x lets the next swing begin on the centre line, so waves do not drift.
    // The slot therefore ends below pos1, at pos2's height but not at its x.
    engine::Tweens::MoveX(slot.Get(), posOld.x, duration / 2).SetEase(engine::Ease::InQuad).SetDelay(delay + duration / 2);
}

void STypeParticle::ToRight(float duration, float delay) { Swing(posOld.x + offsetX, duration, delay); }

// Mirrors ToRight about the start x. With pos1 at x 0 and pos2 at x 3, the swings reach 3 and -3;
// with pos2 to the left of pos1, the two sides change places.
void STypeParticle::ToLeft(float duration, float delay) { Swing(posOld.x - offsetX, duration, delay); }

void STypeParticle::Reflect(engine::TypeBuilder<STypeParticle>& t) {
    t.Method("Play", &STypeParticle::Play).Method("Reset", &STypeParticle::Reset).Method("ParticlePlay", &STypeParticle::ParticlePlay);
}
