// Blinks its node's group alpha: from `valueMax` down to `valueMin` over `duration`, back up, and
// so on while `isLoop` is set (linear legs). Without `isLoop` one leg down ends the play.
//
// A leg that is cut short by a new one jumps to its end without starting its successor, so only
// one chain ever runs and Stop leaves nothing that would start the blink again.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class UIFadeAnim : public engine::Behaviour {
    ENGINE_COMPONENT(UIFadeAnim, engine::Behaviour)
public:
    UIFadeAnim() = default;
    UIFadeAnim(const UIFadeAnim&) = default;

    engine::Tween tweener;  // the leg running
    float duration = 1;
    float valueMin = 0;
    float valueMax = 1;
    bool AutoStart = true;
    bool isLoop = true;
    bool isPlaying = false;

    // Starts the blink unless it is playing.
    void Play();
    // Kills the running leg (the alpha stays where it is).
    void Stop();
    // A leg down to valueMin (linear); with isLoop a leg up follows.
    void Fade();
    // A leg up to valueMax (linear); with isLoop a leg down follows.
    void Show();
    // Playing from now on: a leg down with the default ease, then as Fade.
    void AnimPlay();
    void ShowImmediately();
    void HideImmediately();

    static void Reflect(engine::TypeBuilder<UIFadeAnim>& t);

protected:
    void Start() override;

private:
    void EndRunningLeg();
    void LegDown(bool linear);
    void LegUp();
};
