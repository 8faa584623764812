// A pourer of flour-like matter, on the main item of a fly-in item: Play plays the sound, starts
// the stream particles and swaps the inside pictures (0.5 s); 0.5 s later the pouring picture fades
// by `AlphaChange` over `pourTotalTime`, `startMsg` and `startEvent` go out, the result gets a small
// success and `hideItem` fades out. Its stay in the fly-in item becomes `pourTotalTime`; without a
// fly-in item above it logs "missing ItemFlyInOut" and still pours.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

namespace engine {
class ParticleSystem;
}

class DaoLiZi : public engine::Behaviour {
    ENGINE_COMPONENT(DaoLiZi, engine::Behaviour)
public:
    DaoLiZi() = default;
    DaoLiZi(const DaoLiZi&) = default;

    static constexpr float kSwapTime = 0.5f;

    std::string soundName = "倒面粉";
    engine::Ref<engine::ParticleSystem> OutsideParticle;
    engine::Ref<engine::Transform> InsideIdleImage;
    engine::Ref<engine::Transform> InsidePouringImage;
    float AlphaChange = 1;
    float pourTotalTime = 2;
    MyMessage startMsg;
    engine::Event<> startEvent;
    engine::Ref<engine::Transform> showItem;
    engine::Ref<engine::Transform> hideItem;
    MyMessage finMsg;
    engine::Event<> finEvent;

    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<DaoLiZi>& t);

protected:
    void Start() override;
};
