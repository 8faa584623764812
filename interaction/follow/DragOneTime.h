// A step whose item is dragged (by its UIDragFSM, added when missing with a snap back to where it
// started) until it comes within `targetDistance` of `targetPosGO`: then it slides onto the target
// in 0.5 s and the step ends. It works once. Enabling the step pops the item in (scale 0 to 1 over
// 0.5 s). Without a target it logs "trigger is null" and never ends by itself.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "ui/steps/UIInteractiveItem.h"

class UIDragFSM;

class DragOneTime : public UIInteractiveItem {
    ENGINE_COMPONENT(DragOneTime, UIInteractiveItem)
public:
    DragOneTime() = default;
    DragOneTime(const DragOneTime&) = default;

    static constexpr float kMoveTime = 0.5f;
    static constexpr float kPopTime = 0.5f;

    engine::Ref<engine::GameObject> targetPosGO;
    float targetDistance = 0;  // world units; from the target's width when 0 or less
    engine::Ref<UIDragFSM> dragFSM;
    engine::Tween tweener;
    bool CanUsed = true;

    void Init() override;
    void SetEnable(bool value) override;
    void InArea();

    static void Reflect(engine::TypeBuilder<DragOneTime>& t);

protected:
    void Update() override;
};
