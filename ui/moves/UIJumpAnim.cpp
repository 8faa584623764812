/*
 * Drives a jump tween that can restart itself on landing. Landed is the tween's completion
 * callback and decides between looping and stopping. `restartSerial_` invalidates restarts still
 * waiting in a timer, while `landingEarly_` tells Landed that the landing was forced.
 */
#include "ui/moves/UIJumpAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"

void UIJumpAnim::Reflect(engine::TypeBuilder<UIJumpAnim>& t) {
    t.Method("Play", &UIJumpAnim::Play).Method("Stop", &UIJumpAnim::Stop).Method("PlayOneTime", &UIJumpAnim::PlayOneTime);
}

void UIJumpAnim::Start() {
    if (autoStart) Play();
}

void UIJumpAnim::LandRunningJump() {
    // Raised even when no jump is in the air, because a restart may be waiting out the interval.
    ++restartSerial_;
    if (!tweener.IsActive()) return;
    // Complete brings the node down and leads into Landed; without this flag a looping jump would
    // start a second chain there. Landing first also lets the next jump take its start position
    // from the ground, not from mid-air.
    landingEarly_ = true;
    tweener.Complete();
    landingEarly_ = false;
}

void UIJumpAnim::Play() {
    LandRunningJump();
    if (!jumpSoundName.empty()) MyPlaySound::Play(jumpSoundName, 0);
    float duration = engine::Random::Range(durationMin, durationMax);
    engine::Transform* node = transform();
    engine::Ref<UIJumpAnim> self(this);
    tweener = engine::Tweens::LocalJump(node, node->localPosition(), jumpPower, 1, duration).OnComplete([self] {
        if (UIJumpAnim* j = self.Get()) j->Landed();
    });
}

void UIJumpAnim::Landed() {
    tweener = engine::Tween();  // the landed jump is over; a restart must not act on it
    if (isLoop && !landingEarly_) {
        // The timer keeps this number. If it holds 5 and Stop raises the counter to 6, the
        // comparison fails and no jump starts.
        unsigned serial = ++restartSerial_;
        if (intervalTime > 0) {
            MySuperInvoke::Run(intervalTime, engine::Action<>::Owned(this, [this, serial] {
                                   if (serial == restartSerial_) Play();
                               }));
        } else {
            Play();
        }
    }
    if (startLiZiPrefab) CreateLandingEffect(startLiZiPrefab.Get(), transform(), liZiExportPos.Get());
}

void UIJumpAnim::CreateLandingEffect(engine::GameObject* prefab, engine::Transform* node, engine::Transform* exportPos) {
    if (!prefab || !node) return;
    if (!exportPos) {
        engine::Log::Warning("UIJumpAnim: liZiExportPos is null (" + node->gameObject()->name + ")");
        return;
    }
    // Placed two levels up, the effect does not move with the node's next jump. Missing ancestors
    // give a null parent.
    engine::Transform* parent = node->parent() ? node->parent()->parent() : nullptr;
    engine::GameObject* effect = GameObjectTools::CreateEntity(prefab, parent);
    if (!effect) return;
    effect->transform()->SetPosition(exportPos->position());
    if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    engine::Destroy(effect, 10.0f);
}

void UIJumpAnim::PlayOneTime() {
    LandRunningJump();
    float duration = engine::Random::Range(durationMin, durationMax);
    engine::Transform* node = transform();
    tweener = engine::Tweens::LocalJump(node, node->localPosition(), jumpPower, 1, duration);
}

void UIJumpAnim::Stop() {
    ++restartSerial_;
    tweener.Kill();
}
