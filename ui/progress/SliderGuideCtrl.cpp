/*
 * Shows a hint view and, after a delay, sets its hand moving along a path. The first enable plays
 * it by itself; later plays come from calls to Play.
 */
#include "ui/progress/SliderGuideCtrl.h"

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/moves/UIMovePath.h"
#include "ui/views/ViewItemDisplay.h"

void SliderGuideCtrl::Reflect(engine::TypeBuilder<SliderGuideCtrl>& t) {
    t.Method("Play", &SliderGuideCtrl::Play).Method("Hide", &SliderGuideCtrl::Hide).Method("Finish", &SliderGuideCtrl::Finish);
}

void SliderGuideCtrl::OnEnable() {
    // Switching the object off and on again does not replay the hint.
    if (played_) return;
    played_ = true;
    Play();
}

void SliderGuideCtrl::Play() {
    if (auto* view = GetComponent<ViewItemDisplay>())
        view->Show();
    else
        engine::Log::Warning("SliderGuideCtrl: no ViewItemDisplay on " + gameObject()->name);
    // The path is looked up when the timer fires, not when Play is called. Stop comes before Move
    // so that a hand already under way begins afresh.
    MySuperInvoke::Run(0.8f, engine::Action<>::Owned(this, [this] {
                           if (UIMovePath* path = movePath.Get()) {
                               path->Stop();
                               path->Move();
                           }
                       }));
}

void SliderGuideCtrl::Hide() {
    if (auto* view = GetComponent<ViewItemDisplay>())
        view->Hide();
    else
        engine::Log::Warning("SliderGuideCtrl: no ViewItemDisplay on " + gameObject()->name);
    if (UIMovePath* path = movePath.Get()) path->Stop();
}

// Tells the listeners only; the view and hand are left as they are.
void SliderGuideCtrl::Finish() { finEvent.Invoke(); }
