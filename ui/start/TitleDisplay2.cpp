/*
 * Holds a title still in world space while the mask above it slides. Awake records the position
 * before Play can move the mask, and LateUpdate writes it back to undo the movement inherited from
 * the parent.
 */
#include "ui/start/TitleDisplay2.h"

#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"

void TitleDisplay2::Reflect(engine::TypeBuilder<TitleDisplay2>& t) { t.Method("Play", &TitleDisplay2::Play); }

void TitleDisplay2::Awake() {
    engine::Transform* t = title.Get();
    if (!t) return;
    titlePos = t->position();
    if (engine::Transform* m = mask.Get()) t->SetParent(m, true);
}

void TitleDisplay2::LateUpdate() {
    if (engine::Transform* t = title.Get()) t->SetPosition(titlePos);
}

void TitleDisplay2::Play() {
    if (mask && movePos)
        engine::Tweens::MoveX(mask.Get(), movePos->position().x, 2).SetEase(engine::Ease::Linear).SetDelay(0.3f);
    if (effect && effectMovePos) engine::Tweens::MoveX(effect->transform(), effectMovePos->position().x, 2);
    MyPlaySound::Play(soundName, 0);
    // The particles start at 2 s, slightly before the mask arrives at 2.3 s (0.3 s delay + 2 s
    // slide).
    if (engine::ParticleSystem* particles = liZi.Get())
        MySuperInvoke::Run(2.0f, engine::Action<>::Owned(particles, [particles] {
                               // Activated before Play, so the particle object may be inactive in
                               // the scene.
                               particles->gameObject()->SetActive(true);
                               particles->Play();
                           }));
}
