/*
 * Repeats a jump while swapping an air display and a ground display. Play starts the tween and two
 * timers, whose delays are fractions of the same random duration, and Landed closes the loop by
 * calling Play again.
 */
#include "ui/moves/UIJumpAnim2.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/moves/UIJumpAnim.h"

void UIJumpAnim2::Reflect(engine::TypeBuilder<UIJumpAnim2>& t) {
    t.Method("Play", &UIJumpAnim2::Play).Method("Stop", &UIJumpAnim2::Stop).Method("PlayOneTime", &UIJumpAnim2::PlayOneTime);
}

void UIJumpAnim2::Start() {
    // Sets the ground display before the first jump, so the two displays also match when
    // `autoStart` is off.
    ShowOnAir(false);
    if (autoStart) Play();
}

void UIJumpAnim2::ShowOnAir(bool onAir) {
    GameObjectTools::SetActive(displayOnAir.Get(), onAir);
    GameObjectTools::SetActive(displayOnGround.Get(), !onAir);
}

void UIJumpAnim2::Play() {
    tweener.Kill();
    if (!jumpSoundName.empty()) MyPlaySound::Play(jumpSoundName, 0);
    float duration = engine::Random::Range(durationMin, durationMax);
    // The air display covers half of the jump, from one eighth to five eighths: for a duration of
    // 1 s, from 0.125 s to 0.625 s.
    MySuperInvoke::Run(duration / 8, engine::Action<>::Owned(this, [this] { ShowOnAir(true); }));
    MySuperInvoke::Run(duration * 5 / 8, engine::Action<>::Owned(this, [this] { ShowOnAir(false); }));
    engine::Transform* node = transform();
    engine::Ref<UIJumpAnim2> self(this);
    tweener = engine::Tweens::LocalJump(node, node->localPosition(), jumpPower, 1, duration).OnComplete([self] {
        if (UIJumpAnim2* j = self.Get()) j->Landed();
    });
}

void UIJumpAnim2::Landed() {
    tweener = engine::Tween();  // the landed jump is over; a restart must not act on it
    // The next jump starts without a pause and before the landing effect is created.
    if (isLoop) Play();
    if (startLiZiPrefab) UIJumpAnim::CreateLandingEffect(startLiZiPrefab.Get(), transform(), liZiExportPos.Get());
}

void UIJumpAnim2::PlayOneTime() {
    tweener.Kill();
    float duration = engine::Random::Range(durationMin, durationMax);
    engine::Transform* node = transform();
    // No completion callback is attached, so this jump neither loops nor creates an effect, and it
    // leaves the displays alone.
    tweener = engine::Tweens::LocalJump(node, node->localPosition(), jumpPower, 1, duration);
}

void UIJumpAnim2::Stop() { tweener.Kill(); }
