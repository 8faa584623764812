// The start-up loading screen, the banner height and strip, the ad manager's start paths, opening
// ad, rewarded videos and readiness, and the wire to the Android side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/EventBus.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "services/MyADBannerManager.h"
#include "services/MyADEvent.h"
#include "services/MyADManager.h"
#include "services/MyADSlitLine.h"
#include "services/ads/LoadingAnim.h"
#include "services/bridge/AndroidBridge.h"

using namespace engine;

namespace {

using ADType = MyADManager::ADType;

// A fresh engine (frames of 1/60 s) with its preference store in a folder of its own, and the ad
// manager's object on a 1080-unit canvas over a 1920 x 1080 screen.
struct StartFixture {
    std::string folder;
    std::unique_ptr<TestEngine> t;
    std::vector<std::string> events;
    // These three pointers refer to the objects of the latest Add. A second Add overwrites them,
    // so a test that needs the first manager has to keep its own pointer.
    MyADManager* ads = nullptr;
    LoadingAnim* loading = nullptr;
    Text* percent = nullptr;
    int loadingEnds = 0;

    StartFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "adstart-test-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        Paths::SetPersistentDataPath(folder);
        EngineSettings settings;
        settings.maximumDeltaTime = 1000;  // one step may jump to any time
        t = std::make_unique<TestEngine>(settings);
        // The close time and the two reward callbacks are static; without this reset, a callback
        // left pending by one test could run in the next.
        MyADManager::bannerCloseTime = Mathf::MinValue;
        MyADManager::mFinishAction = nullptr;
        MyADManager::mCloseAction = nullptr;
        Screen::SetResolution(1920, 1080);
        t->engine().RegisterScene("Start", [] {});
        t->engine().LoadSceneNow("Start");
        EventBus::AddListener<MyADEvent>([this](const MyADEvent& e) { events.push_back(e.EventName); });
    }
    ~StartFixture() {
        // The engine is torn down before its data path is cleared and its folder deleted.
        t.reset();
        Paths::SetPersistentDataPath("");
        std::filesystem::remove_all(folder);
    }
    // The ad manager with a loading screen as its child; `configure` runs before Awake.
    MyADManager* Add(ADType channel, const std::function<void(MyADManager&)>& configure = {}) {
        t->Build([&] {
            GameObject* g = GameObject::CreateUI("ADManager");
            g->AddComponent<Canvas>();
            g->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
            // The loading screen is a child of this object, so it is kept across scene loads
            // together with the manager and goes when the manager's object is destroyed.
            DontDestroyOnLoad(g);
            ads = g->AddComponent<MyADManager>();
            ads->aDType = channel;
            GameObject* screen = GameObject::CreateUI("LoadingScreen", g->transform());
            loading = screen->AddComponent<LoadingAnim>();
            percent = GameObject::CreateUI("Percent", screen->transform())->AddComponent<Text>();
            loading->valueTxt = percent;
            // Runs last inside Build, so it can override the channel and the fields prepared above
            // it.
            if (configure) configure(*ads);
        });
        // Added once Build has returned, so loadingEnds counts the ends raised from then on.
        ads->LoadingAnimEndEvent.AddListener([this] { ++loadingEnds; });
        return ads;
    }
    // Steps frames of 1/60 s until the time has passed `time`.
    void Until(float time) {
        while (Time::time() < time) t->Step(1.0f / 60);
    }
    RecordingPlatformBackend& calls() { return *Platform::Recorder(); }
    size_t Count(std::string_view method) { return calls().StaticCallCount(method); }
    std::vector<std::string> Methods() {
        std::vector<std::string> out;
        for (auto& c : calls().calls()) out.push_back(c.method);
        return out;
    }
};

