// An interactive step that starts another step sequence (`manager`) when it is pulled out of its
// list (across the list's axis, judged by DragDirectionCheckBtn) or, outside any list, when it is
// pressed. The trigger sends `ClickMsg` and, with `HideUIWhenDrag`, hides the main view until the
// pointer is released. While enabled, the switch is transparent as long as its sequence plays. The
// switch never ends its own step.
#pragma once

#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"
#include "ui/steps/UIInteractiveItem.h"

class UIInteractiveManager;

class DragBtnSwitch : public UIInteractiveItem {
    ENGINE_COMPONENT(DragBtnSwitch, UIInteractiveItem)
public:
    DragBtnSwitch() = default;
    DragBtnSwitch(const DragBtnSwitch&) = default;

    static constexpr float kShowTime = 0.2f;

    engine::Ref<UIInteractiveManager> manager;
    bool HideUIWhenDrag = false;
    bool firstHorizontal = true;
    MyMessage ClickMsg;
    bool isPointCheck = false;
    bool isVerticalCheck = false;
    bool isHorizontalCheck = false;

    void Init() override;
    void SetEnable(bool value) override;
    void AddListener();
    void RemoveListener();
    void ClickSelf();
    void ClickEnd();

    bool isClicked() const { return isClicked_; }

    static void Reflect(engine::TypeBuilder<DragBtnSwitch>& t);

protected:
    void Update() override;

private:
    bool isClicked_ = false;
};
