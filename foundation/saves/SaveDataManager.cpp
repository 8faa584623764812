/*
 * Holds the gold, the diamonds, three facility flags and the nine characters in memory and mirrors
 * them in the preference store. Awake registers the manager, builds the characters with their
 * starting locks and lays the stored state over them. Setting a facility flag recomputes the locks
 * and saves, while the amount methods here end in AmountChanged, which refreshes the counters on
 * screen and saves. Instance finds or makes the one manager that others use and passes over one
 * that is being destroyed.
 */
#include "foundation/saves/SaveDataManager.h"

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "foundation/saves/PlayerSaveData.h"
#include "supermarket/GoldCoinDisplay.h"
#include "supermarket/GoldCoinDisplay2.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
struct CharacterRow {
    int price;
    const char* lockInfo;
    bool lockedAtStart;
};
// The position in this table is the character's index. Load and UpdateRenWuData open locks by
// fixed indices that match the texts here: 1, 4 and 5 for "升级水床", 3 and 6 for "升级休息区", 7 for
// "升级滑梯". Moving a row means changing those lists too.
constexpr CharacterRow kCharacters[SaveDataManager::kCharacterCount] = {
    {50, "", false},           {150, "升级水床", true}, {50, "", false},
    {200, "升级休息区", true}, {100, "升级水床", true}, {200, "升级水床", true},
    {100, "升级休息区", true}, {200, "升级滑梯", true}, {150, "", false},
};

// The manager is going away: its object or an ancestor is marked for destruction or gone.
bool Doomed(const SaveDataManager* m) {
    // The parents are walked as well, because destroying an ancestor takes this object along even
    // when it is not marked itself.
    for (engine::Transform* t = m->transform(); t; t = t->parent())
        if (t->gameObject()->IsDestroyPending() || t->gameObject()->destroyed()) return true;
    return false;
}

SaveDataManager* Usable(SaveDataManager* m) { return m && !Doomed(m) ? m : nullptr; }
}  // namespace

SaveDataManager* SaveDataManager::Instance() {
    // The sources are tried from cheapest to last resort: the kept manager, one already in the
    // scene, a copy of the template, and a newly made plain object.
    if (SaveDataManager* kept = Usable(mInstance.Get())) return kept;
    SaveDataManager* found = nullptr;
    for (SaveDataManager* m : engine::FindObjectsOfType<SaveDataManager>())
        if ((found = Usable(m))) break;
    if (!found) {
        if (engine::GameObject* copy = engine::Instantiate(engine::Resources::Load("SaveDataManager")))
            found = copy->GetComponent<SaveDataManager>();
        if (!found) {
            engine::Log::Warning("SaveDataManager: no template \"SaveDataManager\" with a manager; a plain one is made");
            found = engine::GameObject::Create("SaveDataManager")->AddComponent<SaveDataManager>();
        }
    }
    mInstance = found;
    return found;
}

void SaveDataManager::Awake() {
    // A copy made while a kept manager lives removes itself and never registers.
    SaveDataManager* kept = Usable(mInstance.Get());
    // Finding itself registered is no conflict, so the comparison with this keeps the manager from
    // destroying itself.
    if (kept && kept != this) {
        engine::Destroy(gameObject());
    } else {
        mInstance = this;
        engine::DontDestroyOnLoad(gameObject());
    }
    // The rows must be in place before Load, which returns early on a store without "golds" and
    // otherwise only opens locks, never closes them.
    BuildCharacters();
    golds = 0;
    diamondNum = 0;
    Load();
}

void SaveDataManager::BuildCharacters() {
    renWuDatas.clear();
    for (int i = 0; i < kCharacterCount; ++i) {
        RenWuData c;
        c.index = i;
        c.price = kCharacters[i].price;
        c.lockInfo = kCharacters[i].lockInfo;
        c.isLock = kCharacters[i].lockedAtStart;
        renWuDatas.push_back(c);
    }
}

