// The turning core of the screw animations (screwdrivers and wrenches, fastening and loosening).
// A tool dropped on the screw is parked and a turning control is shown 0.2 s later; each report of
// the control below completion turns the screw one step (at most one each 0.5 s, "转螺丝"); the
// first report of completion finishes it once: the finished look, a small success, and 0.1 s later
// the tool goes on ("daojuchuxian"). An arrow chain may finish the screw instead (ArrowOrbitBtnEnd):
// two full turns in 2 s with four "转螺丝", no `finEvent`.
//
// Each member is one row of settings (`Row`) over this core: where the tool is parked, whether the
// control is started and the tool hidden, the turning step (screwdriver frames or a wrench swing,
// +180 or -180 degrees), the looks at start, at park, at completion and at the arrow's end, and
// whether the completion fires `finEvent` and hides the view.
#pragma once

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class RotatingTouchControl;
class UIFrameAnim;

class LuoSiAnimBase : public DragItemAnimLauncher {
    ENGINE_COMPONENT(LuoSiAnimBase, DragItemAnimLauncher)
public:
    LuoSiAnimBase(const LuoSiAnimBase&) = default;

    static constexpr float kParkTime = 0.2f;
    static constexpr float kStepTime = 0.5f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kGoOnDelay = 0.1f;
    static constexpr float kArrowTime = 2.0f;
    static constexpr float kSwingAngle = 25;
    static constexpr float kStartScale = 1.2f;

    engine::Ref<engine::Transform> slot;        // where a screwdriver is parked
    engine::Ref<engine::Transform> luoSiFuShi;  // the screw from above (turns)
    engine::Ref<engine::Transform> luoSiCeShi;  // the screw from the side (finished look)
    engine::Ref<engine::Transform> luoSiDao;    // the screwdriver picture on the screw
    engine::Ref<UIFrameAnim> luoSiDaoAnim;      // frames of the turning hand or screwdriver
    engine::Ref<RotatingTouchControl> rotatingTouchControl;
    engine::Ref<engine::Transform> dragItemRotateSlot;  // swings with a wrench
    engine::Ref<engine::Transform> dragItemSlot;        // where a wrench is parked
    engine::Ref<engine::Transform> target;              // the tool that arrived
    bool HideWhenFinish = true;                         // read by the loosening members

    void AnimPlay(engine::GameObject* targetGO) override;
    void HandleVextaAction(float completion);
    void ArrowOrbitBtnEnd();
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<LuoSiAnimBase>& t);

protected:
    // How the screw looks: top view shown and side hidden, top alone at 1.2 scale, or side alone.
    enum class Look { TopSide, TopScaled, SideOnly };
    // What changes at completion or at the arrow's end.
    enum class EndLook { TopOutSideIn, TopInSideOut, ScaleBack, None };
    struct Row {
        bool wrench = false;  // parked in dragItemSlot; swings; the control is not started
        float turn = 180;     // degrees of one step
        Look start = Look::TopSide;
        bool crossFadeAtPark = false;  // top in, side out when shown
        EndLook finish = EndLook::TopOutSideIn;
        EndLook arrowEnd = EndLook::TopOutSideIn;
        bool fireFinEvent = true;
        bool hideByFlag = false;    // the view hides only with HideWhenFinish
        bool soundByFlag = false;   // "daojuchuxian" only with HideWhenFinish
        bool toolOptional = false;  // the tool steps only when a tool is given
    };

    explicit LuoSiAnimBase(Row row) : row_(row) {}
    void Start() override;

private:
    void Show();
    void TurnStep();
    void Complete();
    void GoOn(bool withFinEvent);
    void EndLookTo(EndLook look);
    engine::Transform* ParkSlot() const;

    Row row_;
    bool completed_ = false;
};
