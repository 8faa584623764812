// The ad event record, broadcast through the engine's event bus when the banner is shown, hidden or
// changes height ("ShowBanner", "HideBanner", "UpdateHeight"). Listeners read the banner's state
// from MyADBannerManager.
#pragma once

#include <string>

struct MyADEvent {
    std::string EventName;

    MyADEvent() = default;
    explicit MyADEvent(std::string name) : EventName(std::move(name)) {}

    // The shared record the senders fill; listeners receive a copy of it, so a send made while
    // another is being received cannot change the name under the first listeners.
    static MyADEvent e;

    static void Trigger(const std::string& name);
    static void ShowBanner() { Trigger("ShowBanner"); }
    static void HideBanner() { Trigger("HideBanner"); }
    static void UpdateHeight() { Trigger("UpdateHeight"); }
};
