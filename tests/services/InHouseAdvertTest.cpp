// The in-house interstitial of the overseas channel: fetch, picture, slide-in with the game frozen,
// the gesture, the tap, close, and when the ad manager shows it.
#include <gtest/gtest.h>

#include <cmath>

#include "AppsFixture.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/timing/MySuperInvoke.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/apps/QZInterAD.h"

using namespace appstest;

namespace {

// Both picture addresses are built on base, normally the fixture's own server, so the fetch that
// follows the reply lands there too. iosId goes in as a JSON string, not a number, and the tap
// test varies it.
std::string Advert(const std::string& base, const std::string& iosId = "2") {
    return R"({"status":"200","data":{"landscape_image":")" + base + R"(/land.png","portrait_image":")" + base +
           R"(/port.png","advert_bag":"com.adv.app","ios_id":")" + iosId + R"(","advert_id":"41"}})";
}

// The pointers are filled by the constructor and point at objects of the scene, so this struct
// frees none of them. Tests change the served replies or the fields after construction and before
// the first fetch.
struct AdvertScene : AppsFixture {
    QZInterAD* ad = nullptr;
    Canvas_Start_Honor_overseas* canvas = nullptr;
    GameObject *panel = nullptr, *center = nullptr, *out = nullptr;
    Button *click = nullptr, *close = nullptr;
    Image* picture = nullptr;

    // The three replies are set before any object exists, so a request from the very first frame
    // already finds its answer.
    explicit AdvertScene(ADType channel = ADType::HonorHaiWai, bool autoShow = false, std::string scene = "LV1")
        : AppsFixture(std::move(scene)) {
        AddAds(channel);
        server.Set("/v1/api/advert", Json(Advert(server.base())));
        server.Set("/land.png", Picture(16, 9));
        server.Set("/port.png", Picture(9, 16));
        t->Build([&] {
            canvas = GameObject::CreateUI("Canvas_Start")->AddComponent<Canvas_Start_Honor_overseas>();
            canvas->_country = "en-US";
            canvas->appCode = "A1";
            canvas->sceneNameList_NoBanner = {"start"};
            GameObject* root = GameObject::CreateUI("QZInterAD");
            ad = root->AddComponent<QZInterAD>();
            ad->isAutoShow = autoShow;
            panel = GameObject::CreateUI("Panel", root->transform());
            center = GameObject::CreateUI("Center", root->transform());
            out = GameObject::CreateUI("Out", root->transform());
            // Center stays at the origin and Out lies 3000 units to its right. A panel x of 3000
            // therefore means it has not moved yet, and 0 means it has arrived.
            out->transform()->SetPosition({3000, 0, 0});
            picture = GameObject::CreateUI("Picture", panel->transform())->AddComponent<Image>();
            click = picture->gameObject()->AddComponent<Button>();
            close = GameObject::CreateUI("Close", panel->transform())->AddComponent<Button>();
            ad->moveItem = panel;
            ad->centerPos = center;
            ad->outScreenPos = out;
            ad->clickBtn = click;
            ad->closeBtn = close;
            ad->image = picture;
        });
        t->Step();
    }
    // Starts a new fetch and runs frames until the advert is ready. The result is false when
    // StepUntil gives up, so callers wrap it in ASSERT_TRUE.
    bool Ready() {
        ad->GetData();
        return StepUntil([&] { return ad->isStandby; });
    }
    // Replaces the whole set of touches and runs one frame, so one call is one frame of the
    // gesture. Fingers get the ids 0 to n-1 and stand 100 units apart; n = 0 lifts them all.
    void Touches(int n) {
        std::vector<Touch> touches;
        for (int i = 0; i < n; ++i) touches.push_back({i, {100.0f * i, 100}, TouchPhase::Stationary});
        Input::System().SetTouches(touches);
        t->Step();
    }
};

}  // namespace

