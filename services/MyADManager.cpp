/*
 * Turns game requests and scene loads into advert calls to the Android side, and that side's
 * answers into flags, events and callbacks. Static entry points work on Instance and do nothing
 * without one; aDType then selects the path. Start-up goes from Awake through Start to Init, but
 * the Honor channel waits for HonorInitEnd first. A waiting opening ad ends in LoadingAnimEnd,
 * whether by answer or deadline. Standby flags record which adverts are ready, and the callbacks
 * of a rewarded video are held until RewardFinish or RewardClose takes them.
 */
#include "services/MyADManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/audio/BackgroundMusic.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "services/MyADBannerManager.h"
#include "services/MyADEvent.h"
#include "foundation/timing/MySuperInvoke.h"
#include "services/ads/LoadingAnim.h"
#include "services/apps/Canvas_Start_Honor.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/apps/GameOverWithRecommendedGame.h"
#include "services/apps/QZInterAD.h"
#include "services/apps/ServerSettings.h"
#include "services/rewards/MissRewardView.h"
#include "services/rewards/RewardBtn.h"
#include "services/bridge/AndroidBridge.h"
#include "ui/views/WaitView.h"

engine::Ref<MyADManager> MyADManager::Instance;
// Starts at the engine's minimum so that the 60 s pause in ShowBanner does not apply before a
// first close. Starting from 0, a request at 10 s would be refused.
float MyADManager::bannerCloseTime = engine::Mathf::MinValue;
engine::Action<> MyADManager::mFinishAction;
engine::Action<> MyADManager::mCloseAction;
// True from the moment ShowRewardVideo stores a callback pair until the first RewardFinish or
// RewardClose takes it, so a second answer to the same video runs nothing.
bool MyADManager::rewardPending_ = false;

namespace {
namespace Out = AndroidBridge::Out;

// The banner rule and the scene lists of the two Honor channels belong to their start canvases.
bool CanvasAllowsBanner(MyADManager::ADType channel) {
    // Any channel but Honor is taken as the overseas one, so callers check IsHonorChannel first. A
    // missing canvas means no banner.
    if (channel == MyADManager::ADType::Honor) {
        Canvas_Start_Honor* c = Canvas_Start_Honor::Instance();
        return c && c->IsCanShowBanner();
    }
    Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance();
    return c && c->IsCanShowBanner();
}

// Whether the scene is in the canvas's no-banner list (`noBanner`) or its advert list.
bool Listed(MyADManager::ADType channel, bool noBanner, const std::string& scene) {
    // A missing canvas gives false for both lists, so the scene then counts as unlisted.
    if (channel == MyADManager::ADType::Honor) {
        Canvas_Start_Honor* c = Canvas_Start_Honor::Instance();
        return c && c->IsListed(noBanner ? c->sceneNameList_NoBanner : c->sceneNameList_ShowQZAD, scene);
    }
    Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance();
    return c && c->IsListed(noBanner ? c->sceneNameList_NoBanner : c->sceneNameList_ShowQZAD, scene);
}

void ShowGameOverPanel() {
    if (GameOverWithRecommendedGame* panel = GameOverWithRecommendedGame::Instance.Get()) panel->Show();
}

void ShowInHouseAdvert() {
    if (QZInterAD* ad = QZInterAD::Find()) ad->Show();
}

// The default channel parameter of runs without the Android side.
const char* const kEditorChannelParameter = "A0000000|com.vexta.game";
}  // namespace

