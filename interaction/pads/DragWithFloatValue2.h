// The value drag of a step sequence with a dragged follower: Play starts it (through the object's
// ViewItemDisplay when there is one, the step sequence on `UI` 0.8 s later), and each FloatValueAdd
// (called by name from scene data) adds 0.1, shows it on the progress bar and cross-fades
// `displayItems` in and `hideItems` out. The step that reaches 1 switches those on and off for good
// and finishes: view hidden, bar full and hidden 0.2 s later, the small success at 0.5 s, the step
// sequence on at 1 s and again `finMsgDelayTime` later with `finMsg` and `finEvent`. Steps after
// the value reached 1 are ignored.
//
// `guideView` shows while the follower is dragged: ShowGuideView and HideGuideView are its follower's
// drag start and drag end listeners, wired by scene data.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"
#include "interaction/drag/DragEvents.h"

class ViewItemDisplay;

class DragWithFloatValue2 : public engine::Behaviour {
    ENGINE_COMPONENT(DragWithFloatValue2, engine::Behaviour)
public:
    DragWithFloatValue2() = default;
    DragWithFloatValue2(const DragWithFloatValue2&) = default;

    engine::Ref<engine::Transform> UI;
    engine::Ref<engine::Transform> DragItem;
    engine::Ref<engine::Transform> targetPos;
    std::vector<engine::Ref<engine::Transform>> displayItems;
    std::vector<engine::Ref<engine::Transform>> hideItems;
    engine::Ref<ViewItemDisplay> guideView;
    engine::Ref<engine::Transform> guideUI;
    bool hideWhenFinish = true;
    MyMessage finMsg;
    engine::Event<> finEvent;
    float finMsgDelayTime = 0;
    FloatEvent valueChangeEvent;
    engine::Ref<engine::GameObject> triggerActivation;
    bool isPlaying = false;
    float floatValue = 0;

    void Play();
    void FloatValueAdd();
    void Finish();
    // The follower's drag start and drag end.
    void ShowGuideView();
    void HideGuideView();

    static void Reflect(engine::TypeBuilder<DragWithFloatValue2>& t);

protected:
    void Start() override;

private:
    void PlaySteps();
    void PlayNextStep();
    void LastStep();
    bool warnedNoBar_ = false;
    bool warnedNoSteps_ = false;
};
