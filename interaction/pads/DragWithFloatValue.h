// A value filled by dragging, in steps of 0.1 that scene data calls by name (FloatValueAdd): each step
// shows the value on the progress bar and fades `targetItem` in (isToDisplay) or out with it. The
// step that reaches 1 (the tenth, in single precision) finishes: the bar hides, after 0.5 s the small
// success plays at `targetItem` (else at `triggerActivation`), after 1 s the step sequence on `UI`
// goes on, and `finMsgDelayTime` later it goes on again, `finMsg` is sent and `finEvent` raised.
// Steps after the value reached 1 are ignored, so the finish runs once.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"
#include "interaction/drag/DragEvents.h"

class DragWithFloatValue : public engine::Behaviour {
    ENGINE_COMPONENT(DragWithFloatValue, engine::Behaviour)
public:
    DragWithFloatValue() = default;
    DragWithFloatValue(const DragWithFloatValue&) = default;

    engine::Ref<engine::Transform> UI;        // carries the task's UIInteractiveManager
    engine::Ref<engine::Transform> DragItem;  // the dragged item (scene data only)
    engine::Ref<engine::Transform> targetItem;
    bool isToDisplay = false;
    bool changeDisplayWhenStart = true;
    MyMessage finMsg;
    engine::Event<> finEvent;
    float finMsgDelayTime = 2;
    FloatEvent valueChangeEvent;
    engine::Ref<engine::GameObject> triggerActivation;
    float floatValue = 0;

    void FloatValueAdd();
    void Finish();

    static void Reflect(engine::TypeBuilder<DragWithFloatValue>& t);

protected:
    void Start() override;

private:
    void PlayNextStep();
    void LastStep();
    bool warnedNoBar_ = false;
    bool warnedNoSteps_ = false;
};
