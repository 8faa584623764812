// The save-data manager: coins, diamonds, three facility flags and nine characters, kept in one
// component that outlives scene loads. Its set-up loads them from the preference store, and every
// operation that changes a stored field writes the whole set back before it returns, so a killed
// process loses nothing (keys and formats as Save writes them).
//
// One manager lives for the run: the first one set up registers itself as the instance and is kept
// across scene loads; a later copy (a scene that places one while the kept one lives) removes its
// own object and is never handed out. Instance() gives the registered manager, else the first one
// not being destroyed among the loaded scene objects, else a copy of the resource template
// "SaveDataManager" (a plain object carrying a manager, with a warning, when there is no template).
//
// Stored keys: "golds", "diamondNum", "item1Num", "item2Num" (integers), "huaTiGet", "xiuXiQuGet",
// "shuiChuangGet" (flags, 1 or 0), "renWuDatas" (text: "1," or "0," per character in index order).
// A key holding another kind of value reads as absent for that key only (a warning names it); a
// wrongly kinded "golds" still counts as present, so the other keys load.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Event.h"
#include "foundation/saves/RenWuData.h"

class ViewItemDisplay;

class SaveDataManager : public engine::Behaviour {
    ENGINE_COMPONENT(SaveDataManager, engine::Behaviour)
public:
    static constexpr int kCharacterCount = 9;

    SaveDataManager() = default;
    SaveDataManager(const SaveDataManager&) = default;

    static inline engine::Ref<SaveDataManager> mInstance;

    int golds = 0;
    int diamondNum = 0;
    int EarnGolds = 0;    // raised by EarnGoldAdd; not stored
    int EarnDiamond = 0;  // raised by EarnDiamondAdd; not stored
    int item1Num = 0;     // stored, never loaded
    int item2Num = 0;
    bool huaTiGet = false;       // the slide: unlocks character 7
    bool xiuXiQuGet = false;     // the rest area: unlocks characters 3 and 6
    bool shuiChuangGet = false;  // the water bed: unlocks characters 1, 4 and 5
    std::vector<RenWuData> renWuDatas;
    engine::Ref<ViewItemDisplay> goldIsNotEnoughView;
    engine::Ref<ViewItemDisplay> goldConfirmView;
    engine::Event<> finEvent;

    static SaveDataManager* Instance();

    // Reads the fields from the store; without a "golds" key nothing is read.
    void Load();
    // Writes every stored field.
    void Save();
    // Deletes every key of the preference store (this manager's and all others); the fields in
    // memory stay as they are.
    void CLearData();

    // The facility flags: set, apply the lock rule, store.
    void SetHuaTiGet(bool value);
    void SetXiuXiQuGet(bool value);
    void SetShuiChuangGet(bool value);
    bool GetHuaTiGet() const { return huaTiGet; }
    bool GetXiuXiQuGet() const { return xiuXiQuGet; }
    bool GetShuiChuangGet() const { return shuiChuangGet; }
    // A character tied to a facility is locked exactly when its flag is false (0, 2 and 8 untouched).
    void UpdateRenWuData();

    int GetGoldCoins() const { return golds; }
    // True only when more coins than the value are held (a price equal to the coins is not enough).
    bool IsGoldCoinsEnough(int value) const { return golds > value; }
    // Change the amount (no clamping: it may go below 0), refresh the counters with their floating
    // word, store.
    void GoldAdd(int value);
    void GoldReduce(int value);
    void DiamondAdd(int value);
    void DiamondReduce(int value);
    void AddGold100();
    void AddDiamond100();
    void ClearGold();
    void ClearDiamond();
    void EarnGoldAdd(int value) { EarnGolds += value; }
    void EarnDiamondAdd(int value) { EarnDiamond += value; }
    // Refreshes the scene's coin and diamond counters, each only when one exists (none is created).
    void UpdateGoldsValue(bool isAnim);

    void ShowGoldIsNotEnoughView();
    void ShowGoldCinfirmView();
    void Finish() { finEvent.Invoke(); }
    int GetSellingPrice(const std::string& itemName) const { return 0; }
    int GetPurchasePrice() const { return 0; }
    void GoldFinishAdd() {}
    void GoldFinishAdd2() {}
    void Play() {}

    // The "renWuDatas" text of the characters: "1," or "0," each.
    std::string OwnedText() const;

    static void Reflect(engine::TypeBuilder<SaveDataManager>& t);

protected:
    void Awake() override;

private:
    void BuildCharacters();
    void AmountChanged();
};
