#include "progress/RegisterProgressTypes.h"

#include "engine/core/Type.h"
#include "progress/bodycheck/Lv1FenShuAnim.h"
#include "progress/bodycheck/Lv1GameManager.h"
#include "progress/bodycheck/TiZhiBaoGaoAnim.h"
#include "progress/bodycheck/TiZhiBaoGaoItemAnim.h"
#include "progress/look/NvDisplay.h"
#include "progress/map/MapButtonItem.h"
#include "progress/map/MapCtrl.h"
#include "progress/map/MapLiuChengDisplay.h"
#include "progress/map/MapLiuChengItem.h"
#include "progress/maps/MapManager.h"
#include "progress/maps/MapSceneTemplate.h"
#include "progress/maps/PathMovementItem.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "progress/pouring/Lv5_3JiaJiuGame.h"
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
    // progress/bodycheck/
    engine::RegisterComponentTypes<Lv1GameManager, TiZhiBaoGaoAnim, TiZhiBaoGaoItemAnim, Lv1FenShuAnim>();
    // progress/look/, progress/pouring/, progress/maps/
    engine::RegisterComponentTypes<NvDisplay, Lv5_3JiaJiuGame, Lv5_3JiaJiuGame2, MapManager, MapSceneTemplate,
                                   PathMovementItem>();
}

}  // namespace progress
