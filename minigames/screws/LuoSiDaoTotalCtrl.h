// Four screw animations on one drop: the tool is switched off and the members play in turn, each
// 1.5 s after the one before fires its `finEvent`; 1.5 s after the fourth the tool comes back and
// the chain's own `finEvent` fires. A member that never fires `finEvent` (a wrench) stops the chain
// there, with the tool still off.
#pragma once

#include "interaction/drag/DragItemAnimLauncher.h"

class LuoSiDaoTotalCtrl : public DragItemAnimLauncher {
    ENGINE_COMPONENT(LuoSiDaoTotalCtrl, DragItemAnimLauncher)
public:
    LuoSiDaoTotalCtrl() = default;
    LuoSiDaoTotalCtrl(const LuoSiDaoTotalCtrl&) = default;

    static constexpr float kGap = 1.5f;

    engine::Ref<DragItemAnimLauncher> anim1;
    engine::Ref<DragItemAnimLauncher> anim2;
    engine::Ref<DragItemAnimLauncher> anim3;
    engine::Ref<DragItemAnimLauncher> anim4;
    engine::Ref<engine::Transform> target;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<LuoSiDaoTotalCtrl>& t);

protected:
    void Start() override;

private:
    void PlayMember(int index);
};
