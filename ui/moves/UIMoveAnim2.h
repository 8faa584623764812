// Moves a UI node back and forth between two anchored positions, each leg linear over a random time
// between `timeMin` and `timeMax`.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class UIMoveAnim2 : public engine::Behaviour {
    ENGINE_COMPONENT(UIMoveAnim2, engine::Behaviour)
public:
    UIMoveAnim2() = default;
    UIMoveAnim2(const UIMoveAnim2&) = default;

    engine::Vector2 AnchorPos1;
    engine::Vector2 AnchorPos2;
    float timeMin = 3;
    float timeMax = 5;
    engine::Tween tweener;
    bool AutoStart = true;
    bool isLoop = true;

    // Kills the running leg and starts towards AnchorPos1.
    void Play();
    void Stop();
    // One leg each (the running leg is killed first); with isLoop the other follows.
    void ToPos1();
    void ToPos2();

    static void Reflect(engine::TypeBuilder<UIMoveAnim2>& t);

protected:
    void Start() override;

private:
    void Leg(bool toFirst);
};
