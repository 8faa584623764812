// A step whose item sticks to the finger: from the start of the step (AutoStart) or from a press on
// the item (ClickStart). In target mode the step ends when the item comes within `targetDistance`
// (x and y) of `targetPosGO`, or of the first of `targetPosGOArray` in reach: the item slides onto
// it in 0.5 s and "NextStep" is called `actionWaitTime` later (or, with actionOneTimeDestory, the
// item vanishes and the step ends at once). In trigger mode (`isTriggerCheck`) the item activates
// the triggers under its `Point`: each hit may leave an effect (at most one per
// triggerEffectCreateInterval, with the sound group `triggerSound`), sends `InTriggerMessage` at most
// once per triggerDurationTime / 10 (with useTriggerValue the tenth message ends the step) and may
// pause the follower for `InTriggerWaitTime`; leaving the triggers stops the sound 0.5 s later.
//
// Targets and triggers are tested only after the item moved more than `checkDistance` canvas units
// since the last test. Letting go cancels the step (cancelMessage) unless NotCancel; a ClickStart
// follower then waits for the next press, or, cancelled, ignores presses until its sequence enables
// it again. While pressed the item's own canvas (when it has one) sorts at order 80; 0.2 s after the
// release it stops overriding.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tween.h"
#include "foundation/messages/MyMessage.h"
#include "interaction/follow/FollowStartType.h"
#include "ui/steps/UIInteractiveItem.h"

class TriggerActivation;

class FollowMouse : public UIInteractiveItem {
    ENGINE_COMPONENT(FollowMouse, UIInteractiveItem)
public:
    FollowMouse() = default;
    FollowMouse(const FollowMouse&) = default;

    static constexpr int kPressedSortingOrder = 80;
    static constexpr float kSortingOffDelay = 0.2f;
    static constexpr float kMoveTime = 0.5f;
    static constexpr float kGuideDelay = 0.1f;
    static constexpr float kSoundStopDelay = 0.5f;
    static constexpr float kShakeIdle = 5.0f;

    engine::Ref<engine::GameObject> targetPosGO;
    std::vector<engine::Ref<engine::Transform>> targetPosGOArray;  // tested in order
    float targetDistance = -1;  // world units; from the target's width when 0 or less at Init
    bool isDraging = false;
    bool inAction = false;  // moving onto the target, or pausing after a trigger hit
    FollowStartType followStartType = FollowStartType::AutoStart;
    MyMessage actionMessage;
    float actionWaitTime = 0;
    bool actionOneTimeDestory = false;
    MyMessage cancelMessage;
    bool NotCancel = false;
    bool positionResetWhenUntouch = false;
    bool oneTriggerOneTime = false;
    bool isTriggerCheck = false;
    engine::Ref<engine::Transform> Point;  // tested in trigger mode; the item's node when empty
    std::vector<engine::Ref<engine::Transform>> targetTriggers;  // empty: any TriggerActivation
    engine::LayerMask castLayerMask;
    float InTriggerWaitTime = 0;
    MyMessage InTriggerMessage;
    MyMessage OutTriggerMessage;
    bool useTriggerValue = false;
    float triggerDurationTime = 1;
    float lastSendTime = 0;
    float triggerValue = 0;
    bool isEffectTop = false;
    engine::Ref<engine::GameObject> triggerEffectPrefab;
    engine::Ref<engine::Transform> triggerExportPoint;
    float triggerEffectLife = 5;
    float triggerEffectCreateInterval = 0.5f;
    float lastCreateTime = 0;
    std::string triggerSound;
    bool ShakeWhenWait = false;
    engine::Ref<engine::GameObject> dragEffect;
    engine::Event<> dragStartEvent;
    engine::Event<> dragEndEvent;
    MyMessage dragStartMsg;
    MyMessage dragEndMsg;
    bool isShowGuide = true;
    engine::Tween tweener;
    engine::Vector3 lastPos;
    float lastClickTime = 1;
    float checkDistance = 20;  // canvas units

    float triggerMessageSendInterval() const { return triggerDurationTime / 10; }

    void Init() override;
    void SetEnable(bool value) override;
    void NextStep() override;

    void DragStart();
    void DragEnd();
    void ActionStart();
    void ActionEnd() { inAction = false; }
    void TriggerCheck();
    void TriggerCheck(engine::Vector3 position);
    void InTrigger(engine::Vector3 position, TriggerActivation* trigger);
    void OutTrigger();
    void ShowGuide();
    void OnPointerDown();
    void Cancel() { cancelMessage.SendMessage(); }
    void StartTriggerSound();
    void StopTriggerSound();
    void StopTriggerSoundInvoke();
    // Authoring: a child "Point" for an empty Point or triggerExportPoint.
    void AddPoint();
    // Authoring: a child "TriggerActivation" (100 x 100 box) that becomes the target and only trigger.
    void AddTriggerActivation();
    void ChangeSortingTop() {}
    void ChangeSortingReduction() {}

    static void Reflect(engine::TypeBuilder<FollowMouse>& t);

protected:
    void Update() override;

private:
    engine::Transform* Item();
    void PutOnPointer();
    bool listening_ = false;
};
