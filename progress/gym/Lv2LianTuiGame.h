// The leg trainer: a track machine whose point comes on the return to the start after the far end (the
// first on the first return), ten within 13 s win; staying at the far end scores nothing. The leg of the
// heroine's look follows the handle (turned by 1 - value) and `bianSe` fills with the handle's progress.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class DragItemMovementTrack;
class Lv2ClockCtrl;
class ProgressBar2;
class RotateRangeCtrl;

class Lv2LianTuiGame : public engine::Behaviour {
    ENGINE_COMPONENT(Lv2LianTuiGame, engine::Behaviour)
public:
    Lv2LianTuiGame() = default;
    Lv2LianTuiGame(const Lv2LianTuiGame&) = default;

    static constexpr float kTime = 13;

    engine::Ref<Lv2ClockCtrl> clockCtrl;
    engine::Ref<ProgressBar2> progressBar;
    int score = 0;
    int scoreMax = 10;
    bool isPlaying = false;
    engine::Event<> finEvent;
    engine::Ref<engine::Transform> dragItemPack;
    engine::Ref<DragItemMovementTrack> dragItem;
    engine::Ref<engine::Transform> dragItemGuide1;  // toward the far end
    engine::Ref<engine::Transform> dragItemGuide2;  // toward the start
    bool toLeft = false;
    std::vector<engine::Ref<RotateRangeCtrl>> rotateRangeCtrlArray;  // one leg per look
    engine::Ref<RotateRangeCtrl> rotateRangeCtrl;
    engine::Ref<engine::Image> bianSe;

    void Play();
    void LeftBtnClick();
    void RightBtnClick();
    void AddScore();
    void Check();
    void Victory();
    void Failure();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv2LianTuiGame>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void Leg(float value);
};
