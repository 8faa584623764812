// A marker component without fields or behaviour.
#pragma once

#include "engine/core/GameObject.h"

class UIInteractiveCreate : public engine::Behaviour {
    ENGINE_COMPONENT(UIInteractiveCreate, engine::Behaviour)
public:
    UIInteractiveCreate() = default;
    UIInteractiveCreate(const UIInteractiveCreate&) = default;
};
