// The dress-up item list. A click on an item (its click message calls ChangeDisplay on the list) or a
// drop of an item's copy shows that piece on the dressed figure: the trigger objects (each with the
// figure's ChangeDisplayManager) take the clicks in turn, each receiving "ChangeDisplay" with the
// item after `delayTime`. Play shows the list and runs it up from the bottom 0.8 s later; the first
// press on the finish button after a Play sends `finMsg`, raises `finEvent` and hides the list. Left
// and right buttons scroll to 0 and to 1 in 0.5 s and show only where they can move the list.
// Without a finish button the finish steps are skipped (logged once).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"
#include "interaction/drag/DragEvents.h"

namespace engine {
class Button;
class Scrollbar;
}  // namespace engine
class ViewItemDisplay;

class ScrollViewWithDressUpBtn : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollViewWithDressUpBtn, engine::Behaviour)
public:
    ScrollViewWithDressUpBtn() = default;
    ScrollViewWithDressUpBtn(const ScrollViewWithDressUpBtn&) = default;

    static constexpr float kRunUpDelay = 0.8f;
    static constexpr float kScrollTime = 0.5f;
    static constexpr float kImmediateScrollTime = 0.1f;
    static constexpr float kRightButtonLimit = 0.95f;
    static constexpr float kLeftButtonLimit = 0.05f;

    std::vector<engine::Ref<engine::GameObject>> triggerGameObjects;
    engine::Ref<engine::Transform> finishBtn;
    MyMessage finMsg;
    engine::Ref<engine::Button> leftBtn;
    engine::Ref<engine::Button> rightBtn;
    GameObjectEvent valueChangeEvent;
    engine::Event<> finEvent;
    float delayTime = 0;
    float Down2TopDuration = 0.5f;

    void Play();
    void Hide();
    void finishBtnClick();
    void ChangeDisplay(engine::GameObject* item);
    void ChangeTriggerGameObject(const std::vector<engine::GameObject*>& triggers);
    std::string GetActiveName();
    void ScrollbarValueChange(float value);
    void ToLeft() { StartScroll(false, kScrollTime); }
    void ToRight() { StartScroll(true, kScrollTime); }
    void ToLeftImmediate() { StartScroll(false, kImmediateScrollTime); }
    void ToRightImmediate() { StartScroll(true, kImmediateScrollTime); }

    int currentTargetIndex() const { return currentTargetGOIndex; }
    engine::Scrollbar* scrollbar();

    static void Reflect(engine::TypeBuilder<ScrollViewWithDressUpBtn>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void StartScroll(bool toRight, float duration);
    // The finish button's view (added when missing); nullptr, logged once, without a finish button.
    ViewItemDisplay* FinishView();
    bool viewIsHide = false;
    int currentTargetGOIndex = 0;
    float startTime = 0;
    bool isToRight = false;
    float startValue = 0;
    bool scrolling_ = false;
    bool warnedNoFinish_ = false;
};
