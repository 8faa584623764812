// The news of a choice in a group of buttons (GroupBtn), broadcast through the event bus: "ClickItem"
// with the group's id and the chosen button's object. The static senders fill the one shared record
// `e` and broadcast a copy of it. The latest choice of each group is kept (by group id, as a handle,
// so one from a scene already left reads empty), so that a button starting after it can show it.
#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"

struct GroupBtnEvent {
    std::string EventName;
    std::string groupId;
    engine::Ref<engine::GameObject> clickGO;

    GroupBtnEvent() = default;
    explicit GroupBtnEvent(std::string newName) : EventName(std::move(newName)) {}

    static GroupBtnEvent e;

    // Fills `e` with "ClickItem", the group and the object, keeps the choice and broadcasts `e`.
    static void Click(const std::string& groupId, engine::GameObject* clickGO);
    // Sets only the name of `e` and broadcasts it (group and object as the last Click left them).
    static void Trigger(const std::string& eventName);

    // The latest choice of the group: empty when there was none or its object is gone.
    static engine::GameObject* LatestChoice(const std::string& groupId);

private:
    static std::map<std::string, engine::Ref<engine::GameObject>>& Choices();
};
