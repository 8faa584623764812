// Target animation: the dragged item lands in its slot while one picture fades into another with
// sparkles. The opening is ItemChangeBoxAnim's (busy, sorting override on, re-parented under `slot`,
// local position and rotation to zero in 0.2 s). At 0.2 s `hideTran` fades out and `displayTran`
// (made transparent when the animation starts) fades in over 1 s and the sparkles `liZi` (optional,
// switched off when the animation starts) are switched on and started; at 1.2 s they stop, with the
// small success sound. At 1.7 s the common closing releases the item and `finEvent` is raised.
// `soundName` is kept for scene data; the animation does not play it.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

namespace engine {
class ParticleSystem;
}

class ItemOutBoxAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(ItemOutBoxAnim, DragItemAnimLauncher)
public:
    ItemOutBoxAnim() = default;
    ItemOutBoxAnim(const ItemOutBoxAnim&) = default;

    engine::Ref<engine::Transform> slot;
    engine::Ref<engine::Transform> hideTran;
    engine::Ref<engine::Transform> displayTran;
    engine::Ref<engine::ParticleSystem> liZi;  // optional
    std::string soundName = "倒面粉";

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}

    static void Reflect(engine::TypeBuilder<ItemOutBoxAnim>& t) { t.Method("Play", &ItemOutBoxAnim::Play); }

protected:
    void Start() override;
};