TEST(LoadingAnim, WithoutAnOpeningAdTheBarRunsOutFadesAndFinishesOnce) {
    StartFixture f;
    f.Add(ADType::Google);
    int finished = 0;
    f.loading->finEvent.AddListener([&] { ++finished; });
    // The bar takes 7 s. At 3.5 s about 3.48 s have been counted, which is 49.8 % and shows as
    // 50%.
    f.Until(3.5f);
    EXPECT_EQ(f.percent->text(), "50%");
    f.Until(7.0f);
    EXPECT_EQ(finished, 0);
    f.Until(7.05f);  // the count began in the first frame
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(f.percent->text(), "100%");
    EXPECT_EQ(f.t->LogCount("loadinganim finish"), 1u);
    EXPECT_EQ(f.loadingEnds, 1);
    EXPECT_FALSE(f.ads->isLoading);
    // The banner follows 1 s after the loading's end; nothing was asked of the Android side before.
    EXPECT_EQ(f.Count("ShowBanner"), 0u);
    // The loading ended a frame or two after 7 s, so the banner's wait of 1 s is over shortly
    // before 8.1.
    f.Until(8.1f);
    EXPECT_EQ(f.Methods(), (std::vector<std::string>{"ShowBanner"}));
    // Running on to 20 s shows that neither the bar nor the loading ends a second time.
    f.Until(20);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(f.loadingEnds, 1);
}

TEST(LoadingAnim, AnOpeningAdStopsTheBarPastThirtyPercent) {
    struct Row {
        float flagAt;
        float stopBefore;  // the count began in the first frame, 1/60 s
    };
    // 30 % of the 7 s bar is 2.1 s. A flag at 1.0 has to wait for that mark, and the bar must stop
    // by about 2.14. A flag at 6.5 comes past the mark, so the bar stops on the next frame, before
    // 6.525.
    for (Row r : {Row{1.0f, 2.1f + 2.5f / 60}, Row{6.5f, 6.5f + 1.5f / 60}}) {
        StartFixture f;
        f.Add(ADType::Google);
        f.Until(r.flagAt);
        f.calls().ClearCalls();
        // Calls in are addressed by object name, which is why the fixture names the manager's
        // object ADManager.
        Platform::PostCallIn("ADManager", "onOpenSuccess", "");
        float stoppedAt = -1;
        // Steps by hand instead of using Until, to catch the first frame in which the bar no
        // longer plays. It runs to 9 s, past the 7 s at which an unstopped bar would have ended
        // the loading.
        while (Time::time() < 9) {
            f.t->Step(1.0f / 60);
            if (!f.loading->isPlaying && stoppedAt < 0) stoppedAt = Time::time();
        }
        EXPECT_GT(stoppedAt, std::max(r.flagAt, 2.1f)) << r.flagAt;
        EXPECT_LT(stoppedAt, r.stopBefore) << r.flagAt;
        if (r.flagAt < 2) {
            EXPECT_EQ(f.percent->text(), "30%");
        }
        EXPECT_EQ(f.Methods(), (std::vector<std::string>{"showOpen"})) << r.flagAt;
        EXPECT_EQ(f.loadingEnds, 0);  // until the ad ends
        Platform::PostCallIn("ADManager", "onOpenEnd", "");
        // The ad ends just after 9 s and the banner follows 1 s later, so 10.2 leaves room for
        // both.
        f.Until(10.2f);
        EXPECT_EQ(f.loadingEnds, 1);
        EXPECT_EQ(f.Methods(), (std::vector<std::string>{"showOpen", "ShowBanner"}));
    }
}

TEST(LoadingAnim, PercentHalvesRoundToEven) {
    StartFixture f;
    // Without the automatic opening ad the start does not run the bar, so the test can play it
    // itself from a known time.
    f.Add(ADType::Google, [](MyADManager& m) { m.isAutoShowOpen = false; });
    // Over 8 s, 1 s is 12.5 % and 3 s is 37.5 %. Both are exact in binary, so they are true
    // halves: 12.5 goes down to 12 and 37.5 up to 38, the even neighbour each time.
    f.loading->animTime = 8;
    f.t->Step(0.5f);
    f.loading->gameObject()->SetActive(true);  // hidden by the start without the loading bar
    f.loading->Play();
    const float start = Time::time();
    f.t->Step(1.0f);
    // Guards the halves: if the step were cut short or drifted, the percentages below would no
    // longer test rounding.
    ASSERT_FLOAT_EQ(Time::time() - start, 1.0f);
    EXPECT_EQ(f.percent->text(), "12%");
    f.t->Step(2.0f);
    EXPECT_EQ(f.percent->text(), "38%");
}

