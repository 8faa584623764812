// A rubbed target with the scene's progress bar: the bar shows at zero on the first rub, follows
// the value in 0.2 s tweens and hides 0.2 s after the value reaches 1. Without a bar (none set and
// none in the scene) the rubs still count; the bar's steps are skipped and that is logged once.
#pragma once

#include "interaction/drag/DragItemContinuousAnimBase.h"

class ProgressBar;

class DragItemContinuousAnim : public DragItemContinuousAnimBase {
    ENGINE_COMPONENT(DragItemContinuousAnim, DragItemContinuousAnimBase)
public:
    DragItemContinuousAnim() = default;
    DragItemContinuousAnim(const DragItemContinuousAnim&) = default;

    engine::Ref<ProgressBar> progressBar;  // the scene's bar (ProgressBar::Instance) when empty

    bool Action1Time(DragItem* dragItem) override;

protected:
    void Start() override;

private:
    ProgressBar* Bar();
    bool warnedNoBar_ = false;
};
