// The photo studio's stage show: light and effect buttons, cheers every 6 to 8 s, and the
// level-complete view 5 s after Play. Light sets by index: 0, 1, 2 one light each; 3 lights 0 and 1;
// 4 lights 0 and 2; 5 lights 1 and 2; 6 all three.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class Lv5BiaoYanCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(Lv5BiaoYanCtrl, engine::Behaviour)
public:
    Lv5BiaoYanCtrl() = default;
    Lv5BiaoYanCtrl(const Lv5BiaoYanCtrl&) = default;

    static constexpr const char* kCheerSound = "2欢呼音效";

    std::vector<engine::Ref<engine::GameObject>> guangGOArray;
    std::vector<engine::Ref<engine::GameObject>> liZiArray;
    engine::Ref<engine::Button> guangBtn;
    engine::Ref<engine::Button> liZiBtn;
    int lightIndex = 0;
    int particleIndex = 0;
    engine::Event<> finEvent;

    void Play();
    void Cheer();
    void ChangeLight();
    void ChangeParticle();
    void Finish() { finEvent.Invoke(); }

    // Whether light `light` (0..2) is on in set `set` (0..6).
    static bool LightOn(int set, int light);

    static void Reflect(engine::TypeBuilder<Lv5BiaoYanCtrl>& t);

protected:
    void Start() override;
};
