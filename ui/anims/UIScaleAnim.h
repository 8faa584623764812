// Pulses its node's local scale between `scaleMax` and `scaleMin` (growing first), each leg lasting
// a random time between `durationMin` and `durationMax` with `ease`, without end until `Stop`,
// which scales the node back to 1.
//
// Only one pulse runs at a time: Play, ToMax and ToMin kill the leg running before they start, so
// Stop leaves nothing that would start the pulse again.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class UIScaleAnim : public engine::Behaviour {
    ENGINE_COMPONENT(UIScaleAnim, engine::Behaviour)
public:
    UIScaleAnim() = default;
    UIScaleAnim(const UIScaleAnim&) = default;

    engine::Vector3 scaleMin{0.9f, 0.9f, 0.9f};
    engine::Vector3 scaleMax{1.1f, 1.1f, 1.1f};
    float durationMin = 1;
    float durationMax = 1;
    engine::Ease ease = engine::Ease::Linear;
    bool autoStart = true;
    engine::Tween tweener;  // the leg started last

    void Play();
    // Kills the pulse and scales back to (1, 1, 1) over a fresh random duration.
    void Stop();
    // One leg to that end; with isLoop the pulse goes on from there.
    void ToMax(bool isLoop);
    void ToMin(bool isLoop);

    static void Reflect(engine::TypeBuilder<UIScaleAnim>& t);

protected:
    void Start() override;

private:
    float Duration() const;
    void Leg(bool toMax, bool isLoop);
};
