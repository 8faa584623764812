/*
 * Fills one shared static record and broadcasts it on the event bus; a small listener component
 * logs what arrives. The record keeps its values between broadcasts, so Trigger after a
 * FinishReward for key "a" still carries "a".
 */
#include "services/rewards/RewardBtnEvent.h"

#include "engine/core/EventBus.h"
#include "engine/core/Log.h"

RewardBtnEvent RewardBtnEvent::e;

void RewardBtnEvent::FinishReward(const std::string& rewardKey, engine::GameObject* clickGO) {
    e.EventName = "FinishReward";
    e.rewardKey = rewardKey;
    e.clickGO = clickGO;
    engine::EventBus::Broadcast(e);
}

void RewardBtnEvent::Trigger(const std::string& name) {
    e.EventName = name;
    engine::EventBus::Broadcast(e);
}

namespace {
// Used for both adding and removing, so that the removal names the same object and method as the
// subscription.
engine::Action<const RewardBtnEvent&> Listener(RewardBtnFinishTest* t) {
    return engine::Action<const RewardBtnEvent&>::Method(t, &RewardBtnFinishTest::OnRewardEvent);
}
}  // namespace

void RewardBtnFinishTest::OnEnable() { engine::EventBus::AddListener<RewardBtnEvent>(Listener(this)); }

void RewardBtnFinishTest::OnDisable() { engine::EventBus::RemoveListener<RewardBtnEvent>(Listener(this)); }

void RewardBtnFinishTest::OnRewardEvent(const RewardBtnEvent& event) {
    engine::Log::Info("激励广告完成事件");
    engine::Log::Info(event.EventName);
    engine::Log::Info(event.rewardKey);
}
