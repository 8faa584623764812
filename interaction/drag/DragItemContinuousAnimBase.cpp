/*
 * Turns repeated rub calls into rate-limited progress. Refused calls leave the value alone but
 * still raise the event and report completion.
 */
#include "interaction/drag/DragItemContinuousAnimBase.h"

#include "engine/core/Log.h"
#include "foundation/timing/LimitExec.h"
#include "interaction/drag/DragItem.h"

namespace {
constexpr float kRubInterval = 0.1f;
constexpr float kRubStep = 0.1f;
}  // namespace

bool DragItemContinuousAnimBase::Action1Time(DragItem* dragItem) {
    if (LimitExec::Instance()->IsUsable("Action1Time", kRubInterval, this)) {
        // With durationTime 3 an accepted rub adds about 0.033, so roughly 30 rubs complete the
        // target.
        value += (1 / durationTime) * kRubStep;
        Anim1Time(dragItem);
    }
    valueChangeEvent.Invoke(value);
    return value >= 1;
}

void DragItemContinuousAnimBase::Anim1Time(DragItem* dragItem) {
    engine::Log::Info(dragItem ? dragItem->gameObject()->name : std::string("dragItem is null"));
}
