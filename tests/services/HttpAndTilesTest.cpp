// The exchanges with the maker's servers (never blocking, bounded, checked addresses), the app tiles
// and the links they pass on.
#include <gtest/gtest.h>

#include "AppsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/apps/Canvas_Start_Honor.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/apps/HttpPostAndGet.h"
#include "services/apps/RecommendedGameDisplayItem.h"
#include "services/apps/RecommendedGameDisplayItem_HonorOverseas.h"

using namespace appstest;

namespace {

// Steps frames until the reply is done, then hands out its text. Running out of time is recorded
// as a failure but does not stop the test, so the caller's own comparison still runs on whatever
// text is there.
std::string Await(AppsFixture& f, const HttpReplyPtr& reply, double seconds = 10) {
    EXPECT_TRUE(f.StepUntil([&] { return reply->IsDone(); }, seconds));
    return reply->text();
}

}  // namespace

TEST(HttpPostAndGet, GetAsksTheAddressWithItsDataAndGivesTheBodyOrNothing) {
    AppsFixture f;
    f.server.Set("/a", Json("plain"));
    // The server picks its reply by path and query together, while RequestsOf below is asked by
    // path alone and so returns both requests in the order they came.
    f.server.Set("/a?type=2", Json("with data"));
    f.server.Set("/missing", Json("gone", 404));
    EXPECT_EQ(Await(f, HttpPostAndGet::HttpGet(f.server.base() + "/a", "")), "plain");
    EXPECT_EQ(Await(f, HttpPostAndGet::HttpGet(f.server.base() + "/a", "type=2")), "with data");
    EXPECT_EQ(Await(f, HttpPostAndGet::HttpGet(f.server.base() + "/missing", "")), "");
    const auto asked = f.server.RequestsOf("/a");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].query, "");
    EXPECT_EQ(asked[1].query, "type=2");
    EXPECT_EQ(asked[1].method, "GET");
    EXPECT_EQ(asked[1].Header("Content-Type"), "text/html;charset=UTF-8");

    // The port comes from a server that lived only for the block below, so the request goes to an
    // address whose server has gone. A failed connection has to end like the 404: done, with empty
    // text.
    int deadPort;
    {
        SampleServer gone;
        gone.Start();
        deadPort = gone.port();
    }
    EXPECT_EQ(Await(f, HttpPostAndGet::HttpGet("http://127.0.0.1:" + std::to_string(deadPort) + "/a", "")), "");
    // No address: nothing asked, done at once.
    auto none = HttpPostAndGet::HttpGet("", "");
    EXPECT_TRUE(none->IsDone());
    EXPECT_EQ(none->text(), "");
}

TEST(HttpPostAndGet, SlowRepliesLandWhileFramesGoOnAndSilentOnesEndAtTheTimeOut) {
    AppsFixture f;
    // The limit is read when an exchange starts and stays with it. The 3 s reply is therefore lost
    // to the request begun under 1 s and arrives for the one begun under 5 s, although the setting
    // is back at 1 before either has ended.
    ServerSettings::timeout = 1;
    ServedReply slow = Json("late but here");
    slow.delayMs = 3000;
    f.server.Set("/slow", slow);
    ServedReply silent;
    silent.silent = true;
    f.server.Set("/silent", silent);
    auto late = HttpPostAndGet::HttpGet(f.server.base() + "/slow", "");
    ServerSettings::timeout = 5;
    auto lateOk = HttpPostAndGet::HttpGet(f.server.base() + "/slow", "");
    ServerSettings::timeout = 1;
    auto never = HttpPostAndGet::HttpGet(f.server.base() + "/silent", "");
    const auto start = std::chrono::steady_clock::now();
    const long long frame0 = Time::frameCount();
    ASSERT_TRUE(f.StepUntil([&] { return never->IsDone(); }, 5));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Each step sleeps at least 1 ms, so one second leaves room for far more than 60 frames; a
    // call that blocked until the time-out would leave only a few.
    EXPECT_GE(Time::frameCount() - frame0, 60);  // frames went on meanwhile
    // The lower bound shows that the silent exchange ended by its limit of 1 s and not by an early
    // error; the upper one leaves slack for a busy machine.
    EXPECT_GT(waited, 0.9);
    EXPECT_LT(waited, 3.0);
    EXPECT_EQ(never->text(), "");
    EXPECT_EQ(Await(f, late), "");  // over its own 1 s
    EXPECT_EQ(Await(f, lateOk), "late but here");
}

