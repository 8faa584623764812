// The supermarket's state for the whole run, kept across scene loads: the day phase and count, the
// dirty and restock flags of the stations, the day's customers and the wishes of the one in the shop,
// the nine shelf levels, the coin purse `goldCoin` and the dress-up items bought with coins. The hall
// advances the day, the station scenes record their visits, the coin locks and the restocking game
// spend coins.
//
// One manager lives for the run: the first one woken keeps itself across scene loads; a later one (a
// hall met again) destroys its object in its creation step and never loads, listens or writes.
// Instance() gives the kept manager, else the first one among the loaded objects, else a kept copy
// of the template "SupermarketGameManager"; it is loaded before Instance returns it, once.
//
// Stored, each change at once: "goldCoin" (100 on the first start), the nine shelf levels
// "LvTangGuo".."LvDianZi" (0..2; other values clamped with a warning), the unlock list under
// `dressUpSaveKey` (each key followed by ","). A key holding another kind of value reads as absent,
// with a warning naming it. A lock purchase (purse and list) and an upgrade (level and diamond charge)
// are each written in one batch. The day itself is not stored.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "supermarket/state/GameType.h"
#include "supermarket/state/ShoppingItemInfo.h"

namespace engine {
class Button;
}
class ViewItemDisplay;

class SupermarketGameManager : public engine::Behaviour {
    ENGINE_COMPONENT(SupermarketGameManager, engine::Behaviour)
public:
    enum class CustomerActionTypeEnum { Mai = 0, ChengZhong = 1, FuZhang = 2, End = 3 };

    SupermarketGameManager() = default;
    SupermarketGameManager(const SupermarketGameManager&) = default;

    static inline engine::Ref<SupermarketGameManager> mInstance;

    GameType currentGameType = GameType::QingJie;
    int currentPartIndex = 0;
    int SpendGoldCoins = 0;
    int EarnGoldCoins = 0;
    bool isDaSaoShouYinTai = false, isDaSaoYinLiao = false, isDaSaoShuiGuo = false, isDaSaoShuCai = false,
         isDaSaoChengZhong = false, isDaSaoTiaoLiao = false, isDaSaoRiYong = false, isDaSaoBingGui = false,
         isDaSaoQingJieGongJu = false, isDaSaoGouWuLan = false;
    int tianShu = 0;
    int customersNum = 0;
    int customersNumMax = 0;
    int customerId = 0;
    int lastCustomerId = 0;
    std::vector<std::string> shelfNameList;
    std::string lastShelfName;
    std::vector<ShoppingItemInfo> allShoppingItems;
    std::vector<ShoppingItemInfo> fruitsShoppingItems;
    CustomerActionTypeEnum customerActionType = CustomerActionTypeEnum::Mai;
    bool isBuHuoTangGuo = false, isBuHuoYinLiao = false, isBuHuoShuiGuo = false, isBuHuoShuCai = false,
         isBuHuoTiaoLiao = false, isBuHuoRiYong = false, isBuHuoBingGui = false, isBuHuoXiaoShangPin = false,
         isBuHuoDianZi = false;
    int goldCoin = 0;
    engine::Ref<ViewItemDisplay> goldIsNotEnoughView;
    engine::Ref<ViewItemDisplay> goldConfirmView;
    engine::Ref<engine::Button> goldIsNotEnoughCloseBtn;
    engine::Ref<engine::Button> goldConfirmViewCloseBtn;
    int LvTangGuo = 0, LvYinLiao = 0, LvShuiGuo = 0, LvShuCai = 0, LvTiaoLiao = 0, LvRiYongPin = 0, LvBingGui = 0,
        LvXiaoShangPin = 0, LvDianZi = 0;
    std::vector<std::string> dressUpKeyList;
    std::string dressUpSaveKey = "dressUpSaveKey";
    engine::Event<> finEvent;
    // The customer in `End` has been counted out by the hall (a hall left during the wait that follows
    // does not count them again); cleared by AddNewCustomer.
    bool customerCountedOut = false;

    static SupermarketGameManager* Instance();

    // ---- the day ----
    void Part1Init();
    void Part2Init();
    void Part3Init();
    void Part4Init();
    void AddNewCustomer();
    void NextShelf();
    void MoveOutCustomer();
    // Leaves the hall for the station of the key: the scene at once, or 1.5 s later for shopping
    // (after the figure's jump at 0.6 s). A second request while one is pending or a load runs is
    // logged and ignored.
    void QingJieGameStart(const std::string& key, GameType type);

    // ---- shelves ----
    // The shelf level of a goods-type key; -1 for another text.
    int LevelOf(const std::string& key) const;
    void LvUpBtnClick(const std::string& key);

    // ---- coins ----
    int GetGoldCoins() const { return goldCoin; }
    // True only when the purse holds strictly more than the price.
    bool IsGoldCoinsEnough(int price) const { return goldCoin > price; }
    void GoldReduce(int value);
    void GoldAdd(int value);
    void AddGold100();
    void ClearGold();
    void UpdateValue();
    void ShowGoldIsNotEnoughView();
    void ShowGoldCinfirmView();

    // ---- dress-up items bought with coins ----
    std::vector<std::string>& GetDressUpKeyList();
    void AddDressUpKey(const std::string& key);
    bool IsDressUpItemUnLock(const std::string& key);
    void SaveDressUpKeyList();
    void ClearDressUpSaveData();
    // A coin lock's purchase: the purse pays the price and the key joins the list, both stored in one
    // batch. A key holding "," is refused (logged) and nothing changes; gives whether it was bought.
    bool BuyDressUpKey(const std::string& key, int price);

    // ---- store ----
    void Load();
    int LoadLv(const std::string& key);
    void Save();
    void AuToBuHuo();

    void Finish() { finEvent.Invoke(); }
    void Play() {}
    void Clear() {}

    // Whether the manager is on its way out (a duplicate, or its object destroyed).
    bool IsDoomed() const;

    static void Reflect(engine::TypeBuilder<SupermarketGameManager>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    // The start's phase and load, once.
    void StartOnce();
    void StorePurse();
    void StoreLevel(const std::string& key, int value);
    std::string DressUpText() const;

    bool duplicate_ = false;
    bool started_ = false;
    double pendingUntil_ = -1;  // a shopping load scheduled to happen before this time
};
