// A screen part that steps aside while the photo view is open (IsSameDisplay false) or shows only
// with it (IsSameDisplay true); only while IsActive. Applied to the ViewItemDisplay and the
// ViewDisplay on its object, whichever it has.
#pragma once

#include "services/screenshots/MyScreenShotEventBase.h"

class DisplayWithSS : public MyScreenShotEventBase {
    ENGINE_COMPONENT(DisplayWithSS, MyScreenShotEventBase)
public:
    DisplayWithSS() = default;
    DisplayWithSS(const DisplayWithSS&) = default;

    bool IsActive = false;
    bool IsSameDisplay = false;

    void HandleEvent(const ScreenShotEvent& record) override;
    // Whether an event of that name shows the part (the others hide it).
    static bool Shows(const std::string& eventName, bool isSameDisplay);
};
