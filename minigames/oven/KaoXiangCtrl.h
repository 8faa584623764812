// The oven: a door moved by two buttons, an optional start button, and a working state with glow,
// particles and a looping hum. It keeps no rules of its own: its owner offers each button (the
// stand-by operations) and answers `doorChangeEvent`, raised after every door move once both door
// buttons are hidden, so the listener may offer one at once. Buttons show and hide by active flag.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class ParticleSystem;
}  // namespace engine

class KaoXiangCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(KaoXiangCtrl, engine::Behaviour)
public:
    KaoXiangCtrl() = default;
    KaoXiangCtrl(const KaoXiangCtrl&) = default;

    static constexpr float kDoorTime = 0.25f;
    static constexpr float kLoopDelay = 0.25f;

    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Transform> menClose;
    engine::Ref<engine::Transform> menOpen;
    bool defClose = true;
    engine::Event<> doorChangeEvent;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::ParticleSystem> liZi;
    engine::Ref<engine::Transform> guang;
    engine::Ref<engine::ParticleSystem> effectWhenOpen;
    engine::Event<> startWorkEvent;
    engine::Event<> stopWorkEvent;
    bool isOpenWithEffect = false;
    engine::Event<> finEvent;

    void Init();
    void DoorOpen(bool open);
    void StandByOpen();
    void StandByOpenWithEffect();
    void StandByClose();
    void StandbyStartWork();
    void StandbyStopWork();
    void StartWork();
    void StopWork();
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<KaoXiangCtrl>& t);

protected:
    void Start() override;

private:
    int workRun_ = 0;  // counts StartWork calls; a pending loop start belongs to one
    bool working_ = false;
};