// The names given to Invoke in this class must be registered here under the same string, so
// renaming a delayed method means changing both places.
void MyADManager::Reflect(engine::TypeBuilder<MyADManager>& t) {
    // Called by name from scene data and delayed calls.
    t.Method("ShowBanner", &MyADManager::ShowBanner)
        .Method("HideBanner", &MyADManager::HideBanner)  // also the call in: its text is ignored
        .Method("ShowADWhenTimeOver", &MyADManager::ShowADWhenTimeOver)
        .Method("LoadingAnimEnd", &MyADManager::LoadingAnimEnd)
        .Method("WaitViewHide", &MyADManager::WaitViewHide)
        .Method("ShowBannerByRule", &MyADManager::ShowBannerByRule)
        .Method("HonorOpenAndInit", &MyADManager::HonorOpenAndInit)
        .Method("EndFirstStart", &MyADManager::EndFirstStart);
    // The calls in from the Android side. ClearSave is deliberately absent.
    t.Method("onOpenSuccess", &MyADManager::onOpenSuccess)
        .Method("onOpenFail", &MyADManager::onOpenFail)
        .Method("onOpenEnd", &MyADManager::onOpenEnd)
        .Method("SetHuaWeiPara", &MyADManager::SetHuaWeiPara)
        .Method("SetCountry", &MyADManager::SetCountry)
        .Method("SetAppList", &MyADManager::SetAppList)
        .Method("CloseBanner", &MyADManager::CloseBanner)
        .Method("getBannerHeight", &MyADManager::getBannerHeight)
        .Method("RewardSuccess", &MyADManager::RewardSuccess)
        .Method("ADInterIsReady", &MyADManager::ADInterIsReady)
        .Method("RewardFinish", &MyADManager::RewardFinish)
        .Method("RewardClose", &MyADManager::RewardClose)
        .Method("HuaWeiInterFinish", &MyADManager::HuaWeiInterFinish);
}

// ---------------------------------------------------------------- creation and start

