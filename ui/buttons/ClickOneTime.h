// An interactive step that waits for a press on its object (`This`, see UIInteractiveItem): the
// click of the button on it, or with `IsPointerDown` the press itself (PointerDown); either is added
// when missing, and Init gives an object without an image a transparent one so that it takes presses.
// It listens only while it is the running step.
//
// A press: with `IsPointerDown` `isClicked` := true; with `oneTimeFinish` the step ends (NextStep);
// then `clickEvent` is sent and `lastClickTime` := the game time. While the step runs, `guideInfo`
// (when not of type Null) plays whenever 5 s have passed since `lastClickTime` (so at 5, 10, 15 s
// after the step starts until a press), and a pointer still held after a press keeps putting
// `lastClickTime` forward until it is released.
//
// With `isActivationManager` the object is shown (group alpha faded to 1 over 0.2 s) while `manager`
// is not playing and faded out while it plays; without `manager` there is nothing to watch: one
// line is logged when the step starts and the watch is skipped.
#pragma once

#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"
#include "interaction/guide/GuideInfo.h"
#include "ui/steps/UIInteractiveItem.h"

class ClickOneTime : public UIInteractiveItem {
    ENGINE_COMPONENT(ClickOneTime, UIInteractiveItem)
public:
    ClickOneTime() = default;
    ClickOneTime(const ClickOneTime&) = default;

    static constexpr float kGuideInterval = 5;

    bool IsPointerDown = false;
    bool isClicked = false;
    bool oneTimeFinish = true;
    MyMessage clickEvent;
    bool isActivationManager = false;
    engine::Ref<UIInteractiveManager> manager;
    float lastClickTime = 1;
    GuideInfo guideInfo;

    void Init() override;
    void SetEnable(bool value) override;
    void PointerDownEvent();

    static void Reflect(engine::TypeBuilder<ClickOneTime>& t);

protected:
    void Update() override;

private:
    void Unhook(engine::GameObject* target);
};
