// Stirring by moving over it: while the pointer is over the control (enter to exit), each movement
// of the mouse counts as one turn, at most one per 0.1 s. A turn plays "咔", turns `rotateItem` by
// `ItemRotateAngle`, adds 0.1 / durationTime to `completion` and shows it on the scene's progress bar;
// the turn that brings `completion` to 1 finishes the control once (the bar hides 0.5 s later,
// `finMsg`, `finEvent`, the control fades out). Counting goes on after the finish while the pointer
// stays over it.
//
// Overridable in order: the pointer enter and exit handlers.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/messages/MyMessage.h"
#include "interaction/drag/DragEvents.h"

namespace engine {
class ParticleSystem;
}
class ProgressBar;

class RotatingTouchControl : public engine::Behaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler {
    ENGINE_COMPONENT(RotatingTouchControl, engine::Behaviour)
public:
    RotatingTouchControl() = default;
    RotatingTouchControl(const RotatingTouchControl&) = default;

    FloatEvent ValueChangeEvent;
    MyMessage finMsg;
    engine::Event<> finEvent;
    float durationTime = 1;  // a turn adds 0.1 / durationTime
    float completion = 0;
    bool isFinish = false;
    bool startCheck = false;  // the pointer is over the control
    float lastCheckTime = 0;
    engine::Vector3 lastTouchPos;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::Transform> rotateItem;
    float ItemRotateAngle = -10;
    bool ShowProgressBar = true;

    void Play();
    // Fades the control out (no event).
    void Finish();
    void RotateOneTime();
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    static void Reflect(engine::TypeBuilder<RotatingTouchControl>& t);

protected:
    void Start() override;
    void Update() override;

private:
    ProgressBar* Bar();
    bool warnedNoBar_ = false;
};