TEST(MyADManager, AnUnansweredOpeningAdEndsTheLoadingAtTheTimeOut) {
    StartFixture f;
    f.Add(ADType::Google);
    f.Until(1);
    Platform::PostCallIn("ADManager", "onOpenSuccess", "");
    f.Until(2.5f);
    ASSERT_EQ(f.Count("showOpen"), 1u);
    const float askedAt = 2.1f + 2.0f / 60;  // the bar stopped and asked on the frame past 30 %
    // The time-out is 15 s from the request, not from the start. The two checks enclose it: still
    // loading at 14.95 s, over at 15.05 s.
    f.Until(askedAt + 14.95f);
    EXPECT_EQ(f.loadingEnds, 0);
    f.Until(askedAt + 15.05f);
    EXPECT_EQ(f.loadingEnds, 1);
    EXPECT_TRUE(f.t->LogContains("opening ad unanswered", LogLevel::Warning));
    // A late answer changes nothing.
    Platform::PostCallIn("ADManager", "onOpenEnd", "");
    Platform::PostCallIn("ADManager", "onOpenFail", "");
    // Another 15 s give the late answers time to end the loading again or to bring a second
    // banner, and neither happens.
    f.Until(askedAt + 30);
    EXPECT_EQ(f.loadingEnds, 1);
    EXPECT_EQ(f.Count("ShowBanner"), 1u);
}

TEST(MyADManager, EditorInitEndsTheLoadingOnceAndCancelsTheTimeOut) {
    StartFixture f;
    f.Add(ADType::Google);
    f.t->Step(1.0f / 60);
    // Ends the loading after a short delay, between 0.7 and 0.9 s on the clock, long before the
    // bar would run out at 7 s.
    f.ads->EditorInit();
    f.Until(0.7f);
    EXPECT_EQ(f.loadingEnds, 0);
    f.Until(0.9f);
    EXPECT_EQ(f.loadingEnds, 1);
    // 17 s lies beyond both the 7 s bar and a 15 s time-out counted from the start.
    f.Until(17);
    EXPECT_EQ(f.loadingEnds, 1);  // the bar's end and the time-out find the loading over
}

TEST(MyADManager, TheSecondManagerRemovesItsObjectAndLoadingScreenBeforeAnyStart) {
    StartFixture f;
    MyADManager* first = f.Add(ADType::Google);
    f.t->Step(1.0f / 60);
    f.calls().ClearCalls();
    Ref<GameObject> second = f.Add(ADType::Google)->gameObject();
    // Add has moved f.loading to the second manager's screen, so this Ref watches the copy and not
    // the first one.
    Ref<LoadingAnim> secondLoading = f.loading;
    f.t->Step(1.0f / 60);
    EXPECT_FALSE(second);
    EXPECT_FALSE(secondLoading);
    EXPECT_EQ(MyADManager::Instance.Get(), first);
    EXPECT_TRUE(f.calls().calls().empty());
}

TEST(MyADManager, StartOrderPerChannel) {
    {
        // Each part has its own scope, so that the first engine and its statics are gone before
        // the next fixture is built.
        StartFixture f;
        f.Add(ADType::Honor);
        f.Until(5);
        EXPECT_TRUE(f.calls().calls().empty());  // waits for consent
        f.ads->HonorInitEnd();
        // The second call must change nothing: the list below holds each start request once.
        f.ads->HonorInitEnd();
        f.Until(5.2f);
        EXPECT_EQ(f.Methods(), (std::vector<std::string>{"UMengStart", "showOpen", "GetPara", "GetAppList"}));
        EXPECT_FALSE(f.loading->gameObject()->activeSelf());
        f.Until(20);
        EXPECT_EQ(f.Count("ShowBanner"), 0u);
    }
    {
        StartFixture f;
        f.Add(ADType::HonorHaiWai);
        // The country is requested while Add is still running, before a frame has been stepped and
        // without waiting for HonorInitEnd.
        EXPECT_EQ(f.Methods(), (std::vector<std::string>{"GetCountry"}));
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(PlayerPrefs::GetInt("MyAppLanguage", -1), 0);
        f.Until(1.5f);
        EXPECT_EQ(f.Methods(), (std::vector<std::string>{"GetCountry", "showOpen", "GetPara", "GetAppList"}));
        EXPECT_FALSE(f.ads->isFirstStart);
    }
}

