// Four integers set in scene data for other components: the dress model matches `TypeId` against
// item ids, the rewarded unlock buttons read `intValue1` and `intValue2`.
#pragma once

#include "engine/core/GameObject.h"

class DataInt : public engine::Behaviour {
    ENGINE_COMPONENT(DataInt, engine::Behaviour)
public:
    DataInt() = default;
    DataInt(const DataInt&) = default;

    int TypeId = 0;
    int Index = 0;
    int intValue1 = 0;
    int intValue2 = 0;
};
