// A rubbing target for a rolling pin: each accepted rub shows the rubbing progress on the dough
// pictures, plays "擀面杖" at most every 0.5 s and the particles at most every 0.5 s.
#pragma once

#include "interaction/drag/DragItemContinuousAnim.h"

namespace engine {
class ParticleSystem;
}
class MultiPicGradientDisplay;

class GanMianAnim : public DragItemContinuousAnim {
    ENGINE_COMPONENT(GanMianAnim, DragItemContinuousAnim)
public:
    GanMianAnim() = default;
    GanMianAnim(const GanMianAnim&) = default;

    engine::Ref<MultiPicGradientDisplay> display;
    engine::Ref<engine::ParticleSystem> liZi;
    engine::Event<> finEvent;

    void Anim1Time(DragItem* dragItem) override;
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<GanMianAnim>& t);
};
