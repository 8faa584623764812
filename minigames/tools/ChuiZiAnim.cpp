/*
 * Plays three strikes, each a turn of rotateSlot to endV3 and back to startV3, by running
 * Anim1Time at once and scheduling it twice more, one and two gaps later.
 */
#include "minigames/tools/ChuiZiAnim.h"

#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"

void ChuiZiAnim::AnimPlay() {
    Anim1Time();
    MySuperInvoke::Run(kStrikeGap, engine::Action<>::Method(this, &ChuiZiAnim::Anim1Time));
    MySuperInvoke::Run(2 * kStrikeGap, engine::Action<>::Method(this, &ChuiZiAnim::Anim1Time));
}

void ChuiZiAnim::Anim1Time() {
    engine::Ref<ChuiZiAnim> self(this);
    // The return and the sound wait for this turn to complete, so the sound falls at the end of
    // the swing.
    engine::Tweens::LocalRotate(rotateSlot.Get(), endV3, kStrikeTime).OnComplete([self] {
        ChuiZiAnim* h = self.Get();
        if (!h) return;
        engine::Tweens::LocalRotate(h->rotateSlot.Get(), h->startV3, kBackTime);
        MyPlaySound::Play(h->soundName, 0);
    });
}

void ChuiZiAnim::Reflect(engine::TypeBuilder<ChuiZiAnim>& t) {
    t.Method("AnimPlay", &ChuiZiAnim::AnimPlay)
        .Method("Anim1Time", &ChuiZiAnim::Anim1Time)
        .Method("Play", &ChuiZiAnim::Play);
}