TEST(HttpPostAndGet, PostSendsItsHeadersAndGivesHWithTheErrorBody) {
    AppsFixture f;
    f.server.Set("/p", Json("ok"));
    f.server.Set("/err", Json("x", 500));
    EXPECT_EQ(Await(f, HttpPostAndGet::HttpPost(f.server.base() + "/p", "a=1&b=2", "X-One=1&X-Two=2")), "ok");
    // Unlike a GET, which gives nothing on an error status, a failed POST gives "H" followed by
    // the body, here "H" + "x".
    EXPECT_EQ(Await(f, HttpPostAndGet::HttpPost(f.server.base() + "/err", "a=1", "")), "Hx");
    const auto posted = f.server.RequestsOf("/p");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].body, "a=1&b=2");
    EXPECT_EQ(posted[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(posted[0].Header("X-One"), "1");
    EXPECT_EQ(posted[0].Header("X-Two"), "2");

    struct Case {
        const char* message;
        WebFields headers;
    };
    // Pieces are split at "&" and judged one by one: a bad piece is dropped whole and its
    // neighbours still go through. In "A=1=2" only the part between the first and second "="
    // becomes the value.
    const Case cases[] = {
        {"", {}},
        {"A=1", {{"A", "1"}}},
        {"A=1&B=2", {{"A", "1"}, {"B", "2"}}},
        {"A=1&nothing&B=2", {{"A", "1"}, {"B", "2"}}},     // a piece without "=" is skipped
        {"A=1\r\nEvil: x&B=2", {{"B", "2"}}},              // a line break never reaches a header
        {"Bad Name=1&B=2", {{"B", "2"}}},                  // not a header name
        {"A=1=2", {{"A", "1"}}},
    };
    for (const Case& c : cases) {
        // Fresh options for each case, since headers from an earlier message would otherwise spoil
        // the comparison.
        WebOptions o;
        HttpPostAndGet::AddMessage(c.message, o);
        EXPECT_EQ(o.headers, c.headers) << c.message;
    }
}

// Addresses from outside (a server's reply, a redirect, the base setting) are parsed and only http
// and https are fetched; plain http and IP hosts are fine.
TEST(HttpPostAndGet, HostileAddressesAreRefusedAndNothingIsRead) {
    AppsFixture f;
    ServedReply toFile;
    // The first address is a plain http one and passes; the refusal has to come at the hop, which
    // is why the warning expected at the end names the target and not "/hop".
    toFile.location = "file:///etc/passwd";
    f.server.Set("/hop", toFile);
    for (const std::string url : {"file:///etc/passwd", "ftp://h/x", "gopher://h/x", "javascript:x/port/api"}) {
        // Cleared each time so that the warning found belongs to this address and not to an
        // earlier one.
        Log::Clear();
        EXPECT_EQ(Await(f, HttpPostAndGet::HttpGet(url, "")), "") << url;
        EXPECT_TRUE(f.t->LogContains("Address refused: " + url, LogLevel::Warning)) << url;
    }
    Log::Clear();
    EXPECT_EQ(Await(f, HttpPostAndGet::HttpGet(f.server.base() + "/hop", "")), "");
    EXPECT_TRUE(f.t->LogContains("Address refused: file:///etc/passwd", LogLevel::Warning));
}

// ---------------------------------------------------------------- tiles

namespace {

// The parts of one tile that the tests look at. They are owned by the scene, so they must not be
// used once the tile's object is destroyed.
struct Tile {
    RecommendedGameDisplayItem* item = nullptr;
    Image* icon = nullptr;
    GameObject* wait = nullptr;
    GameObject* holder = nullptr;
    Text* name = nullptr;
};

// Builds a tile and wires its fields inside the same Build, so they are set before Awake. The name
// sits beside the icon's holder, not under it, so hiding the holder does not hide the name and the
// tests check the two separately.
Tile MakeTile(AppsFixture& f) {
    Tile tile;
    f.t->Build([&] {
        GameObject* root = GameObject::CreateUI("Tile");
        root->AddComponent<Button>();
        tile.item = root->AddComponent<RecommendedGameDisplayItem>();
        tile.holder = GameObject::CreateUI("ImagePack", root->transform());
        tile.icon = GameObject::CreateUI("Icon", tile.holder->transform())->AddComponent<Image>();
        tile.wait = GameObject::CreateUI("Wait", root->transform());
        tile.name = GameObject::CreateUI("Name", root->transform())->AddComponent<Text>();
        tile.item->image = tile.icon;
        tile.item->imagePack = tile.holder;
        tile.item->waitImage = tile.wait;
        tile.item->txt = tile.name;
    });
    return tile;
}

// A record in the form SetData2 reads. The flag goes in without quotes of its own, so the caller
// chooses between a number (1) and a string ("0" in quotes). Nothing is escaped: a quote or
// backslash in the other arguments would break the JSON.
std::string Domestic(const std::string& name, const std::string& image, const std::string& link, const std::string& flag) {
    return R"({"app_name":")" + name + R"(","app_image":")" + image + R"(","app_link":")" + link +
           R"(","is_recommend":)" + flag + "}";
}

}  // namespace

