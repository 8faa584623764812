// The shaking belt: one button tapped fast. The rate bar shows the taps of the last 2 s (ten fill it);
// while it is full a point comes at most once a second, with reward stars; seven points within 13 s
// win. The W key acts as a tap while the belt runs.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class Lv2ClockCtrl;
class ProgressBar2;

class Lv2ShuaiZhiJiGame : public engine::Behaviour {
    ENGINE_COMPONENT(Lv2ShuaiZhiJiGame, engine::Behaviour)
public:
    Lv2ShuaiZhiJiGame() = default;
    Lv2ShuaiZhiJiGame(const Lv2ShuaiZhiJiGame&) = default;

    static constexpr float kTime = 13;

    engine::Ref<Lv2ClockCtrl> clockCtrl;
    engine::Ref<ProgressBar2> progressBar;
    int score = 0;
    int scoreMax = 7;
    bool isPlaying = false;
    engine::Ref<engine::Transform> display;  // shaken with the belt
    engine::Ref<ProgressBar2> progressBar2;  // the tap rate
    std::vector<float> clickTimeList;        // times of the recent taps, oldest first
    float clickDurationTime = 2;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Transform> starStartPos;
    engine::Ref<engine::Transform> starEndPos;
    std::vector<engine::Ref<engine::GameObject>> han;
    float value = 0;

    void Play();
    void Click1Time();
    void ShakeAnim();
    void AddScore();
    void Check();
    void Victory();
    void Failure();

    static void Reflect(engine::TypeBuilder<Lv2ShuaiZhiJiGame>& t);

protected:
    void Start() override;
    void Update() override;
};
