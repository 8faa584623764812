// The rolling score of the body report. ScoreChange starts a roll from the shown score to a value
// over a time; each frame, at most once per 0.01 s, the score becomes the nearest integer (halves to
// even) to the linear course from the start value to the target, held on the target once the time is
// up, so the roll ends exactly on it in either direction. While it rolls "体检分数" plays at most once
// a second.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

class Lv1FenShuAnim : public engine::Behaviour {
    ENGINE_COMPONENT(Lv1FenShuAnim, engine::Behaviour)
public:
    Lv1FenShuAnim() = default;
    Lv1FenShuAnim(const Lv1FenShuAnim&) = default;

    static constexpr float kRecomputeInterval = 0.01f;
    static constexpr float kSoundInterval = 1.0f;

    engine::Ref<engine::Text> scoreTxt;
    int score = 0;
    int scoreStart = 0;
    int scoreNew = 0;
    float scoreChangeStartTime = 0;
    float scoreChangeSpendTime = 0;
    engine::Event<> finEvent;

    // A roll from the current score to the value over the time (game seconds).
    void ScoreChange(int value, float seconds);
    // A roll to 1100 over 1.5 s; "体检分数" is stopped 1.5 s later.
    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv1FenShuAnim>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void Init();
    void Show();
    bool inited_ = false;
};
