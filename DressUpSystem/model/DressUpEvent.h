// The one broadcast record of the typed dress model. The static operations change the shared record
// `e` and broadcast a copy of it, so a "ChangeItem" still carries the type of the last "ChangeType"
// and a "ChangeType" the id of the last "ChangeItem".
#pragma once

#include <string>

#include "DressUpSystem/model/DressType.h"

struct DressUpEvent {
    std::string EventName;
    DressType dressType = DressType::Error;
    int itemId = 0;

    DressUpEvent() = default;
    explicit DressUpEvent(std::string name) : EventName(std::move(name)), dressType(DressType::Coat) {}

    static DressUpEvent e;

    static void ChangeType(DressType type);
    static void ChangeItem(int id);
    static void Trigger(const std::string& name);
    // Broadcasts a copy of `e` to every enabled listener.
    static void Send();
};
