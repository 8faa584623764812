// The eating view: the heroine at a table, played by the armatures under the view. Init shows the dish
// of a recipe and puts the table top on the first armature's bone "zhuo_0", so it follows that bone.
// Play eats for 3 s: every armature plays its default clip with the clip's own repeat, the bar fills
// over 3 s, "吃东西" sounds, the dishes fade from 1.5 s, and at 3 s the small-success sound and every
// armature stops.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class SkeletonAnimation;
}
class ProgressBar;

class Lv3ChiShiWuAnim : public engine::Behaviour {
    ENGINE_COMPONENT(Lv3ChiShiWuAnim, engine::Behaviour)
public:
    Lv3ChiShiWuAnim() = default;
    Lv3ChiShiWuAnim(const Lv3ChiShiWuAnim&) = default;

    static constexpr const char* kTableBone = "zhuo_0";

    int index = 0;
    std::vector<engine::Ref<engine::SkeletonAnimation>> animArray;
    engine::Ref<engine::Transform> shiWuPack;
    std::vector<engine::Ref<engine::GameObject>> shiWuArray;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Transform> zhuoZiPack;
    engine::Ref<engine::Transform> zhuoZiPackSlot;
    engine::Event<> finEvent;

    void Init(int dish);
    void Play();
    void Test();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv3ChiShiWuAnim>& t);

protected:
    void OnEnable() override;

private:
    void CollectAndStop();
    void StartEating();

    bool enabledOnce_ = false;
};
