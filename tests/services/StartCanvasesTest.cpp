// The two store start canvases: the fetched app lists with installed apps left out, this app's own
// download flag, the banner rule, the overseas identity (country, channel parameter, install
// identifier) and every report to the overseas server.
#include <gtest/gtest.h>

#include "AppsFixture.h"
#include "engine/core/Resources.h"
#include "engine/io/PlayerPrefs.h"
#include "foundation/language/MyAppLanguage.h"
#include "services/ExitWithRecommendedGame.h"
#include "services/apps/Canvas_Start_Honor.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/apps/RecommendedGameDisplayItem.h"
#include "ui/views/ViewItemDisplay.h"

using namespace appstest;

namespace {

// Wraps ready-made app objects, which the caller joins with commas, in the reply envelope. num
// stays 3 however many apps are passed, so it does not have to match the list.
std::string AppList(const std::string& apps, const std::string& status = "success") {
    return R"({"status":")" + status + R"(","data":{"num":3,"apps":[)" + apps + "]}}";
}

// flag goes in without quotes, so the caller also picks its JSON type: 1 becomes a number and
// R"("0")" becomes a string. The own record is tried in both forms.
std::string App(const std::string& link, const std::string& flag) {
    return R"({"app_name":"n","app_image":"i","app_link":")" + link + R"(","is_recommend":)" + flag + "}";
}

// A domestic start canvas on the Honor channel, with its slot and own package id filled in during
// Build and one frame run afterwards. The scene name is a parameter because the banner rule
// depends on it.
struct Domestic : AppsFixture {
    Canvas_Start_Honor* canvas = nullptr;
    GameObject* slot = nullptr;
    explicit Domestic(std::string scene = "Start") : AppsFixture(std::move(scene)) {
        AddAds(ADType::Honor);
        t->Build([&] {
            GameObject* g = GameObject::CreateUI("Canvas_Start_Honor");
            canvas = g->AddComponent<Canvas_Start_Honor>();
            slot = GameObject::CreateUI("Slot", g->transform());
            canvas->moreGameViewSlot = slot;
            canvas->appBag = "com.own.app";
        });
        t->Step();
    }
};

}  // namespace

TEST(Canvas_Start_Honor, ListsLeaveInstalledAppsOutAndTheOwnRecordSetsTheDownloadFlag) {
    struct Case {
        std::string ownFlag;
        std::string tap;
    };
    // The own record's is_recommend selects the call a tile makes: the number 1 gives onDownApp,
    // the string "0" gives onApp.
    for (const Case& c : {Case{"1", "onDownApp"}, Case{R"("0")", "onApp"}}) {
        Domestic f;
        // Of the three records only com.installed.x is dropped, as it is named in the installed
        // list. The own app's record stays, so two entries remain.
        f.server.Set("/port/api/appList?type=2",
                     Json(AppList(App("market://details?id=com.a.b", "0") + "," + App("com.installed.x", "1") + "," +
                                  App("market://details?id=com.own.app", c.ownFlag))));
        f.server.Set("/port/api/appList?type=5", Json(AppList(App("x=y=com.c.d", "1"))));
        int finished = 0;
        f.canvas->dataGetFinishEvent.AddListener([&] { ++finished; });
        // The empty part between the two commas is skipped, leaving two names.
        f.canvas->SetAppList("com.installed.x,,com.other");
        ASSERT_TRUE(f.StepUntil([&] { return finished == 1; }));
        EXPECT_EQ(f.canvas->appNameList, (std::vector<std::string>{"com.installed.x", "com.other"}));
        const auto asked = f.server.RequestsOf("/port/api/appList");
        ASSERT_EQ(asked.size(), 2u);
        // The two lists are fetched in a fixed order, type 2 for the top list and then type 5 for
        // the sub list.
        EXPECT_EQ(asked[0].query, "type=2");
        EXPECT_EQ(asked[1].query, "type=5");
        ASSERT_EQ(f.canvas->topAppDataList.size(), 2u);
        EXPECT_EQ(Canvas_Start_Honor::PackageIdOf(f.canvas->topAppDataList[0]), "com.a.b");
        ASSERT_EQ(f.canvas->subAppDataList.size(), 1u);
        // The package id is what follows the first equals sign, so x=y=com.c.d gives y=com.c.d. A
        // link without one is compared whole, which is how com.installed.x was matched above.
        EXPECT_EQ(Canvas_Start_Honor::PackageIdOf(f.canvas->subAppDataList[0]), "y=com.c.d");
        RecommendedGameDisplayItem* tile = nullptr;
        f.t->Build([&] { tile = GameObject::CreateUI("Tile")->AddComponent<RecommendedGameDisplayItem>(); });
        // This tile shows com.a.b, whose own flag is 0 in both cases. The call still changes with
        // ownFlag, so it follows the own app's record and not the tile's. The full link is passed
        // on, not the package id.
        tile->SetData2(f.canvas->topAppDataList[0]);
        tile->ios_id = "2";
        tile->Click();
        EXPECT_EQ(f.ArgsOf(c.tap), std::vector<std::string>{"market://details?id=com.a.b"}) << c.ownFlag;
    }
}

