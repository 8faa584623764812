// Wobbles its node (a punch rotation about z) at once and then again 3 to 5 s after the end of each
// wobble, until Stop.
//
// A wobble cut short by a new Punch jumps to its end without scheduling its successor, so only one
// chain runs; Stop puts the node back at rest and leaves no wobble pending.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class UIPunchRotationAnim : public engine::Behaviour {
    ENGINE_COMPONENT(UIPunchRotationAnim, engine::Behaviour)
public:
    UIPunchRotationAnim() = default;
    UIPunchRotationAnim(const UIPunchRotationAnim&) = default;

    engine::Tween tweener;  // the wobble running or waiting
    bool autoStart = true;

    // Ends a running wobble, then wobbles after `delay` seconds; each wobble's end schedules the next.
    void Punch(float delay);
    void Stop();

    static void Reflect(engine::TypeBuilder<UIPunchRotationAnim>& t);

protected:
    void Start() override;

private:
    void EndRunning();
    void StartPunch(float delay);
};