TEST(MyADManager, RewardedVideos) {
    StartFixture f;
    // With the automatic opening ad and banner off, the recorded calls are those that the test
    // itself brings about.
    f.Add(ADType::Google, [](MyADManager& m) { m.isAutoShowOpen = false; m.isAutoShowBanner = false; });
    f.Until(1);
    int finished = 0, closed = 0;
    auto finish = [&] { ++finished; };
    auto close = [&] { ++closed; };
    // None ready on Google: the readiness query and no callback.
    f.ads->ShowRewardVideo(finish, close);
    EXPECT_EQ(f.Methods(), (std::vector<std::string>{"IsRewardVideoReady"}));
    // An answer with no request waiting runs no callback and leaves a warning.
    Platform::PostCallIn("ADManager", "RewardFinish", "");
    f.Until(2.2f);
    EXPECT_EQ(finished + closed, 0);
    EXPECT_TRUE(f.t->LogContains("no rewarded video pending", LogLevel::Warning));

    // Ready twice: the first time stays.
    f.ads->RewardSuccess("");
    const float readyAt = f.ads->rewardIsStandBYTime;
    f.Until(2.5f);
    // A second ready message must not move the stored time, because a rewarded video expires by
    // its age since it first became ready.
    f.ads->RewardSuccess("");
    EXPECT_EQ(f.ads->rewardIsStandBYTime, readyAt);

    // Twice within a second: once. Then finish and close run once each, the close answer after the
    // finish runs nothing.
    f.calls().ClearCalls();
    f.ads->ShowRewardVideo(finish, close);
    // No frame passes between the two requests, so the second falls within the one-second limit
    // and is dropped.
    f.ads->ShowRewardVideo(finish, close);
    EXPECT_EQ(f.Methods(), (std::vector<std::string>{"ShowRewardVideo"}));
    f.ads->RewardFinish("");
    f.ads->RewardClose("");
    // A repeated finish finds the callbacks used up, so a player is not rewarded twice for one
    // video.
    f.ads->RewardFinish("");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(closed, 1);

    // A callback whose owner is gone does not run.
    f.Until(4);
    // The last request was at about 2.5 s, so at 4 s the one-second limit is over. Readiness has
    // to be reported again, or the request would only query it.
    f.ads->RewardSuccess("");
    GameObject* owner = nullptr;
    f.t->Build([&] { owner = GameObject::Create("owner"); });
    f.ads->ShowRewardVideo(Action<>::Owned(owner, finish), Action<>::Owned(owner, close));
    // The owner is destroyed before the answer arrives, so closed stays at 1.
    DestroyImmediate(owner);
    f.ads->RewardClose("");
    EXPECT_EQ(closed, 1);
}

TEST(MyADManager, HonorRewardsReadinessAndExpiry) {
    StartFixture f;
    f.Add(ADType::Honor);
    f.ads->HonorInitEnd();
    f.Until(1);
    f.calls().ClearCalls();
    f.ads->ADInterIsReady("");
    int finished = 0;
    // No RewardSuccess came before this, yet the request goes out, since on Honor a ready
    // interstitial is enough. The close callback is null, and the finish must cope with that.
    f.ads->ShowRewardVideo([&] { ++finished; }, nullptr);
    EXPECT_EQ(f.Methods(), (std::vector<std::string>{"ShowRewardVideo"}));  // an interstitial will do
    f.ads->RewardFinish("");
    EXPECT_EQ(finished, 1);

    f.calls().ClearCalls();
    f.ads->RewardSuccess("");
    const float readyAt = Time::time();
    // A rewarded video expires 480 s after it became ready: 479.5 s is still in time, 480.5 s is
    // past it.
    f.t->Step(479.5f - (Time::time() - readyAt));
    EXPECT_EQ(f.Count("RewardReload"), 0u);
    f.t->Step(1.0f);
    // One more frame shows that the reload is asked for once and not repeated on later frames.
    f.t->Step(1.0f);
    EXPECT_EQ(f.Count("RewardReload"), 1u);
    EXPECT_FALSE(f.ads->RewardIsStandBY);
}

