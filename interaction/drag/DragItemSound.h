// A pick-up sound with a minimum interval: at each pick-up of the DragItem on the same object the
// sound group `soundName` plays, unless it played less than `intervalTime` seconds ago (the first
// pick-up always plays).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class DragItemSound : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemSound, engine::Behaviour)
public:
    DragItemSound() = default;
    DragItemSound(const DragItemSound&) = default;

    std::string soundName;
    float intervalTime = 0.5f;
    float lastSoundTime = engine::Mathf::MinValue;  // game time of the last play

    void SoundPlay();
    void SoundStop();

    static void Reflect(engine::TypeBuilder<DragItemSound>& t);

protected:
    void Start() override;
};
