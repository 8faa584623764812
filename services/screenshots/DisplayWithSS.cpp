/*
 * Turns each photo view event into a Show or Hide call on the display components beside it.
 */
#include "services/screenshots/DisplayWithSS.h"

#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

bool DisplayWithSS::Shows(const std::string& eventName, bool isSameDisplay) {
    // With isSameDisplay false, kOpen gives false and kClose gives true; with true the two swap.
    if (eventName == ScreenShotEvent::kOpen) return isSameDisplay;
    if (eventName == ScreenShotEvent::kClose) return !isSameDisplay;
    return false;
}

void DisplayWithSS::HandleEvent(const ScreenShotEvent& record) {
    // An event that arrives while inactive is dropped, not kept for later.
    if (!IsActive) return;
    const bool show = Shows(record.EventName, IsSameDisplay);
    if (auto* item = GetComponent<ViewItemDisplay>()) {
        if (show)
            item->Show();
        else
            item->Hide();
    }
    if (auto* view = GetComponent<ViewDisplay>()) {
        if (show)
            view->Show();
        else
            view->Hide();
    }
}
