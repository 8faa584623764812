// The treadmill: the left and right buttons are tapped in turn (each hides after its tap and shows the
// other), every tap a point; fifteen points within 12 s win. Each tap shows the step pose of its side
// for 0.75 s, with the belt's frames and the runner's hop. The keys A and D act as the buttons, but only
// while that button is shown and the machine is between its Play and its Check.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class Lv2ClockCtrl;
class ProgressBar2;
class UIFrameAnim;
class UIJumpAnim;

class Lv2PaoBuJiGame : public engine::Behaviour {
    ENGINE_COMPONENT(Lv2PaoBuJiGame, engine::Behaviour)
public:
    Lv2PaoBuJiGame() = default;
    Lv2PaoBuJiGame(const Lv2PaoBuJiGame&) = default;

    static constexpr float kTime = 12;

    engine::Ref<Lv2ClockCtrl> clockCtrl;
    engine::Ref<ProgressBar2> progressBar;
    int score = 0;
    int scoreMax = 15;
    engine::Event<> finEvent;
    engine::Ref<engine::Button> leftBtn;
    engine::Ref<engine::Button> rightBtn;
    engine::Ref<engine::Transform> people0, people0_2;  // standing
    engine::Ref<engine::Transform> people1, people1_2;  // right step
    engine::Ref<engine::Transform> people2, people2_2;  // left step
    std::vector<engine::Ref<engine::GameObject>> hanArray;
    std::vector<engine::Ref<engine::GameObject>> lian;
    std::vector<engine::Ref<engine::GameObject>> lianZhangZui;
    engine::Ref<UIFrameAnim> frameAnim;
    engine::Ref<UIJumpAnim> jumpAnim;
    float lastDisplayTime = 0;

    void Init();
    void Play();
    void LeftBtnClick();
    void RightBtnClick();
    void AddScore();
    void Check();
    void GameOver();
    void Victory();
    void Failure();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv2PaoBuJiGame>& t);

protected:
    void Start() override { Init(); }
    void Update() override;

private:
    void Pose(int which);  // 0 standing, 1 right step, 2 left step
    static bool Shown(const engine::Button* b) { return b && b->gameObject()->activeInHierarchy(); }

    bool running_ = false;  // between Play and Check: the keys act
};
