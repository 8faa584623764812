// The photo view's event record, broadcast through the engine's event bus when the photo view opens
// ("OpenScreenShot") and closes ("CloseScreenShot").
#pragma once

#include <string>

struct ScreenShotEvent {
    std::string EventName;

    ScreenShotEvent() = default;
    explicit ScreenShotEvent(std::string name) : EventName(std::move(name)) {}

    static constexpr const char* kOpen = "OpenScreenShot";
    static constexpr const char* kClose = "CloseScreenShot";

    // The shared record the senders fill; listeners receive a copy.
    static ScreenShotEvent e;

    static void Trigger(const std::string& name);
    static void SendEvent(bool open) { Trigger(open ? kOpen : kClose); }
};
