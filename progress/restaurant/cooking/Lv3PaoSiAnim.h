// Grating, one round per Play: the grater shows and makes three strokes (0, 0.75, 1.5 s), each from
// `pos1` to `pos2` in 0.3 s with "削洋葱" and ten falling shreds 0.35 s later (each gone 1.5 s after
// its birth); the grated food fades to a third more each round; 2 s in, the round's bowl heap fades
// in, the grater hides and `finEvent` is raised. A round past the heaps shows none (logged).
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class Lv3PaoSiAnim : public engine::Behaviour {
    ENGINE_COMPONENT(Lv3PaoSiAnim, engine::Behaviour)
public:
    Lv3PaoSiAnim() = default;
    Lv3PaoSiAnim(const Lv3PaoSiAnim&) = default;

    static constexpr float kStrokeGap = 0.75f;
    static constexpr float kStrokeTime = 0.3f;
    static constexpr float kShredDelay = 0.35f;
    static constexpr int kShredsPerStroke = 10;
    static constexpr float kShredLife = 1.5f;
    static constexpr float kFoodFade = 1.0f;
    static constexpr float kRoundTime = 2.0f;
    static constexpr float kHeapFade = 0.5f;

    engine::Ref<engine::Transform> moveItem;
    engine::Ref<engine::Transform> pos1;
    engine::Ref<engine::Transform> pos2;
    engine::Ref<engine::GameObject> shredPrefab;
    engine::Ref<engine::Transform> shredParent;
    engine::Ref<engine::Transform> shuiGuo;
    int score = 0;
    std::vector<engine::Ref<engine::Transform>> shuiGuoSiInWanArray;
    engine::Event<> finEvent;

    void Play();
    void Play1Time();
    void CreateEntity();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv3PaoSiAnim>& t);

protected:
    void OnEnable() override;

private:
    bool isSetUp_ = false;
};
