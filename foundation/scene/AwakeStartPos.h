// Puts its object on its parent's origin (local position 0) when the component is created.
#pragma once

#include "engine/core/GameObject.h"

class AwakeStartPos : public engine::Behaviour {
    ENGINE_COMPONENT(AwakeStartPos, engine::Behaviour)
public:
    AwakeStartPos() = default;
    AwakeStartPos(const AwakeStartPos&) = default;

protected:
    void Awake() override { transform()->SetLocalPosition({0, 0, 0}); }
};