TEST(RecommendedGameDisplayItem, RecordsFillTheTileOrLeaveItAsItWas) {
    AppsFixture f;
    Tile tile = MakeTile(f);
    struct Case {
        std::string record;
        bool domestic;
        std::string name, link, flag;
    };
    // The rows share one tile and build on each other: a record that lacks a field must leave the
    // values of the row before, so their order matters. "is_recommend" 1 is kept as "2" and 0 as
    // "0", while SetData takes its flag from "tag_name".
    const Case cases[] = {
        {Domestic("A", "i", "market://details?id=com.a.b", "1"), true, "A", "market://details?id=com.a.b", "2"},
        {Domestic("B", "i", "com.b.c", R"("0")"), true, "B", "com.b.c", "0"},
        {R"({"app_name":"C","app_image":"i","is_recommend":"1"})", true, "B", "com.b.c", "0"},  // no "app_link"
        {R"({"app_name":"D","app_image":"i","app_url":"com.d.e","tag_name":"2"})", false, "D", "com.d.e", "2"},
        {R"({"app_name":"E","app_image":"i","app_url":"com.e.f"})", false, "D", "com.d.e", "2"},  // no "tag_name"
        {"", true, "D", "com.d.e", "2"},
    };
    for (const Case& c : cases) {
        const JsonNode record = c.record.empty() ? JsonNode() : JsonNode::Parse(c.record);
        if (c.domestic)
            tile.item->SetData2(record);
        else
            tile.item->SetData(record);
        EXPECT_EQ(tile.name->text(), c.name) << c.record;
        EXPECT_EQ(tile.item->link, c.link) << c.record;
        EXPECT_EQ(tile.item->ios_id, c.flag) << c.record;
    }
    EXPECT_FALSE(tile.holder->activeSelf());
    EXPECT_FALSE(tile.wait->activeSelf());
}

