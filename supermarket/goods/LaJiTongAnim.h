// The rubbish bin of the old-goods removal game: pulls each dropped good in and counts it; the bar
// follows the count and at `scoreMax` the removal game finishes.
#pragma once

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class LaJiTongAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(LaJiTongAnim, DragItemAnimLauncher)
public:
    LaJiTongAnim() = default;
    LaJiTongAnim(const LaJiTongAnim&) = default;

    static constexpr float kBarHideDelay = 1.0f;

    engine::Ref<engine::Transform> slot;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    int score = 0;
    int scoreMax = 15;

    void AnimPlay(engine::GameObject* targetGO) override;
    void AddScore();
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<LaJiTongAnim>& t);
};
