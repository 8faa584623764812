// The game's model of the banner advert the Android side draws over the screen: whether it shows
// and its height in canvas units. Kept across scene loads once made; follows the ad events while
// enabled.
#pragma once

#include "foundation/Singleton.h"
#include "services/MyADEvent.h"

enum class UIPosition { Top = 0, Bottom = 1 };

class MyADBannerManager : public Singleton<MyADBannerManager> {
    ENGINE_COMPONENT(MyADBannerManager, Singleton<MyADBannerManager>)
public:
    UIPosition BannerPos = UIPosition::Bottom;
    bool IsBannerShowing = false;
    int BannerHeight = 0;  // 0: no height reported yet

    // 0 while no banner shows or its height is unknown, else the height plus 15.
    int GetBannerWithOtherHeight() const;
    // The height while a banner shows, else 0.
    int GetBannerHeight() const;
    // Stores the height and sends "UpdateHeight", except a 0 while a height is known (kept silently).
    void SetBannerHeight(int value);
    void ShowBanner() { IsBannerShowing = true; }
    void HideBanner() { IsBannerShowing = false; }
    // Asks the ad manager for the banner, by the channel's rule.
    void Show();

    virtual void OnADEvent(const MyADEvent& event);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
