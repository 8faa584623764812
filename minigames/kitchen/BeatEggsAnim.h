// Cracking an egg into a bowl: the egg knocks on the rim ("敲鸡蛋", 0.5 s out and 0.5 s back),
// breaks ("开鸡蛋": cracking at once, open 0.5 s later with a burst), its content fades from over
// the bowl into the bowl from 1 s on over 2 s, and at 3 s the shell leaves ("daojuchuxian") and the
// whole node vanishes. A second Play restores the whole egg and starts again. `finEvent` is raised
// only by Finish.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class ParticleSystem;
}

class BeatEggsAnim : public engine::Behaviour {
    ENGINE_COMPONENT(BeatEggsAnim, engine::Behaviour)
public:
    BeatEggsAnim() = default;
    BeatEggsAnim(const BeatEggsAnim&) = default;

    static constexpr float kMoveTime = 0.5f;

    engine::Ref<engine::Transform> jiDanTran;
    engine::Ref<engine::Transform> display1;
    engine::Ref<engine::Transform> display2;
    engine::Ref<engine::Transform> display3;
    engine::Ref<engine::Transform> jiDanYe;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> Pos2;
    engine::Ref<engine::Transform> outScreenPos;
    engine::Ref<engine::ParticleSystem> liZi;
    engine::Ref<engine::Transform> jiDanInWan;
    engine::Event<> finEvent;

    void Play();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<BeatEggsAnim>& t);

protected:
    void Start() override;

private:
    void Cracked(unsigned run);
    // Runs the action `delay` seconds later unless a newer Play started meanwhile.
    void Later(float delay, unsigned run, void (BeatEggsAnim::*step)());
    void Open();
    void Pour();
    void Leave();
    unsigned run_ = 0;
};
