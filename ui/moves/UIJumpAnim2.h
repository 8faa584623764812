// A jump on the spot like UIJumpAnim's that swaps two pictures: `displayOnAir` shows from 1/8 to 5/8
// of each jump, `displayOnGround` the rest of the time. A new jump kills the running one; it loops
// without pause while `isLoop` is set; each landing leaves a copy of `startLiZiPrefab` (removed
// 10 s later).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class UIJumpAnim2 : public engine::Behaviour {
    ENGINE_COMPONENT(UIJumpAnim2, engine::Behaviour)
public:
    UIJumpAnim2() = default;
    UIJumpAnim2(const UIJumpAnim2&) = default;

    float durationMin = 1;
    float durationMax = 1;
    float jumpPower = 15;
    bool autoStart = true;
    bool isLoop = true;
    engine::Tween tweener;
    engine::Ref<engine::GameObject> startLiZiPrefab;
    engine::Ref<engine::Transform> liZiExportPos;
    std::string jumpSoundName = "";
    engine::Ref<engine::GameObject> displayOnAir;
    engine::Ref<engine::GameObject> displayOnGround;

    void Play();
    // Kills the jump; picture swaps already scheduled still happen.
    void Stop();
    // One bare jump: no sound, swaps, loop or landing effect.
    void PlayOneTime();

    static void Reflect(engine::TypeBuilder<UIJumpAnim2>& t);

protected:
    void Start() override;

private:
    void Landed();
    void ShowOnAir(bool onAir);
};
