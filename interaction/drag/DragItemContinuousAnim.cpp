/*
 * Couples the rub count of the base class to a progress bar. The base call advances the value and
 * the bar then follows it, so the bar must be shown before that call and updated after it.
 */
#include "interaction/drag/DragItemContinuousAnim.h"

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/progress/ProgressBar.h"

namespace {
constexpr float kBarStep = 0.2f;
}

void DragItemContinuousAnim::Start() {
    if (!progressBar) progressBar = ProgressBar::Instance;
}

ProgressBar* DragItemContinuousAnim::Bar() {
    ProgressBar* bar = progressBar.Get();
    if (!bar && !warnedNoBar_) {
        engine::Log::Info("progressBar is null");
        warnedNoBar_ = true;
    }
    return bar;
}

bool DragItemContinuousAnim::Action1Time(DragItem* dragItem) {
    // The value is 0 only until a rub is first accepted, so this test must precede the base call.
    if (value == 0)
        if (ProgressBar* bar = Bar()) bar->ShowWithZero();
    DragItemContinuousAnimBase::Action1Time(dragItem);
    if (ProgressBar* bar = Bar()) {
        bar->UpdateValue(value, kBarStep);
        if (value >= 1) {
            // The bar may be destroyed during the 0.2 s wait, so the delayed call holds a handle.
            engine::Ref<ProgressBar> ref(bar);
            MySuperInvoke::Run(kBarStep, engine::Action<>::Owned(bar, [ref] {
                                   if (ProgressBar* b = ref.Get()) b->Hide(false);
                               }));
        }
    }
    return value >= 1;
}
