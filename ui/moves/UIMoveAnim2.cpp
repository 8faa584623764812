#include "ui/moves/UIMoveAnim2.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void UIMoveAnim2::Reflect(engine::TypeBuilder<UIMoveAnim2>& t) {
    t.Method("Play", &UIMoveAnim2::Play)
        .Method("Stop", &UIMoveAnim2::Stop)
        .Method("ToPos1", &UIMoveAnim2::ToPos1)
        .Method("ToPos2", &UIMoveAnim2::ToPos2);
}

void UIMoveAnim2::Start() {
    if (AutoStart) Play();
}

void UIMoveAnim2::Play() { ToPos1(); }

void UIMoveAnim2::Stop() { tweener.Kill(); }

void UIMoveAnim2::ToPos1() {
    tweener.Kill();
    Leg(true);
}

void UIMoveAnim2::ToPos2() {
    tweener.Kill();
    Leg(false);
}

// Called from a leg's completion too, so it never touches the leg that is ending.
void UIMoveAnim2::Leg(bool toFirst) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) {
        engine::Log::Warning("UIMoveAnim2: " + gameObject()->name + " has no UI rectangle");
        return;
    }
    engine::Ref<UIMoveAnim2> self(this);
    tweener = engine::Tweens::AnchorMove(rect, toFirst ? AnchorPos1 : AnchorPos2, engine::Random::Range(timeMin, timeMax))
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([self, toFirst] {
                      if (UIMoveAnim2* m = self.Get(); m && m->isLoop) m->Leg(!toFirst);
                  });
}
