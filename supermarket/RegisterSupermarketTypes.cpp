/*
 * Hands the supermarket's component classes to the engine's type registry in a single function.
 * The classes are grouped by subfolder, with one registration call for each group, so a class is
 * found in the list under the folder its header comes from. They are passed as template arguments,
 * which is why each header has to be included here even though no object is created or used in
 * this code.
 */
#include "supermarket/RegisterSupermarketTypes.h"

#include "engine/core/Type.h"
#include "supermarket/GoldCoinDisplay.h"
#include "supermarket/GoldCoinDisplay2.h"
#include "supermarket/cleaning/GhostChuiZiAnim.h"
#include "supermarket/cleaning/GhostGame.h"
#include "supermarket/cleaning/GhostItemCtrl.h"
#include "supermarket/cleaning/GhostPetTrigger.h"
#include "supermarket/cleaning/PaoPaoDisplayAnim.h"
#include "supermarket/cleaning/PaoPaoDisplayGameCtrl.h"
#include "supermarket/cleaning/RiYongPinQingJieGameManager.h"
#include "supermarket/cleaning/ShuiGuoQingJieGameManager.h"
#include "supermarket/coins/GoldCoinLockBtn.h"
#include "supermarket/coins/GoldCoinManager.h"
#include "supermarket/coins/GoldCoinManagerOld.h"
#include "supermarket/goods/LaJiTongAnim.h"
#include "supermarket/goods/LaJiTongAnim2.h"
#include "supermarket/goods/NewGoodsDisplayAnim.h"
#include "supermarket/goods/NewGoodsDisplayAnim2.h"
#include "supermarket/goods/NewGoodsDisplayAnim3.h"
#include "supermarket/goods/NewGoodsItem.h"
#include "supermarket/goods/NewGoodsMoveInGame.h"
#include "supermarket/goods/NewGoodsMoveInGame2.h"
#include "supermarket/goods/OldGoodsItem.h"
#include "supermarket/goods/OldGoodsItem2.h"
#include "supermarket/goods/OldGoodsMoveOutGame.h"
#include "supermarket/goods/OldGoodsMoveOutGame2.h"
#include "supermarket/goods/ReplenishmentGame2.h"
#include "supermarket/goods/ReplenishmentGoodsItem.h"
#include "supermarket/goods/RequirementDisplayItem2.h"
#include "supermarket/hall/CustomerDisplayCtrl.h"
#include "supermarket/hall/CustomerDisplayCtrl2.h"
#include "supermarket/hall/GoodsLockDisplayCtrl.h"
#include "supermarket/hall/LanZiZhengLiGame.h"
#include "supermarket/hall/LvUpBtnCtrl.h"
#include "supermarket/hall/LvUpCheckView.h"
#include "supermarket/hall/QingJieGongJuGame.h"
#include "supermarket/hall/SupermarketDisplayCtrl.h"
#include "supermarket/room/HuanZhuangGameManager.h"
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

// Adding a component takes two edits: its include above and its name in the group of its folder. A
// name without its include fails to compile, but a class left out of the list compiles without any
// message, and scene data then cannot count on finding it by name at program start. Numbered
// variants are types of their own: OldGoodsItem does not cover OldGoodsItem2, so each has its own
// entry. When a class is renamed or removed, its entry must change with it. Call this before
// loading scene data that names these types.
void RegisterTypes() {
    // supermarket/
    engine::RegisterComponentTypes<GoldCoinDisplay, GoldCoinDisplay2>();
    // supermarket/cleaning/
    engine::RegisterComponentTypes<GhostGame, GhostItemCtrl, GhostChuiZiAnim, GhostPetTrigger, PaoPaoDisplayGameCtrl,
                                   PaoPaoDisplayAnim, ShuiGuoQingJieGameManager, RiYongPinQingJieGameManager>();
    // supermarket/coins/
    engine::RegisterComponentTypes<GoldCoinLockBtn, GoldCoinManager, GoldCoinManagerOld>();
    // supermarket/goods/
    engine::RegisterComponentTypes<OldGoodsItem, OldGoodsItem2, LaJiTongAnim, LaJiTongAnim2, OldGoodsMoveOutGame,
                                   OldGoodsMoveOutGame2, NewGoodsItem, NewGoodsDisplayAnim, NewGoodsDisplayAnim2,
                                   NewGoodsDisplayAnim3, NewGoodsMoveInGame, NewGoodsMoveInGame2, ReplenishmentGoodsItem,
                                   RequirementDisplayItem2, ReplenishmentGame2>();
    // supermarket/hall/
    engine::RegisterComponentTypes<CustomerDisplayCtrl, CustomerDisplayCtrl2, LvUpBtnCtrl, GoodsLockDisplayCtrl,
                                   LvUpCheckView, QingJieGongJuGame, LanZiZhengLiGame, SupermarketDisplayCtrl>();
    // supermarket/room/
    engine::RegisterComponentTypes<HuanZhuangGameManager>();
    // supermarket/state/
    engine::RegisterComponentTypes<SupermarketGameManager>();
    // supermarket/stations/
    engine::RegisterComponentTypes<ShoppingDragItem, ShoppingBasketCtrl, ShoppingGame, RequirementDisplayItem,
                                   ReplenishmentDisplayItems, ReplenishmentGame, GouWuManager, CounterGame,
                                   CounterDropAnim>();
}

}  // namespace supermarket
