/*
 * Keeps the banner's visibility from broadcast ad events and its height from SetBannerHeight, and
 * answers height queries from the two together. Events are heard only between OnEnable and
 * OnDisable.
 */
#include "services/MyADBannerManager.h"

#include "engine/core/EventBus.h"
#include "services/MyADManager.h"

namespace {
engine::Action<const MyADEvent&> Listener(MyADBannerManager* m) {
    return engine::Action<const MyADEvent&>::Method(m, &MyADBannerManager::OnADEvent);
}
}  // namespace

int MyADBannerManager::GetBannerWithOtherHeight() const {
    // With a height of 90 and the banner showing the result is 105; once it is hidden the result
    // is 0, though BannerHeight stays 90 for the next showing.
    if (!IsBannerShowing || BannerHeight == 0) return 0;
    return BannerHeight + 15;
}

int MyADBannerManager::GetBannerHeight() const { return IsBannerShowing ? BannerHeight : 0; }

void MyADBannerManager::SetBannerHeight(int value) {
    if (value == 0 && BannerHeight > 0) return;
    BannerHeight = value;
    MyADEvent::UpdateHeight();
}

void MyADBannerManager::Show() { MyADManager::StaticShowBanner(); }

void MyADBannerManager::OnADEvent(const MyADEvent& event) {
    if (event.EventName == "ShowBanner")
        IsBannerShowing = true;
    else if (event.EventName == "HideBanner")
        IsBannerShowing = false;
}

void MyADBannerManager::Start() { engine::DontDestroyOnLoad(gameObject()); }

void MyADBannerManager::OnEnable() { engine::EventBus::AddListener<MyADEvent>(Listener(this)); }

void MyADBannerManager::OnDisable() { engine::EventBus::RemoveListener<MyADEvent>(Listener(this)); }
