/*
 * Plays a sunset and the return from it as a chain of delayed tweens. Play schedules the first
 * half and the call to Play2, which schedules the rest relative to its own start, so shifting the
 * 2.5 s delay shifts the whole second half.
 */
#include "ui/moves/SundownAnim.h"

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/views/ViewItemDisplay.h"

void SundownAnim::Reflect(engine::TypeBuilder<SundownAnim>& t) {
    t.Method("Play", &SundownAnim::Play).Method("Play2", &SundownAnim::Play2).Method("Finish", &SundownAnim::Finish);
}

void SundownAnim::ShowView(bool show) {
    auto* view = GetComponent<ViewItemDisplay>();
    if (!view) {
        // Only the showing or hiding is skipped; the timers in Play and Play2 run on without a
        // view.
        engine::Log::Warning("SundownAnim: no ViewItemDisplay on " + gameObject()->name);
        return;
    }
    if (show)
        view->Show();
    else
        view->Hide();
}

void SundownAnim::Play() {
    ShowView(true);
    MySuperInvoke::Run(0.5f, engine::Action<>::Owned(this, [this] {
                           // This half turn runs from 0.5 s to 2.0 s and ends before Play2 adds
                           // the next at 2.5 s, so the two do not overlap.
                           MyUGUI::RotateAdd(sunRotate.Get(), {0, 0, -180}, 1.5f);
                           MyUGUI::Fade(black.Get(), 1, 0.8f);
                       }));
    MySuperInvoke::Run(1.7f, engine::Action<>::Owned(this, [this] { MyUGUI::Fade(BG.Get(), 1, 1.0f); }));
    MySuperInvoke::Run(2.5f, engine::Action<>::Method(this, &SundownAnim::Play2));
}

void SundownAnim::Play2() {
    MyUGUI::RotateAdd(sunRotate.Get(), {0, 0, -180}, 1.5f);
    MySuperInvoke::Run(0.8f, engine::Action<>::Owned(this, [this] { MyUGUI::Fade(black.Get(), 0, 1.0f); }));
    MySuperInvoke::Run(1.5f, engine::Action<>::Owned(this, [this] {
                           MyUGUI::Fade(BG.Get(), 0, 1.0f);
                           ShowView(false);
                       }));
}

void SundownAnim::Finish() { finEvent.Invoke(); }
