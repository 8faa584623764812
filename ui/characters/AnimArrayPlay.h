// Holds armatures of the skeletal-animation runtime with play times, for scenes that sequence them
// by hand; it plays nothing itself.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/effects/SkeletonAnimation.h"

class AnimArrayPlay : public engine::Behaviour {
    ENGINE_COMPONENT(AnimArrayPlay, engine::Behaviour)
public:
    AnimArrayPlay() = default;
    AnimArrayPlay(const AnimArrayPlay&) = default;

    std::vector<engine::Ref<engine::SkeletonAnimation>> array;
    std::vector<float> times;
    int index = 0;

    void Play() {}

    static void Reflect(engine::TypeBuilder<AnimArrayPlay>& t) { t.Method("Play", &AnimArrayPlay::Play); }
};
