// Moves pieces onto their places in `clickTime` batches, one batch per call of Play ("PlayOneTime"
// in the log each time). The batch is ceil(pieces / clickTime) long; its j-th piece starts j × 0.5 s
// after the call and moves and turns onto its target in 1 s. The last batch's call raises `finEvent`
// 0.5 s later; calls after it do nothing more. A `clickTime` below 1 acts as 1; a piece or target
// that is missing is skipped.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class Lv2QiaoKeLiFangRuAnim : public engine::Behaviour {
    ENGINE_COMPONENT(Lv2QiaoKeLiFangRuAnim, engine::Behaviour)
public:
    Lv2QiaoKeLiFangRuAnim() = default;
    Lv2QiaoKeLiFangRuAnim(const Lv2QiaoKeLiFangRuAnim&) = default;

    std::vector<engine::Ref<engine::Transform>> items;
    std::vector<engine::Ref<engine::Transform>> posArray;
    int clickTime = 1;
    int currentClickTime = 0;
    engine::Event<> finEvent;

    void Play() { PlayOneTime(); }
    void PlayOneTime();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv2QiaoKeLiFangRuAnim>& t);
};
