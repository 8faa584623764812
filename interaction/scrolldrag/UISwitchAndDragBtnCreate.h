// A marker component without fields or behaviour.
#pragma once

#include "engine/core/GameObject.h"

class UISwitchAndDragBtnCreate : public engine::Behaviour {
    ENGINE_COMPONENT(UISwitchAndDragBtnCreate, engine::Behaviour)
public:
    UISwitchAndDragBtnCreate() = default;
    UISwitchAndDragBtnCreate(const UISwitchAndDragBtnCreate&) = default;
};
