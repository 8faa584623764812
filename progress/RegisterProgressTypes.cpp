/*
 * Hands the component classes of the progress folders to the engine's type registry in one
 * function, with one template call for each folder or small group of folders. It includes the
 * class headers because a class must be declared before it can be a template argument. Nothing is
 * created here and no state is kept; the calls only make the types known, so RegisterTypes has to
 * run before scene data asks for one of them by name.
 */
#include "progress/RegisterProgressTypes.h"

#include "engine/core/Type.h"
#include "progress/bodycheck/Lv1FenShuAnim.h"
#include "progress/bodycheck/Lv1GameManager.h"
#include "progress/bodycheck/TiZhiBaoGaoAnim.h"
#include "progress/bodycheck/TiZhiBaoGaoItemAnim.h"
#include "progress/kitchen/CutOpen.h"
#include "progress/kitchen/DaoGuTi.h"
#include "progress/kitchen/DaoGuTi2.h"
#include "progress/kitchen/DaoGuTiAnim.h"
#include "progress/kitchen/DaoLiZi.h"
#include "progress/kitchen/DaoLiZiAnim.h"
#include "progress/kitchen/DaoYeTi.h"
#include "progress/kitchen/EatAnim.h"
#include "progress/kitchen/Lv3_1JiandaoAnim.h"
#include "progress/gym/Lv2BiLiXunLianGame.h"
#include "progress/gym/Lv2ClockCtrl.h"
#include "progress/gym/Lv2GameManager.h"
#include "progress/gym/Lv2JuZhongGame.h"
#include "progress/gym/Lv2LianTuiGame.h"
#include "progress/gym/Lv2LockBtn.h"
#include "progress/gym/Lv2NengLiangPingCtrl.h"
#include "progress/gym/Lv2PaoBuJiGame.h"
#include "progress/gym/Lv2ShuaiZhiJiGame.h"
#include "progress/gym/Lv2YangWoQiZuoGame.h"
#include "progress/gym/QiQiuItem.h"
#include "progress/gym/TanTiaoGame.h"
#include "progress/look/NvDisplay.h"
#include "progress/map/MapButtonItem.h"
#include "progress/restaurant/Lv3ChiShiWuAnim.h"
#include "progress/restaurant/Lv3GameManager.h"
#include "progress/restaurant/Lv3RecipeGame.h"
#include "progress/restaurant/Lv3RecipeStep.h"
#include "progress/restaurant/SmokeOcclude.h"
#include "progress/restaurant/cereal/Lv3ShuiGuoGame.h"
#include "progress/restaurant/cereal/Lv3ShuiGuoHunHeGame.h"
#include "progress/restaurant/cereal/Lv3ShuiGuoMaiPianGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuDouZiGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuJianGuoGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuLiaoLiJiGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuQieGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuShuCaiGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuZhuGame.h"
#include "progress/restaurant/shrimp/Lv3XiaRenGame.h"
#include "progress/restaurant/shrimp/Lv3XiaRenGame1.h"
#include "progress/restaurant/shrimp/Lv3XiaRenGame2.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanGanMianGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanHuoMianGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanJuanBingGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanLaoBingGame.h"
#include "progress/map/MapCtrl.h"
#include "progress/map/MapLiuChengDisplay.h"
#include "progress/map/MapLiuChengItem.h"
#include "progress/photo/Lv5BiaoYanCtrl.h"
#include "progress/photo/Lv5FlashCtrl.h"
#include "progress/photo/Lv5GameManager.h"
#include "progress/maps/MapManager.h"
#include "progress/maps/MapSceneTemplate.h"
#include "progress/maps/PathMovementItem.h"
#include "progress/places/VictoryView.h"
#include "progress/studio/Lv4GameManager.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "progress/pouring/Lv5_3JiaJiuGame.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "progress/story/PlotDialogueDisplayCreater2.h"
#include "progress/restaurant/cooking/Lv3PaoSiAnim.h"
#include "progress/restaurant/cooking/Lv3LiaoLiJiAnim.h"
#include "progress/restaurant/cooking/Lv3CanDouAnim.h"
#include "progress/restaurant/cooking/Lv3SaXiaRenAnim.h"
#include "progress/restaurant/cooking/Lv3FanChaoAnim.h"
#include "progress/restaurant/pasta/Lv3FanQieYiMianGame.h"
#include "progress/restaurant/pasta/Lv3FanQieJiangGame.h"
#include "progress/restaurant/pasta/Lv3ZhuYiMianGame.h"
#include "progress/restaurant/pasta/Lv3ChaoFanQieGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouQieCaiGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouJiaoBanGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouQieRouGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouKaoGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouBaiPanGame.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiAnim.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiGame.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiKaoXiangGame.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiJiaoBanGame.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiHeChengGame.h"
#include "progress/restaurant/cuts/Lv3QieJiXiongRouAnim.h"
#include "progress/restaurant/cuts/Lv3QieFanQieAnim.h"
#include "progress/restaurant/cuts/Lv3QieMianBaoAnim.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiJuanAnim.h"
#include "progress/fruit/Lv2QiaoKeLiFangRuAnim.h"
#include "progress/hall/Lv6GameManager.h"
#include "progress/fruit/Lv2QieShuiGuoCtrl.h"
#include "progress/fruit/Lv2QieShuiGuoItemCtrl.h"

