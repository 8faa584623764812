/*
 * Puts a price overlay on an item until its key is in the supermarket's unlock list. Awake settles
 * the key, loads the lock state and builds the overlay if needed; Start then switches the item's
 * own input off after a short delay. A successful purchase goes through Clear, which removes the
 * overlay and switches that input on again.
 */
#include "supermarket/coins/GoldCoinLockBtn.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "supermarket/state/SupermarketGameManager.h"
#include "ui/particles/ParticleManager.h"
#include "ui/relays/PointerDown.h"

std::string GoldCoinLockBtn::BuildKey() const {
    // Walking up gives the nearest parent first, so the list is read backwards to put the root
    // first. An item without parents in scene S gets S__Hat. Renaming or moving an item with a
    // built key changes the key, and a purchase kept under the old one no longer matches.
    std::vector<std::string> ancestors;
    for (engine::Transform* t = transform()->parent(); t; t = t->parent()) ancestors.push_back(t->gameObject()->name);
    std::string out = engine::SceneManager::GetActiveScene().name + "_";
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) out += *it + "_";
    return out + "_" + gameObject()->name;
}

void GoldCoinLockBtn::Awake() {
    // The key has to be settled before Load, which looks the item up by it.
    if (key.empty()) key = BuildKey();
    Load();
    if (!isUnlock) Create();
}

void GoldCoinLockBtn::Start() {
    if (!isUnlock) Invoke("BtnDisable", kDisableDelay);
}

void GoldCoinLockBtn::Load() { isUnlock = SupermarketGameManager::Instance()->IsDressUpItemUnLock(key); }

void GoldCoinLockBtn::Create() {
    // Removes an earlier overlay so that two never stack. This also enables the item's own input,
    // which is why BtnDisable has to come after Create.
    Clear();
    if (!btnPrefab) btnPrefab = engine::Resources::Load("GoldCoinLockBtnPrefab");
    engine::GameObject* entity = GameObjectTools::CreateEntity(btnPrefab.Get(), transform());
    if (!entity) return;
    btnEntity = entity;
    entity->transform()->SetLocalPosition({0, 0, 0});
    auto* rect = entity->GetOrAddComponent<engine::RectTransform>();
    // The overlay takes the item's size, so that it covers the whole item; an item without a
    // RectTransform leaves the prefab's size as it is.
    if (auto* own = dynamic_cast<engine::RectTransform*>(transform())) rect->SetSizeDelta(own->rect().size());
    entity->GetOrAddComponent<engine::Button>()->onClick.AddListener(
        engine::Action<>::Method(this, &GoldCoinLockBtn::LockBtnClick));
    if (engine::Text* price = entity->GetComponentInChildren<engine::Text>(true)) price->SetText(std::to_string(coinSpend));
}

void GoldCoinLockBtn::LockBtnClick() {
    SupermarketGameManager* m = SupermarketGameManager::Instance();
    // The purchase is tried only when the coins suffice, and the overlay goes only if it succeeds;
    // otherwise the lock stays. The click sound below plays in both cases.
    if (m->IsGoldCoinsEnough(coinSpend) && m->BuyDressUpKey(key, coinSpend)) {
        Clear();
        ParticleManager::SmallSuccess(transform());
    }
    MyPlaySound::Play("click_btn");
}

void GoldCoinLockBtn::Save() { SupermarketGameManager::Instance()->AddDressUpKey(key); }

void GoldCoinLockBtn::SetItemEnabled(bool value) {
    // Either component may be missing; only those on the item itself are switched, not the ones on
    // the overlay.
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->SetEnabled(value);
    if (auto* press = gameObject()->GetComponent<PointerDown>()) press->SetEnabled(value);
}

void GoldCoinLockBtn::Clear() {
    if (engine::GameObject* entity = btnEntity.Get()) engine::Destroy(entity);
    btnEntity = nullptr;
    SetItemEnabled(true);
}

void GoldCoinLockBtn::BtnDisable() { SetItemEnabled(false); }

void GoldCoinLockBtn::Reflect(engine::TypeBuilder<GoldCoinLockBtn>& t) {
    t.Method("Load", &GoldCoinLockBtn::Load)
        .Method("Create", &GoldCoinLockBtn::Create)
        .Method("LockBtnClick", &GoldCoinLockBtn::LockBtnClick)
        .Method("Save", &GoldCoinLockBtn::Save)
        .Method("Clear", &GoldCoinLockBtn::Clear)
        .Method("BtnDisable", &GoldCoinLockBtn::BtnDisable);
}