TEST(Canvas_Start_Honor, FailedRepliesKeepTheListsAndStopTheFetch) {
    struct Case {
        ServedReply top;
        size_t asked;  // requests of the list path
    };
    // A valid list followed by 2 << 20 = 2097152 spaces. Spaces after a JSON value are harmless to
    // a parser, so it is the size that makes this reply fail.
    ServedReply big = Json(AppList(App("com.a.b", "0")) + std::string(size_t{2} << 20, ' '));
    // The replies fail in different ways: a status other than success, cut-off JSON, an empty
    // body, a missing field, an HTTP error and too much data. Each must end the fetch after the
    // first request.
    const Case cases[] = {
        {Json(AppList(App("com.a.b", "0"), "fail")), 1},
        {Json("{\"status\":"), 1},
        {Json(""), 1},
        {Json(R"({"status":"success","data":{"apps":[]}})"), 1},  // no "num"
        {Json("x", 500), 1},
        {big, 1},
    };
    for (const Case& c : cases) {
        Domestic f;
        f.server.Set("/port/api/appList?type=2", c.top);
        f.server.Set("/port/api/appList?type=5", Json(AppList(App("com.c.d", "0"))));
        // A recognisable old entry, so that a list kept as it was can be told from one that was
        // emptied or refilled.
        f.canvas->topAppDataList = {JsonNode::Parse(R"({"app_link":"old"})")};
        // Cleared before the fetch, so the failure message waited for can only come from this
        // case.
        Log::Clear();
        f.canvas->SetAppList("");
        ASSERT_TRUE(f.StepUntil([&] { return f.t->LogContains("获取数据失败"); })) << c.top.body.substr(0, 40);
        // Gives a wrongly sent type=5 request time to reach the server before the requests are
        // counted.
        f.Settle(20);
        EXPECT_EQ(f.server.RequestsOf("/port/api/appList").size(), c.asked);
        ASSERT_EQ(f.canvas->topAppDataList.size(), 1u);
        EXPECT_EQ(f.canvas->topAppDataList[0]["app_link"].Text(), "old");
        EXPECT_TRUE(f.canvas->subAppDataList.empty());
    }
}

TEST(Canvas_Start_Honor, ANewAppListStopsTheRunningFetch) {
    Domestic f;
    ServedReply slow = Json(AppList(App("com.slow.one", "0")));
    // The delay keeps the first fetch waiting for its reply when the second SetAppList arrives.
    slow.delayMs = 500;
    f.server.Set("/port/api/appList?type=2", slow);
    f.server.Set("/port/api/appList?type=5", Json(AppList(App("com.c.d", "0"))));
    int finished = 0;
    f.canvas->dataGetFinishEvent.AddListener([&] { ++finished; });
    f.canvas->SetAppList("");
    // The first request must have reached the server, otherwise the second call would have no
    // running fetch to stop.
    ASSERT_TRUE(f.StepUntilAsked("/port/api/appList"));
    f.canvas->SetAppList("com.slow.one");
    ASSERT_TRUE(f.StepUntil([&] { return finished == 1; }));
    // Leaves time for a first fetch that was not stopped to finish as well, which would raise
    // finished to 2.
    f.Settle(60);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(f.canvas->topAppDataList.empty());  // the second fetch left the installed app out
}

