// A coin lock over an item that must be bought: an overlay showing the price covers the item, whose
// own button and press relay are switched off; a tap with enough coins in the supermarket purse pays,
// removes the overlay, frees the item and keeps its key in the unlock list for good.
//
// The key, when empty, is built from the item's place: scene name, "_", each ancestor's name followed
// by "_", "_", the item's name (S_Canvas_Panel__Hat).
#pragma once

#include <string>

#include "engine/core/GameObject.h"

class GoldCoinLockBtn : public engine::Behaviour {
    ENGINE_COMPONENT(GoldCoinLockBtn, engine::Behaviour)
public:
    GoldCoinLockBtn() = default;
    GoldCoinLockBtn(const GoldCoinLockBtn&) = default;

    static constexpr float kDisableDelay = 0.1f;

    int coinSpend = 1;
    bool isUnlock = false;
    std::string key;
    engine::Ref<engine::GameObject> btnPrefab;
    engine::Ref<engine::GameObject> btnEntity;

    // The key built from the item's place in its scene.
    std::string BuildKey() const;
    void Load();
    void Create();
    void LockBtnClick();
    void Save();
    void Clear();
    void BtnDisable();

    static void Reflect(engine::TypeBuilder<GoldCoinLockBtn>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetItemEnabled(bool value);
};
