// One dotted line to cut. When the scissors reach its start they are parked in `slot` and the same
// press goes on dragging the handle `dragItem2` along the line; its drop trigger at the line's end
// finishes the cut: the cut result shows, `animEvent` is raised and `animTime` seconds later (read
// after the event) the scissors go on and `finEvent` fires. Lifting the pointer for more than
// 0.25 s cancels: the scissors go home with this line first in their targets, the handle jumps home.
#pragma once

#include "interaction/drag/DragItemAnimLauncher.h"

class DragItem;

class HuaXianCaiJianAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(HuaXianCaiJianAnim, DragItemAnimLauncher)
public:
    HuaXianCaiJianAnim() = default;
    HuaXianCaiJianAnim(const HuaXianCaiJianAnim&) = default;

    static constexpr float kParkTime = 0.01f;
    static constexpr float kLiftTime = 0.25f;

    engine::Ref<engine::Transform> slot;
    engine::Ref<DragItem> dragItem2;        // the handle; carries a DragItemTrigger1Time at the line's end
    engine::Ref<engine::Transform> target;  // the scissors that arrived
    float animTime = 1;
    engine::Ref<engine::Transform> line;
    engine::Ref<engine::Transform> displayImg;
    engine::Event<> animEvent;
    float mouseButtonUpTime = 0;
    bool isPlaying = false;

    void AnimPlay(engine::GameObject* targetGO) override;
    void AnimCancel();
    void AnimFinish();
    void Play() {}

    static void Reflect(engine::TypeBuilder<HuaXianCaiJianAnim>& t);

protected:
    void Start() override;
    void Update() override;

private:
    DragItem* Scissors() const;
};