// The banner of the domestic channel: never in the listed scenes (any case), nor while a more-games
// view fills a slot or the exit dialog shows.
TEST(Canvas_Start_Honor, TheBannerRule) {
    struct Case {
        std::string scene;
        bool slotFilled, exitShown, banner;
    };
    // start in lower case and Map are scenes without a banner. LV1 with nothing in the way shows
    // it and serves as the baseline, and the last two rows each add one obstacle to it.
    const Case cases[] = {
        {"start", false, false, false}, {"Map", false, false, false}, {"LV1", false, false, true},
        {"LV1", true, false, false},    {"LV1", false, true, false},
    };
    for (const Case& c : cases) {
        Domestic f(c.scene);
        if (c.slotFilled) {
            // The more-games view made from its template in the slot; the banner goes.
            f.t->engine().RegisterResource("MoreGameView", [] { return GameObject::CreateUI("MoreGameView"); });
            f.canvas->moreGameViewPrefab = Resources::Load("MoreGameView");
            f.calls().ClearCalls();
            f.canvas->ShowMoreGameView1();
            // Two calls leave one child in the slot, counted after a frame has run, but they hide
            // the banner twice, once per call.
            f.canvas->ShowMoreGameView1();  // replaces the first
            f.t->Step();
            EXPECT_EQ(f.slot->transform()->childCount(), 1);
            EXPECT_EQ(f.slot->transform()->GetChild(0)->gameObject()->name, "MoreGameView");
            EXPECT_EQ(f.Count("HideBanner"), 2u);
        }
        if (c.exitShown) {
            ExitWithRecommendedGame* exit = nullptr;
            f.t->Build([&] {
                exit = GameObject::CreateUI("Exit")->AddComponent<ExitWithRecommendedGame>();
                exit->scaleView = GameObject::CreateUI("Panel", exit->transform())->AddComponent<ViewItemDisplay>();
            });
            f.t->Step();
            exit->scaleView->ShowImmediately();
        }
        // Setting up the slot or the dialog may already have caused banner calls, so counting
        // starts afresh here.
        f.calls().ClearCalls();
        MyADManager::StaticShowBanner();
        EXPECT_EQ(f.Count("ShowBanner"), c.banner ? 1u : 0u) << c.scene << c.slotFilled << c.exitShown;
        EXPECT_EQ(f.canvas->IsCanShowBanner(), c.banner);
    }
    // Without a canvas the channel shows no banner.
    AppsFixture bare("LV1");
    bare.AddAds(ADType::Honor);
    MyADManager::StaticShowBanner();
    EXPECT_EQ(bare.Count("ShowBanner"), 0u);
}

// ---------------------------------------------------------------- overseas

namespace {

// An overseas start canvas without an ad manager. The enabled state is set inside Build, before
// the first frame, because the country rule gives different results for an enabled and a disabled
// canvas.
struct Overseas : AppsFixture {
    Canvas_Start_Honor_overseas* canvas = nullptr;
    explicit Overseas(bool enabled = true) {
        t->Build([&] {
            canvas = GameObject::CreateUI("Canvas_Start_Honor_overseas")->AddComponent<Canvas_Start_Honor_overseas>();
            canvas->SetEnabled(enabled);
        });
        t->Step();
    }
    // Putting the fields in a map makes the comparison independent of the order in which they were
    // sent. A name sent twice would collapse into one entry.
    std::map<std::string, std::string> Fields(const ServedRequest& r) {
        return {r.fields.begin(), r.fields.end()};
    }
};

}  // namespace

