/*
 * Keeps an item button covered by a video overlay until its unlock is recorded. Awake settles the
 * key, reads the unlock record and then lets Create build the overlay; a tap asks the ad manager
 * for a video, with FinishAction and CloseAction as the two ways back. Create starts with Clear,
 * so a button holds at most one overlay however often it is refreshed. Unlocks without SaveKey go
 * to one static list shared by all buttons.
 */
#include "services/rewards/RewardBtn.h"

#include <algorithm>

#include "DressUpSystem/DressUpDataItem.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "foundation/scene/DataInt.h"
#include "services/MyADManager.h"
#include "services/rewards/RewardBtnEvent.h"
#include "ui/particles/ParticleManager.h"
#include "ui/relays/PointerDown.h"

// Being static, it outlives scene loads; both writers search it first, so a key is held once.
std::vector<std::string> RewardBtn::usedKeyList;

void RewardBtn::Reflect(engine::TypeBuilder<RewardBtn>& t) {
    t.Method("Init", &RewardBtn::Init)
        .Method("Check", &RewardBtn::Check)
        .Method("BtnDisable", &RewardBtn::BtnDisable)
        .Method("BtnEnable", &RewardBtn::BtnEnable)
        .Method("Refresh", &RewardBtn::Refresh)
        .Method("RewardBtnClick", &RewardBtn::RewardBtnClick);
}

std::string RewardBtn::BuildKey(engine::GameObject* button) {
    std::vector<std::string> ancestors;
    // The walk yields the nearest ancestor first, so the list is read backwards below: Hat under
    // Canvas, then Panel, in scene Main gives "Main_Canvas_Panel__Hat". Renaming or moving any of
    // these objects changes the key, and an unlock saved under the old one is no longer found.
    for (engine::Transform* p = button->transform()->parent(); p; p = p->parent()) ancestors.push_back(p->gameObject()->name);
    std::string k = engine::SceneManager::GetActiveScene().name + "_";
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) k += *it + "_";
    return k + "_" + button->name;
}

void RewardBtn::Awake() {
    MyADManager* ads = MyADManager::Instance.Get();
    // Overwrites whatever the scene data held: false on the Honor channel, true on the others and
    // without a manager.
    isUnlockSameType = !(ads && ads->aDType == MyADManager::ADType::Honor);
    if (key.empty()) key = BuildKey(gameObject());
    if (typeKey.empty())
        if (auto* item = GetComponent<DressUpDataItem>()) typeKey = item->typeName;
    // Needs the final key, and must come before Create, which builds nothing for a used button.
    isUsed = Unlocked();
    if (AutoCreate) Create();
}

bool RewardBtn::Unlocked() const {
    if (SaveKey) return engine::PlayerPrefs::HasKey(key);
    return std::find(usedKeyList.begin(), usedKeyList.end(), key) != usedKeyList.end();
}

bool RewardBtn::IsActive() const {
    // Set by default, so the per-channel flags count only once this is cleared.
    if (alwaysActive) return true;
    MyADManager* ads = MyADManager::Instance.Get();
    if (!ads) return false;
    switch (ads->aDType) {
        case MyADManager::ADType::Google: return isActiveWhenGoogle;
        case MyADManager::ADType::Tencent: return isActiveWhenTencent;
        case MyADManager::ADType::Honor: return isActiveWhenHonor;
        default: return false;
    }
}

void RewardBtn::Create() {
    Clear();
    if (isUsed || isFinish || !IsActive()) return;
    MyADManager* ads = MyADManager::Instance.Get();
    // On Honor the overlay also needs RewardIsStandBY, even with alwaysActive; a later Refresh
    // tries again.
    if (ads && ads->aDType == MyADManager::ADType::Honor && !ads->RewardIsStandBY) return;
    if (!btnPrefab) btnPrefab = engine::Resources::Load("RewardAdBtnPrefab");
    engine::GameObject* prefab = btnPrefab.Get();
    if (!prefab) {
        engine::Log::Error("不存在的prefab RewardAdBtnPrefab");
        return;
    }
    engine::GameObject* overlay = engine::Instantiate(prefab, transform());
    btnEntity = overlay;
    overlay->transform()->SetLocalPosition({0, 0, 0});
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    auto* rect = dynamic_cast<engine::RectTransform*>(overlay->transform());
    if (own && rect) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, own->rect().width);
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, own->rect().height);
    }
    engine::Button* button = overlay->GetOrAddComponent<engine::Button>();
    button->onClick.AddListener(engine::Action<>::Method(this, &RewardBtn::RewardBtnClick));
    if (overlay->transform()->childCount() > 0) overlay->transform()->GetChild(0)->SetLocalScale(btnScale);
}

