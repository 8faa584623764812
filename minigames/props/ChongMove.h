// A wandering insect: it walks up and down around where it starts (±OffsetY) and left and right
// (±OffsetX), each leg linear over a random time from timeMin to timeMax, both axes at once, turning
// 180° at each end (about x for vertical legs, about y for horizontal ones). Picked up it stops (and
// squeaks, its shadow gone); put down it walks on towards the same ends; swatted it vanishes.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class ChongMove : public engine::Behaviour {
    ENGINE_COMPONENT(ChongMove, engine::Behaviour)
public:
    ChongMove() = default;
    ChongMove(const ChongMove& o);

    static constexpr float kTurnSeconds = 0.2f;

    float OffsetY = 25;
    float OffsetX = 0;
    float startY = 0, endY = 0, startX = 0, endX = 0;
    float timeMin = 3;
    float timeMax = 5;
    bool StartTop = true;
    bool StartLeft = true;
    bool ChangeLookAtTop = true;
    bool ChangeLookAtLeft = true;
    engine::Ref<engine::Transform> shadow;
    engine::Vector3 rotateTop, rotateDown, rotateLeft, rotateRight;
    engine::Tween tweener1;
    engine::Tween tweener2;

    void Play();
    void StartMove();
    void FlowTop();
    void FlowDown();
    void FlowLeft();
    void FlowRight();
    void Stop();
    void PickUp();
    void PickDown();
    void BeKilled();

    static void Reflect(engine::TypeBuilder<ChongMove>& t);

protected:
    void Start() override { Play(); }

private:
    void Leg(engine::Tween& slot, bool vertical, float to, engine::Vector3 look, bool turn, void (ChongMove::*next)());
};