TEST(MyADManager, BannerHeightFromTheAndroidSide) {
    struct Row {
        int stored;
        const char* text;
        int expect;
        bool sends;
    };
    // The height is pixels x 1080 / 1920, rounded with halves to even: 150 gives 84.375 and so 84,
    // 8 gives 4.5 and so 4, 24 gives 13.5 and so 14. A 0 does not replace a known height. Negative
    // text and text that is not a whole number leave the stored value alone and send no event.
    for (Row r : {Row{0, "150", 84, true}, Row{84, "0", 84, false}, Row{0, "0", 0, true}, Row{0, "8", 4, true},
                  Row{0, "24", 14, true}, Row{84, "-3", 84, false}, Row{84, "abc", 84, false}, Row{84, "12px", 84, false},
                  Row{84, "", 84, false}}) {
        StartFixture f;
        Screen::SetResolution(1080, 1920);
        f.Add(ADType::Google, [](MyADManager& m) { m.isAutoShowOpen = false; m.isAutoShowBanner = false; });
        // A root canvas 1080 units high on a 1920-pixel-high screen.
        static_cast<CanvasScaler*>(f.ads->gameObject()->GetComponent<CanvasScaler>())->SetReferenceResolution({1080, 1080});
        // 1 matches the height, so the canvas is 1080 units high whatever its width.
        f.ads->gameObject()->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
        f.t->Step(1.0f / 60);
        MyADBannerManager* banner = MyADBannerManager::Instance();
        banner->BannerHeight = r.stored;
        // Drops the events of the set-up, so that what is left comes from the height message
        // alone.
        f.events.clear();
        Platform::PostCallIn("ADManager", "getBannerHeight", r.text);
        f.t->Step(1.0f / 60);
        const float h = static_cast<RectTransform*>(f.ads->transform())->rect().height;
        // Checks the set-up first: the canvas must be 1080 units high, or the expected heights in
        // the table would be wrong.
        ASSERT_FLOAT_EQ(h / 1920 * 150, 84.375f) << "canvas height " << h;
        EXPECT_EQ(banner->BannerHeight, r.expect) << r.text;
        EXPECT_EQ(!f.events.empty(), r.sends) << r.text;
    }
}

TEST(MyADBannerManager, HeightOperations) {
    StartFixture f;
    MyADBannerManager* banner = MyADBannerManager::Instance();
    banner->ShowBanner();
    banner->SetBannerHeight(84);
    EXPECT_EQ(banner->GetBannerHeight(), 84);
    EXPECT_EQ(banner->GetBannerWithOtherHeight(), 99);
    f.events.clear();
    // A 0 is taken as no answer once a height is known: the 84 stays and no event is sent.
    banner->SetBannerHeight(0);
    EXPECT_EQ(banner->BannerHeight, 84);
    EXPECT_TRUE(f.events.empty());
    banner->SetBannerHeight(90);
    EXPECT_EQ(banner->BannerHeight, 90);
    EXPECT_EQ(f.events, (std::vector<std::string>{"UpdateHeight"}));
    banner->HideBanner();
    // A hidden banner takes no room, so both getters answer 0 although a height of 90 had been
    // set.
    EXPECT_EQ(banner->GetBannerHeight(), 0);
    EXPECT_EQ(banner->GetBannerWithOtherHeight(), 0);
}

TEST(MyADSlitLine, LaysTheStripAlongTheBanner) {
    for (UIPosition pos : {UIPosition::Bottom, UIPosition::Top}) {
        StartFixture f;
        MyADManager* m = f.Add(ADType::Google, [](MyADManager& a) { a.isAutoShowOpen = false; a.isAutoShowBanner = false; });
        MyADBannerManager* banner = MyADBannerManager::Instance();
        // The position is chosen before the strip is built, so its first layout already uses it.
        banner->BannerPos = pos;
        MyADSlitLine* line = nullptr;
        RectTransform* bg = nullptr;
        f.t->Build([&] {
            GameObject* canvas = GameObject::CreateUI("canvas");
            canvas->AddComponent<Canvas>();
            GameObject* strip = GameObject::CreateUI("strip", canvas->transform());
            line = strip->AddComponent<MyADSlitLine>();
            bg = static_cast<RectTransform*>(GameObject::CreateUI("bg", strip->transform())->transform());
            bg->SetSizeDelta({500, 10});
            line->BGImg = bg;
        });
        f.t->Step(1.0f / 60);
        auto* rect = static_cast<RectTransform*>(line->transform());
        m->ShowBanner();  // height unknown: the strip stays invisible
        // Visibility goes through the alpha of the CanvasGroup. The strip's object stays active
        // and so can still react to the next event.
        EXPECT_FLOAT_EQ(line->gameObject()->GetComponent<CanvasGroup>()->alpha(), 0);
        banner->SetBannerHeight(84);
        EXPECT_FLOAT_EQ(line->gameObject()->GetComponent<CanvasGroup>()->alpha(), 1);
        // Only the height of the background follows the banner; the width of 500 set above is
        // kept.
        EXPECT_FLOAT_EQ(bg->sizeDelta().x, 500);
        EXPECT_FLOAT_EQ(bg->sizeDelta().y, 84);
        if (pos == UIPosition::Bottom) {
            // The strip sits at 84 + 7 = 91 above the lower edge. The background is its child and
            // lies 84 / 2 + 7.5 = 49.5 below it.
            EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, 91}));
            EXPECT_EQ(bg->anchoredPosition(), (Vector2{0, -49.5f}));
        } else {
            EXPECT_EQ(rect->anchorMin(), (Vector2{0, 1}));
            // At the top the signs turn round: the strip hangs 91 below the upper edge and its
            // background lies 49.5 above it.
            EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, -7 - 84}));
            EXPECT_EQ(bg->anchoredPosition(), (Vector2{0, 7.5f + 42}));
        }
        EXPECT_TRUE(f.t->LogContains(" Receive message: UpdateHeight"));
        m->HideBanner();
        EXPECT_FLOAT_EQ(line->gameObject()->GetComponent<CanvasGroup>()->alpha(), 0);
    }
}

