/*
 * Exercises the ad manager and the banner manager against a recording platform backend, so that
 * requests to the Android side can be read back as method names. A fixture builds a new engine,
 * adds the ad manager on a chosen channel and moves the clock to absolute times. The tests then
 * call the static entry points or the manager itself and compare the recorded requests, the
 * MyADEvent names, log lines and the ShowADTime preference. Static state such as bannerCloseTime
 * outlives an engine, so the fixture resets it before a test begins.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/EventBus.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestEngine.h"
#include "services/MyADBannerManager.h"
#include "services/MyADEvent.h"
#include "services/MyADManager.h"

using namespace engine;

namespace {

using ADType = MyADManager::ADType;

// A fresh engine with its preference store in a folder of its own.
struct AdFixture {
    std::string folder;
    std::unique_ptr<TestEngine> t;
    std::vector<std::string> events;

    AdFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ads-test-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs the writable buffer of pattern; a
        // string literal would not do.
        folder = mkdtemp(pattern.data());
        // The folder is set before the engine is made, so that preferences such as ShowADTime do
        // not carry over from one test to the next.
        Paths::SetPersistentDataPath(folder);
        EngineSettings settings;
        settings.maximumDeltaTime = 100;  // one step may jump to any time
        t = std::make_unique<TestEngine>(settings);
        // This field is static and survives the engine. With the lowest float in it, no earlier
        // closing holds the banner back.
        MyADManager::bannerCloseTime = Mathf::MinValue;
        t->engine().RegisterScene("Start", [] {});
        t->engine().RegisterScene("Lv1", [] {});
        t->engine().LoadSceneNow("Start");
        // The listener captures this, so the fixture must stay at one address for as long as
        // events can be sent.
        EventBus::AddListener<MyADEvent>([this](const MyADEvent& e) { events.push_back(e.EventName); });
    }
    ~AdFixture() {
        // The engine goes first, while its data folder still exists; then the path is cleared, and
        // the folder is deleted last.
        t.reset();
        Paths::SetPersistentDataPath("");
        std::filesystem::remove_all(folder);
    }
    MyADManager* Add(ADType channel, int haiWaiInterADShowType = 0) {
        MyADManager* m = nullptr;
        t->Build([&] {
            GameObject* g = GameObject::Create("ADManager");
            DontDestroyOnLoad(g);  // as the start scene's ad manager is set up
            m = g->AddComponent<MyADManager>();
            // Channel and rule are set inside the same Build as the component, so the manager
            // finds them when it starts up.
            m->aDType = channel;
            m->HaiWaiInterADShowType = haiWaiInterADShowType;
        });
        return m;
    }
    // Takes an absolute time and steps by the difference: At(31) after At(10) is a single frame of
    // 21 s. The time must not lie behind the current one, and the jump has to fit into
    // maximumDeltaTime.
    void At(float time) { t->Step(time - Time::time()); }
    RecordingPlatformBackend& calls() { return *Platform::Recorder(); }
    std::vector<std::string> Methods() {
        std::vector<std::string> out;
        for (auto& c : calls().calls()) out.push_back(c.method);
        return out;
    }
};

TEST(MyADManager, TheFirstStaysAndLaterCopiesRemoveThemselves) {
    AdFixture f;
    MyADManager* first = f.Add(ADType::Google);
    // Held as a Ref, which turns false once the object is destroyed; a plain pointer would dangle
    // after the step.
    Ref<GameObject> second = f.Add(ADType::Honor)->gameObject();
    f.t->Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(MyADManager::Instance.Get(), first);
}

TEST(MyADManager, InterstitialPacing) {
    AdFixture f;
    f.Add(ADType::Google);
    // The pacing also applies to the first interstitial: 10 s after the start is too early, 31 s
    // is enough.
    f.At(10);
    MyADManager::StaticShowADWhenTimeOver();
    EXPECT_TRUE(f.calls().calls().empty());
    f.At(31);
    MyADManager::StaticShowADWhenTimeOver();
    EXPECT_EQ(f.Methods(), (std::vector<std::string>{"ShowAdmobInterstitial"}));
    EXPECT_TRUE(f.t->LogContains("ADS ShowAdmobInterstitial"));
    EXPECT_EQ(PlayerPrefs::GetInt("ShowADTime"), 1);
    // 5 s after the show at 31 is too soon. The next attempt, at 62, comes 31 s after it and goes
    // through.
    f.At(36);
    MyADManager::StaticShowADWhenTimeOver();
    EXPECT_EQ(f.calls().calls().size(), 1u);

    // Every 5th paced interstitial is the channel's alternative.
    PlayerPrefs::SetInt("ShowADTime", 4);
    // With 4 stored, this show raises the count to 5 and takes the alternative. The one at 93
    // makes it 6 and returns to the usual request.
    f.At(62);
    MyADManager::StaticShowADWhenTimeOver();
    EXPECT_EQ(f.calls().calls().back().method, "ShowChartBoostInterstitial");
    EXPECT_TRUE(f.t->LogContains("ADS ShowChartBoostInterstitial "));
    EXPECT_EQ(PlayerPrefs::GetInt("ShowADTime"), 5);
    f.At(93);
    MyADManager::StaticShowADWhenTimeOver();
    EXPECT_EQ(f.calls().calls().back().method, "ShowAdmobInterstitial");
    EXPECT_EQ(PlayerPrefs::GetInt("ShowADTime"), 6);
}

TEST(MyADManager, SceneLoadHooksOnThePlainChannels) {
    AdFixture f;
    f.Add(ADType::Tencent);
    // 40 s lies past the first wait, so pacing does not hold back the interstitial of the load
    // start.
    f.At(40);
    MyADManager::OnSceneLoadStart();
    EXPECT_EQ(f.Methods(), (std::vector<std::string>{"HideBanner", "ShowAdmobInterstitial"}));
    EXPECT_EQ(f.events, (std::vector<std::string>{"HideBanner", "UpdateHeight"}));
    MyADManager::OnSceneLoadEnd();
    EXPECT_EQ(f.Methods().back(), "ShowBanner");
    EXPECT_EQ(f.events, (std::vector<std::string>{"HideBanner", "UpdateHeight", "ShowBanner", "UpdateHeight"}));
    EXPECT_FALSE(f.t->LogContains("OnSceneLoadStart:"));
}

TEST(MyADManager, SceneLoadHooksOnTheHonorChannels) {
    for (ADType channel : {ADType::Honor, ADType::HonorHaiWai}) {
        // Each channel gets its own fixture, so the stored count and the pacing clock start again.
        AdFixture f;
        MyADManager* m = f.Add(channel);
        f.At(40);
        f.calls().ClearCalls();  // the channel's start requests
        MyADManager::OnSceneLoadStart();
        EXPECT_EQ(f.Methods(), (std::vector<std::string>{"HideBanner"}));  // no interstitial
        EXPECT_TRUE(f.t->LogContains("OnSceneLoadStart:Start"));

        // Rule 0: an unpaced interstitial into a scene that is not exempt, no banner.
        f.t->engine().LoadSceneNow("Lv1");
        MyADManager::OnSceneLoadEnd();
        EXPECT_EQ(f.Methods().back(), "ShowAdmobInterstitial");
        EXPECT_TRUE(f.t->LogContains("谷歌广告"));
        EXPECT_EQ(f.calls().StaticCallCount("ShowBanner"), 0u);

        // Other rules: the paced interstitial of the channel; without it no banner either, since the
        // channel's start canvas, which allows banners, is not there.
        m->HaiWaiInterADShowType = 1;
        f.calls().ClearCalls();
        MyADManager::OnSceneLoadEnd();
        EXPECT_EQ(f.Methods(), (std::vector<std::string>{"ShowAdmobInterstitial"}));
        // The count is 1, not 2: the unpaced interstitial above was not counted. It did not
        // restart the pacing either, since the paced one went out with no time passing between
        // them.
        EXPECT_EQ(PlayerPrefs::GetInt("ShowADTime"), 1);
        MyADManager::OnSceneLoadEnd();  // paced: nothing more now
        EXPECT_EQ(f.calls().calls().size(), 1u);
        MyADManager::StaticShowBanner();
        EXPECT_EQ(f.calls().StaticCallCount("ShowBanner"), 0u);
    }
}

TEST(MyADManager, BannerRules) {
    AdFixture f;
    MyADManager* m = f.Add(ADType::Honor);
    // On Honor the banner pauses for 60 s after the user closed it.
    f.At(100);
    // A close at 50 leaves 50 s at time 100, which is too short, and exactly 60 s at time 110,
    // which is enough.
    MyADManager::bannerCloseTime = 50;
    // Called on the object, because the static call on this channel also depends on the start
    // canvas, which the fixture does not build.
    m->ShowBanner();
    EXPECT_EQ(f.calls().StaticCallCount("ShowBanner"), 0u);
    f.At(110);
    m->ShowBanner();
    EXPECT_EQ(f.calls().StaticCallCount("ShowBanner"), 1u);
    EXPECT_TRUE(f.t->LogContains("Vexta Banner ShowBanner"));
    // Hiding runs at every call, hidden or not.
    MyADManager::StaticHideBanner();
    MyADManager::StaticHideBanner();
    EXPECT_EQ(f.calls().StaticCallCount("HideBanner"), 2u);
    EXPECT_EQ(f.t->LogCount("Vexta Banner HideBanner"), 2u);
    MyADManager::bannerCloseTime = Mathf::MinValue;
}

TEST(MyADManager, WithoutAnAdManagerNothingHappens) {
    AdFixture f;
    // At 100 s pacing would allow an interstitial, so the silence below comes from the absent
    // manager and not from the clock.
    f.At(100);
    MyADManager::OnSceneLoadStart();
    MyADManager::OnSceneLoadEnd();
    MyADManager::StaticShowBanner();
    MyADManager::StaticHideBanner();
    MyADManager::StaticShowADWhenTimeOver();
    MyADManager::StaticShowAdmobInterstitial();
    EXPECT_FALSE(MyADManager::StaticShowADWhenTimeOver_guoNei());
    EXPECT_FALSE(MyADManager::StaticShowADWhenTimeOver_haiWai());
    EXPECT_TRUE(f.calls().calls().empty());
    EXPECT_TRUE(f.events.empty());
    // The key must be absent altogether; a stored 0 would mean that the show count had been
    // written.
    EXPECT_FALSE(PlayerPrefs::HasKey("ShowADTime"));
}

TEST(MyADBannerManager, FollowsTheBannerEventsAndAddsTheStrip) {
    AdFixture f;
    MyADBannerManager* banner = MyADBannerManager::Instance();
    MyADManager* m = f.Add(ADType::Google);
    f.t->Step();
    EXPECT_EQ(banner->GetBannerWithOtherHeight(), 0);
    m->ShowBanner();
    EXPECT_TRUE(banner->IsBannerShowing);
    EXPECT_EQ(banner->GetBannerWithOtherHeight(), 0);  // height not reported yet
    banner->BannerHeight = 84;
    // 84 for the banner plus 15 for the strip. While the height is 0 the strip is not added
    // either, so the answer above is 0 and not 15.
    EXPECT_EQ(banner->GetBannerWithOtherHeight(), 99);
    m->HideBanner();
    EXPECT_FALSE(banner->IsBannerShowing);
    EXPECT_EQ(banner->GetBannerWithOtherHeight(), 0);

    // Kept across scene loads; while disabled it misses the events.
    f.t->engine().LoadSceneNow("Lv1");
    EXPECT_EQ(MyADBannerManager::Instance(), banner);
    banner->SetEnabled(false);
    MyADEvent::ShowBanner();
    EXPECT_FALSE(banner->IsBannerShowing);
    banner->SetEnabled(true);
    MyADEvent::Trigger("ShowBanner");
    EXPECT_TRUE(banner->IsBannerShowing);
    // The static event object keeps the name that was sent last.
    EXPECT_EQ(MyADEvent::e.EventName, "ShowBanner");
}

}  // namespace