void SaveDataManager::Load() {
    // Save writes "golds" together with the rest, so its absence is taken to mean that nothing was
    // saved, and the fields keep what they hold.
    if (!engine::PlayerPrefs::HasKey("golds")) return;
    // The fixed indices below and the loop up to 8 need all nine characters in the list.
    if (renWuDatas.size() != kCharacterCount) BuildCharacters();
    golds = PlayerSaveData::ReadInt("golds").value_or(0);
    diamondNum = PlayerSaveData::ReadInt("diamondNum").value_or(0);
    huaTiGet = PlayerSaveData::GetBool("huaTiGet");
    xiuXiQuGet = PlayerSaveData::GetBool("xiuXiQuGet");
    shuiChuangGet = PlayerSaveData::GetBool("shuiChuangGet");
    // A flag that is false leaves its locks as they are; UpdateRenWuData, in contrast, sets them
    // in both directions.
    if (huaTiGet) renWuDatas[7].isLock = false;
    if (shuiChuangGet)
        for (int i : {1, 4, 5}) renWuDatas[i].isLock = false;
    if (xiuXiQuGet)
        for (int i : {3, 6}) renWuDatas[i].isLock = false;

    // Entries split at ",", empty ones dropped; past nine ignored, missing ones not owned.
    std::vector<std::string> entries;
    // The text "1,0,,1," gives the entries 1, 0 and 1, so characters 0 and 2 are owned and 3 to 8
    // are not. A dropped empty entry moves the later ones forward.
    std::stringstream text(PlayerSaveData::ReadString("renWuDatas").value_or(""));
    for (std::string entry; std::getline(text, entry, ',');)
        if (!entry.empty()) entries.push_back(entry);
    // The size test comes first, so a short list is never read past its end. Any entry other than
    // "0" counts as owned.
    for (int i = 0; i < kCharacterCount; ++i)
        renWuDatas[i].isOwn = i < static_cast<int>(entries.size()) && entries[i] != "0";
}

// Each character adds its digit and a comma, the last one too: owning only the first gives
// "1,0,0,0,0,0,0,0,0,". Load's getline yields no extra entry for the closing comma.
std::string SaveDataManager::OwnedText() const {
    std::string out;
    for (const RenWuData& c : renWuDatas) out += c.isOwn ? "1," : "0,";
    return out;
}

// Locks and prices are not written, as they follow from the three flags and the character table.
void SaveDataManager::Save() {
    engine::PlayerPrefs::SetInt("golds", golds);
    engine::PlayerPrefs::SetInt("diamondNum", diamondNum);
    engine::PlayerPrefs::SetInt("item1Num", item1Num);
    engine::PlayerPrefs::SetInt("item2Num", item2Num);
    PlayerSaveData::SetBool("huaTiGet", huaTiGet);
    PlayerSaveData::SetBool("xiuXiQuGet", xiuXiQuGet);
    PlayerSaveData::SetBool("shuiChuangGet", shuiChuangGet);
    engine::PlayerPrefs::SetString("renWuDatas", OwnedText());
}

// This empties the whole preference store, so the keys of PlayerSaveData and PlayerSaveDataEx go
// as well.
void SaveDataManager::CLearData() { engine::PlayerPrefs::DeleteAll(); }

// Derives the locks from the flags alone, so calling it again changes nothing. Characters 0, 2 and
// 8 depend on no facility and are left untouched.
void SaveDataManager::UpdateRenWuData() {
    if (renWuDatas.size() != kCharacterCount) BuildCharacters();
    renWuDatas[7].isLock = !huaTiGet;
    for (int i : {1, 4, 5}) renWuDatas[i].isLock = !shuiChuangGet;
    for (int i : {3, 6}) renWuDatas[i].isLock = !xiuXiQuGet;
}

void SaveDataManager::SetHuaTiGet(bool value) {
    // The flag has to change first, since both the lock update and the save read it.
    huaTiGet = value;
    UpdateRenWuData();
    Save();
}

void SaveDataManager::SetXiuXiQuGet(bool value) {
    xiuXiQuGet = value;
    UpdateRenWuData();
    Save();
}

