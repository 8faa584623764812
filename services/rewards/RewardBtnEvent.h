// The record broadcast when a rewarded unlock button has been unlocked ("FinishReward"), and the
// listener that logs it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

struct RewardBtnEvent {
    std::string EventName = "FinishReward";
    std::string rewardKey;
    engine::Ref<engine::GameObject> clickGO;

    // The one record the static senders fill and broadcast.
    static RewardBtnEvent e;
    static void FinishReward(const std::string& rewardKey, engine::GameObject* clickGO);
    // Sets only the record's name and broadcasts it with the key and object it holds.
    static void Trigger(const std::string& name);
};

// Logs every reward event while enabled: "激励广告完成事件", the event name, the reward key.
class RewardBtnFinishTest : public engine::Behaviour {
    ENGINE_COMPONENT(RewardBtnFinishTest, engine::Behaviour)
public:
    void OnRewardEvent(const RewardBtnEvent& event);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
