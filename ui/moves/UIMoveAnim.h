// An endless float around the node's start position: vertically between `OffsetY` above and below
// it, horizontally between the two turning points `OffsetX` either side, each leg linear over a
// random time between `timeMin` and `timeMax`. With `turnChangeAngle` the node faces its start
// angles on the leg to `startX` and is turned 180 degrees about y on the leg to `endX`.
//
// The two axes run side by side; Play and Stop act on both chains (`tweener` is the leg started last).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class UIMoveAnim : public engine::Behaviour {
    ENGINE_COMPONENT(UIMoveAnim, engine::Behaviour)
public:
    UIMoveAnim() = default;
    UIMoveAnim(const UIMoveAnim&) = default;

    float OffsetY = 25;
    float startY = 0;
    float endY = 0;
    float OffsetX = 0;
    float startX = 0;
    float endX = 0;
    float timeMin = 3;
    float timeMax = 5;
    bool StartTop = true;
    bool StartLeft = true;
    engine::Tween tweener;
    bool turnChangeAngle = false;
    bool AutoStart = true;
    bool isLoop = true;
    engine::Vector3 defLocalPos;
    engine::Vector3 defAngle;

    // Records the local position and angles.
    void Init();
    void Play();
    // Stops both axes where they are.
    void Stop();
    // The recorded local position, at once.
    void BackDefPos();
    void FlowTop();
    void FlowDown();
    void FlowLeft();
    void FlowRight();

    static void Reflect(engine::TypeBuilder<UIMoveAnim>& t);

protected:
    void Start() override;

private:
    float LegTime() const;
    engine::Tween tweenerY_;
    engine::Tween tweenerX_;
};
