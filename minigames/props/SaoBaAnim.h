// The sweep a spot plays when the broom is dropped on it: the broom snaps into the holder (0.2 s),
// then the holder swings four times (0, 0.5, 1, 1.5 s) while it travels to `saoBaPos` (2 s), the
// dustpan slides to `boQiPos` (0.5 s), the litter fades from 1 s (over 1 s), and 2 s after the snap
// the broom is handed back to its drag item.
#pragma once

#include <vector>

#include "interaction/drag/DragItemAnimLauncher.h"

namespace engine {
class ParticleSystem;
}

class SaoBaAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(SaoBaAnim, DragItemAnimLauncher)
public:
    SaoBaAnim() = default;
    SaoBaAnim(const SaoBaAnim&) = default;

    static constexpr float kSnapSeconds = 0.2f;
    static constexpr float kSwingAngle = 15;
    static constexpr float kSwingSeconds = 0.25f;

    engine::Ref<engine::Transform> boQi;
    engine::Ref<engine::Transform> boQiPos;
    engine::Ref<engine::Transform> saoBaRotateSlot;
    engine::Ref<engine::Transform> saoBaPos;
    engine::Ref<engine::ParticleSystem> saoBaLiZi;
    std::vector<engine::Ref<engine::Transform>> lajiArray;
    bool IsHideUIView = false;

    void AnimPlay(engine::GameObject* targetGO) override;
    void RotateOneTime();
    void HideGarbage(const std::vector<engine::Ref<engine::Transform>>& nodes);

    static void Reflect(engine::TypeBuilder<SaoBaAnim>& t);

private:
    void Sweep(engine::Ref<engine::GameObject> broom);
};
