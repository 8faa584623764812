// The rubbish bin of the goods swap: pulls each dropped good in ("扔进垃圾箱" at the bottom) and
// raises `AddScoreEvent` 1.2 s after the drop; the listener counts.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class LaJiTongAnim2 : public DragItemAnimLauncher {
    ENGINE_COMPONENT(LaJiTongAnim2, DragItemAnimLauncher)
public:
    LaJiTongAnim2() = default;
    LaJiTongAnim2(const LaJiTongAnim2&) = default;

    engine::Ref<engine::Transform> slot;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    engine::Event<> AddScoreEvent;

    void AnimPlay(engine::GameObject* targetGO) override;
    void AddScore() { AddScoreEvent.Invoke(); }
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<LaJiTongAnim2>& t);
};
