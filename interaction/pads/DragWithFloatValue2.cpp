/*
 * Runs a drag task from opening to close: Play shows the view and starts the step sequence,
 * FloatValueAdd raises the value while one list of nodes fades in and another fades out, and the
 * step that fills it calls Finish. Finish puts the guides away at once and leaves the bar, the
 * success effect and the following steps to timers. `floatValue` decides when the bar opens and
 * when the task is full. Start connects the dragged follower to the guide view, so the guide
 * follows the drag without further calls.
 */
#include "interaction/pads/DragWithFloatValue2.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/follow/FollowMouse.h"
#include "interaction/pads/FloatValueSteps.h"
#include "ui/progress/ProgressBar.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr float kStep = 0.1f;
constexpr float kBarTime = 0.2f;
constexpr float kFade = 0.1f;
constexpr float kStepsDelay = 0.8f;
constexpr float kSuccessDelay = 0.5f;
constexpr float kNextDelay = 1.0f;

// Starts a 0.1 s fade to `alpha` on each node still there; entries that are gone are passed over.
void FadeAll(const std::vector<engine::Ref<engine::Transform>>& nodes, float alpha) {
    for (const auto& n : nodes)
        if (engine::Transform* node = n.Get()) MyUGUI::Fade(node, alpha, kFade);
}
void ActivateAll(const std::vector<engine::Ref<engine::Transform>>& nodes, bool active) {
    for (const auto& n : nodes)
        if (engine::Transform* node = n.Get()) node->gameObject()->SetActive(active);
}
}  // namespace

void DragWithFloatValue2::Start() {
    floatValue = 0;
    // The follower under DragItem shows the guide view while it is dragged.
    if (engine::Transform* item = DragItem.Get())
        if (auto* follower = item->gameObject()->GetComponentInChildren<FollowMouse>(true)) {
            // The search above also covers inactive children, so a follower that is switched off
            // at the start is still connected.
            follower->dragStartEvent.AddListener(engine::Action<>::Method(this, &DragWithFloatValue2::ShowGuideView));
            follower->dragEndEvent.AddListener(engine::Action<>::Method(this, &DragWithFloatValue2::HideGuideView));
        }
    // The guide stays hidden until Play shows it.
    if (engine::Transform* g = guideUI.Get()) MyUGUI::DisplayTran(g, false);
}

void DragWithFloatValue2::ShowGuideView() {
    if (ViewItemDisplay* view = guideView.Get()) view->Show(true);
}

void DragWithFloatValue2::HideGuideView() {
    if (ViewItemDisplay* view = guideView.Get()) view->Hide(true);
}

void DragWithFloatValue2::Play() {
    isPlaying = true;
    if (auto* view = GetComponent<ViewItemDisplay>()) {
        view->Show(true);
        // The steps wait 0.8 s when there is a view to show first; without a view they start
        // within this call.
        MySuperInvoke::Run(kStepsDelay, engine::Action<>::Method(this, &DragWithFloatValue2::PlaySteps));
    } else {
        PlaySteps();
    }
    if (engine::Transform* g = guideUI.Get()) MyUGUI::DisplayTran(g, true);
}

void DragWithFloatValue2::PlaySteps() {
    if (UIInteractiveManager* steps = pads::Steps(UI.Get(), warnedNoSteps_)) steps->Play();
}

void DragWithFloatValue2::FloatValueAdd() {
    // Once full, further steps are logged and dropped, so the drag cannot start a second Finish.
    if (floatValue >= 1) {
        engine::Log::Info("FloatValueAdd: already full (" + gameObject()->name + ")");
        return;
    }
    if (floatValue == 0)
        if (ProgressBar* bar = pads::Bar(warnedNoBar_)) bar->ShowWithZero();
    // Ten additions of 0.1 in single precision end just above 1 (about 1.0000001), so the tenth
    // step passes the test below.
    floatValue += kStep;
    if (ProgressBar* bar = pads::Bar(warnedNoBar_)) bar->UpdateValue(floatValue, kBarTime);
    valueChangeEvent.Invoke(floatValue);
    // The two lists mirror each other: at the third step the displayed nodes go to about 0.3 and
    // the hidden ones to about 0.7.
    FadeAll(displayItems, floatValue);
    FadeAll(hideItems, 1 - floatValue);
    if (floatValue >= 1) {
        // The last step also sets the active state, so the hidden nodes end switched off and not
        // merely transparent, and displayed nodes that were inactive come on.
        ActivateAll(displayItems, true);
        ActivateAll(hideItems, false);
        Finish();
    }
}

// Timeline from this call: guides away at 0 s, bar hidden at 0.2 s, success at 0.5 s, next step at
// 1 s, and LastStep `finMsgDelayTime` after that.
void DragWithFloatValue2::Finish() {
    if (hideWhenFinish)
        if (auto* view = GetComponent<ViewItemDisplay>()) view->Hide(true);
    isPlaying = false;
    // The value can fill up in the middle of a drag, before the follower reports its end, so the
    // guide view is closed here too.
    HideGuideView();
    if (engine::Transform* g = guideUI.Get()) MyUGUI::DisplayTran(g, false);
    if (ProgressBar* bar = pads::Bar(warnedNoBar_)) {
        // Finish can also be called by name with the value below 1; the bar is still run up to
        // exactly 1, and hides only when those 0.2 s are over.
        bar->UpdateValue(1, kBarTime);
        engine::Ref<ProgressBar> ref(bar);
        MySuperInvoke::Run(kBarTime, engine::Action<>::Owned(this, [ref] {
                               if (ProgressBar* b = ref.Get()) b->Hide(false);
                           }));
    }
    MySuperInvoke::Run(kSuccessDelay, engine::Action<>::Owned(this, [this] {
                           // The effect plays at `targetPos`, or at `triggerActivation` when that
                           // is missing; both are read when the timer fires.
                           engine::Transform* at = targetPos.Get();
                           if (!at)
                               if (engine::GameObject* g = triggerActivation.Get()) at = g->transform();
                           pads::SmallSuccessAt(at);
                       }));
    MySuperInvoke::Run(kNextDelay, engine::Action<>::Owned(this, [this] {
                           PlayNextStep();
                           // A `finMsgDelayTime` of 2 puts LastStep about 3 s after Finish; 0 or
                           // less advances the sequence twice in this one call.
                           if (finMsgDelayTime > 0) MySuperInvoke::Run(finMsgDelayTime, engine::Action<>::Method(this, &DragWithFloatValue2::LastStep));
                           else LastStep();
                       }));
}

void DragWithFloatValue2::PlayNextStep() {
    if (UIInteractiveManager* steps = pads::Steps(UI.Get(), warnedNoSteps_)) steps->PlayNext();
}

void DragWithFloatValue2::LastStep() {
    // This is the second advance after Finish, made before the message and the event go out.
    PlayNextStep();
    finMsg.SendMessage();
    finEvent.Invoke();
}

void DragWithFloatValue2::Reflect(engine::TypeBuilder<DragWithFloatValue2>& t) {
    t.Method("Play", &DragWithFloatValue2::Play)
        .Method("FloatValueAdd", &DragWithFloatValue2::FloatValueAdd)
        .Method("Finish", &DragWithFloatValue2::Finish)
        .Method("ShowGuideView", &DragWithFloatValue2::ShowGuideView)
        .Method("HideGuideView", &DragWithFloatValue2::HideGuideView);
}
