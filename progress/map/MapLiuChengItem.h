// One level's row of the map's flow panel: a tick per place of the level, in the order of the level's
// list in LevelSchedule.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class MapLiuChengItem : public engine::Behaviour {
    ENGINE_COMPONENT(MapLiuChengItem, engine::Behaviour)
public:
    MapLiuChengItem() = default;
    MapLiuChengItem(const MapLiuChengItem&) = default;

    std::vector<engine::Ref<engine::Transform>> duiHaoArray;

    // Tick i shows exactly when i is below the step: at step 2 the first two places carry one.
    void ShowDuiHao(int step);

    static void Reflect(engine::TypeBuilder<MapLiuChengItem>& t);
};
