// The report card: six ranking rows (index 0 on top, 5 the heroine's), the heroine's score counting
// up while her row climbs one place per count, then confetti and "小成功", then `finEvent`.
//
// A count (ScoreChange) runs over scaled game time: each frame, at most every 0.01 s, the score is
// the nearest whole number (halves to even) to the linear value at that moment, clamped at the
// target; "dianji" ticks at most every 0.1 s. A count of 0 s or less jumps to its target.
// ChangePos swaps the rank texts of two rows and moves the rows to each other's places in 1 s; the
// row array is never reordered. The scripts (Play, Play2, Test) chain their steps 1.5 s apart.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

class ChengJiDanCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(ChengJiDanCtrl, engine::Behaviour)
public:
    ChengJiDanCtrl() = default;
    ChengJiDanCtrl(const ChengJiDanCtrl&) = default;

    static constexpr float kStep = 1.5f;
    static constexpr float kSwapTime = 1.0f;
    static constexpr int kHeroine = 5;

    std::vector<engine::Ref<engine::Transform>> items;
    std::vector<engine::Ref<engine::Text>> Rankings;
    engine::Ref<engine::Text> scoreTxt;
    int score = 1000;
    int scoreStart = 0;
    int scoreNew = 0;
    float scoreChangeStartTime = 0;
    float scoreChangeSpendTime = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> liZiArray;
    engine::Event<> finEvent;

    void Play();
    void Play2();
    void Test();
    void ScoreChange(int value, float changeTime);
    void ChangePos(int itemIndex1, int itemIndex2);
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<ChengJiDanCtrl>& t);

protected:
    void Start() override;
    void Update() override;

private:
    // One script step: swap the heroine's row with `row` (when 0 or more), count to `value` (when
    // above 0), and the remaining steps 1.5 s later.
    void Step(std::vector<std::pair<int, int>> steps, size_t at);
    void Confetti(float stopAfter);
    void ShowScore();
};
