// A target that a drag item rubs: each accepted rub (at most one each 0.1 s, through LimitExec's
// "Action1Time" key) advances `value` by 0.1 / durationTime and plays one step of the target's
// animation (Anim1Time); the target is complete at 1. The value is summed in single precision and
// never reset or clamped.
//
// Overridable in order: Action1Time, Anim1Time.
#pragma once

#include "engine/core/GameObject.h"
#include "interaction/drag/DragEvents.h"

class DragItem;

class DragItemContinuousAnimBase : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemContinuousAnimBase, engine::Behaviour)
public:
    DragItemContinuousAnimBase() = default;
    DragItemContinuousAnimBase(const DragItemContinuousAnimBase&) = default;

    float value = 0;          // 0..1
    float durationTime = 3;   // seconds of rubbing
    FloatEvent valueChangeEvent;  // the value after each rub, also a refused one

    // One rub; true once the value has reached 1.
    virtual bool Action1Time(DragItem* dragItem);
    // One step of the animation; the base logs the drag item's name.
    virtual void Anim1Time(DragItem* dragItem);
};
