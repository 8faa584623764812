// The hit target inside a fly: the swatter snaps onto `slot`, swings, and 0.4 s after the drop the
// fly is hit; 0.2 s later the swatter goes on. The first hit ends the teaching freeze.
#pragma once

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class GhostChuiZiAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(GhostChuiZiAnim, DragItemAnimLauncher)
public:
    GhostChuiZiAnim() = default;
    GhostChuiZiAnim(const GhostChuiZiAnim&) = default;

    static constexpr float kSnapTime = 0.1f;
    static constexpr float kSwingAt = 0.1f;
    static constexpr float kHitAt = 0.4f;
    static constexpr float kContinueAt = 0.6f;

    engine::Ref<engine::Transform> slot;
    engine::Ref<engine::GameObject> xingXingGO;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<GhostChuiZiAnim>& t);

protected:
    void Start() override;
};
