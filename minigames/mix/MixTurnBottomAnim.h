// A bowl picture flipped about its Y axis (at most every 0.1 s) while the stick is rubbed over it. It
// never completes: the rubbed value and the shared bar stay untouched.
#pragma once

#include "interaction/drag/DragItemContinuousAnim.h"

class MixTurnBottomAnim : public DragItemContinuousAnim {
    ENGINE_COMPONENT(MixTurnBottomAnim, DragItemContinuousAnim)
public:
    MixTurnBottomAnim() = default;
    MixTurnBottomAnim(const MixTurnBottomAnim&) = default;

    static constexpr float kInterval = 0.1f;

    engine::Ref<engine::Transform> target;
    engine::Event<> finEvent;

    bool Action1Time(DragItem* dragItem) override;
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<MixTurnBottomAnim>& t);
};