TEST(QZInterAD, TheOrientationPicksThePictureAndNothingShowsBeforeItIsReady) {
    for (bool landscape : {true, false}) {
        AdvertScene f;
        if (!landscape) {
            Screen::SetResolution(1080, 1920);
            f.ad->isHorizontal = false;
        }
        // Emptied so that the line found below can only come from this Show.
        Log::Clear();
        f.ad->Show();
        EXPECT_TRUE(f.t->LogContains("AD Kesvo插页广告,没有准备好"));
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        ASSERT_TRUE(f.Ready());
        ASSERT_NE(f.picture->sprite(), nullptr);
        // The width tells the pictures apart: /land.png is 16 by 9 and /port.png is 9 by 16.
        EXPECT_EQ(f.picture->sprite()->texture()->width(), landscape ? 16 : 9);
        const auto asked = f.server.RequestsOf("/v1/api/advert");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].Field("country"), "en-US");
        EXPECT_EQ(asked[0].Field("app_code"), "A1");
        EXPECT_FALSE(asked[0].Field("mac_ip").empty());
        EXPECT_EQ(f.canvas->advertId, "41");
        // Only the capital A separates this path from that of the fetch. Were paths matched
        // without regard to case, the fetch alone would satisfy this check.
        ASSERT_TRUE(f.StepUntilAsked("/v1/api/Advert"));
    }
}

TEST(QZInterAD, ShownTheGameAlmostStopsUntilItCloses) {
    AdvertScene f;
    ASSERT_TRUE(f.Ready());
    int closed = 0;
    f.ad->finEvent.AddListener([&] { ++closed; });
    bool delayedRan = false;
    // From here the platform calls count from zero, so the banner counts of exactly one below
    // belong to this advert.
    f.calls().ClearCalls();
    f.ad->Show();
    // Asked for after Show, with the scale already at 0.001: one second of game time now takes
    // 1000 s of real time.
    MySuperInvoke::Run(1, engine::Action<>([&] { delayedRan = true; }));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
    EXPECT_EQ(f.Count("HideBanner"), 1u);
    EXPECT_EQ(f.panel->transform()->position().x, 3000);
    // The slide runs on real time, so it is measured with unscaledTime. On the game clock these
    // 0.4 s would be only 0.0004 s.
    const float shownAt = Time::unscaledTime();
    while (Time::unscaledTime() < shownAt + 0.4f) f.t->Step();
    EXPECT_GT(std::abs(f.panel->transform()->position().x), 1);  // still sliding (out-back overshoots)
    EXPECT_FALSE(f.ad->GetComponent<CanvasGroup>()->blocksRaycasts());
    while (Time::unscaledTime() < shownAt + 0.55f) f.t->Step();
    EXPECT_NEAR(f.panel->transform()->position().x, 0, 1e-3);
    EXPECT_TRUE(f.ad->GetComponent<CanvasGroup>()->blocksRaycasts());
    f.t->Advance(900, 1);  // 900 s of real time are 0.9 s of game time
    EXPECT_FALSE(delayedRan);
    // 0.55 s of slide, 900 s and 101 s make about 1001.6 s of real time, or 1.0016 s of game time,
    // just past the delay of 1 s.
    f.t->Advance(101, 1);
    EXPECT_TRUE(delayedRan);

    f.close->onClick.Invoke();
    // Checked before another frame runs: the scale must come back within the click, not at the end
    // of the slide out.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    f.t->Advance(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(f.Count("ShowBanner"), 1u);
    EXPECT_FALSE(f.ad->GetComponent<CanvasGroup>()->blocksRaycasts());
    ASSERT_TRUE(f.StepUntil([&] { return f.server.RequestsOf("/v1/api/AdvertSuccess").size() == 1; }));
}

