// A marker component without fields or behaviour.
#pragma once

#include "engine/core/GameObject.h"

class UISwitchAndDragBtn2Create : public engine::Behaviour {
    ENGINE_COMPONENT(UISwitchAndDragBtn2Create, engine::Behaviour)
public:
    UISwitchAndDragBtn2Create() = default;
    UISwitchAndDragBtn2Create(const UISwitchAndDragBtn2Create&) = default;
};
