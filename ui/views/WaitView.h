// The waiting overlay shown while the ad side waits for a rewarded video: a scene singleton that
// shows and hides its object at once through a ViewItemDisplay on it (added when missing; a fresh
// one hides the object first, so the first Show ends shown).
#pragma once

#include "foundation/Singleton.h"

class WaitView : public Singleton<WaitView> {
    ENGINE_COMPONENT(WaitView, Singleton<WaitView>)
public:
    WaitView() = default;
    WaitView(const WaitView&) = default;

    // ShowImmediately / HideImmediately of the ViewItemDisplay on the instance's object.
    static void Show();
    static void Hide();

    static void Reflect(engine::TypeBuilder<WaitView>& t);

private:
    void ShowSelf();
    void HideSelf();
};
