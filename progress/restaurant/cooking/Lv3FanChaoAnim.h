// Stir-frying by rubbing: each accepted rub fades the fried look to the rubbed value and the raw look
// to the rest over 0.1 s, with "锅热菜" at most once a second.
#pragma once

#include "interaction/drag/DragItemContinuousAnim.h"

class Lv3FanChaoAnim : public DragItemContinuousAnim {
    ENGINE_COMPONENT(Lv3FanChaoAnim, DragItemContinuousAnim)
public:
    Lv3FanChaoAnim() = default;
    Lv3FanChaoAnim(const Lv3FanChaoAnim&) = default;

    static constexpr float kFade = 0.1f;
    static constexpr float kSoundInterval = 1.0f;

    engine::Ref<engine::Transform> displayItem;
    engine::Ref<engine::Transform> hideItem;

    void Anim1Time(DragItem* dragItem) override;

    static void Reflect(engine::TypeBuilder<Lv3FanChaoAnim>&) {}
};
