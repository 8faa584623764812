// A bowl stirred by circling a finger: Play shows the stick and starts the circling control 0.8 s
// later; the control's progress v fades the result pictures to v and the start pictures to 1 - v
// (0.1 s); its finish hides the stick and raises `finEvent` 0.5 s later.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class BlenderAnim;
class RotatingTouchControl;

class JiaoBanCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(JiaoBanCtrl, engine::Behaviour)
public:
    JiaoBanCtrl() = default;
    JiaoBanCtrl(const JiaoBanCtrl&) = default;

    static constexpr float kStartDelay = 0.8f;
    static constexpr float kFadeTime = 0.1f;
    static constexpr float kFinishDelay = 0.5f;

    engine::Ref<BlenderAnim> jiaoBanBangView;
    engine::Ref<RotatingTouchControl> touchControl;
    std::vector<engine::Ref<engine::Transform>> displayImgArray;
    std::vector<engine::Ref<engine::Transform>> hideImgArray;
    engine::Event<> finEvent;

    void Play();
    void ValueChange(float value);
    void Finish();

    static void Reflect(engine::TypeBuilder<JiaoBanCtrl>& t);

protected:
    void Start() override;
};
