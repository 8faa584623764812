// A terminal of the wiring game, the animation its plugs play on arrival. The plug of the same
// object name connects: the shared stretched cable hides, the plug finishes and vanishes, the loose
// cable fades out in 0.5 s and the connected cable fades in under a small burst. Any other plug
// buzzes ("错误音") and goes home, so it can be dragged again.
#pragma once

#include "interaction/drag/DragItemAnimLauncher.h"

class DrawLineManager;

class JieXianZhuAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(JieXianZhuAnim, DragItemAnimLauncher)
public:
    JieXianZhuAnim() = default;
    JieXianZhuAnim(const JieXianZhuAnim&) = default;

    engine::Ref<engine::Transform> beforeXian;  // loose cable
    engine::Ref<engine::Transform> afterXian;   // connected cable
    bool isFinish = true;
    engine::Ref<DrawLineManager> dragLine;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}

    static void Reflect(engine::TypeBuilder<JieXianZhuAnim>& t);

protected:
    void Start() override;
};
