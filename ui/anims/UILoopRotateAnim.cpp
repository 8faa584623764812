/*
 * Rotates a node back and forth by chaining tweens: Swing starts one, and its completion calls
 * Swing again for the other angle. The Next value passed along decides how far the chain goes. The
 * public starters kill tweener before calling Swing, since Swing itself just overwrites the handle
 * and would leave an older chain running.
 */
#include "ui/anims/UILoopRotateAnim.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

void UILoopRotateAnim::Reflect(engine::TypeBuilder<UILoopRotateAnim>& t) {
    t.Method("Play", &UILoopRotateAnim::Play)
        .Method("PlayOneTime", &UILoopRotateAnim::PlayOneTime)
        .Method("Stop", &UILoopRotateAnim::Stop)
        .Method("ResetAngle", &UILoopRotateAnim::ResetAngle);
}

void UILoopRotateAnim::Start() {
    // Recorded before Play can start turning the node.
    defLocalEulerAngles = transform()->localEulerAngles();
    if (AutoStart) Play();
}

void UILoopRotateAnim::Play() {
    tweener.Kill();
    Swing(true, Next::Loop);
}

void UILoopRotateAnim::PlayOneTime() {
    tweener.Kill();
    Swing(true, Next::OtherOnce);
}

engine::Tween UILoopRotateAnim::ToAngle1(bool autoToNext) {
    tweener.Kill();
    // The handle returned is that of the first swing; later ones in the chain are put in tweener.
    return Swing(true, autoToNext ? Next::Loop : Next::None);
}

engine::Tween UILoopRotateAnim::ToAngle2(bool autoToNext) {
    tweener.Kill();
    return Swing(false, autoToNext ? Next::Loop : Next::None);
}

void UILoopRotateAnim::Stop() { tweener.Kill(); }

void UILoopRotateAnim::ResetAngle() { transform()->SetLocalEulerAngles(defLocalEulerAngles); }

// Starts one swing; its completion starts the next one of the chain. Called from a completion too,
// so it never touches the swing that is ending.
engine::Tween UILoopRotateAnim::Swing(bool toAngle1, Next next) {
    const float pause = engine::Random::Range(delayMin, delayMax);
    const float duration = m_duration == 0 ? engine::Random::Range(durationMin, durationMax) : m_duration;
    engine::Ref<UILoopRotateAnim> self(this);
    tweener = engine::Tweens::LocalRotate(transform(), toAngle1 ? angle1 : angle2, duration, engine::RotateMode::Fast)
                  .SetDelay(pause)
                  .OnComplete([self, toAngle1, next] {
                      UILoopRotateAnim* s = self.Get();
                      if (!s || next == Next::None) return;
                      // OtherOnce passes None on: PlayOneTime swings to angle1, then to angle2
                      // with None, whose completion returns above. Loop passes itself on.
                      s->Swing(!toAngle1, next == Next::Loop ? Next::Loop : Next::None);
                  });
    return tweener;
}
