/*
 * Counts pointer movement over a control as stirring progress. Enter and exit switch the flag that
 * the per-frame update looks at; the update filters by time and distance and hands each accepted
 * movement to RotateOneTime, which gives the feedback, adds the progress and runs the finish.
 * RotateOneTime is also reflected, and a direct call skips that filter. Play renews the reference
 * time and position and fades the control in, but leaves the progress and the finish flag as they
 * are.
 */
#include "interaction/knobs/RotatingTouchControl.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/knobs/TurnItem.h"
#include "ui/progress/ProgressBar.h"

namespace {
constexpr float kCheckInterval = 0.1f;
constexpr float kMinMove = 0.01f;  // pixels
// Divided by durationTime: with 2 a turn adds 0.05, so about twenty turns finish the control.
constexpr float kStep = 0.1f;
constexpr float kBarTime = 0.2f;
constexpr float kBarHideDelay = 0.5f;
constexpr float kFade = 0.5f;
}  // namespace

void RotatingTouchControl::Start() { isFinish = false; }

ProgressBar* RotatingTouchControl::Bar() {
    ProgressBar* bar = ProgressBar::Instance.Get();
    // The flag limits the log to one line per control; without it each turn would repeat it.
    if (!bar && !warnedNoBar_) {
        engine::Log::Info("progressBar is null");
        warnedNoBar_ = true;
    }
    return bar;
}

void RotatingTouchControl::OnPointerEnter(engine::PointerEventData&) {
    engine::Log::Info("RotatingTouchControl enter");
    startCheck = true;
}

void RotatingTouchControl::OnPointerExit(engine::PointerEventData&) {
    engine::Log::Info("RotatingTouchControl exit");
    startCheck = false;
}

void RotatingTouchControl::Play() {
    lastTouchPos = engine::Input::mousePosition();
    lastCheckTime = engine::Time::time();
    MyUGUI::FadeWithRay(this, 1, kFade);
}

void RotatingTouchControl::Finish() { MyUGUI::FadeWithRay(this, 0, kFade); }

void RotatingTouchControl::Update() {
    if (!startCheck) return;
    const float now = engine::Time::time();
    const engine::Vector3 mouse = engine::Input::mousePosition();
    // The reference position moves only with an accepted turn, so slow movement adds up until it
    // passes the threshold.
    if (now - lastCheckTime > kCheckInterval && engine::Vector3::Distance(mouse, lastTouchPos) > kMinMove) {
        RotateOneTime();
        lastTouchPos = mouse;
        lastCheckTime = now;
    }
}

void RotatingTouchControl::RotateOneTime() {
    // Has to come before the progress is added, as only a completion still at zero opens the bar.
    if (ShowProgressBar && completion <= 0)
        if (ProgressBar* bar = Bar()) bar->ShowWithZero();
    if (engine::ParticleSystem* p = particle.Get()) {
        p->gameObject()->SetActive(true);
        p->Play();
    }
    MyPlaySound::Play("咔", 0);
    knobs::TurnItem(rotateItem.Get(), ItemRotateAngle);
    completion += kStep / durationTime;
    // The value is not clamped: turns after the finish report more than 1.
    ValueChangeEvent.Invoke(completion);
    if (ProgressBar* bar = Bar()) bar->UpdateValue(completion, kBarTime);
    if (completion >= 1 && !isFinish) {
        // The bar is looked up again when the delay ends, not captured now.
        MySuperInvoke::Run(kBarHideDelay, engine::Action<>::Owned(this, [this] {
                               if (ProgressBar* bar = Bar()) bar->Hide(false);
                           }));
        // Set before the message and the event go out, so a listener that calls RotateOneTime does
        // not start a second finish.
        isFinish = true;
        finMsg.SendMessage();
        finEvent.Invoke();
        MyUGUI::FadeWithRay(this, 0, kFade);
    }
}

void RotatingTouchControl::Reflect(engine::TypeBuilder<RotatingTouchControl>& t) {
    t.Method("Play", &RotatingTouchControl::Play)
        .Method("Finish", &RotatingTouchControl::Finish)
        .Method("RotateOneTime", &RotatingTouchControl::RotateOneTime);
}
