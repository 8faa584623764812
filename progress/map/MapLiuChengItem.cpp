/*
 * Sets each tick from the step: step 0 hides them all, and a step at or beyond the count shows
 * all.
 */
#include "progress/map/MapLiuChengItem.h"

#include "foundation/objects/GameObjectTools.h"

void MapLiuChengItem::Reflect(engine::TypeBuilder<MapLiuChengItem>& t) { t.Method("ShowDuiHao", &MapLiuChengItem::ShowDuiHao); }

void MapLiuChengItem::ShowDuiHao(int step) {
    for (size_t i = 0; i < duiHaoArray.size(); ++i)
        GameObjectTools::SetActive(duiHaoArray[i].Get(), static_cast<int>(i) < step);
}