void SaveDataManager::SetShuiChuangGet(bool value) {
    shuiChuangGet = value;
    UpdateRenWuData();
    Save();
}

void SaveDataManager::AmountChanged() {
    // The amount is already changed when this runs, so the counters are told to update before the
    // new value is stored.
    UpdateGoldsValue(true);
    Save();
}

void SaveDataManager::GoldAdd(int value) {
    golds += value;
    AmountChanged();
}

void SaveDataManager::GoldReduce(int value) {
    golds -= value;
    AmountChanged();
}

void SaveDataManager::DiamondAdd(int value) {
    diamondNum += value;
    AmountChanged();
}

void SaveDataManager::DiamondReduce(int value) {
    diamondNum -= value;
    AmountChanged();
}

void SaveDataManager::AddGold100() { GoldAdd(100); }
void SaveDataManager::AddDiamond100() { DiamondAdd(100); }

void SaveDataManager::ClearGold() {
    golds = 0;
    AmountChanged();
}

void SaveDataManager::ClearDiamond() {
    diamondNum = 0;
    AmountChanged();
}

void SaveDataManager::UpdateGoldsValue(bool isAnim) {
    // The presence test first: the singleton lookup would make a counter in a scene without one.
    if (engine::FindObjectOfType<GoldCoinDisplay>()) GoldCoinDisplay::Instance()->UpdateValue(isAnim);
    // Each counter is tested on its own, so a scene may have either, both or neither.
    if (engine::FindObjectOfType<GoldCoinDisplay2>()) GoldCoinDisplay2::Instance()->UpdateValue(isAnim);
}

void SaveDataManager::ShowGoldIsNotEnoughView() {
    // An unset view gives null here, and the call then does nothing.
    if (ViewItemDisplay* view = goldIsNotEnoughView.Get()) view->Show();
}

void SaveDataManager::ShowGoldCinfirmView() {
    if (ViewItemDisplay* view = goldConfirmView.Get()) view->Show();
}

void SaveDataManager::Reflect(engine::TypeBuilder<SaveDataManager>& t) {
    // The texts are registered separately from the C++ names, so renaming a method leaves its text
    // as it is, including spellings such as "CLearData".
    t.Method("Load", &SaveDataManager::Load)
        .Method("Save", &SaveDataManager::Save)
        .Method("CLearData", &SaveDataManager::CLearData)
        .Method("SetHuaTiGet", &SaveDataManager::SetHuaTiGet)
        .Method("SetXiuXiQuGet", &SaveDataManager::SetXiuXiQuGet)
        .Method("SetShuiChuangGet", &SaveDataManager::SetShuiChuangGet)
        .Method("UpdateRenWuData", &SaveDataManager::UpdateRenWuData)
        .Method("GoldAdd", &SaveDataManager::GoldAdd)
        .Method("GoldReduce", &SaveDataManager::GoldReduce)
        .Method("DiamondAdd", &SaveDataManager::DiamondAdd)
        .Method("DiamondReduce", &SaveDataManager::DiamondReduce)
        .Method("AddGold100", &SaveDataManager::AddGold100)
        .Method("AddDiamond100", &SaveDataManager::AddDiamond100)
        .Method("ClearGold", &SaveDataManager::ClearGold)
        .Method("ClearDiamond", &SaveDataManager::ClearDiamond)
        .Method("EarnGoldAdd", &SaveDataManager::EarnGoldAdd)
        .Method("EarnDiamondAdd", &SaveDataManager::EarnDiamondAdd)
        .Method("UpdateGoldsValue", &SaveDataManager::UpdateGoldsValue)
        .Method("ShowGoldIsNotEnoughView", &SaveDataManager::ShowGoldIsNotEnoughView)
        .Method("ShowGoldCinfirmView", &SaveDataManager::ShowGoldCinfirmView)
        .Method("Finish", &SaveDataManager::Finish)
        .Method("GoldFinishAdd", &SaveDataManager::GoldFinishAdd)
        .Method("GoldFinishAdd2", &SaveDataManager::GoldFinishAdd2)
        .Method("Play", &SaveDataManager::Play);
}
