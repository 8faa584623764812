// The arm trainer: the handle is dragged along its track to the far end (value 1) and back to the start
// (value 0); each arrival at the far end is a point, ten within 13 s win. Arrivals count within 0.1 of
// an end, and the next point needs a return to the start first, so holding at the far end scores once.
// The view zooms onto the machine while it runs.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItemMovementTrack;
class Lv2ClockCtrl;
class ProgressBar2;
class ScaleController;

class Lv2BiLiXunLianGame : public engine::Behaviour {
    ENGINE_COMPONENT(Lv2BiLiXunLianGame, engine::Behaviour)
public:
    Lv2BiLiXunLianGame() = default;
    Lv2BiLiXunLianGame(const Lv2BiLiXunLianGame&) = default;

    static constexpr float kTime = 13;

    engine::Ref<Lv2ClockCtrl> clockCtrl;
    engine::Ref<ProgressBar2> progressBar;
    int score = 0;
    int scoreMax = 10;
    bool isPlaying = false;
    engine::Event<> finEvent;
    engine::Ref<engine::Transform> display1, display1_2;  // the pose at the far end
    engine::Ref<engine::Transform> display2, display2_2;  // the pose at the start
    engine::Ref<engine::Transform> dragItemPack;
    engine::Ref<DragItemMovementTrack> dragItem;
    engine::Ref<engine::Transform> dragItemGuide1;  // toward the far end
    engine::Ref<engine::Transform> dragItemGuide2;  // toward the start
    std::vector<engine::Ref<engine::GameObject>> hanArray;
    std::vector<engine::Ref<engine::GameObject>> lian;
    std::vector<engine::Ref<engine::GameObject>> lianZhangZui;
    engine::Ref<ScaleController> scaleController;
    float lastDisplayTime = 0;
    bool toLeft = false;  // the next target is the start

    void Init() { score = 0; }
    void Play();
    void LeftBtnClick();
    void RightBtnClick();
    void Anim1Time();
    void AddScore();
    void Check();
    void Victory();
    void Failure();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv2BiLiXunLianGame>& t);

protected:
    void Start() override;
    void Update() override;
};
