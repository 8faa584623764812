/*
 * Fades a node's alpha down and up by chaining tweens, where the completion of one leg starts the
 * opposite one. Fade, Show and AnimPlay first cut short the leg held in tweener through
 * EndRunningLeg, then call LegDown or LegUp, which store the new leg there. isPlaying is read by
 * Play alone, as its guard against a second start.
 */
#include "ui/anims/UIFadeAnim.h"

#include "engine/tween/Tweens.h"
#include "foundation/ui/MyUGUI.h"

void UIFadeAnim::Reflect(engine::TypeBuilder<UIFadeAnim>& t) {
    t.Method("Play", &UIFadeAnim::Play)
        .Method("Stop", &UIFadeAnim::Stop)
        .Method("Fade", &UIFadeAnim::Fade)
        .Method("Show", &UIFadeAnim::Show)
        .Method("AnimPlay", &UIFadeAnim::AnimPlay)
        .Method("ShowImmediately", &UIFadeAnim::ShowImmediately)
        .Method("HideImmediately", &UIFadeAnim::HideImmediately);
}

void UIFadeAnim::Start() {
    if (AutoStart) Play();
}

void UIFadeAnim::Play() {
    if (isPlaying) return;
    isPlaying = true;
    Fade();
}

void UIFadeAnim::Stop() {
    tweener.Kill();
    isPlaying = false;
}

void UIFadeAnim::Fade() {
    EndRunningLeg();
    LegDown(true);
}

void UIFadeAnim::Show() {
    EndRunningLeg();
    LegUp();
}

void UIFadeAnim::AnimPlay() {
    // Has no isPlaying check, so unlike Play it restarts a blink already under way.
    isPlaying = true;
    EndRunningLeg();
    LegDown(false);
}

void UIFadeAnim::ShowImmediately() { MyUGUI::FadeImmediate(transform(), 1); }

void UIFadeAnim::HideImmediately() { MyUGUI::FadeImmediate(transform(), 0); }

// The running leg jumps to its end value; its successor is not started (the caller starts one).
void UIFadeAnim::EndRunningLeg() {
    // The callback has to go first: Complete would otherwise run it and start the opposite leg
    // beside the caller's.
    tweener.OnComplete(nullptr);
    tweener.Complete();
}

void UIFadeAnim::LegDown(bool linear) {
    engine::Ref<UIFadeAnim> self(this);
    tweener = MyUGUI::Fade(transform(), valueMin, duration);
    if (linear) tweener.SetEase(engine::Ease::Linear);
    tweener.OnComplete([self] {
        // The handle gives null if the component is gone before the leg ends.
        UIFadeAnim* s = self.Get();
        if (!s) return;
        if (s->isLoop)
            s->LegUp();
        else
            s->isPlaying = false;
    });
}

void UIFadeAnim::LegUp() {
    engine::Ref<UIFadeAnim> self(this);
    tweener = MyUGUI::Fade(transform(), valueMax, duration).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (UIFadeAnim* s = self.Get(); s && s->isLoop) s->LegDown(true);
    });
}
