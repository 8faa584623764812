// A container poured over a dish: it is held in `slot` (0.2 s), then its ingredient is sprinkled
// (SaGuoLiAnim) with `soundName` while `hideItem1` fades out; 0.8 s later the result fades in over
// `hideItem2`; 1.5 s after the pour the container goes on (its ContinueCtrl).
#pragma once

#include <string>

#include "interaction/drag/DragItemAnimLauncher.h"

class SaGuoLiAnim;

class Lv3SaXiaRenAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(Lv3SaXiaRenAnim, DragItemAnimLauncher)
public:
    Lv3SaXiaRenAnim() = default;
    Lv3SaXiaRenAnim(const Lv3SaXiaRenAnim&) = default;

    static constexpr float kSeatTime = 0.2f;
    static constexpr float kResultDelay = 0.8f;
    static constexpr float kContinueDelay = 1.5f;
    static constexpr float kFade = 0.5f;

    engine::Ref<SaGuoLiAnim> saGuoLiAnim;
    engine::Ref<engine::Transform> slot;
    engine::Ref<engine::Transform> hideItem1;
    engine::Ref<engine::Transform> displayItem;
    engine::Ref<engine::Transform> hideItem2;
    std::string soundName;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Finish() {}

    static void Reflect(engine::TypeBuilder<Lv3SaXiaRenAnim>& t);
};
