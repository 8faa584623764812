// A rubbed target with the scene's progress bar: the bar shows at zero on the first rub, follows
// the value in 0.2 s steps and hides 0.2 s after the value reaches 1.
#pragma once

#include "interaction/drag/DragItemContinuousAnimBase.h"

class DragItemContinuousAnim : public DragItemContinuousAnimBase {
    ENGINE_COMPONENT(DragItemContinuousAnim, DragItemContinuousAnimBase)
public:
    DragItemContinuousAnim() = default;
    DragItemContinuousAnim(const DragItemContinuousAnim&) = default;

    bool Action1Time(DragItem* dragItem) override;
};