// The icon download: waiting picture first, then the icon fading in, the tile clickable and the
// event raised; a failed icon still ends the step (empty icon); a second fill wins over the first.
TEST(RecommendedGameDisplayItem, DownloadImageShowsTheIconAndAlwaysUnblocks) {
    AppsFixture f;
    ServedReply slowIcon = Picture(8, 8);
    // Long enough for the old icon to be still on its way when the second fill starts. The two
    // pictures differ in width, 8 against 5, which tells later whose icon was shown.
    slowIcon.delayMs = 600;
    f.server.Set("/icon-old.png", slowIcon);
    f.server.Set("/icon-new.png", Picture(5, 3));
    Tile tile = MakeTile(f);
    int shown = 0;
    tile.item->SetData2(JsonNode::Parse(Domestic("A", f.server.base() + "/icon-old.png", "com.a.b", "0")));
    // MakeTile adds no CanvasGroup, so the one found here comes from the tile itself. It keeps
    // taps out until the icon has been shown.
    auto* group = tile.item->gameObject()->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->blocksRaycasts());
    tile.item->ShowImageWithAnim([&] { ++shown; });
    EXPECT_TRUE(tile.wait->activeSelf());
    EXPECT_FALSE(tile.holder->activeSelf());
    EXPECT_FALSE(tile.name->gameObject()->activeSelf());
    // A quick second fill: the first icon must not land on the new app.
    tile.item->SetData2(JsonNode::Parse(Domestic("B", f.server.base() + "/icon-new.png", "com.b.c", "0")));
    // Adds 10 where the first callback adds 1, so the total tells who ran: 10 means only the
    // second, 1 only the first and 11 both.
    tile.item->ShowImageWithAnim([&] { shown += 10; });
    ASSERT_TRUE(f.StepUntil([&] { return shown > 0; }));
    EXPECT_EQ(shown, 10);
    ASSERT_NE(tile.icon->sprite(), nullptr);
    EXPECT_EQ(tile.icon->sprite()->texture()->width(), 5);
    EXPECT_EQ(tile.icon->sprite()->pivot(), Vector2(0, 0));
    EXPECT_FALSE(tile.wait->activeSelf());
    EXPECT_TRUE(tile.holder->activeSelf());
    EXPECT_TRUE(tile.name->gameObject()->activeSelf());
    EXPECT_TRUE(group->blocksRaycasts());
    f.Settle(60);  // the old download is gone for good
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(tile.icon->sprite()->texture()->width(), 5);

    // A 404 icon, and icons at refused addresses: the step ends all the same, with an empty icon.
    for (const std::string& url : {f.server.base() + "/no-icon.png", std::string("file:///etc/passwd"),
                                  std::string("ftp://h/x"), std::string("gopher://h/x")}) {
        // Back to zero for each address, so that exactly one callback per attempt is seen. The
        // sprite must be null afterwards: the icon of the fill before may not stay on a tile whose
        // own icon failed.
        shown = 0;
        tile.item->SetImageUrl(url);
        tile.item->ShowImageWithAnim([&] { ++shown; });
        ASSERT_TRUE(f.StepUntil([&] { return shown == 1; })) << url;
        EXPECT_EQ(tile.icon->sprite(), nullptr) << url;
        EXPECT_TRUE(group->blocksRaycasts());
    }
}

TEST(RecommendedGameDisplayItem, ADestroyedTileAbortsItsDownload) {
    AppsFixture f;
    ServedReply slowIcon = Picture(8, 8);
    slowIcon.delayMs = 400;
    f.server.Set("/icon.png", slowIcon);
    Tile tile = MakeTile(f);
    int shown = 0;
    tile.item->SetImageUrl(f.server.base() + "/icon.png");
    tile.item->ShowImageWithAnim([&] { ++shown; });
    // Waits until the request has reached the server; its 400 ms delay then keeps the download
    // open, so there is one running exchange to abort.
    ASSERT_TRUE(f.StepUntilAsked("/icon.png"));
    EXPECT_EQ(Web::RunningCount(), 1u);
    Destroy(tile.item->gameObject());
    // Gives the engine a frame to carry out the destruction before the exchanges are counted.
    f.t->Step();
    EXPECT_EQ(Web::RunningCount(), 0u);
    f.Settle(40);
    EXPECT_EQ(shown, 0);
}

