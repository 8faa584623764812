/*
 * Hands the service components to the engine's type registration in one function, grouped into
 * several calls by area. The types are template arguments, so the set is fixed when the program is
 * built and a misspelled or undeclared name stops the build.
 */
#include "services/RegisterServiceTypes.h"

#include "engine/core/Type.h"
#include "services/ExitWithRecommendedGame.h"
#include "services/ExitWithRecommendedGame_HonorOverseas.h"
#include "services/MyADBannerManager.h"
#include "services/MyADManager.h"
#include "services/MyADSlitLine.h"
#include "services/ads/LoadingAnim.h"
#include "services/apps/Canvas_Start_Honor.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/apps/GameOverWithRecommendedGame.h"
#include "services/apps/MoreGameBtn.h"
#include "services/apps/MoreGameBtnAnim.h"
#include "services/apps/QZInterAD.h"
#include "services/apps/RecommendedGameDisplayItem.h"
#include "services/apps/RecommendedGameDisplayItem_HonorOverseas.h"
#include "services/apps/RecommendedGameListCtrl.h"
#include "services/apps/RecommendedGameListCtrl_HonorOverseas.h"
#include "services/privacy/PrivacyPolicyView.h"
#include "services/privacy/YinSiZhengCeView.h"
#include "services/privacy/YinSiZhengCe_GuoNeiView.h"
#include "services/rating/CustomerServiceCtrl.h"
#include "services/rating/DanGeMoreGameBtn.h"
#include "services/rating/LikeBtn.h"
#include "services/rating/RateUsCtrl.h"
#include "services/rewards/MissRewardView.h"
#include "services/rewards/MyInterADShow.h"
#include "services/rewards/RewardBtn.h"
#include "services/rewards/RewardBtnEvent.h"
#include "services/framing/ScreenShotScale.h"
#include "services/screenshots/DisplayWithSS.h"
#include "services/screenshots/MyScreenShotEventBase.h"
#include "services/screenshots/MyScreenshotCutter.h"
#include "services/screenshots/MyValidationCanvas.h"
#include "services/screenshots/ScreenShotBtn.h"
#include "services/screenshots/ScreenShotManager.h"
#include "services/switches/ChannelSwitches.h"

namespace services {

// A new component needs both its header above and its name in one of these lists. Some names, such
// as ScreenShotManager2 and MoreGameBtn2, have no include of the same name here and come in
// through one of the other headers. No type is listed twice.
void RegisterTypes() {
    // Being listed does not depend on having methods that are callable by name: MyADManager and
    // LoadingAnim declare a Reflect for that, MyADSlitLine does not.
    engine::RegisterComponentTypes<ExitWithRecommendedGame, ExitWithRecommendedGame_HonorOverseas, MyADBannerManager,
                                   MyADManager, MyADSlitLine, LoadingAnim, MyScreenShotEventBase, DisplayWithSS,
                                   MyValidationCanvas, MyScreenshotCutter, ScreenShotManager, ScreenShotManager2,
                                   ScreenShotBtn, ScreenShotShowBtn, ScreenshotSound, ScreenShotScale>();
    // Canvas_Start_Honor looks itself up by type when its stored reference is empty.
    engine::RegisterComponentTypes<Canvas_Start_Honor, Canvas_Start_Honor_overseas, QZInterAD, QZInterADShowAction,
                                   RecommendedGameDisplayItem, RecommendedGameDisplayItem_HonorOverseas>();
    // MoreGameBtnAnim_guoNei is also looked up by type, by Canvas_Start_Honor once its app lists
    // have arrived.
    engine::RegisterComponentTypes<RecommendedGameListCtrl, RecommendedGameListCtrl_HonorOverseas,
                                   GameOverWithRecommendedGame, MoreGameBtn, MoreGameBtn2, MoreGameBtn_huaWeiHaiWai,
                                   MoreGameBtnAnim, MoreGameBtnAnim_guoNei>();
    engine::RegisterComponentTypes<EnableWithADType, DisableWithADType, EnableWithADTypeManager, EnableWithADTypeManager2,
                                   GameVersionItem, GameVersionManager>();
    engine::RegisterComponentTypes<RateUsCtrl, LikeBtn, LikeBtn2, DanGeMoreGameBtn, DanGeMoreGameBtnTest,
                                   CustomerServiceCtrl>();
    engine::RegisterComponentTypes<PrivacyPolicyView, PrivacyPolicyBtn, YinSiZhengCeView, YinSiViewOpenBtn,
                                   YinSiZhengCe_GuoNeiView>();
    engine::RegisterComponentTypes<MissRewardView, MyInterADShow, RewardBtn, RewardBtnFinishTest>();
}

}  // namespace services
