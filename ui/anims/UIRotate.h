// Spins its node clockwise about z without end: `offsetZ` degrees every `m_duration` seconds
// (300 degrees a second with the defaults), linear. Starting or stopping the spin kills every tween
// of the node.
#pragma once

#include "engine/core/GameObject.h"

class UIRotate : public engine::Behaviour {
    ENGINE_COMPONENT(UIRotate, engine::Behaviour)
public:
    UIRotate() = default;
    UIRotate(const UIRotate&) = default;

    float m_duration = 0.1f;
    float offsetZ = 30;  // degrees per m_duration
    bool AutoStart = true;

    void PlayAnim();
    void SetSpeedAndRestart(float newOffsetZ);  // sets offsetZ and restarts
    void Stop();

    static void Reflect(engine::TypeBuilder<UIRotate>& t);

protected:
    void Start() override;
};
