// The build puzzle's operating arm: a hand holding a copy of the piece being edited, with a scale
// slider and buttons, a turning knob and turn buttons. Dragging the hand moves the copy; a release
// where the copy touches nothing, or a tap on the background, puts the piece down through the
// controller (PuzzleCtrl::OperateEnd).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Slider;
}
class PuzzleItem;
class RotateBtn;

class OperatingArmCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(OperatingArmCtrl, engine::Behaviour)
public:
    OperatingArmCtrl() = default;
    OperatingArmCtrl(const OperatingArmCtrl&) = default;

    static constexpr const char* kFadeHandTag = "FadeHand";

    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> bg;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Slider> scaleSlider;
    engine::Ref<engine::Button> scaleAddBtn;
    engine::Ref<engine::Button> scaleReduceBtn;
    engine::Ref<RotateBtn> rotateBtn;
    engine::Ref<engine::Button> rotateRightBtn;
    engine::Ref<engine::Button> rotateLeftBtn;
    engine::Ref<engine::Transform> centerPos;
    engine::Vector3 lastMousePos;
    engine::Tween tweener1;
    engine::Tween tweener2;
    bool isActive = false;
    bool isDraging = false;
    engine::Ref<PuzzleItem> dragItem;

    void PickUp(engine::GameObject* item);
    engine::GameObject* PickDown();
    void ViewHide();
    void ShowBtn(engine::GameObject* item);
    void MoveToCenter();
    void DragStart();
    void DragEnd();
    void DragInit();
    void ClickHand();
    void ClickBG();
    void RotateChange(float angle);
    void RotateRight();
    void RotateLeft();
    void ScaleValueChange(float value);
    void ScaleValueAdd();
    void ScaleValueReduce();

    static void Reflect(engine::TypeBuilder<OperatingArmCtrl>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void FadeTools(float value, float duration);
    void Turn(float degrees, engine::Button* button);
    void ScaleStep(float delta, engine::Button* button);
};
