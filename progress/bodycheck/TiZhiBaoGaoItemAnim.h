// One bar of the body report. At set-up its picture becomes a horizontal fill from the left at 0 and
// its extra part is made transparent; Play runs the spark from the bar's start to `endPos` (0.5 s),
// fills the bar (0.5 s) and fades the extra part in (1 s).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

class TiZhiBaoGaoItemAnim : public engine::Behaviour {
    ENGINE_COMPONENT(TiZhiBaoGaoItemAnim, engine::Behaviour)
public:
    TiZhiBaoGaoItemAnim() = default;
    TiZhiBaoGaoItemAnim(const TiZhiBaoGaoItemAnim&) = default;

    static constexpr float kRunTime = 0.5f;
    static constexpr float kFadeTime = 1.0f;

    engine::Ref<engine::ParticleSystem> liZi;  // the spark
    engine::Ref<engine::Transform> endPos;     // where the spark runs to (world x)
    engine::Ref<engine::Image> image;          // optional: the bar
    engine::Ref<engine::Transform> imageTran;  // optional: fades in with the bar
    engine::Event<> finEvent;

    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<TiZhiBaoGaoItemAnim>& t);

protected:
    void Start() override;

private:
    void Init();
    bool inited_ = false;
};