TEST(Canvas_Start_Honor_overseas, CountriesGiveLocalesAndTheLanguage) {
    struct Case {
        std::string code;
        bool enabled;
        std::string locale;
        MyAppLanguageType language;
    };
    // A disabled canvas gives the table's locale as it is written there, including fa_AF with an
    // underscore, a bare SG, and other for an unknown code. An enabled one keeps zh-CN for CN and
    // gives en-US for TW and US. TW stands in both groups to show the difference. Only the enabled
    // CN row switches the language to Chinese.
    const Case cases[] = {
        {"AF", false, "fa_AF", MyAppLanguageType::English}, {"SG", false, "SG", MyAppLanguageType::English},
        {"XX", false, "other", MyAppLanguageType::English}, {"TW", false, "zh-TW", MyAppLanguageType::English},
        {"DE", false, "de-DE", MyAppLanguageType::English}, {"CN", true, "zh-CN", MyAppLanguageType::Chinese},
        {"TW", true, "en-US", MyAppLanguageType::English},  {"US", true, "en-US", MyAppLanguageType::English},
    };
    for (const Case& c : cases) {
        Overseas f(c.enabled);
        f.canvas->SetCountry(c.code, true);
        EXPECT_EQ(f.canvas->GetCountry(), c.locale) << c.code << c.enabled;
        EXPECT_EQ(MyAppLanguage::Instance()->Get(), c.language) << c.code;
    }
    int known = 0;
    // Tries all 26 * 26 = 676 two-letter codes. Adding or removing a country in the table changes
    // the count, so the number below has to be changed with it.
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            if (Canvas_Start_Honor_overseas::CountryLocale(std::string{a, b}) != "other") ++known;
    EXPECT_EQ(known, 109);
}

TEST(Canvas_Start_Honor_overseas, TheChannelParameterAndEveryReportSendTheirFields) {
    Overseas f;
    f.canvas->SetPara("A1234567|com.x");
    ASSERT_TRUE(f.StepUntilAsked("/v1/api/checkCode"));
    EXPECT_EQ(f.Fields(f.server.RequestsOf("/v1/api/checkCode")[0]),
              (std::map<std::string, std::string>{{"app_code", "A1234567"}, {"app_bag", "com.x"}}));
    Log::Clear();
    // Without a bar the text is only an app code. The code is replaced, the package id from the
    // first call stays, and a warning is logged.
    f.canvas->SetPara("B7654321");
    EXPECT_EQ(f.canvas->appCode, "B7654321");
    EXPECT_EQ(f.canvas->appBag, "com.x");
    EXPECT_TRUE(f.t->LogContains("no checkCode", LogLevel::Warning));

    f.canvas->_country = "en-US";
    f.canvas->SetAdvertId("77");
    // The clock is set before the first report that needs the install identifier, because it is
    // made once. From 1900 to 1 March 2026 there are 46080 days, or 3981312000000 ms. Noon adds
    // 43200000 and the seconds 250.5, giving 3981355200250.5, and without the point
    // 39813552002505.
    Platform::Recorder()->SetLocalTime(LocalDateTime{2026, 3, 1, 12, 0, 0.2505});
    using Fields = std::map<std::string, std::string>;
    struct Case {
        void (*send)();
        std::string path;
        Fields fields;
    };
    // The whole field map is compared, so a superfluous field fails as much as a missing one.
    // advert_id, for example, is already set but must not appear in Advert, and Protocol sends the
    // country alone.
    const Case cases[] = {
        {&Canvas_Start_Honor_overseas::StaticAdvert, "/v1/api/Advert",
         {{"country", "en-US"}, {"app_code", "B7654321"}, {"mac_ip", "39813552002505"}}},
        {&Canvas_Start_Honor_overseas::StaticAdvertSuccess, "/v1/api/AdvertSuccess",
         {{"country", "en-US"}, {"app_code", "B7654321"}, {"mac_ip", "39813552002505"}, {"advert_id", "77"}}},
        {&Canvas_Start_Honor_overseas::StaticADClick, "/v1/api/Click",
         {{"country", "en-US"}, {"app_code", "B7654321"}, {"advert_id", "77"}}},
        {&Canvas_Start_Honor_overseas::StaticMoreClick, "/v1/api/MoreClick", {{"country", "en-US"}, {"app_code", "B7654321"}}},
        {&Canvas_Start_Honor_overseas::StaticCommentClick, "/v1/api/CommentClick",
         {{"country", "en-US"}, {"app_code", "B7654321"}}},
        {&Canvas_Start_Honor_overseas::StaticProtocol, "/v1/api/Protocol", {{"country", "en-US"}}},
    };
    for (const Case& c : cases) {
        Log::Clear();
        c.send();
        ASSERT_TRUE(f.StepUntilAsked(c.path)) << c.path;
        const auto asked = f.server.RequestsOf(c.path);
        ASSERT_EQ(asked.size(), 1u) << c.path;
        EXPECT_EQ(asked[0].method, "POST");
        EXPECT_EQ(f.Fields(asked[0]), c.fields) << c.path;
        // No reply is set for these paths, so a report ends with a logged 404. Waiting for it
        // finishes one request before the next case clears the log.
        ASSERT_TRUE(f.StepUntil([&] { return f.t->LogContains("request.responseCode404"); })) << c.path;
    }
}

