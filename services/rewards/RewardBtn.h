// A lock over an item button that a rewarded video opens. The overlay ("RewardAdBtnPrefab" unless a
// template is set) plays a rewarded video on a tap; when the reward is earned the overlay goes, the
// unlock is remembered under the button's key (in the preference store with `SaveKey`, else for the
// run), every button of the same `typeKey` opens too where the channel says so, and a RewardBtnEvent
// is broadcast. The key is the scene name, "_", each ancestor's name followed by "_", "_", the
// button's name (and "_" intValue1 "_" intValue2 of a DataInt below it, with UpdateKey).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class RewardBtn : public engine::Behaviour {
    ENGINE_COMPONENT(RewardBtn, engine::Behaviour)
public:
    RewardBtn() = default;
    RewardBtn(const RewardBtn&) = default;

    bool isActiveWhenGoogle = true;
    bool isActiveWhenTencent = true;
    bool isActiveWhenHonor = true;
    bool alwaysActive = true;
    engine::Ref<engine::GameObject> btnPrefab;
    engine::Ref<engine::GameObject> btnEntity;
    bool AutoCreate = true;
    std::string key;
    bool SaveKey = false;
    bool isUsed = false;
    engine::Vector3 btnScale{1, 1, 1};
    bool isDisableBtn = false;
    bool isUnlockSameType = true;
    std::string typeKey;
    bool isFinish = false;
    static std::vector<std::string> usedKeyList;

    // The key of a button (without the DataInt part).
    static std::string BuildKey(engine::GameObject* button);

    void Create();
    void Clear();
    void Init();
    void UpdateKey();
    void Check();
    void Refresh();
    bool IsActive() const;
    void RewardBtnClick();
    void FinishAction();
    void CloseAction();
    void BtnDisable();
    void BtnEnable();

    static void RefreshAll();
    static std::vector<RewardBtn*> GetAllObjectsInScene();
    // Opens every button of that type; an empty type opens none.
    static void UnlockType(const std::string& typeName);

    static void Reflect(engine::TypeBuilder<RewardBtn>& t);

protected:
    void Awake() override;

private:
    void EnableOwnButtons(bool enable);
    bool Unlocked() const;
};
