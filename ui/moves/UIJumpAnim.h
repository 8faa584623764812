// Jumps its node on the spot: one arc of height `jumpPower` from the local position back to it,
// lasting a random time between `durationMin` and `durationMax`, with `jumpSoundName` at take-off
// and a copy of `startLiZiPrefab` at `liZiExportPos` on landing (removed 10 s later). With `isLoop`
// it jumps again after `intervalTime`.
//
// One jump chain at a time: Play on a running jump lands it and starts once more, and Stop also
// cancels a restart waiting out the pause between jumps.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class UIJumpAnim : public engine::Behaviour {
    ENGINE_COMPONENT(UIJumpAnim, engine::Behaviour)
public:
    UIJumpAnim() = default;
    UIJumpAnim(const UIJumpAnim&) = default;

    float durationMin = 1;
    float durationMax = 1;
    float jumpPower = 15;
    bool autoStart = true;
    bool isLoop = true;
    engine::Tween tweener;
    engine::Ref<engine::GameObject> startLiZiPrefab;
    engine::Ref<engine::Transform> liZiExportPos;
    std::string jumpSoundName = "";
    float intervalTime = 0;

    void Play();
    // Kills the jump where it is (in the air) and any pending restart.
    void Stop();
    // One bare jump: no sound, loop or landing effect.
    void PlayOneTime();

    // A copy of the landing effect under the parent of the node's parent, at the export point, its
    // particle system playing; it removes itself after 10 s.
    static void CreateLandingEffect(engine::GameObject* prefab, engine::Transform* node, engine::Transform* exportPos);

    static void Reflect(engine::TypeBuilder<UIJumpAnim>& t);

protected:
    void Start() override;

private:
    void Landed();
    // Lands a running jump (its landing effect included) without starting another chain.
    void LandRunningJump();
    unsigned restartSerial_ = 0;  // a restart scheduled under an older serial is dropped
    bool landingEarly_ = false;
};