void RewardBtn::EnableOwnButtons(bool enable) {
    if (auto* b = GetComponent<engine::Button>()) b->SetEnabled(enable);
    if (auto* p = GetComponent<PointerDown>()) p->SetEnabled(enable);
}

// Also turns the button's own click components back on, undoing an earlier BtnDisable.
void RewardBtn::Clear() {
    if (engine::GameObject* overlay = btnEntity.Get()) engine::Destroy(overlay);
    btnEntity = nullptr;
    EnableOwnButtons(true);
}

void RewardBtn::UpdateKey() {
    key = BuildKey(gameObject());
    // Tells apart list entries whose object names are the same: values 3 and 7 append "_3_7".
    if (auto* data = GetComponentInChildren<DataInt>(true))
        key += "_" + std::to_string(data->intValue1) + "_" + std::to_string(data->intValue2);
}

void RewardBtn::Init() {
    UpdateKey();
    if (std::find(usedKeyList.begin(), usedKeyList.end(), key) != usedKeyList.end()) {
        isUsed = true;
        Clear();
    } else {
        isUsed = false;
        Check();
    }
}

void RewardBtn::Check() {
    bool lock;
    if (auto* data = GetComponentInChildren<DataInt>(true)) {
        // Odd values are locked: 3 gets the overlay, 4 does not. Testing against 0 rather than 1
        // also catches -3, whose remainder is -1.
        lock = data->intValue1 % 2 != 0;
    } else {
        engine::Transform* parent = transform()->parent();
        // Without a DataInt the parent's place in its list decides: index 1 or 3 is locked, 0 or 2
        // is open, and so is a button with no parent.
        lock = parent && parent->GetSiblingIndex() % 2 != 0;
    }
    if (lock)
        Create();
    else
        Clear();
}

void RewardBtn::Refresh() {
    MyADManager* ads = MyADManager::Instance.Get();
    if (ads && ads->RewardIsStandBY)
        Create();
    else
        Clear();
}

void RewardBtn::RefreshAll() {
    for (RewardBtn* b : engine::FindObjectsOfType<RewardBtn>())
        if (b->enabled()) b->Refresh();
}

std::vector<RewardBtn*> RewardBtn::GetAllObjectsInScene() { return engine::FindObjectsOfType<RewardBtn>(true); }

void RewardBtn::UnlockType(const std::string& typeName) {
    if (typeName.empty()) return;  // untyped locks are not one type
    for (RewardBtn* b : GetAllObjectsInScene()) {
        if (b->typeKey != typeName) continue;
        // Each cleared button keeps its own unlock: saved by its own SaveKey, so the type stays open
        // after a reload.
        if (b->SaveKey)
            engine::PlayerPrefs::SetInt(b->key, 1);
        else if (std::find(usedKeyList.begin(), usedKeyList.end(), b->key) == usedKeyList.end())
            usedKeyList.push_back(b->key);
        // Makes a later Create on that button stop early, so a refresh does not bring the overlay
        // back.
        b->isUsed = true;
        b->Clear();
    }
}

void RewardBtn::RewardBtnClick() {
    MyADManager::StaticShowRewardVideo(engine::Action<>::Method(this, &RewardBtn::FinishAction),
                                       engine::Action<>::Method(this, &RewardBtn::CloseAction));
}

void RewardBtn::FinishAction() {
    if (SaveKey)
        engine::PlayerPrefs::SetInt(key, 1);
    else if (std::find(usedKeyList.begin(), usedKeyList.end(), key) == usedKeyList.end())
        usedKeyList.push_back(key);
    if (isUnlockSameType) UnlockType(typeKey);
    Clear();
    // Sent after the unlock is recorded and the overlay cleared, so a listener that looks up the
    // key finds it.
    RewardBtnEvent::FinishReward(key, gameObject());
    // Blocks Create from now on even when no type unlock has set isUsed, and tells CloseAction
    // that the reward was earned.
    isFinish = true;
}

void RewardBtn::CloseAction() {
    if (isFinish) ParticleManager::SmallSuccess(transform());
    MyADManager* ads = MyADManager::Instance.Get();
    // On Honor each overlay depends on RewardIsStandBY, so the enabled buttons are checked again
    // once a video closes.
    if (ads && ads->aDType == MyADManager::ADType::Honor) RefreshAll();
}

void RewardBtn::BtnDisable() {
    if (isDisableBtn) EnableOwnButtons(false);
}

void RewardBtn::BtnEnable() { EnableOwnButtons(true); }