TEST(MyADSlitLine, OnHonorTheStripHasNoHeightAndItsTextIsHidden) {
    StartFixture f;
    // The ad manager comes first, because it carries the channel that decides the height of the
    // strip.
    f.Add(ADType::Honor);
    MyADSlitLine* line = nullptr;
    GameObject* label = nullptr;
    f.t->Build([&] {
        GameObject* strip = GameObject::CreateUI("strip");
        line = strip->AddComponent<MyADSlitLine>();
        label = GameObject::CreateUI("label", strip->transform());
        label->AddComponent<Text>();
    });
    f.t->Step(1.0f / 60);
    EXPECT_EQ(line->lineHeight, 0);
    EXPECT_FALSE(label->activeSelf());
    // The test does not assign this field; the strip finds the Text among its children by itself.
    EXPECT_EQ(line->text.Get(), label->transform());
}

TEST(AndroidBridge, ReadersOfTheAnswerForms) {
    // Empty pieces between, before and after the commas are dropped.
    EXPECT_EQ(AndroidBridge::ReadAppList(",a,,b,"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(AndroidBridge::ReadAppList("").empty());
    auto p = AndroidBridge::ReadChannelParameter("A1234567|com.x.y");
    EXPECT_TRUE(p.split);
    EXPECT_EQ(p.appCode, "A1234567");
    EXPECT_EQ(p.packageId, "com.x.y");
    p = AndroidBridge::ReadChannelParameter("com.x.y");
    EXPECT_FALSE(p.split);
    // Without a "|" the whole text goes into appCode, and split tells the caller that there was no
    // separate package id.
    EXPECT_EQ(p.appCode, "com.x.y");
    EXPECT_EQ(AndroidBridge::ReadBannerHeight("150"), 150);
    // The reader accepts a minus sign; refusing negative heights is left to the manager, as the -3
    // row of the height test shows.
    EXPECT_EQ(AndroidBridge::ReadBannerHeight("-2"), -2);
    // The whole text has to be a number: a lone minus, a decimal point or a space at either end
    // makes the result false.
    for (const char* bad : {"", "-", "1.5", " 3", "3 ", "x"}) EXPECT_FALSE(AndroidBridge::ReadBannerHeight(bad)) << bad;
}

TEST(AndroidBridge, EveryCallOutWithItsArguments) {
    StartFixture f;
    f.Add(ADType::Google, [](MyADManager& m) { m.isAutoShowOpen = false; m.isAutoShowBanner = false; });
    f.t->Step(1.0f / 60);
    struct Row {
        std::function<void()> trigger;
        const char* method;
        std::vector<std::string> args;
    };
    MyADManager& m = *f.ads;
    // The manager's names and the names sent out differ in places, such as ShowOpenAD and showOpen
    // or IsInterReady and IsInterViewReady. The right-hand names must match the Android side
    // letter for letter.
    const std::vector<Row> rows = {
        {[&] { m.ShowOpenAD(); }, "showOpen", {}},
        {[&] { m.ShowOpenBackAD(); }, "showOpenBack", {}},
        {[&] { m.ShowSplashView(); }, "ShowSplash", {}},
        {[&] { m.ShowBanner(); }, "ShowBanner", {}},
        {[&] { m.HideBanner(); }, "HideBanner", {}},
        {[&] { m.ShowAdmobInterstitial(); }, "ShowAdmobInterstitial", {}},
        {[&] { m.ShowChartBoostInterstitial(); }, "ShowChartBoostInterstitial", {}},
        {[&] { m.IsRewardReady(); }, "IsRewardVideoReady", {}},
        {[&] { m.IsInterReady(); }, "IsInterViewReady", {}},
        {[&] { MyADManager::ShowNewGame("com.a"); }, "onApp", {"com.a"}},
        {[&] { MyADManager::DownloadNewGame("com.b"); }, "onDownApp", {"com.b"}},
    };
    for (const Row& r : rows) {
        f.calls().ClearCalls();
        r.trigger();
        // An ASSERT, because the lines below index the first call and must not run on an empty
        // list.
        ASSERT_EQ(f.calls().calls().size(), 1u) << r.method;
        EXPECT_EQ(f.calls().calls()[0].className, AndroidBridge::kClass);
        EXPECT_EQ(f.calls().calls()[0].method, r.method);
        EXPECT_EQ(f.calls().calls()[0].args, r.args) << r.method;
    }
}

TEST(AndroidBridge, CallsInReachTheAdManagerOnly) {
    StartFixture f;
    f.Add(ADType::HonorHaiWai);
    // Moves the clock above 0, so that the close time checked at the end can be told from an unset
    // one.
    f.t->Step(1.0f / 60);
    // A saved value that a working ClearSave would wipe; it must still be 3 at the end.
    PlayerPrefs::SetInt("levelKey", 3);
    for (const char* method : {"SetHuaWeiPara", "SetCountry", "SetAppList", "ClearSave", "HideBanner", "HuaWeiInterFinish",
                               "CloseBanner", "ADInterIsReady"})
        Platform::PostCallIn("ADManager", method, "A1234567");
    f.t->Step(1.0f / 60);
    EXPECT_TRUE(f.t->LogContains("has no \"|\"", LogLevel::Warning));
    EXPECT_TRUE(f.t->LogContains("ADS Java触发 SetCountry:A1234567"));
    EXPECT_TRUE(f.t->LogContains("ADS Java触发 SetAppListA1234567"));
    EXPECT_TRUE(f.t->LogContains("has no method 'ClearSave'", LogLevel::Warning));
    EXPECT_EQ(PlayerPrefs::GetInt("levelKey"), 3);
    EXPECT_TRUE(f.ads->InterIsStandBY);
    // CloseBanner has stored the current time in place of the lowest float set by the fixture.
    EXPECT_GT(MyADManager::bannerCloseTime, 0);
}

// A backend that never answers and throws at every request.
class ThrowingBackend : public RecordingPlatformBackend {
public:
    void CallStatic(const std::string& c, const std::string& m, const std::vector<std::string>& a) override {
        // Records before throwing, so that Count still sees the failed request.
        RecordingPlatformBackend::CallStatic(c, m, a);
        throw std::runtime_error("no Android side");
    }
};

TEST(MyADManager, AThrowingBackendIsLoggedAndTheStartGoesOn) {
    StartFixture f;
    // Replaced before Add, so that the requests of the start already meet the throwing backend.
    Platform::SetBackend(std::make_unique<ThrowingBackend>());
    f.Add(ADType::Google);
    // 7 s of bar and 1 s of wait for the banner: both must pass although the request at the end
    // throws.
    f.Until(8.2f);
    EXPECT_EQ(f.loadingEnds, 1);
    EXPECT_EQ(f.Count("ShowBanner"), 1u);
    EXPECT_TRUE(f.t->LogContains("ShowBanner failed", LogLevel::Error));
    int ran = 0;
    f.ads->ShowRewardVideo([&] { ++ran; }, [&] { ++ran; });
    f.Until(9);
    // A failed request must not pass for a watched video, so neither callback runs.
    EXPECT_EQ(ran, 0);
}

TEST(MyADManager, TimeScaleKeys) {
    StartFixture f;
    f.Add(ADType::Google);
    f.t->Step(1.0f / 60);
    // W speeds the game up tenfold and S sets it back to normal speed.
    f.t->KeyPress("W");
    EXPECT_FLOAT_EQ(Time::timeScale(), 10);
    f.t->KeyPress("S");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

}  // namespace
