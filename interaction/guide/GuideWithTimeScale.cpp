#include "interaction/guide/GuideWithTimeScale.h"

#include "engine/core/Engine.h"
#include "ui/anims/UILoopRotateAnim.h"
#include "ui/moves/UIJumpAnim.h"

void GuideWithTimeScale::Reflect(engine::TypeBuilder<GuideWithTimeScale>& t) {
    t.Method("Play", &GuideWithTimeScale::Play).Method("Finish", &GuideWithTimeScale::Finish);
}

void GuideWithTimeScale::Play() {
    float duration = animTime * engine::Time::timeScale();
    if (UIJumpAnim* jump = uIJumpAnim.Get()) {
        jump->durationMin = jump->durationMax = duration;
        jump->Play();
    }
    if (UILoopRotateAnim* swing = loopRotateAnim.Get()) {
        swing->durationMin = swing->durationMax = duration;
        swing->Play();
    }
}

void GuideWithTimeScale::Finish() { finEvent.Invoke(); }
