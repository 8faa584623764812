// Rolling dough in strokes: n dough pictures (thick to flat) give n - 1 strokes, down, up, down...
// Each stroke copies its arrow-chain template where it stands; once the chain is traced the rolling
// pin rolls to the stroke's end in 1 s, then the next picture comes in with a small success and
// 0.5 s later the previous one fades out and the next stroke begins. After the last one `finEvent`
// (0.8 s after hiding the pin when it hides).
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class ParticleSystem;
}

class GanMianCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(GanMianCtrl, engine::Behaviour)
public:
    GanMianCtrl() = default;
    GanMianCtrl(const GanMianCtrl&) = default;

    static constexpr float kChainDelay = 0.1f;
    static constexpr float kRollTime = 1.0f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kHideDelay = 0.8f;

    engine::Ref<engine::Transform> ganMianZhang;  // the rolling pin; carries a ViewItemDisplay
    std::vector<engine::Ref<engine::Transform>> displayArray;
    bool IsGanMianZhangHideWhenFinish = false;
    engine::Ref<engine::Transform> UpPos;
    engine::Ref<engine::Transform> BottomPos;
    engine::Ref<engine::ParticleSystem> liZi;
    engine::Ref<engine::GameObject> ToUpBtnPrefab;
    engine::Ref<engine::GameObject> ToBottomBtnPrefab;
    int index = 0;
    engine::Event<> finEvent;

    void Play() { ShowNext(); }
    void ShowNext();
    void Finish();

    static void Reflect(engine::TypeBuilder<GanMianCtrl>& t);

protected:
    void Start() override;

private:
    void Rolled(int stroke);
};