TEST(QZInterAD, TheGestureShowsItOnceAndOtherCountsReset) {
    AdvertScene f;
    ASSERT_TRUE(f.Ready());
    Log::Clear();
    f.Touches(5);
    EXPECT_TRUE(f.t->LogContains("QZInterAD touchCount 5"));
    f.Touches(4);
    EXPECT_TRUE(f.t->LogContains("QZInterAD touchCount error"));
    EXPECT_EQ(f.ad->stepIndex, 0);
    // Three fingers count only straight after five. The frame with four has put the sequence back
    // to step 0, so this one must show nothing.
    f.Touches(3);
    EXPECT_FALSE(f.ad->isShown());
    f.Touches(5);
    for (int i = 0; i < 30; ++i) f.Touches(3);  // held: one show, one report
    EXPECT_TRUE(f.ad->isShown());
    f.Touches(0);
    EXPECT_EQ(f.ad->stepIndex, 0);
    // Extra frames give a second report time to arrive before the count is taken.
    f.Settle(30);
    EXPECT_EQ(f.server.RequestsOf("/v1/api/AdvertSuccess").size(), 1u);
    // Closing gives back the time scale it found.
    f.ad->Close();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST(QZInterAD, APausedGameShowsNothingAndSwitchingOffGivesTheScaleBack) {
    AdvertScene f;
    ASSERT_TRUE(f.Ready());
    // Not zero, but still taken as paused; it is even below the 0.001 that the advert sets for
    // itself.
    Time::SetTimeScale(0.0001f);
    Log::Clear();
    f.ad->Show();
    EXPECT_TRUE(f.t->LogContains("QZInterAD: game paused, not shown"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f);
    // A refused show does not use up the advert, so the next Show works without a new GetData.
    EXPECT_TRUE(f.ad->isStandby);
    Time::SetTimeScale(0.5f);
    f.ad->Show();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
    // Switched off without Close. The start value of 0.5 proves that the scale found is restored;
    // with 1 a fixed reset would pass as well.
    f.ad->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST(QZInterAD, ATapOpensOrDownloadsTheAdvertisedAppAndReportsTheClick) {
    struct Case {
        std::string advertFlag, canvasFlag, call;
    };
    // Both flags decide together. In these cases equal flags open the app, while "0" in the advert
    // against "2" on the canvas downloads it.
    for (const Case& c : {Case{"2", "2", "onApp"}, Case{"0", "2", "onDownApp"}, Case{"0", "0", "onApp"}}) {
        AdvertScene f;
        f.server.Set("/v1/api/advert", Json(Advert(f.server.base(), c.advertFlag)));
        ASSERT_TRUE(f.Ready());
        // Set after the fetch has finished, so the flag has to be read at Show or later.
        f.canvas->ios_id = c.canvasFlag;
        f.ad->Show();
        f.click->onClick.Invoke();
        EXPECT_EQ(f.ArgsOf(c.call), std::vector<std::string>{"com.adv.app"}) << c.advertFlag << c.canvasFlag;
        ASSERT_TRUE(f.StepUntilAsked("/v1/api/Click"));
        EXPECT_EQ(f.server.RequestsOf("/v1/api/Click")[0].Field("advert_id"), "41");
        // The tap does not close the advert; that is left to the close button.
        EXPECT_TRUE(f.ad->isShown());
    }
}

TEST(QZInterAD, BadRepliesAndPicturesAndANewFetch) {
    AdvertScene f;
    // Not "200": nothing ready. An empty picture address: nothing ready. A picture that is no PNG:
    // ready, shown empty.
    f.server.Set("/v1/api/advert", Json(R"({"status":"500"})"));
    Log::Clear();
    f.ad->GetData();
    // A failed fetch leaves isStandby false, which gives nothing to wait for, so the log line
    // marks its end.
    ASSERT_TRUE(f.StepUntil([&] { return f.t->LogContains("获取数据失败"); }));
    EXPECT_FALSE(f.ad->isStandby);
    f.server.Set("/v1/api/advert", Json(R"({"status":"200","data":{"landscape_image":"","advert_id":"1"}})"));
    f.ad->GetData();
    ASSERT_TRUE(f.StepUntil([&] { return f.t->LogContains("Kesvo插页:"); }));
    f.Settle(20);
    EXPECT_FALSE(f.ad->isStandby);
    ServedReply notPng = Json("not a picture");
    f.server.Set("/land.png", notPng);
    f.server.Set("/v1/api/advert", Json(Advert(f.server.base())));
    ASSERT_TRUE(f.Ready());
    EXPECT_EQ(f.picture->sprite(), nullptr);
    // A second GetData stops the running fetch: only the second advert's picture is taken.
    ServedReply slow = Json(Advert(f.server.base()));
    slow.delayMs = 400;
    f.server.Set("/v1/api/advert", slow);
    f.server.Set("/land.png", Picture(16, 9));
    f.ad->GetData();
    // The fourth request is the slow one, after the bad status, the empty address and the bad
    // picture. It must have reached the server before the next GetData replaces it.
    ASSERT_TRUE(f.StepUntil([&] { return f.server.RequestsOf("/v1/api/advert").size() == 4; }));
    f.server.Set("/v1/api/advert", Json(Advert(f.server.base())));
    f.ad->GetData();
    ASSERT_TRUE(f.StepUntil([&] { return f.ad->isStandby; }));
    f.Settle(60);
    // Counted since the Clear at the top: one for the bad picture and one for the last fetch. A
    // third would mean the slow reply was taken too.
    EXPECT_EQ(f.t->LogCount("Kesvo插页广告 准备完成"), 2u);
}

TEST(QZInterAD, TheAdManagerShowsItAfterAListedSceneAndAsTheFifthPacedAdvert) {
    {
        AdvertScene f(ADType::HonorHaiWai, false, "LV2");
        // The scene is called LV2 and the list says lv2, so the match must ignore case.
        f.canvas->sceneNameList_ShowQZAD = {"lv2"};
        ASSERT_TRUE(f.Ready());
        MyADManager::OnSceneLoadEnd();
        // The show is delayed: nothing at 0.55 s, up by 0.65 s.
        f.t->Advance(0.55f);
        EXPECT_FALSE(f.ad->isShown());
        f.t->Advance(0.1f);
        EXPECT_TRUE(f.ad->isShown());
        EXPECT_EQ(f.Count("ShowBanner"), 0u);
    }
    {
        AdvertScene f;
        ASSERT_TRUE(f.Ready());
        // With the counter at 3 the next two adverts are the 4th and the 5th, and only the 5th is
        // this one.
        PlayerPrefs::SetInt("ShowADTime", 3);
        // Far in the past, so the pacing wait counts as over. It is set again before the second
        // call, so that the first advert cannot hold it back.
        f.ads->lastADTime = -100;
        EXPECT_TRUE(MyADManager::StaticShowADWhenTimeOver_haiWai());
        EXPECT_FALSE(f.ad->isShown());  // the 4th: the Android side's interstitial
        f.ads->lastADTime = -100;
        EXPECT_TRUE(MyADManager::StaticShowADWhenTimeOver_haiWai());
        EXPECT_TRUE(f.ad->isShown());
    }
}

TEST(QZInterAD, OffTheOverseasChannelItSwitchesItselfOffAndNeverFetches) {
    for (ADType channel : {ADType::Google, ADType::Tencent, ADType::Honor}) {
        AdvertScene f(channel);
        EXPECT_FALSE(f.ad->gameObject()->activeSelf());
        f.canvas->appBag = "com.x";
        f.canvas->GetAppList();
        // The object has switched itself off and Find no longer returns it. The frames after this
        // give an unwanted fetch time to reach the server.
        EXPECT_EQ(QZInterAD::Find(), nullptr);
        f.Settle(20);
        EXPECT_TRUE(f.server.RequestsOf("/v1/api/advert").empty());
    }
}

TEST(QZInterADShowAction, ShowsTheReadyAdvertWhenItsSceneStarts) {
    AdvertScene f;
    ASSERT_TRUE(f.Ready());
    // Added only once the advert is ready, as the action shows what is there by the next frame.
    f.t->Build([&] { GameObject::Create("ShowAction")->AddComponent<QZInterADShowAction>(); });
    f.t->Step();
    EXPECT_TRUE(f.ad->isShown());
}
