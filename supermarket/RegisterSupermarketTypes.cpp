#include "supermarket/RegisterSupermarketTypes.h"

#include "engine/core/Type.h"
#include "supermarket/GoldCoinDisplay.h"
#include "supermarket/GoldCoinDisplay2.h"
#include "supermarket/coins/GoldCoinLockBtn.h"
#include "supermarket/coins/GoldCoinManager.h"
#include "supermarket/coins/GoldCoinManagerOld.h"
#include "supermarket/hall/CustomerDisplayCtrl.h"
#include "supermarket/hall/CustomerDisplayCtrl2.h"
#include "supermarket/hall/GoodsLockDisplayCtrl.h"
#include "supermarket/hall/LanZiZhengLiGame.h"
#include "supermarket/hall/LvUpBtnCtrl.h"
#include "supermarket/hall/LvUpCheckView.h"
#include "supermarket/hall/QingJieGongJuGame.h"
#include "supermarket/hall/SupermarketDisplayCtrl.h"
#include "supermarket/state/SupermarketGameManager.h"
#include "supermarket/stations/CounterDropAnim.h"
#include "supermarket/stations/CounterGame.h"
#include "supermarket/stations/GouWuManager.h"
#include "supermarket/stations/ReplenishmentDisplayItems.h"
#include "supermarket/stations/ReplenishmentGame.h"
#include "supermarket/stations/RequirementDisplayItem.h"
#include "supermarket/stations/ShoppingBasketCtrl.h"
#include "supermarket/stations/ShoppingDragItem.h"
#include "supermarket/stations/ShoppingGame.h"

namespace supermarket {

void RegisterTypes() {
    // supermarket/
    engine::RegisterComponentTypes<GoldCoinDisplay, GoldCoinDisplay2>();
    // supermarket/coins/
    engine::RegisterComponentTypes<GoldCoinLockBtn, GoldCoinManager, GoldCoinManagerOld>();
    // supermarket/hall/
    engine::RegisterComponentTypes<CustomerDisplayCtrl, CustomerDisplayCtrl2, LvUpBtnCtrl, GoodsLockDisplayCtrl,
                                   LvUpCheckView, QingJieGongJuGame, LanZiZhengLiGame, SupermarketDisplayCtrl>();
    // supermarket/state/
    engine::RegisterComponentTypes<SupermarketGameManager>();
    // supermarket/stations/
    engine::RegisterComponentTypes<ShoppingDragItem, ShoppingBasketCtrl, ShoppingGame, RequirementDisplayItem,
                                   ReplenishmentDisplayItems, ReplenishmentGame, GouWuManager, CounterGame,
                                   CounterDropAnim>();
}

}  // namespace supermarket
