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

    void OnADEvent(const MyADEvent& event);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
