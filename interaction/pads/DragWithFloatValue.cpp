/*
 * Turns repeated FloatValueAdd calls into progress from 0 to 1, then closes the task through a
 * chain of timers. `floatValue` is the shared state: it decides whether the bar has to be opened,
 * how far the target is faded and when Finish runs. Finish returns at once and leaves the rest to
 * its timers.
 */
#include "interaction/pads/DragWithFloatValue.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/pads/FloatValueSteps.h"
#include "ui/progress/ProgressBar.h"
#include "ui/steps/UIInteractiveManager.h"

namespace {
constexpr float kStep = 0.1f;
constexpr float kBarTime = 0.2f;
constexpr float kFade = 0.1f;
constexpr float kSuccessDelay = 0.5f;
constexpr float kNextDelay = 1.0f;
}  // namespace

void DragWithFloatValue::Start() {
    floatValue = 0;
    // Sets the look that matches value 0: transparent for a target that will appear, opaque for
    // one that will vanish.
    if (changeDisplayWhenStart)
        if (engine::Transform* target = targetItem.Get()) MyUGUI::FadeWithRay(target, isToDisplay ? 0.0f : 1.0f, 0);
}

void DragWithFloatValue::FloatValueAdd() {
    if (floatValue >= 1) {
        engine::Log::Info("FloatValueAdd: already full (" + gameObject()->name + ")");
        return;
    }
    // The exact comparison works because 0 is assigned as such in Start, so only the first step
    // opens the bar.
    if (floatValue == 0)
        if (ProgressBar* bar = pads::Bar(warnedNoBar_)) bar->ShowWithZero();
    floatValue += kStep;
    if (ProgressBar* bar = pads::Bar(warnedNoBar_)) bar->UpdateValue(floatValue, kBarTime);
    valueChangeEvent.Invoke(floatValue);
    // At the third step the value is about 0.3: a target being displayed fades to 0.3, one being
    // hidden to 0.7.
    if (engine::Transform* target = targetItem.Get()) MyUGUI::Fade(target, isToDisplay ? floatValue : 1 - floatValue, kFade);
    if (floatValue >= 1) Finish();
}

void DragWithFloatValue::Finish() {
    if (ProgressBar* bar = pads::Bar(warnedNoBar_)) bar->Hide(false);
    MySuperInvoke::Run(kSuccessDelay, engine::Action<>::Owned(this, [this] {
                           engine::Transform* at = targetItem.Get();
                           if (!at)
                               if (engine::GameObject* g = triggerActivation.Get()) at = g->transform();
                           pads::SmallSuccessAt(at);
                       }));
    // Both timers count from Finish, not from each other. With `finMsgDelayTime` at 2, LastStep
    // comes about 3 s after Finish; at 0 or below it follows the first PlayNextStep in the same
    // call.
    MySuperInvoke::Run(kNextDelay, engine::Action<>::Owned(this, [this] {
                           PlayNextStep();
                           if (finMsgDelayTime > 0) MySuperInvoke::Run(finMsgDelayTime, engine::Action<>::Method(this, &DragWithFloatValue::LastStep));
                           else LastStep();
                       }));
}

void DragWithFloatValue::PlayNextStep() {
    if (UIInteractiveManager* steps = pads::Steps(UI.Get(), warnedNoSteps_)) steps->PlayNext();
}

void DragWithFloatValue::LastStep() {
    // The sequence moves on before the message and the event, so their receivers find it already
    // advanced.
    PlayNextStep();
    finMsg.SendMessage();
    finEvent.Invoke();
}

void DragWithFloatValue::Reflect(engine::TypeBuilder<DragWithFloatValue>& t) {
    t.Method("FloatValueAdd", &DragWithFloatValue::FloatValueAdd).Method("Finish", &DragWithFloatValue::Finish);
}
