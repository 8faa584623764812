// Shows the completion of the reveal on its object on the scene's progress bar: shown at zero at the
// first check, moved to completion / completionStandard over 0.2 s at every check, hidden once when
// a check reports 1. Nothing happens without a reveal or without a bar.
#pragma once

#include "engine/core/GameObject.h"

class ImageChange;

class ImageChangeCompletion : public engine::Behaviour {
    ENGINE_COMPONENT(ImageChangeCompletion, engine::Behaviour)
public:
    ImageChangeCompletion() = default;
    ImageChangeCompletion(const ImageChangeCompletion&) = default;

    engine::Ref<ImageChange> imageChange;
    bool isShowing = false;
    bool isFinish = false;

    // One completion check's value.
    void OnValueChange(float value);

protected:
    void Start() override;
};