namespace progress {

// To add a class, include its header above and name it in the call for its folder. A misspelled
// name or a missing header stops the build, but a class left out of the list compiles without a
// word and shows up only when something looks it up by name. The calls take a variable number of
// types, from one (TotalGameManager) to twelve (the gym group), and the split is only for reading.
// VictoryViewCtrl, Lv4ZhuangBanJiChengCtrl and Lv5_3JiaJiuGame2 have no header of their own name
// in the list; their declarations come in through the other headers.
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
    // progress/kitchen/
    engine::RegisterComponentTypes<DaoGuTiAnim, DaoLiZiAnim, EatAnim, Lv3_1JiandaoAnim, DaoGuTi, DaoGuTi2, DaoLiZi,
                                   DaoYeTi, CutOpen>();
    // progress/photo/
    engine::RegisterComponentTypes<Lv5GameManager, Lv5FlashCtrl, Lv5BiaoYanCtrl>();
    // progress/studio/
    engine::RegisterComponentTypes<Lv4GameManager, Lv4ZhuangBanJiChengCtrl>();
    // progress/gym/
    engine::RegisterComponentTypes<Lv2GameManager, Lv2ClockCtrl, Lv2LockBtn, Lv2PaoBuJiGame, Lv2JuZhongGame,
                                   Lv2NengLiangPingCtrl, Lv2BiLiXunLianGame, Lv2LianTuiGame, Lv2YangWoQiZuoGame,
                                   Lv2ShuaiZhiJiGame, TanTiaoGame, QiQiuItem>();
    // progress/hall/
    engine::RegisterComponentTypes<Lv6GameManager>();
    // progress/fruit/
    engine::RegisterComponentTypes<Lv2QieShuiGuoCtrl, Lv2QieShuiGuoItemCtrl, Lv2QiaoKeLiFangRuAnim>();
    // progress/restaurant/
    engine::RegisterComponentTypes<Lv3GameManager, Lv3ChiShiWuAnim, Lv3RecipeGame, Lv3RecipeStep, SmokeOcclude>();
    // progress/restaurant/pasta/
    engine::RegisterComponentTypes<Lv3FanQieYiMianGame, Lv3FanQieJiangGame, Lv3ZhuYiMianGame, Lv3ChaoFanQieGame>();
    // progress/restaurant/chicken/
    engine::RegisterComponentTypes<Lv3JiXiongRouGame, Lv3JiXiongRouQieCaiGame, Lv3JiXiongRouJiaoBanGame, Lv3JiXiongRouQieRouGame, Lv3JiXiongRouKaoGame, Lv3JiXiongRouBaiPanGame>();
    // progress/restaurant/sandwich/
    engine::RegisterComponentTypes<Lv3SanMingZhiGame, Lv3SanMingZhiKaoXiangGame, Lv3SanMingZhiJiaoBanGame, Lv3SanMingZhiHeChengGame>();
    // progress/restaurant/cooking/
    engine::RegisterComponentTypes<Lv3PaoSiAnim, Lv3LiaoLiJiAnim, Lv3CanDouAnim, Lv3SaXiaRenAnim, Lv3FanChaoAnim>();
    // progress/restaurant/cuts/
    engine::RegisterComponentTypes<Lv3QieShuCaiAnim, Lv3QieJiXiongRouAnim, Lv3QieFanQieAnim, Lv3QieMianBaoAnim, Lv3QieShuCaiJuanAnim>();
    // progress/restaurant/cereal/
    engine::RegisterComponentTypes<Lv3ShuiGuoMaiPianGame, Lv3ShuiGuoGame, Lv3ShuiGuoHunHeGame>();
    // progress/restaurant/wrap/
    engine::RegisterComponentTypes<Lv3ShuCaiJuanGame, Lv3ShuCaiJuanHuoMianGame, Lv3ShuCaiJuanGanMianGame,
                                   Lv3ShuCaiJuanLaoBingGame, Lv3ShuCaiJuanJuanBingGame>();
    // progress/restaurant/salmon/
    engine::RegisterComponentTypes<Lv3SanWenYuGame, Lv3SanWenYuQieGame, Lv3SanWenYuDouZiGame, Lv3SanWenYuShuCaiGame,
                                   Lv3SanWenYuZhuGame, Lv3SanWenYuLiaoLiJiGame, Lv3SanWenYuJianGuoGame>();
    // progress/restaurant/shrimp/
    engine::RegisterComponentTypes<Lv3XiaRenGame, Lv3XiaRenGame1, Lv3XiaRenGame2>();
    // progress/look/, progress/pouring/, progress/maps/
    engine::RegisterComponentTypes<NvDisplay, Lv5_3JiaJiuGame, Lv5_3JiaJiuGame2, MapManager, MapSceneTemplate,
                                   PathMovementItem>();
}

}  // namespace progress
