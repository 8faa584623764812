// The ad manager: the game's front to the app's Android side for adverts. The first one created is
// `Instance`; later copies remove their object before anything of theirs starts. It holds the
// channel of the build (`aDType`) and the publisher brand, runs the channel's start path (loading
// bar, opening ad, first banner, channel parameters, installed-app list), shows and hides the banner,
// paces interstitials, plays rewarded videos and hooks into scene loads. Requests go out through
// AndroidBridge and never wait; the answers come in as the text methods below, registered by name.
// Without an ad manager every static entry point does nothing (and returns false where it returns a
// value).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class MyADManager : public engine::Behaviour {
    ENGINE_COMPONENT(MyADManager, engine::Behaviour)
public:
    // The distribution channel. `All` is a value for channel lists of scene data, not a wildcard: an
    // ad manager set to it follows the plain path.
    enum class ADType { Google = 0, Tencent = 1, Honor = 2, HonorHaiWai = 3, All = -1 };
    // The publisher brand; only held here, read by the channel switches and privacy views.
    enum class CompanyType { tarvosen = 0, Brumelt = 1, dowlinapps = 2, all = 3 };

    static engine::Ref<MyADManager> Instance;

    ADType aDType = ADType::Google;
    CompanyType companyType = CompanyType::Brumelt;
    bool isAutoShowOpen = true;    // start with the loading bar and a possible opening ad
    bool isAutoShowBanner = true;  // show the banner when the loading ends
    engine::Event<> LoadingAnimEndEvent;
    bool isFirstStart = true;  // HonorInitEnd runs once per run
    bool isPlaying = false;    // Honor after Init: ready flags expire
    bool isLoading = false;    // the loading-bar phase runs
    engine::Event<> openAdEndEvent;  // raised when the opening ad ends, then emptied
    float lastADTime = 0;      // scaled time of the last paced interstitial or pacing reset
    float targetADTime = 30;   // least gap between paced interstitials
    // Scaled time at which the user closed the banner (held for the whole run).
    static float bannerCloseTime;
    int HaiWaiInterADShowType = 0;  // scene-load advert rule of the two Honor channels
    bool skipRewardVideo = false;   // rewarded videos count as watched at once
    // The pending rewarded pair: run once by the answer that ends the video, then cleared. Actions
    // bound to an owner are skipped once the owner is gone.
    static engine::Action<> mFinishAction;
    static engine::Action<> mCloseAction;
    bool RewardIsStandBY = false;
    float rewardIsStandBYTime = 0;
    bool InterIsStandBY = false;  // an interstitial is ready on the Android side
    float interStandbyTime = 0;
    // Unscaled seconds an opening ad may stay unanswered before the loading ends as a failure.
    float openAdTimeout = 15;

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
    static void StaticResetTimeOver();
    // Interstitials without pacing.
    static void StaticShowAdmobInterstitial();
    static void StaticShowChartBoostInterstitial();
    static void StaticShowRewardVideo(engine::Action<> finish, engine::Action<> close);
    // A recommended app opened in the store, or downloaded directly (no ad manager needed).
    static void ShowNewGame(const std::string& link);
    static void DownloadNewGame(const std::string& link);
    static void StaticRateUs() {}
    static void StaticRateUsWithAlert() {}

    // ---- on the instance ----
    void Init();
    // The start path for runs without the Android side: default answers through the same methods.
    void EditorInit();
    // Continues the Honor start once privacy consent is given (once per run).
    void HonorInitEnd();
    void ShowOpenAD();
    void LoadingAnimStart();
    void LoadingAnimEnd();
    void ShowBanner();
    void HideBanner();
    // Shows an interstitial when more than targetADTime has passed since the last one: every 5th is
    // the channel's alternative advert. The variants return whether one was shown.
    void ShowADWhenTimeOver();
    bool ShowADWhenTimeOver_guoNei();
    bool ShowADWhenTimeOver_haiWai();
    void ResetTimeOver();
    void ShowAdmobInterstitial();
    void ShowChartBoostInterstitial();
    void ShowRewardVideo(engine::Action<> finish, engine::Action<> close);
    void IsRewardReady();
    void IsInterReady();
    void SetRewardIsStandBY(bool ready);
    void SetInterIsStandBY(bool ready);
    bool NextRewardIsInterView() const { return false; }
    void WaitViewHide();
    void ShowOpenBackAD();
    void ShowSplashView();
    void CloseMusic();
    void OpenMusic();
    // Deletes every preference key. Not reachable by name.
    void ClearSave();
    void YinSi() {}
    void MoreGame() {}
    void RewardSuccessTest() { RewardSuccess({}); }

    // ---- calls in from the Android side (one text each) ----
    void onOpenSuccess(const std::string& text);
    void onOpenFail(const std::string& text);
    void onOpenEnd(const std::string& text);
    void SetHuaWeiPara(const std::string& text);
    void SetCountry(const std::string& text);
    void SetAppList(const std::string& text);
    void CloseBanner(const std::string& text);
    void getBannerHeight(const std::string& text);
    void RewardSuccess(const std::string& text);
    void ADInterIsReady(const std::string& text);
    void RewardFinish(const std::string& text);
    void RewardClose(const std::string& text);
    void HuaWeiInterFinish(const std::string& text);

    bool IsHonorChannel() const { return aDType == ADType::Honor || aDType == ADType::HonorHaiWai; }

    static void Reflect(engine::TypeBuilder<MyADManager>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Steps 1, 2 and 4 of the pacing; `alternative` shows the channel's every-5th advert.
    template <class F>
    bool Paced(F alternative);
    void ShowBannerByRule() { StaticShowBanner(); }
    void HonorOpenAndInit();
    void EndFirstStart() { isFirstStart = false; }
    void HideLoadingObject();
    void OpenAdTimedOut();
    void ViewsHide();

    bool removed_ = false;         // a later copy: its object is going
    bool openAdWaiting_ = false;   // an opening ad was asked for and the loading has not ended since
    float openAdDeadline_ = 0;     // unscaled
    static bool rewardPending_;
};
