#include "progress/RegisterProgressTypes.h"

#include "engine/core/Type.h"
#include "progress/map/MapButtonItem.h"
#include "progress/map/MapCtrl.h"
#include "progress/map/MapLiuChengDisplay.h"
#include "progress/map/MapLiuChengItem.h"
#include "progress/photo/Lv5BiaoYanCtrl.h"
#include "progress/photo/Lv5FlashCtrl.h"
#include "progress/photo/Lv5GameManager.h"
#include "progress/places/VictoryView.h"
#include "progress/studio/Lv4GameManager.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "progress/story/PlotDialogueDisplayCreater2.h"

namespace progress {

void RegisterTypes() {
    // progress/player/
    engine::RegisterComponentTypes<TotalGameManager>();
    // progress/story/
    engine::RegisterComponentTypes<PlotDialogueDisplayCreater, PlotDialogueDisplayCreater2>();
    // progress/map/
    engine::RegisterComponentTypes<MapButtonItem, MapCtrl, MapLiuChengDisplay, MapLiuChengItem>();
    // progress/places/
    engine::RegisterComponentTypes<VictoryView, VictoryViewCtrl, YeMianTiaoZhuanBtnCtrl>();
    // progress/photo/
    engine::RegisterComponentTypes<Lv5GameManager, Lv5FlashCtrl, Lv5BiaoYanCtrl>();
    // progress/studio/
    engine::RegisterComponentTypes<Lv4GameManager, Lv4ZhuangBanJiChengCtrl>();
}

}  // namespace progress
