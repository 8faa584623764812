// A tag a scene may carry on a dress piece: its item id and category number. Nothing reads it.
#pragma once

#include "engine/core/GameObject.h"

class DressUpItemInfo : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpItemInfo, engine::Behaviour)
public:
    DressUpItemInfo() = default;
    DressUpItemInfo(const DressUpItemInfo&) = default;

    int id = 0;
    int dressType = 0;
};