TEST(Canvas_Start_Honor_overseas, TheAppListLeavesInstalledAppsOut) {
    Overseas f;
    f.server.Set("/v1/api/appList",
                 Json(R"({"status":"200","data":{"apps":[{"app_bag":"com.a","tag_name":"1"},)"
                      R"({"app_bag":"com.own","tag_name":"2"},{"app_bag":"com.b","tag_name":"0"}]}})"));
    f.canvas->appBag = "com.own";
    f.canvas->_country = "en-US";
    int shown = 0;
    f.canvas->showItemEvent.AddListener([&] { ++shown; });
    // Setting the names starts the fetch. com.a and com.b are installed and com.own is this app,
    // so nothing is left to recommend.
    f.canvas->SetAppList("com.a,com.own,com.b");
    ASSERT_TRUE(f.StepUntil([&] { return shown == 1; }));
    const auto asked = f.server.RequestsOf("/v1/api/appList");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(f.Fields(asked[0]),
              (std::map<std::string, std::string>{{"country", "en-US"}, {"id", "3"}, {"limit", "1000"}}));
    EXPECT_TRUE(f.canvas->appInfos.empty());
    // The number counts the records of the reply before filtering, so it is 3 beside an empty
    // appInfos. ios_id is the tag_name of the own record, com.own.
    EXPECT_EQ(f.canvas->appInfoNum, 3);
    EXPECT_EQ(f.canvas->ios_id, "2");
    EXPECT_FALSE(f.canvas->GetRandomAppData().exists());
    // A failed reply keeps the list.
    f.canvas->appNameList.clear();
    f.server.Set("/v1/api/appList", Json(R"({"status":"500"})"));
    Log::Clear();
    f.canvas->GetAppList();
    ASSERT_TRUE(f.StepUntil([&] { return f.t->LogContains("获取数据失败"); }));
    EXPECT_EQ(f.canvas->appInfoNum, 3);
    // Nothing is asked before both the locale and the package id are known.
    f.canvas->appBag.clear();
    f.canvas->GetAppList();
    f.Settle(20);
    EXPECT_EQ(f.server.RequestsOf("/v1/api/appList").size(), 2u);
}

// The install identifier: made once from the local time (milliseconds since 1900 in the general
// format, "." removed), stored, and read back after a restart.
TEST(Canvas_Start_Honor_overseas, TheInstallIdentifierIsMadeOnceAndKept) {
    testsupport::TempFolder folder("macip-test");
    // Each pass makes and destroys its own engine over the same folder, which stands for a restart
    // of the program.
    for (int run = 0; run < 2; ++run) {
        Paths::SetPersistentDataPath(folder.path().string());
        TestEngine t;
        Canvas_Start_Honor_overseas* canvas = nullptr;
        t.Build([&] { canvas = GameObject::CreateUI("C")->AddComponent<Canvas_Start_Honor_overseas>(); });
        // The second pass runs on another clock, which would give 4007750401000. Getting the first
        // number again shows that it was read back and not made anew.
        Platform::Recorder()->SetLocalTime(run == 0 ? LocalDateTime{2026, 3, 1, 12, 0, 0.2505}
                                                    : LocalDateTime{2027, 1, 1, 0, 0, 1});
        EXPECT_EQ(Canvas_Start_Honor_overseas::StaticGetMacIp(), "39813552002505") << run;
        EXPECT_EQ(PlayerPrefs::GetString("QZAD_MacIp"), "39813552002505");
    }
    // The path outlives the engines, so it is reset to keep later tests out of the temporary
    // folder.
    Paths::SetPersistentDataPath("");
}
