// The record on every dress-up button and worn piece: its level, its category (`typeName`) and the
// item within the category (`itemName`). Lists find their dress-up cells by this component.
#pragma once

#include <string>

#include "DressUpSystem/DressUpLayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DressUpDataItem : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpDataItem, engine::Behaviour)
public:
    DressUpDataItem() = default;
    DressUpDataItem(const DressUpDataItem&) = default;

    DressUpLayer dressUpLayer = DressUpLayer::Class1;
    std::string typeName;
    std::string itemName;
};
