/*
 * Runs a slider-based bar through show, fill and hide. isShowing pairs Show with Hide, so the view
 * and particles are switched once per change of state. The value moves separately through slider
 * tweens, the latest of which is kept in tweener for Hide to stop. The timed Show chains these
 * steps through virtual calls, so a derived bar's own versions take part.
 */
#include "ui/progress/ProgressBar.h"

#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Slider.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/views/ViewItemDisplay.h"

void ProgressBar::Reflect(engine::TypeBuilder<ProgressBar>& t) {
    t.Method("ShowWithZero", &ProgressBar::ShowWithZero)
        .Method("Stop", &ProgressBar::Stop)
        .Method("Hide", &ProgressBar::Hide)
        .Method("Show", static_cast<void (ProgressBar::*)(float)>(&ProgressBar::Show));
}

void ProgressBar::Awake() {
    if (IsInstance) Instance = this;
}

void ProgressBar::OnEnable() {
    // Collected systems are appended to the list, so a second pass on a later enable would add
    // each of them twice.
    if (particlesCollected_) return;
    particlesCollected_ = true;
    for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) particleSystems.emplace_back(p);
}

// A missing view costs only the view's own animation: callers have already changed isShowing and
// go on to the particles.
void ProgressBar::ShowView(bool show, bool check) {
    auto* view = GetComponent<ViewItemDisplay>();
    if (!view) {
        engine::Log::Warning("ProgressBar: no ViewItemDisplay on " + gameObject()->name);
        return;
    }
    if (show)
        view->Show();
    else
        view->Hide(check);
}

bool ProgressBar::Show() {
    if (isShowing) return false;
    isShowing = true;
    ShowView(true, false);
    for (auto& p : particleSystems)
        if (engine::ParticleSystem* ps = p.Get()) {
            // Hide switches these objects off, so they must be on again before playing.
            GameObjectTools::SetActive(ps->gameObject(), true);
            ps->Play();
        }
    return true;
}

void ProgressBar::ShowWithZero() {
    if (engine::Slider* s = slider.Get()) {
        // A tween still running would write its own value over the 0.
        engine::Tweens::Kill(s);
        s->SetValue(0);
    }
    // On a bar already showing this changes nothing, leaving just the value reset.
    Show();
}

void ProgressBar::Stop() {
    if (engine::Slider* s = slider.Get()) engine::Tweens::Kill(s);
}

void ProgressBar::UpdateValue(float value, float duration) {
    tweener = engine::Tweens::Value(slider.Get(), value, duration).SetEase(engine::Ease::Linear);
}

void ProgressBar::Hide(bool check) {
    // Done before the isShowing check, so the tween also ends on a bar that is not showing.
    tweener.Kill();
    if (!isShowing) return;
    isShowing = false;
    ShowView(false, check);
    for (auto& p : particleSystems)
        if (engine::ParticleSystem* ps = p.Get()) {
            ps->Stop();
            GameObjectTools::SetActive(ps->gameObject(), false);
        }
}

void ProgressBar::Show(float time) {
    ShowWithZero();
    UpdateValue(1, time);
    // Fill and timer get the same length: with time 3 the value reaches 1 at 3 s, when the hide is
    // due.
    MySuperInvoke::Run(time, engine::Action<>::Owned(this, [this] { Hide(false); }));
}