void MyADManager::Awake() {
    // The first manager stays and a later one destroys its own object. The removed_ flag keeps
    // Start and Update of the duplicate idle, should they still run before the object is gone.
    if (MyADManager* first = Instance.Get(); first && first != this) {
        removed_ = true;
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    if (aDType == ADType::HonorHaiWai) {
        // Written only when the key is absent, so a language stored in an earlier run is kept.
        if (!engine::PlayerPrefs::HasKey("MyAppLanguage")) engine::PlayerPrefs::SetInt("MyAppLanguage", 0);
        engine::Log::Info("ADS Vexta触发 GetCountry");
        AndroidBridge::Call(Out::GetCountry);
    }
}

void MyADManager::Start() {
    if (removed_) return;
    // Honor does not reach Init from here. HonorInitEnd schedules HonorOpenAndInit, which asks for
    // the opening ad and then calls Init.
    if (aDType == ADType::Honor) {
        isAutoShowOpen = false;  // goes on through HonorInitEnd
        return;
    }
    // The flag must be cleared before Init, which would otherwise start the loading animation as
    // well as send the overseas opening-ad request.
    if (aDType == ADType::HonorHaiWai) isAutoShowOpen = false;
    Init();
}

void MyADManager::HideLoadingObject() {
    if (LoadingAnim* loading = LoadingAnim::Instance.Get()) loading->gameObject()->SetActive(false);
}

void MyADManager::Init() {
    if (aDType == ADType::HonorHaiWai) {
        HideLoadingObject();
        // The overseas channel asks for its opening ad here; for Honor, HonorOpenAndInit has
        // already done so before calling Init.
        ShowOpenAD();
        isAutoShowBanner = false;
        engine::Log::Info("ADS Vexta触发 GetHuaWeiPara");
        AndroidBridge::Call(Out::GetPara);
        AndroidBridge::Call(Out::GetAppList);
        Invoke("EndFirstStart", 1);
    } else if (aDType == ADType::Honor) {
        HideLoadingObject();
        engine::Log::Info("ADS Vexta触发 GetHuaWeiPara");
        AndroidBridge::Call(Out::GetPara);
        AndroidBridge::Call(Out::GetAppList);
        isAutoShowBanner = false;
        // Opens the gate for the advert reload timers in Update, which run for this channel only.
        isPlaying = true;
    }
    // Start clears this flag for both Honor channels, which therefore go on to the lines below.
    // For the others the return leaves the banner to LoadingAnimEnd, which schedules it when the
    // loading is over.
    if (isAutoShowOpen) {
        LoadingAnimStart();
        return;
    }
    HideLoadingObject();
    if (isAutoShowBanner) Invoke("ShowBanner", 0.1f);
}

// Feeds in by direct calls the answers the Android side would otherwise send: the channel
// parameter, country, app list and ready flags, depending on the channel.
void MyADManager::EditorInit() {
    if (aDType == ADType::Honor) {
        HideLoadingObject();
        LoadingAnimEnd();
        SetAppList({});
        SetRewardIsStandBY(true);
        InterIsStandBY = true;
    } else if (aDType == ADType::HonorHaiWai) {
        SetHuaWeiPara(kEditorChannelParameter);
        SetCountry("US");
        SetAppList({});
        isAutoShowBanner = false;
    }
    if (isAutoShowOpen) {
        ShowOpenAD();
        Invoke("LoadingAnimEnd", 0.8f);
    }
    Invoke("ShowBanner", 0.1f);
}

void MyADManager::HonorInitEnd() {
    // Lets the sequence run once: a repeated call finds the flag cleared and sends neither the
    // start call nor a second opening-ad request.
    if (!isFirstStart) return;
    isFirstStart = false;
    AndroidBridge::Call(Out::UMengStart);
    Invoke("HonorOpenAndInit", 0.1f);
}

void MyADManager::HonorOpenAndInit() {
    ShowOpenAD();
    Init();
}

// ---------------------------------------------------------------- loading phase and opening ad

void MyADManager::ShowOpenAD() {
    // LoadingAnimEnd is registered before the request goes out, so an answer that comes at once
    // already finds its listener.
    openAdEndEvent.AddListener(engine::Action<>::Method(this, &MyADManager::LoadingAnimEnd));
    openAdWaiting_ = true;
    // Measured in unscaled time, so a changed time scale, such as the 10 set in Update, does not
    // shorten the wait.
    openAdDeadline_ = engine::Time::unscaledTime() + openAdTimeout;
    AndroidBridge::Call(Out::ShowOpen);
}

void MyADManager::LoadingAnimStart() {
    if (LoadingAnim* loading = LoadingAnim::Instance.Get()) {
        loading->Play();
        loading->finEvent.AddListener(engine::Action<>::Method(this, &MyADManager::LoadingAnimEnd));
    }
    // Set even when there is no loading object, so that onOpenFail can still end the loading
    // phase.
    isLoading = true;
}

void MyADManager::LoadingAnimEnd() {
    // Whatever ended the loading, a later answer to the same opening-ad request changes nothing.
    openAdWaiting_ = false;
    // Both listeners are removed before the loading view is hidden and the end event is sent, so
    // neither of those steps can lead back into this method through them.
    openAdEndEvent.RemoveListener(engine::Action<>::Method(this, &MyADManager::LoadingAnimEnd));
    isLoading = false;
    if (LoadingAnim* loading = LoadingAnim::Instance.Get()) {
        loading->finEvent.RemoveListener(engine::Action<>::Method(this, &MyADManager::LoadingAnimEnd));
        loading->HideImmediately();
    }
    // Subscribers run when isLoading is already false and the loading view has been told to hide.
    LoadingAnimEndEvent.Invoke();
    if (isAutoShowBanner) Invoke("ShowBannerByRule", 1);
}

void MyADManager::OpenAdTimedOut() {
    engine::Log::Warning("ADS opening ad unanswered after " + std::to_string(static_cast<int>(openAdTimeout)) +
                         " s: the loading ends as a failure");
    // Takes the same steps as onOpenFail but without its isLoading test, so the deadline also ends
    // a wait that has no loading animation, as on the overseas channel.
    if (LoadingAnim* loading = LoadingAnim::Instance.Get()) loading->Stop();
    LoadingAnimEnd();
}

void MyADManager::onOpenSuccess(const std::string&) {
    engine::Log::Info("Vexta执行 onOpenSuccess");
    if (!isLoading) return;
    if (LoadingAnim* loading = LoadingAnim::Instance.Get()) loading->StandbyShowAD();
}

void MyADManager::onOpenFail(const std::string&) {
    engine::Log::Info("Vexta执行 onOpenFail");
    // Ignored outside the loading phase, so a failure reported after LoadingAnimEnd does not send
    // the end event a second time.
    if (!isLoading) return;
    if (LoadingAnim* loading = LoadingAnim::Instance.Get()) loading->Stop();
    LoadingAnimEnd();
}

void MyADManager::onOpenEnd(const std::string&) {
    engine::Log::Info("Vexta执行 onOpenEnd");
    // Runs LoadingAnimEnd if ShowOpenAD's listener is still registered; after a timeout it is
    // gone. The event serves one opening ad, so listeners added by others are dropped too and must
    // register again for the next.
    openAdEndEvent.Invoke();
    openAdEndEvent.RemoveAllListeners();
}

// ---------------------------------------------------------------- per frame

void MyADManager::Update() {
    if (removed_) return;
    if (engine::Input::GetKeyDown("W")) engine::Time::SetTimeScale(10);
    if (engine::Input::GetKeyDown("S")) engine::Time::SetTimeScale(1);
    // Fires in the first frame at or after the deadline, and once per request, because
    // LoadingAnimEnd clears openAdWaiting_.
    if (openAdWaiting_ && engine::Time::unscaledTime() >= openAdDeadline_) OpenAdTimedOut();
    if (aDType == ADType::Honor && isPlaying) {
        const float now = engine::Time::time();
        // A ready advert is kept for 480 s of game time: one ready at 100 s is given up in the
        // first frame after 580 s. The flag is cleared before the reload call, otherwise the call
        // would be repeated every frame; RewardSuccess sets it again.
        if (RewardIsStandBY && now > rewardIsStandBYTime + 480) {
            RewardIsStandBY = false;
            AndroidBridge::Call(Out::RewardReload);
        }
        // The interstitial has its own clock and flag, set again by ADInterIsReady, so the two
        // reloads do not depend on each other.
        if (InterIsStandBY && now > interStandbyTime + 480) {
            InterIsStandBY = false;
            AndroidBridge::Call(Out::InterReload);
        }
    }
}

// ---------------------------------------------------------------- banner

void MyADManager::StaticShowBanner() {
    MyADManager* m = Instance.Get();
    if (!m) return;
    // The canvas rule is applied here and not in ShowBanner, so a direct or delayed ShowBanner
    // call does not consult it.
    if (m->IsHonorChannel() && !CanvasAllowsBanner(m->aDType)) return;
    m->ShowBanner();
}

void MyADManager::StaticHideBanner() {
    if (MyADManager* m = Instance.Get()) m->HideBanner();
}

void MyADManager::ShowBanner() {
    // After a close at 100 s the Honor channel refuses the banner until 160 s, when 160 < 160
    // fails and it may show again. A refused request sends no event.
    if (aDType == ADType::Honor && engine::Time::time() < bannerCloseTime + 60) return;
    engine::Log::Info("Vexta Banner ShowBanner");
    // The order matters: the first event makes MyADBannerManager mark the banner as showing, so
    // listeners of the second read the real height. The other way round they would still read 0.
    MyADEvent::ShowBanner();
    MyADEvent::UpdateHeight();
    AndroidBridge::Call(Out::ShowBanner);
}

void MyADManager::HideBanner() {
    engine::Log::Info("Vexta Banner HideBanner");
    // Sent before the height event for the same reason: listeners that then ask for the height
    // already get 0 and can give the space back.
    MyADEvent::HideBanner();
    MyADEvent::UpdateHeight();
    AndroidBridge::Call(Out::HideBanner);
}

void MyADManager::CloseBanner(const std::string&) {
    // Only this report starts the 60 s pause. Hiding the banner for a dialog or a scene load does
    // not touch the time.
    bannerCloseTime = engine::Time::time();
    HideBanner();
}

// The banner returns after the interstitial, still subject to the canvas rule and the pause after
// a close.
void MyADManager::HuaWeiInterFinish(const std::string&) { StaticShowBanner(); }

void MyADManager::getBannerHeight(const std::string& text) {
    const std::optional<long> pixels = AndroidBridge::ReadBannerHeight(text);
    // Unreadable and negative values are refused here, while 0 passes on to SetBannerHeight, which
    // decides whether it replaces a known height.
    if (!pixels || *pixels < 0) {
        engine::Log::Warning("ADS getBannerHeight: \"" + text + "\" is no banner height; nothing changes");
        return;
    }
    engine::Transform* root = transform()->root();
    if (!root->gameObject()->GetComponent<engine::CanvasScaler>()) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(root);
    const int screenHeight = engine::Screen::height();
    // The height test also guards the division below against zero.
    if (!rect || screenHeight <= 0) {
        engine::Log::Warning("ADS getBannerHeight: no canvas rectangle or screen height; nothing changes");
        return;
    }
    // Halves go to the even integer (the default rounding mode).
    const double units = static_cast<double>(rect->rect().height) / screenHeight * static_cast<double>(*pixels);
    // The pixels are scaled to canvas units: on a canvas 1920 units high and a screen of 2400
    // pixels, a banner of 150 pixels becomes 1920 / 2400 * 150 = 120.
    const int height = static_cast<int>(std::nearbyint(units));
    MyADBannerManager* banner = MyADBannerManager::Instance();
    if (!banner) return;
    banner->SetBannerHeight(height);
}

// ---------------------------------------------------------------- scene loads

void MyADManager::OnSceneLoadStart() {
    MyADManager* m = Instance.Get();
    if (!m) return;
    // The banner goes away on every channel, but only the others try an interstitial at this
    // point. The Honor channels choose theirs in OnSceneLoadEnd, when the new scene's name is
    // known.
    StaticHideBanner();
    if (m->IsHonorChannel())
        engine::Log::Info("OnSceneLoadStart:" + engine::SceneManager::GetActiveScene().name);
    else
        StaticShowADWhenTimeOver();
}

void MyADManager::OnSceneLoadEnd() {
    MyADManager* m = Instance.Get();
    if (!m) return;
    // These channels had their chance of an interstitial in OnSceneLoadStart, so only the banner
    // is left to restore.
    if (!m->IsHonorChannel()) {
        StaticShowBanner();
        return;
    }
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    if (m->HaiWaiInterADShowType != 0) {
        // In this mode a no-banner scene gets neither an advert nor the banner.
        if (Listed(m->aDType, true, scene)) return;
        bool shown = m->aDType == ADType::Honor ? StaticShowADWhenTimeOver_guoNei() : StaticShowADWhenTimeOver_haiWai();
        // False means the interval has not passed and no advert was requested, so the banner
        // returns at once. After a request it is not asked for here.
        if (!shown) StaticShowBanner();
        return;
    }
    // In this mode the banner comes back when the store interstitial or the channel's own advert closes.
    if (Listed(m->aDType, false, scene)) {
        // The channel's own advert 0.6 s later: the in-house interstitial overseas, the recommended-apps
        // panel at home.
        if (m->aDType == ADType::HonorHaiWai) MySuperInvoke::Run(0.6f, engine::Action<>::Owned(m, [] { ShowInHouseAdvert(); }));
        if (m->aDType == ADType::Honor) MySuperInvoke::Run(0.6f, engine::Action<>::Owned(m, [] { ShowGameOverPanel(); }));
        return;
    }
    // The advert list was checked first, so a scene in both lists gets the channel's own advert. A
    // scene in neither gets a store interstitial on each load, without the interval test of Paced.
    if (!Listed(m->aDType, true, scene)) StaticShowAdmobInterstitial();
}

// ---------------------------------------------------------------- interstitials

void MyADManager::StaticShowADWhenTimeOver() {
    MyADManager* m = Instance.Get();
    if (!m) return;
    if (m->aDType == ADType::Honor)
        m->ShowADWhenTimeOver_guoNei();
    else if (m->aDType == ADType::HonorHaiWai)
        m->ShowADWhenTimeOver_haiWai();
    else
        m->ShowADWhenTimeOver();
}

bool MyADManager::StaticShowADWhenTimeOver_guoNei() {
    MyADManager* m = Instance.Get();
    return m && m->ShowADWhenTimeOver_guoNei();
}

bool MyADManager::StaticShowADWhenTimeOver_haiWai() {
    MyADManager* m = Instance.Get();
    return m && m->ShowADWhenTimeOver_haiWai();
}

void MyADManager::StaticResetTimeOver() {
    if (MyADManager* m = Instance.Get()) m->ResetTimeOver();
}

// Restarts the interval, so the next paced advert has to wait the full targetADTime from now.
void MyADManager::ResetTimeOver() { lastADTime = engine::Time::time(); }

void MyADManager::StaticShowAdmobInterstitial() {
    MyADManager* m = Instance.Get();
    if (!m) return;
    engine::Log::Info("谷歌广告");
    m->ShowAdmobInterstitial();
}

void MyADManager::StaticShowChartBoostInterstitial() {
    MyADManager* m = Instance.Get();
    if (!m) return;
    engine::Log::Info("CB广告");
    m->ShowChartBoostInterstitial();
}

template <class F>
bool MyADManager::Paced(F alternative) {
    float now = engine::Time::time();
    // The comparison is strict: with an interval of 60 and the last advert at 100 s, a call at 160
    // s is refused and one at 161 s passes. A refused call changes neither the time nor the count.
    if (!(now - lastADTime > targetADTime)) return false;
    lastADTime = now;
    // The count is kept in PlayerPrefs, so the cycle continues across runs. A stored 4 becomes 5
    // and takes the alternative; the next call makes it 6 and goes back to the store interstitial.
    int n = engine::PlayerPrefs::GetInt("ShowADTime", 0) + 1;
    if (n % 5 == 0)
        alternative();
    else
        ShowAdmobInterstitial();
    engine::PlayerPrefs::SetInt("ShowADTime", n);
    // True says that an advert was requested, not that one appeared.
    return true;
}

void MyADManager::ShowADWhenTimeOver() {
    Paced([this] { ShowChartBoostInterstitial(); });
}

bool MyADManager::ShowADWhenTimeOver_guoNei() {
    return Paced([] { ShowGameOverPanel(); });
}

bool MyADManager::ShowADWhenTimeOver_haiWai() {
    return Paced([] { ShowInHouseAdvert(); });
}

void MyADManager::ShowAdmobInterstitial() {
    // The flag is dropped as the advert is requested and returns with ADInterIsReady. It is not
    // tested here, so the call goes out whether or not an advert was reported ready.
    InterIsStandBY = false;
    engine::Log::Info("ADS ShowAdmobInterstitial");
    AndroidBridge::Call(Out::ShowAdmobInterstitial);
}

void MyADManager::ShowChartBoostInterstitial() {
    InterIsStandBY = false;
    engine::Log::Info("ADS ShowChartBoostInterstitial ");
    AndroidBridge::Call(Out::ShowChartBoostInterstitial);
}

// ---------------------------------------------------------------- rewarded video

void MyADManager::StaticShowRewardVideo(engine::Action<> finish, engine::Action<> close) {
    if (MyADManager* m = Instance.Get()) m->ShowRewardVideo(std::move(finish), std::move(close));
}

void MyADManager::ShowRewardVideo(engine::Action<> finish, engine::Action<> close) {
    engine::Log::Info(std::string("ADS RewardIsStandBY = ") + (RewardIsStandBY ? "True" : "False"));
    // A call refused here stores nothing and runs neither callback.
    if (!LimitExec::Instance()->IsUsable("ShowRewardVideo", 1, this)) return;
    if (skipRewardVideo) {
        // Goes through the same pending state as a real video, so RewardFinish runs both callbacks
        // before this call returns.
        mFinishAction = std::move(finish);
        mCloseAction = std::move(close);
        rewardPending_ = true;
        RewardFinish({});
        return;
    }
    if (aDType == ADType::Honor) {
        // Either ready flag is enough on this channel. With both false the request is dropped
        // without its callbacks, and only a readiness query is sent.
        if (!RewardIsStandBY && !InterIsStandBY) {
            IsRewardReady();
            return;
        }
    } else if (!RewardIsStandBY) {
        // The callbacks are not kept for later: the player sees the notice and has to ask again
        // once a video is ready.
        MissRewardView::Instance()->Show();
        IsRewardReady();
        return;
    }
    engine::Log::Info("ADS ShowRewardVideo Vexta");
    RewardIsStandBY = false;
    // Stored before the Android call, so an answer that arrives at once finds its pair. An
    // unanswered earlier pair is overwritten.
    mFinishAction = std::move(finish);
    mCloseAction = std::move(close);
    rewardPending_ = true;
    AndroidBridge::Call(Out::ShowRewardVideo);
    engine::Log::Info("增加两个callBack");
    if (aDType != ADType::Honor) {
        WaitView::Show();
        // Takes the wait view away after 2 s even if no answer comes; RewardFinish and RewardClose
        // remove it sooner through ViewsHide.
        Invoke("WaitViewHide", 2);
    }
}

void MyADManager::ViewsHide() {
    WaitViewHide();
    MissRewardView::Instance()->HideImmediately();
}

void MyADManager::RewardFinish(const std::string&) {
    // The views are hidden before the pending test, so a stray answer still clears the screen.
    ViewsHide();
    engine::Log::Info("ADS Java触发 激励成功 RewardFinish");
    if (!rewardPending_) {
        engine::Log::Warning("ADS RewardFinish with no rewarded video pending: nothing runs");
        return;
    }
    // Cleared before running, so a callback that asks for a new video keeps its own pair.
    engine::Action<> finish = std::move(mFinishAction), close = std::move(mCloseAction);
    mFinishAction = nullptr;
    mCloseAction = nullptr;
    rewardPending_ = false;
    // After a success both callbacks run, finish first. The reward therefore belongs in finish,
    // and work needed after either outcome belongs in close.
    finish();
    close();
}

void MyADManager::RewardClose(const std::string&) {
    ViewsHide();
    engine::Log::Info("ADS Java触发 激励未成功 RewardClose");
    if (!rewardPending_) {
        engine::Log::Warning("ADS RewardClose with no rewarded video pending: nothing runs");
        return;
    }
    // Only close is taken; finish is discarded without running, so no reward is given.
    engine::Action<> close = std::move(mCloseAction);
    mFinishAction = nullptr;
    mCloseAction = nullptr;
    rewardPending_ = false;
    close();
}

void MyADManager::RewardSuccess(const std::string&) {
    engine::Log::Info("ADS Java触发 RewardSuccess");
    // A repeated report while a video is ready returns early and keeps the first time stamp, so it
    // does not extend the 480 s counted in Update.
    if (RewardIsStandBY) return;
    SetRewardIsStandBY(true);
    if (aDType == ADType::Honor) RewardBtn::RefreshAll();
}

void MyADManager::ADInterIsReady(const std::string&) {
    engine::Log::Info("ADS Java触发 ADInterIsReady");
    if (!InterIsStandBY) SetInterIsStandBY(true);
}

void MyADManager::SetRewardIsStandBY(bool ready) {
    RewardIsStandBY = ready;
    if (ready) rewardIsStandBYTime = engine::Time::time();
}

void MyADManager::SetInterIsStandBY(bool ready) {
    InterIsStandBY = ready;
    // The time is stamped only when the flag is raised; lowering it leaves the old time, which
    // Update does not read while the flag is false.
    if (ready) interStandbyTime = engine::Time::time();
}

void MyADManager::IsRewardReady() { AndroidBridge::Call(Out::IsRewardVideoReady); }

void MyADManager::IsInterReady() { AndroidBridge::Call(Out::IsInterViewReady); }

void MyADManager::WaitViewHide() {
    WaitView::Hide();
}

// ---------------------------------------------------------------- channel answers

void MyADManager::SetHuaWeiPara(const std::string& text) {
    // The parsed result serves only the warning below. Both canvases receive the raw text, even
    // when it has no separator.
    const AndroidBridge::ChannelParameter p = AndroidBridge::ReadChannelParameter(text);
    // The domestic channel sends the package id alone; elsewhere the text is "app code|package id".
    if (!p.split && aDType != ADType::Honor)
        engine::Log::Warning("ADS SetHuaWeiPara: \"" + text + "\" has no \"|\"; the package id stays");
    if (Canvas_Start_Honor_overseas* overseas = Canvas_Start_Honor_overseas::Instance()) overseas->SetPara(text);
    if (Canvas_Start_Honor* domestic = Canvas_Start_Honor::Instance()) domestic->SetPara(text);
}

void MyADManager::SetCountry(const std::string& text) {
    engine::Log::Info("ADS Java触发 SetCountry:" + text);
    if (Canvas_Start_Honor_overseas* overseas = Canvas_Start_Honor_overseas::Instance()) overseas->SetCountry(text, true);
}

void MyADManager::SetAppList(const std::string& text) {
    engine::Log::Info("ADS Java触发 SetAppList" + text);
    // Each canvas is tested on its own, so whichever exists receives the list.
    if (Canvas_Start_Honor_overseas* overseas = Canvas_Start_Honor_overseas::Instance()) overseas->SetAppList(text);
    if (Canvas_Start_Honor* domestic = Canvas_Start_Honor::Instance()) domestic->SetAppList(text);
}

// ---------------------------------------------------------------- other requests

void MyADManager::ShowNewGame(const std::string& link) {
    engine::Log::Info("ADS ShowNewGame");
    // A link that fails the check goes no further, and the Android side is not called.
    if (!ServerSettings::CheckLink(link)) return;
    AndroidBridge::Call(Out::OnApp, link);
}

void MyADManager::DownloadNewGame(const std::string& link) {
    engine::Log::Info("ADS DownloadNewGame");
    if (!ServerSettings::CheckLink(link)) return;
    AndroidBridge::Call(Out::OnDownApp, link);
}

void MyADManager::ShowOpenBackAD() { AndroidBridge::Call(Out::ShowOpenBack); }

void MyADManager::ShowSplashView() { AndroidBridge::Call(Out::ShowSplash); }

// The middleware volume and the background music switch are changed together here and in
// OpenMusic; a change to one method needs its counterpart in the other.
void MyADManager::CloseMusic() {
    engine::AudioMiddleware::Get().SetPersistentMusicVolume(0);
    engine::BackgroundMusic::Instance().SetMusicOn(false);
}

void MyADManager::OpenMusic() {
    engine::AudioMiddleware::Get().SetPersistentMusicVolume(1);
    engine::BackgroundMusic::Instance().SetMusicOn(true);
}

// Removes every stored preference, including this class's advert count and language key, so the
// advert cycle starts again from 1.
void MyADManager::ClearSave() { engine::PlayerPrefs::DeleteAll(); }
