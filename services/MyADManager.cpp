#include "services/MyADManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/JavaClass.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "services/MyADEvent.h"

engine::Ref<MyADManager> MyADManager::Instance;
float MyADManager::bannerCloseTime = engine::Mathf::MinValue;

namespace {
const char* const kAndroidClass = "com.vexta.androidplugin.ADManager";

void CallOut(const std::string& method) { engine::JavaClass(kAndroidClass).CallStatic(method); }

// The scene-name lists and the banner rule of the Honor channels belong to their start canvases,
// which the game does not hold yet: no canvas is found, so the lists are empty and no banner is
// allowed on those channels.
struct StartCanvasRules {
    std::vector<std::string> sceneNameList_NoBanner;
    std::vector<std::string> sceneNameList_ShowQZAD;
};
const StartCanvasRules* FindStartCanvas(MyADManager::ADType) { return nullptr; }

bool Listed(const StartCanvasRules* canvas, const std::vector<std::string> StartCanvasRules::*list,
            const std::string& scene) {
    if (!canvas) return false;
    const auto& names = canvas->*list;
    return std::find(names.begin(), names.end(), scene) != names.end();
}
}  // namespace

void MyADManager::Reflect(engine::TypeBuilder<MyADManager>& t) {
    t.Method("ShowBanner", &MyADManager::ShowBanner)
        .Method("HideBanner", &MyADManager::HideBanner)
        .Method("ShowADWhenTimeOver", &MyADManager::ShowADWhenTimeOver);
}

void MyADManager::Awake() {
    if (MyADManager* first = Instance.Get(); first && first != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

// ---------------------------------------------------------------- banner

void MyADManager::StaticShowBanner() {
    MyADManager* m = Instance.Get();
    if (!m) return;
    if (m->IsHonorChannel()) {
        if (!FindStartCanvas(m->aDType)) return;
    }
    m->ShowBanner();
}

void MyADManager::StaticHideBanner() {
    if (MyADManager* m = Instance.Get()) m->HideBanner();
}

void MyADManager::ShowBanner() {
    if (aDType == ADType::Honor && engine::Time::time() < bannerCloseTime + 60) return;
    engine::Log::Info("Vexta Banner ShowBanner");
    MyADEvent::ShowBanner();
    MyADEvent::UpdateHeight();
    CallOut("ShowBanner");
}

void MyADManager::HideBanner() {
    engine::Log::Info("Vexta Banner HideBanner");
    MyADEvent::HideBanner();
    MyADEvent::UpdateHeight();
    CallOut("HideBanner");
}

// ---------------------------------------------------------------- scene loads

void MyADManager::OnSceneLoadStart() {
    MyADManager* m = Instance.Get();
    if (!m) return;
    StaticHideBanner();
    if (m->IsHonorChannel())
        engine::Log::Info("OnSceneLoadStart:" + engine::SceneManager::GetActiveScene().name);
    else
        StaticShowADWhenTimeOver();
}

void MyADManager::OnSceneLoadEnd() {
    MyADManager* m = Instance.Get();
    if (!m) return;
    if (!m->IsHonorChannel()) {
        StaticShowBanner();
        return;
    }
    const StartCanvasRules* canvas = FindStartCanvas(m->aDType);
    const std::string scene = MethodExtensionForTransform::ToLower(engine::SceneManager::GetActiveScene().name);
    if (m->HaiWaiInterADShowType != 0) {
        if (Listed(canvas, &StartCanvasRules::sceneNameList_NoBanner, scene)) return;
        bool shown = m->aDType == ADType::Honor ? StaticShowADWhenTimeOver_guoNei() : StaticShowADWhenTimeOver_haiWai();
        if (!shown) StaticShowBanner();
        return;
    }
    // In this mode the banner comes back when the store interstitial or the channel's own advert closes.
    if (Listed(canvas, &StartCanvasRules::sceneNameList_ShowQZAD, scene)) {
        // The channel's own advert (in-house interstitial, or recommended-apps panel) shows 0.6 s
        // later; it is not part of the game yet.
        return;
    }
    if (!Listed(canvas, &StartCanvasRules::sceneNameList_NoBanner, scene)) StaticShowAdmobInterstitial();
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

void MyADManager::StaticShowAdmobInterstitial() {
    MyADManager* m = Instance.Get();
    if (!m) return;
    engine::Log::Info("谷歌广告");
    m->ShowAdmobInterstitial();
}

template <class F>
bool MyADManager::Paced(F alternative) {
    float now = engine::Time::time();
    if (!(now - lastADTime > targetADTime)) return false;
    lastADTime = now;
    int n = engine::PlayerPrefs::GetInt("ShowADTime", 0) + 1;
    if (n % 5 == 0)
        alternative();
    else
        ShowAdmobInterstitial();
    engine::PlayerPrefs::SetInt("ShowADTime", n);
    return true;
}

void MyADManager::ShowADWhenTimeOver() {
    Paced([this] { ShowChartBoostInterstitial(); });
}

bool MyADManager::ShowADWhenTimeOver_guoNei() {
    // The alternative is the game-over recommended-apps panel, not part of the game yet.
    return Paced([] {});
}

bool MyADManager::ShowADWhenTimeOver_haiWai() {
    // The alternative is the in-house interstitial, not part of the game yet.
    return Paced([] {});
}

void MyADManager::ShowAdmobInterstitial() {
    InterIsStandBY = false;
    engine::Log::Info("ADS ShowAdmobInterstitial");
    CallOut("ShowAdmobInterstitial");
}

void MyADManager::ShowChartBoostInterstitial() {
    InterIsStandBY = false;
    engine::Log::Info("ADS ShowChartBoostInterstitial ");
    CallOut("ShowChartBoostInterstitial");
}
