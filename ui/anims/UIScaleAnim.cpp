#include "ui/anims/UIScaleAnim.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

void UIScaleAnim::Reflect(engine::TypeBuilder<UIScaleAnim>& t) {
    t.Method("Play", &UIScaleAnim::Play)
        .Method("Stop", &UIScaleAnim::Stop)
        .Method("ToMax", &UIScaleAnim::ToMax)
        .Method("ToMin", &UIScaleAnim::ToMin);
}

void UIScaleAnim::Start() {
    if (autoStart) Play();
}

void UIScaleAnim::Play() { ToMax(true); }

void UIScaleAnim::Stop() {
    tweener.Kill();
    tweener = engine::Tweens::Scale(transform(), engine::Vector3::one(), Duration()).SetEase(ease);
}

void UIScaleAnim::ToMax(bool isLoop) {
    tweener.Kill();
    Leg(true, isLoop);
}

void UIScaleAnim::ToMin(bool isLoop) {
    tweener.Kill();
    Leg(false, isLoop);
}

float UIScaleAnim::Duration() const { return engine::Random::Range(durationMin, durationMax); }

// One leg; its completion starts the other one. Called from a completion too, so it never touches
// the leg that is ending. The completion holds this component by its plain id (a Ref is not
// trivially copyable and would make std::function allocate at every leg).
void UIScaleAnim::Leg(bool toMax, bool isLoop) {
    const engine::ObjectId self = Id();
    tweener = engine::Tweens::Scale(transform(), toMax ? scaleMax : scaleMin, Duration())
                  .SetEase(ease)
                  .OnComplete([self, toMax, isLoop] {
                      auto* s = static_cast<UIScaleAnim*>(engine::ObjectRegistry::Resolve(self));
                      if (s && isLoop) s->Leg(!toMax, true);
                  });
}
