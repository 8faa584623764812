// The ad manager: the game's front to the app's Android side for adverts. The first one created is
// `Instance`; later copies remove their object. This holds the channel of the build (`aDType`), the
// banner requests, the paced interstitials and the scene-load hooks the scene loader calls. Without
// an ad manager every static entry point does nothing (and returns false where it returns a value).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class MyADManager : public engine::Behaviour {
    ENGINE_COMPONENT(MyADManager, engine::Behaviour)
public:
    // The distribution channel. `All` is a value for channel lists of scene data, not a wildcard: an
    // ad manager set to it follows the plain path.
    enum class ADType { Google = 0, Tencent = 1, Honor = 2, HonorHaiWai = 3, All = -1 };

    static engine::Ref<MyADManager> Instance;

    ADType aDType = ADType::Google;
    int HaiWaiInterADShowType = 0;  // scene-load advert rule of the two Honor channels
    float lastADTime = 0;           // scaled time of the last paced interstitial
    float targetADTime = 30;        // least gap between paced interstitials
    bool InterIsStandBY = false;    // an interstitial is ready on the Android side
    // Scaled time at which the user closed the banner (held for the whole run).
    static float bannerCloseTime;

    // ---- static entry points ----
    // Shows the banner if the channel allows it now.
    static void StaticShowBanner();
    static void StaticHideBanner();
    // Called by the scene loader once the screen is covered, before the loading scene loads.
    static void OnSceneLoadStart();
    // Called by the scene loader when the target scene is active and the last fade-in begins.
    static void OnSceneLoadEnd();
    // The paced interstitial of the channel.
    static void StaticShowADWhenTimeOver();
    static bool StaticShowADWhenTimeOver_guoNei();
    static bool StaticShowADWhenTimeOver_haiWai();
    // An interstitial without pacing.
    static void StaticShowAdmobInterstitial();

    // ---- on the instance ----
    void ShowBanner();
    void HideBanner();
    // Shows an interstitial when more than targetADTime has passed since the last one: every 5th is
    // the channel's alternative advert. The variants return whether one was shown.
    void ShowADWhenTimeOver();
    bool ShowADWhenTimeOver_guoNei();
    bool ShowADWhenTimeOver_haiWai();
    void ShowAdmobInterstitial();
    void ShowChartBoostInterstitial();

    bool IsHonorChannel() const { return aDType == ADType::Honor || aDType == ADType::HonorHaiWai; }

    static void Reflect(engine::TypeBuilder<MyADManager>& t);

protected:
    void Awake() override;

private:
    // Steps 1, 2 and 4 of the pacing; `alternative` shows the channel's every-5th advert.
    template <class F>
    bool Paced(F alternative);
};
