// The sit-up bench: a track machine like the arm trainer (a point at each arrival at the far end after
// a return to the start, ten within 13 s win) with the two poses only: no sweat, faces, zoom or machine
// sounds. A frame that reaches an end does nothing more.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItemMovementTrack;
class Lv2ClockCtrl;
class ProgressBar2;

class Lv2YangWoQiZuoGame : public engine::Behaviour {
    ENGINE_COMPONENT(Lv2YangWoQiZuoGame, engine::Behaviour)
public:
    Lv2YangWoQiZuoGame() = default;
    Lv2YangWoQiZuoGame(const Lv2YangWoQiZuoGame&) = default;

    static constexpr float kTime = 13;

    engine::Ref<Lv2ClockCtrl> clockCtrl;
    engine::Ref<ProgressBar2> progressBar;
    int score = 0;
    int scoreMax = 10;
    bool isPlaying = false;
    engine::Event<> finEvent;
    engine::Ref<engine::Transform> display1;  // the far end
    engine::Ref<engine::Transform> display2;  // the start
    engine::Ref<engine::Transform> dragItemPack;
    engine::Ref<DragItemMovementTrack> dragItem;
    engine::Ref<engine::Transform> dragItemGuide1;
    engine::Ref<engine::Transform> dragItemGuide2;
    float lastDisplayTime = 0;
    bool toLeft = false;

    void Play();
    void LeftBtnClick();
    void RightBtnClick();
    void AddScore();
    void Check();
    void Victory();
    void Failure();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv2YangWoQiZuoGame>& t);

protected:
    void Start() override;
    void Update() override;
};
