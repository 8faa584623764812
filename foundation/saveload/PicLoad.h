// Shows a saved picture 108 canvas units tall: when it starts, the Texture2DSL on `imageTran`'s
// object loads its picture; when one was read, the rectangle takes the picture's size and the
// local scale 108 / height on both axes of the plane (0 in depth). Otherwise nothing changes.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class PicLoad : public engine::Behaviour {
    ENGINE_COMPONENT(PicLoad, engine::Behaviour)
public:
    engine::Ref<engine::RectTransform> imageTran;

    static constexpr float kShownHeight = 108;

protected:
    void Start() override;
};