// Where a tap leads, by channel, the tile's flag and this app's own flag; links that are neither a
// package id nor an allowed absolute link never go out.
TEST(RecommendedGameDisplayItem, TapsGoToTheChannelsCanvasAndOnlyCheckedLinksGoOut) {
    struct Case {
        ADType channel;
        std::string tileFlag, ownFlag, link;
        std::string call;  // "" for no call
        bool moreClick;
    };
    // Honor downloads when this app's flag is "2" and the tile's is "1" or "2", and otherwise
    // opens the app. Overseas needs "2" on both sides, so tile flag "1" only opens. An overseas
    // tap that goes out also reports one MoreClick; a refused link reports none. The last link is
    // well formed but over 2100 characters long and is refused for its length.
    const Case cases[] = {
        {ADType::Honor, "2", "2", "com.a.b", "onDownApp", false},
        {ADType::Honor, "1", "2", "com.a.b", "onDownApp", false},
        {ADType::Honor, "1", "0", "com.a.b", "onApp", false},
        {ADType::Honor, "0", "2", "market://details?id=com.a.b", "onApp", false},
        {ADType::HonorHaiWai, "2", "2", "https://example.com/apps/a", "onDownApp", true},
        {ADType::HonorHaiWai, "1", "2", "com.a.b", "onApp", true},
        {ADType::HonorHaiWai, "2", "0", "com.a.b", "onApp", true},
        {ADType::Honor, "2", "2", "javascript:x", "", false},
        {ADType::Honor, "0", "2", "com..b", "", false},
        {ADType::HonorHaiWai, "0", "2", "intent://x", "", false},
        {ADType::HonorHaiWai, "0", "2", "https://a b", "", false},
        {ADType::HonorHaiWai, "0", "2", "https://x/" + std::string(2100, 'a'), "", false},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so the server's request list starts empty and the MoreClick
        // count belongs to this tap alone.
        AppsFixture f;
        f.AddAds(c.channel);
        f.t->Build([&] {
            GameObject* g = GameObject::CreateUI("Canvas_Start");
            // The start canvas has to match the channel, as it carries this app's own flag that
            // the tap is weighed against.
            if (c.channel == ADType::Honor)
                g->AddComponent<Canvas_Start_Honor>()->ios_id = c.ownFlag;
            else
                g->AddComponent<Canvas_Start_Honor_overseas>()->ios_id = c.ownFlag;
        });
        Tile tile = MakeTile(f);
        tile.item->ios_id = c.tileFlag;
        tile.item->link = c.link;
        // Calls and log lines from the set-up are dropped here, so what is counted below comes
        // from the tap.
        f.calls().ClearCalls();
        Log::Clear();
        tile.item->Click();
        // The MoreClick report is a web exchange, so it needs some frames and real time to reach
        // the server.
        f.Settle(20);
        const size_t down = f.Count("onDownApp"), open = f.Count("onApp");
        if (c.call.empty()) {
            EXPECT_EQ(down + open, 0u) << c.link;
            EXPECT_TRUE(f.t->LogContains("Link refused: ", LogLevel::Warning)) << c.link;
        } else {
            EXPECT_EQ(f.ArgsOf(c.call), std::vector<std::string>{c.link}) << c.link;
            // The sum catches a tap that makes both calls, which the check of the expected call
            // alone would miss.
            EXPECT_EQ(down + open, 1u) << c.link;
        }
        EXPECT_EQ(f.server.RequestsOf("/v1/api/MoreClick").size(), c.moreClick ? 1u : 0u) << c.link;
    }
}

TEST(RecommendedGameDisplayItem_HonorOverseas, ATapShowsTheCheckedLink) {
    AppsFixture f;
    RecommendedGameDisplayItem_HonorOverseas* tile = nullptr;
    f.t->Build([&] { tile = GameObject::CreateUI("T")->AddComponent<RecommendedGameDisplayItem_HonorOverseas>(); });
    // One tile takes all three links in turn. The refused one in the middle must add no call, not
    // even with the link before it, so two calls remain in order; the bare package id goes out
    // unchanged.
    for (const std::string link : {"market://details?id=com.a.b", "javascript:x", "com.a.b"}) {
        tile->ChangeData("name", link);
        tile->Click();
    }
    EXPECT_EQ(f.ArgsOf("ShowNewGame"), (std::vector<std::string>{"market://details?id=com.a.b", "com.a.b"}));
}
