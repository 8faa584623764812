#include "ui/anims/UIPunchRotationAnim.h"

#include "engine/core/Engine.h"
#include "foundation/ui/MyUGUI.h"

void UIPunchRotationAnim::Reflect(engine::TypeBuilder<UIPunchRotationAnim>& t) {
    t.Method("Punch", &UIPunchRotationAnim::Punch).Method("Stop", &UIPunchRotationAnim::Stop);
}

void UIPunchRotationAnim::Start() {
    if (autoStart) Punch(0);
}

void UIPunchRotationAnim::Punch(float delay) {
    EndRunning();
    StartPunch(delay);
}

void UIPunchRotationAnim::Stop() { EndRunning(); }

// The running wobble jumps to its end (the node at rest) without scheduling the next one.
void UIPunchRotationAnim::EndRunning() {
    tweener.OnComplete(nullptr);
    tweener.Complete();
}

// Called from a wobble's completion too, so it never touches the wobble that is ending.
void UIPunchRotationAnim::StartPunch(float delay) {
    engine::Ref<UIPunchRotationAnim> self(this);
    tweener = MyUGUI::PunchRotation(transform()).SetDelay(delay).OnComplete([self] {
        if (UIPunchRotationAnim* s = self.Get()) s->StartPunch(engine::Random::Range(3.0f, 5.0f));
    });
}
