// The maker's other apps around the game: the more-games list views, the game-over panel, the exit
// dialogs, the more-games buttons and the animated corner.
#include <gtest/gtest.h>

#include <set>

#include "AppsFixture.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ExitWithRecommendedGame.h"
#include "services/ExitWithRecommendedGame_HonorOverseas.h"
#include "services/apps/Canvas_Start_Honor.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/apps/GameOverWithRecommendedGame.h"
#include "services/apps/MoreGameBtn.h"
#include "services/apps/MoreGameBtnAnim.h"
#include "services/apps/RecommendedGameListCtrl.h"
#include "services/apps/RecommendedGameListCtrl_HonorOverseas.h"
#include "ui/views/ViewItemDisplay.h"

using namespace appstest;

namespace {

// The index goes into the name, the icon path and the package. "app 7" on a tile therefore names
// its record, and "com.app.7" is what a test lists as installed to keep it out.
std::string DomesticRecord(AppsFixture& f, int i) {
    return R"({"app_name":"app )" + std::to_string(i) + R"(","app_image":")" + f.server.base() + "/icon" +
           std::to_string(i) + R"(.png","app_link":"market://details?id=com.app.)" + std::to_string(i) +
           R"(","is_recommend":0})";
}

// The overseas shape differs from the domestic one in its fields: the link is app_url instead of
// app_link, and a string tag_name stands where the other has the number is_recommend. The two
// cannot be swapped.
std::string OverseasRecord(AppsFixture& f, int i) {
    return R"({"app_name":"app )" + std::to_string(i) + R"(","app_image":")" + f.server.base() + "/icon" +
           std::to_string(i) + R"(.png","app_url":"market://details?id=com.app.)" + std::to_string(i) +
           R"(","tag_name":"0"})";
}

// from shifts the numbering so that two lists in one test share no record: n = 2 with from = 100
// gives app 100 and app 101.
std::vector<JsonNode> Records(AppsFixture& f, int n, bool domestic, int from = 0) {
    std::vector<JsonNode> out;
    for (int i = from; i < from + n; ++i)
        out.push_back(JsonNode::Parse(domestic ? DomesticRecord(f, i) : OverseasRecord(f, i)));
    return out;
}

// num and the length of the array agree. The comma goes in front of every record but the first, so
// n = 0 still gives valid JSON with an empty array.
std::string AppListReply(AppsFixture& f, int n, int from = 0) {
    std::string apps;
    for (int i = from; i < from + n; ++i) apps += (apps.empty() ? "" : ",") + DomesticRecord(f, i);
    return R"({"status":"success","data":{"num":)" + std::to_string(n) + R"(,"apps":[)" + apps + "]}}";
}

// Covers /icon0.png to the one before n, matching the addresses in records numbered from 0.
// Records numbered higher find no icon here.
void ServeIcons(AppsFixture& f, int n) {
    for (int i = 0; i < n; ++i) f.server.Set("/icon" + std::to_string(i) + ".png", Picture(4, 4));
}

// A tile with its icon holder, name and wait picture.
RecommendedGameDisplayItem* MakeTile(const std::string& name, Transform* parent) {
    GameObject* root = GameObject::CreateUI(name, parent);
    root->AddComponent<Button>();
    auto* tile = root->AddComponent<RecommendedGameDisplayItem>();
    // The icon sits in a holder of its own, and the new mark is looked for under that holder, not
    // under the tile itself.
    GameObject* holder = GameObject::CreateUI("ImagePack", root->transform());
    tile->image = GameObject::CreateUI("Icon", holder->transform())->AddComponent<Image>();
    tile->imagePack = holder;
    tile->waitImage = GameObject::CreateUI("Wait", root->transform());
    tile->txt = GameObject::CreateUI("Name", root->transform())->AddComponent<Text>();
    return tile;
}

std::string NameOf(RecommendedGameDisplayItem* tile) { return tile->txt->text(); }

// Compares whole names and adds each match as 0 or 1. It finds copies only while they keep the
// exact name of the template, and it does not look below the direct children of the holder.
int MarksUnder(RecommendedGameDisplayItem* tile) {
    int n = 0;
    Transform* holder = tile->imagePack->transform();
    for (int i = 0; i < holder->childCount(); ++i) n += holder->GetChild(i)->gameObject()->name == "NewMark";
    return n;
}

ViewItemDisplay* MakeView(const std::string& name, Transform* parent) {
    return GameObject::CreateUI(name, parent)->AddComponent<ViewItemDisplay>();
}

// The domestic view as a template: background, panel, back button, top tiles, grid, scroll content,
// the grid tile and the mark.
// Templates wait under an inactive holder; their copies are active.
Transform* TemplateHolder() {
    GameObject* holder = GameObject::CreateUI("ViewTemplates");
    holder->SetActive(false);
    return holder->transform();
}

// With asTemplate the view waits under an inactive parent, to be copied into a slot by the canvas.
// Without it the view stands at the scene root and can be shown directly, which the test without a
// canvas needs.
GameObject* DomesticViewTemplate(int topTiles, bool landscape, bool asTemplate = true) {
    GameObject* root = GameObject::CreateUI("MoreGames", asTemplate ? TemplateHolder() : nullptr);
    auto* list = root->AddComponent<RecommendedGameListCtrl>();
    list->BGView = MakeView("BG", root->transform());
    list->scaleView = MakeView("Panel", root->transform());
    list->backBtn = GameObject::CreateUI("Back", root->transform())->AddComponent<Button>();
    // The cast is unchecked and relies on CreateUI giving its objects a RectTransform.
    auto* scroll = static_cast<RectTransform*>(GameObject::CreateUI("Scroll", root->transform())->transform());
    // The width of 900 is meant to survive the layout, while the height of 10 is a filler that the
    // layout must replace. The same goes for the grid with 800 by 10 below.
    scroll->SetSizeDelta({900, 10});
    list->ScrollViewContent = scroll;
    // Top tiles exist from the start as children of the scroll content. Grid tiles come later, as
    // copies of itemPrefab.
    for (int i = 0; i < topTiles; ++i) list->topViewItems.emplace_back(MakeTile("Top" + std::to_string(i), scroll));
    auto* grid = static_cast<RectTransform*>(GameObject::CreateUI("Grid", scroll)->transform());
    grid->SetSizeDelta({800, 10});
    list->subViewContent = grid;
    GameObject* templates = GameObject::CreateUI("Templates", root->transform());
    // Inactive, so the grid tile and the mark serve as patterns only and are not seen as part of
    // the view.
    templates->SetActive(false);
    list->itemPrefab = MakeTile("GridTile", templates->transform())->gameObject();
    list->markNew = GameObject::CreateUI("NewMark", templates->transform());
    list->IsH = landscape;
    return root;
}

// A scene on the domestic channel whose canvas has two slots but no view prefab. Each test that
// opens a view sets the prefab itself, because the number of top tiles and the orientation differ
// from test to test.
struct DomesticLists : AppsFixture {
    Canvas_Start_Honor* canvas = nullptr;
    GameObject* slot = nullptr;
    GameObject* slot2 = nullptr;
    DomesticLists() : AppsFixture("Game") {
        AddAds(ADType::Honor);
        t->Build([&] {
            GameObject* g = GameObject::CreateUI("Canvas_Start_Honor");
            canvas = g->AddComponent<Canvas_Start_Honor>();
            slot = GameObject::CreateUI("Slot", g->transform());
            slot2 = GameObject::CreateUI("Slot2", g->transform());
            canvas->moreGameViewSlot = slot;
            canvas->moreGameViewSlot2 = slot2;
        });
        t->Step();
    }
    // Looks at the first child only and gives null for an empty slot. After a second opening in
    // the same frame the old view may still be that first child, so run a frame before asking
    // again.
    RecommendedGameListCtrl* ViewIn(GameObject* s) {
        if (s->transform()->childCount() == 0) return nullptr;
        return s->transform()->GetChild(0)->gameObject()->GetComponent<RecommendedGameListCtrl>();
    }
};

}  // namespace

// ---------------------------------------------------------------- domestic list

TEST(RecommendedGameListCtrl, LaysOutTheGridByTheNumberOfSubRecords) {
    struct Case {
        bool landscape;
        int sub;
        float gridHeight, gridY, scrollHeight, scale;
    };
    // The grid is centred on minus half its height, fraction dropped: 503 gives -251. In the
    // upright cases the scroll content is 1200 taller than the grid, so 754 becomes 1954 and 503
    // becomes 1703; in the landscape case it is 589 taller, from 350 to 939.
    for (const Case& c : {Case{false, 9, 754, -377, 1954, 1}, Case{false, 5, 503, -251, 1703, 1},
                          Case{true, 7, 350, -175, 939, 0.667f}}) {
        DomesticLists f;
        // Two records for four top tiles, numbered from 100 so that they cannot be mistaken for
        // grid records. The last two tiles have to stay empty.
        f.canvas->topAppDataList = Records(f, 2, true, 100);
        f.canvas->subAppDataList = Records(f, c.sub, true);
        f.t->Build([&] { f.canvas->moreGameViewPrefab = DomesticViewTemplate(4, c.landscape); });
        f.canvas->ShowMoreGameView1();
        RecommendedGameListCtrl* list = f.ViewIn(f.slot);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isInit);
        EXPECT_EQ(list->subViewContent->sizeDelta(), (Vector2{800, c.gridHeight})) << c.sub;
        EXPECT_EQ(list->subViewContent->anchoredPosition(), (Vector2{0, c.gridY})) << c.sub;
        EXPECT_EQ(list->ScrollViewContent->sizeDelta(), (Vector2{900, c.scrollHeight})) << c.sub;
        // Only filled tiles are listed: the two top ones and one for each sub record, so 11 in the
        // case with nine.
        ASSERT_EQ(list->displayItemList.size(), static_cast<size_t>(2 + c.sub));
        // Top tiles first in list order, then the grid's copies; top tiles past the list untouched.
        EXPECT_EQ(NameOf(list->displayItemList[0].Get()), "app 100");
        EXPECT_EQ(NameOf(list->displayItemList[2].Get()), "app 0");
        EXPECT_EQ(NameOf(list->topViewItems[3].Get()), "");
        // The last entry is a copy in the grid, and those are the tiles that landscape shrinks to
        // 0.667.
        EXPECT_EQ(list->displayItemList.back()->transform()->localScale().x, c.scale);
        EXPECT_EQ(list->subViewContent->childCount(), c.sub);
        EXPECT_EQ(f.Count("HideBanner"), 1u);
    }
}

TEST(RecommendedGameListCtrl, WithoutACanvasLogsTheFailureAndBuildsNoGrid) {
    AppsFixture f("Game");
    RecommendedGameListCtrl* list = nullptr;
    // Built at the scene root, because there is no canvas here that could copy a template into a
    // slot.
    f.t->Build([&] { list = DomesticViewTemplate(2, false, false)->GetComponent<RecommendedGameListCtrl>(); });
    list->Show();
    EXPECT_TRUE(f.t->LogContains("获取数据失败"));
    EXPECT_EQ(list->subViewContent->childCount(), 0);
    EXPECT_TRUE(list->displayItemList.empty());
}

TEST(RecommendedGameListCtrl, IconsLoadOneByOneMarksSitUnderIconsAndASecondShowAddsNothing) {
    DomesticLists f;
    ServeIcons(f, 12);
    // Twelve records in one run of numbers: 0 to 3 for the top, 4 to 11 for the grid. The view
    // gets five top tiles, one more than it has records for.
    f.canvas->topAppDataList = Records(f, 4, true);
    f.canvas->subAppDataList = Records(f, 8, true, 4);
    f.t->Build([&] { f.canvas->moreGameViewPrefab = DomesticViewTemplate(5, false); });
    f.canvas->ShowMoreGameView1();
    RecommendedGameListCtrl* list = f.ViewIn(f.slot);
    ASSERT_NE(list, nullptr);
    int topMarks = 0, gridMarks = 0;
    for (auto& tile : list->topViewItems) topMarks += MarksUnder(tile.Get());
    // displayItemList holds the four filled top tiles first, so the grid copies start at index 4.
    for (size_t i = 4; i < list->displayItemList.size(); ++i) gridMarks += MarksUnder(list->displayItemList[i].Get());
    // One mark for each filled top tile and none for the fifth, which got no record.
    EXPECT_EQ(topMarks, 4);
    // Eight grid tiles but six marks: the grid does not mark everything it shows.
    EXPECT_EQ(gridMarks, 6);
    // One icon at a time: the icons are asked in fill order, each after the previous one landed.
    ASSERT_TRUE(f.StepUntil([&] { return list->imageIndex == 12; }));
    // Every request to the server is taken, not just the icons, so a size of 12 also proves that
    // the view asked for nothing else.
    const auto asked = f.server.Requests();
    std::vector<std::string> icons;
    for (const auto& r : asked) icons.push_back(r.path);
    ASSERT_EQ(icons.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(icons[static_cast<size_t>(i)], "/icon" + std::to_string(i) + ".png");
    // The view is filled already. A second fill would double the tiles, the grid children and the
    // requests, so all three are counted again after a few frames.
    list->Show();
    f.Settle(5);
    EXPECT_EQ(list->displayItemList.size(), 12u);
    EXPECT_EQ(list->subViewContent->childCount(), 8);
    EXPECT_EQ(f.server.Requests().size(), 12u);
}

TEST(RecommendedGameListCtrl, ClosingMidChainStopsItAndTheBannerFollowsTheViewAlsoOverASceneLoad) {
    for (bool sceneLoad : {false, true}) {
        DomesticLists f;
        // An empty scene is enough: what matters is that the load throws away what is not kept.
        f.t->engine().RegisterScene("Other", [] {});
        ServedReply slow = Picture(4, 4);
        // At 300 ms an icon the chain cannot get through its six icons before the view closes.
        slow.delayMs = 300;
        for (int i = 0; i < 6; ++i) f.server.Set("/icon" + std::to_string(i) + ".png", slow);
        f.canvas->topAppDataList = Records(f, 2, true);
        f.canvas->subAppDataList = Records(f, 4, true, 2);
        f.t->Build([&] { f.canvas->moreGameViewPrefab = DomesticViewTemplate(2, false); });
        // The slot lives on through scene loads, as the start canvas does.
        DontDestroyOnLoad(f.canvas->gameObject());
        f.canvas->ShowMoreGameView1();
        // A Ref turns false once its object is destroyed. The test asks it after the view has
        // gone, when a raw pointer would dangle.
        Ref<RecommendedGameListCtrl> list = f.ViewIn(f.slot);
        ASSERT_TRUE(list);
        // The start of the channel may have shown a banner already, so only the growth from here
        // on counts.
        const size_t shown = f.Count("ShowBanner");
        list->Hide();
        if (sceneLoad) f.t->engine().LoadSceneNow("Other");
        // The view is still there at 0.45 s and gone by 0.55 s. The banner must not be back at
        // that point and has to be by 0.67 s, so it follows the view and does not come with it.
        f.t->Advance(0.45f);
        EXPECT_TRUE(list) << sceneLoad;
        f.t->Advance(0.1f);
        EXPECT_FALSE(list) << sceneLoad;
        EXPECT_EQ(f.slot->transform()->childCount(), 0);
        EXPECT_EQ(f.Count("ShowBanner"), shown);
        f.t->Advance(0.12f);
        EXPECT_EQ(f.Count("ShowBanner"), shown + 1) << sceneLoad;
        f.Settle(40);
        // None if the view closed before the first icon was asked, one if that request was already
        // under way. Six would mean the chain outlived its view.
        EXPECT_LE(f.server.Requests().size(), 1u);  // the chain ended with the view
    }
}

// ---------------------------------------------------------------- overseas list

namespace {

// The overseas view moves a panel between two marker positions where the domestic one has a panel
// view to scale, so it needs moveItem, centerPos and outScreenPos. The rest of the parts match.
GameObject* OverseasViewTemplate(int topTiles) {
    GameObject* root = GameObject::CreateUI("MoreGames", TemplateHolder());
    auto* list = root->AddComponent<RecommendedGameListCtrl_HonorOverseas>();
    list->BG = GameObject::CreateUI("BG", root->transform());
    // Off in the template, so an active background in the copy proves that the view really opened.
    list->BG->SetActive(false);
    list->moveItem = GameObject::CreateUI("Panel", root->transform())->transform();
    list->centerPos = GameObject::CreateUI("Center", root->transform())->transform();
    list->outScreenPos = GameObject::CreateUI("Out", root->transform())->transform();
    // Far below the centre, which keeps the hidden and the shown position clearly apart.
    list->outScreenPos->SetLocalPosition({0, -2000, 0});
    list->backBtn = GameObject::CreateUI("Back", list->moveItem.Get())->AddComponent<Button>();
    auto* scroll = static_cast<RectTransform*>(GameObject::CreateUI("Scroll", list->moveItem.Get())->transform());
    scroll->SetSizeDelta({900, 10});
    // Deliberately off the origin, so that the reset to zero on opening can be seen.
    scroll->SetLocalPosition({5, 5, 0});
    list->ScrollViewContent = scroll;
    for (int i = 0; i < topTiles; ++i) list->topViewItems.emplace_back(MakeTile("Top" + std::to_string(i), scroll));
    list->subViewContent = static_cast<RectTransform*>(GameObject::CreateUI("Grid", scroll)->transform());
    GameObject* templates = GameObject::CreateUI("Templates", root->transform());
    templates->SetActive(false);
    list->itemPrefab = MakeTile("GridTile", templates->transform())->gameObject();
    list->markNew = GameObject::CreateUI("NewMark", templates->transform());
    return root;
}

// The overseas twin of DomesticLists. The prefab with four top tiles is set here, since all tests
// of this channel can share it.
struct OverseasLists : AppsFixture {
    Canvas_Start_Honor_overseas* canvas = nullptr;
    GameObject* slot = nullptr;
    GameObject* slot2 = nullptr;
    OverseasLists() : AppsFixture("Game") {
        AddAds(ADType::HonorHaiWai);
        t->Build([&] {
            GameObject* g = GameObject::CreateUI("Canvas_Start_Honor_overseas");
            canvas = g->AddComponent<Canvas_Start_Honor_overseas>();
            slot = GameObject::CreateUI("Slot", g->transform());
            slot2 = GameObject::CreateUI("Slot2", g->transform());
            canvas->moreGameViewSlot = slot;
            canvas->moreGameViewSlot2 = slot2;
            canvas->moreGameViewPrefab = OverseasViewTemplate(4);
        });
        t->Step();
    }
    // Keeps the list and its number in step. They are separate fields, and the test without apps
    // sets them apart on purpose.
    void SetApps(int n) {
        canvas->appInfos = Records(*this, n, false);
        canvas->appInfoNum = n;
    }
    RecommendedGameListCtrl_HonorOverseas* ViewIn(GameObject* s) {
        if (s->transform()->childCount() == 0) return nullptr;
        return s->transform()->GetChild(0)->gameObject()->GetComponent<RecommendedGameListCtrl_HonorOverseas>();
    }
};

}  // namespace

TEST(RecommendedGameListCtrl_HonorOverseas, FillsTopTilesAndGridAndSlidesIn) {
    OverseasLists f;
    f.SetApps(10);
    f.canvas->ShowMoreGameView1();
    RecommendedGameListCtrl_HonorOverseas* list = f.ViewIn(f.slot);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(f.Count("HideBanner"), 1u);
    EXPECT_TRUE(list->BG->activeSelf());
    // Ten apps less the four that fill the top tiles leave six for the grid.
    EXPECT_EQ(list->subViewContent->childCount(), 6);
    EXPECT_EQ(list->displayItemList.size(), 10u);
    EXPECT_FLOAT_EQ(list->ScrollViewContent->sizeDelta().y, 1361.4f);
    EXPECT_EQ(list->ScrollViewContent->localPosition(), (Vector3{0, 0, 0}));
    // No frame has run since the view opened, so the panel must still stand at its outer position.
    // The slide then has to be over after 0.52 s.
    EXPECT_EQ(list->moveItem->position(), list->outScreenPos->position());
    f.t->Advance(0.52f);
    EXPECT_LT(Vector3::Distance(list->moveItem->position(), list->centerPos->position()), 0.01f);
}

TEST(RecommendedGameListCtrl_HonorOverseas, WithoutAppsNothingOpens) {
    // -1 leaves the canvas as built, with no list at all; 0 stands for a list that came but has
    // nothing left to offer. Both must end the same way.
    for (int apps : {-1, 0}) {
        OverseasLists f;
        if (apps == 0) {
            f.canvas->appInfoNum = 3;  // a list came, all of it installed
            f.canvas->appInfos.clear();
        }
        f.canvas->ShowMoreGameView1();
        RecommendedGameListCtrl_HonorOverseas* list = f.ViewIn(f.slot);
        // The view is still created in its slot; it just does not open. That is why the checks
        // look at the background, isInit and the banner and not for an empty slot.
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->BG->activeSelf());
        EXPECT_FALSE(list->isInit);
        EXPECT_EQ(f.Count("HideBanner"), 0u);
    }
}

TEST(RecommendedGameListCtrl_HonorOverseas, BackHidesAQuarterSecondLaterAndTheBannerFollowsTheView) {
    OverseasLists f;
    f.SetApps(3);
    f.canvas->ShowMoreGameView1();
    Ref<RecommendedGameListCtrl_HonorOverseas> list = f.ViewIn(f.slot);
    ASSERT_TRUE(list);
    // Lets the slide in finish, so that the position read after the tap is that of a resting
    // panel.
    f.t->Advance(0.6f);
    f.t->Step();
    const size_t shownBefore = f.Count("ShowBanner");
    // Taken as a double, because the time until the view is gone is compared with a tolerance of
    // only 0.04 s.
    const double tap = Time::timeAsDouble();
    list->backBtn->onClick.Invoke();
    // Just short of the 0.25 s wait between the tap and the slide out.
    f.t->Advance(0.23f);
    EXPECT_EQ(list->moveItem->position(), list->centerPos->position());  // not moving yet
    ASSERT_TRUE(f.StepUntil([&] { return !list; }, 5));
    // 0.25 s, then the 0.5 s slide out.
    EXPECT_NEAR(Time::timeAsDouble() - tap, 0.75, 0.04);
    EXPECT_EQ(f.slot->transform()->childCount(), 0);
    EXPECT_EQ(f.Count("ShowBanner"), shownBefore);
    // Counted from the frame in which the view disappeared: no banner after 0.18 s, but one by
    // 0.22 s.
    f.t->Advance(0.18f);
    EXPECT_EQ(f.Count("ShowBanner"), shownBefore);
    f.t->Advance(0.04f);
    EXPECT_EQ(f.Count("ShowBanner"), shownBefore + 1);
}

// ---------------------------------------------------------------- game-over panel and exit dialogs

namespace {

// One builder serves three panel types, which works only while they use the same field names. The
// root object is named after the type. Tests use the panel after a further Step.
template <class Dialog>
Dialog* MakeDialog(int tiles) {
    GameObject* root = GameObject::CreateUI(std::string(Dialog::StaticType().name));
    auto* d = root->AddComponent<Dialog>();
    d->BGView = MakeView("BG", root->transform());
    d->scaleView = MakeView("Panel", root->transform());
    d->backBtn = GameObject::CreateUI("Back", root->transform())->AddComponent<Button>();
    // GameOverWithRecommendedGame has no exitBtn. The branch has to be dropped at compile time; a
    // plain if would not compile for that type.
    if constexpr (!std::is_same_v<Dialog, GameOverWithRecommendedGame>)
        d->exitBtn = GameObject::CreateUI("Quit", root->transform())->AddComponent<Button>();
    for (int i = 0; i < tiles; ++i) {
        RecommendedGameDisplayItem* tile = MakeTile("Tile" + std::to_string(i), root->transform());
        // A marker text: a tile that still says "before" was never filled.
        tile->txt->SetText("before");
        d->displayItems.emplace_back(tile);
    }
    return d;
}

std::vector<std::string> Names(const std::vector<Ref<RecommendedGameDisplayItem>>& tiles) {
    std::vector<std::string> out;
    for (const auto& t : tiles) out.push_back(NameOf(t.Get()));
    return out;
}

}  // namespace

// Runs once with more apps than tiles and once with fewer, and checks the fill, the fetch on each
// show and the order of closing.
TEST(GameOverWithRecommendedGame, EveryShowFetchesAndFillsDistinctNotInstalledApps) {
    struct Case {
        int apps;
        int filled;
    };
    for (const Case& c : {Case{10, 4}, Case{2, 2}}) {
        DomesticLists f;
        f.canvas->appNameList = {"com.app.0"};  // installed: never shown
        // One record more than the case wants, because com.app.0 is installed and drops out: for
        // ten apps eleven are served.
        f.server.Set("/port/api/appList?type=1", Json(AppListReply(f, c.apps + 1)));
        GameOverWithRecommendedGame* panel = nullptr;
        f.t->Build([&] { panel = MakeDialog<GameOverWithRecommendedGame>(4); });
        f.t->Step();
        panel->Show();
        EXPECT_EQ(f.Count("HideBanner"), 1u);
        ASSERT_TRUE(f.StepUntilAsked("/port/api/appList"));
        // Waits for the first tile only and then reads them all, so it relies on the tiles being
        // filled together in one go.
        ASSERT_TRUE(f.StepUntil([&] { return NameOf(panel->displayItems[0].Get()) != "before"; }));
        const auto names = Names(panel->displayItems);
        // A set drops repeats, so one app on two tiles would leave it smaller than c.filled.
        std::set<std::string> distinct;
        int before = 0;
        for (const auto& n : names) {
            EXPECT_NE(n, "app 0");
            if (n == "before")
                ++before;
            else
                distinct.insert(n);
        }
        EXPECT_EQ(static_cast<int>(distinct.size()), c.filled);
        EXPECT_EQ(before, 4 - c.filled);
        // Shown again without a Hide in between: a filled panel must still ask the server anew.
        panel->Show();
        ASSERT_TRUE(f.StepUntilAsked("/port/api/appList", 2));
        int closed = 0;
        panel->closeEvent.AddListener([&] { ++closed; });
        const size_t shown = f.Count("ShowBanner");
        panel->Hide();
        // The close event fires inside Hide, before another frame runs, while the banner waits
        // until some time between 0.45 s and 0.55 s.
        EXPECT_EQ(closed, 1);
        f.t->Advance(0.45f);
        EXPECT_EQ(f.Count("ShowBanner"), shown);
        f.t->Advance(0.1f);
        EXPECT_EQ(f.Count("ShowBanner"), shown + 1);
    }
}

TEST(GameOverWithRecommendedGame, IsTheDomesticEveryFifthAdvert) {
    DomesticLists f;
    f.server.Set("/port/api/appList?type=1", Json(AppListReply(f, 3)));
    GameOverWithRecommendedGame* panel = nullptr;
    f.t->Build([&] { panel = MakeDialog<GameOverWithRecommendedGame>(3); });
    f.t->Step();
    // Four adverts are counted so far, so the next one is the fifth.
    PlayerPrefs::SetInt("ShowADTime", 4);
    f.t->Advance(100);  // past the pacing time
    // Read after the long wait, so an interstitial shown in the meantime is not blamed on the call
    // below.
    const size_t inter = f.Count("ShowAdmobInterstitial");
    MyADManager::StaticShowADWhenTimeOver();
    EXPECT_TRUE(panel->scaleView->isShowing());
    // The panel takes the place of the interstitial; both together would be wrong. The counter
    // still moves on, from 4 to 5.
    EXPECT_EQ(f.Count("ShowAdmobInterstitial"), inter);
    EXPECT_EQ(PlayerPrefs::GetInt("ShowADTime", 0), 5);
}

TEST(ExitWithRecommendedGame, FillsFromAFreshFetchAndKeepsWorkingWithASilentServer) {
    DomesticLists f;
    // The second of three records is installed, which leaves app 0 and app 2 for three tiles.
    f.canvas->appNameList = {"com.app.1"};
    f.server.Set("/port/api/appList?type=1", Json(AppListReply(f, 3)));
    ExitWithRecommendedGame* dialog = nullptr;
    f.t->Build([&] { dialog = MakeDialog<ExitWithRecommendedGame>(3); });
    f.t->Step();
    dialog->Show();
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_FALSE(f.canvas->IsCanShowBanner());
    ASSERT_TRUE(f.StepUntil([&] { return dialog->appInfoList.size() == 2; }));
    // The list is complete before the tiles need be, so a few more frames run before the names are
    // read.
    f.Settle(3);
    auto names = Names(dialog->displayItems);
    EXPECT_EQ(names[2], "before");
    // The order of the apps on the tiles is not fixed, so the names are sorted first. Only the two
    // filled ones are: the third was checked above and must keep its place.
    std::sort(names.begin(), names.begin() + 2);
    EXPECT_EQ(names[0], "app 0");
    EXPECT_EQ(names[1], "app 2");

    // A silent server: the dialog stays up, frames go on, both buttons work, a late reply fills nothing.
    ServedReply silent;
    silent.silent = true;
    f.server.Set("/port/api/appList?type=1", silent);
    dialog->Show();
    ASSERT_TRUE(f.StepUntilAsked("/port/api/appList", 2));
    f.t->Advance(1);
    EXPECT_TRUE(dialog->isShowing());
    dialog->backBtn->onClick.Invoke();
    f.t->Advance(1);
    EXPECT_FALSE(dialog->isShowing());
    // Opened again, as the back button has just closed it and the exit button is to be tried on an
    // open dialog.
    dialog->Show();
    dialog->exitBtn->onClick.Invoke();
    EXPECT_EQ(f.calls().CallsOf(PlatformCall::Kind::Quit).size(), 1u);

    // A tile given a hostile link passes nothing on.
    RecommendedGameDisplayItem* tile = dialog->displayItems[0].Get();
    tile->SetData2(JsonNode::Parse(R"J({"app_name":"x","app_image":"","app_link":"javascript:alert(1)","is_recommend":1})J"));
    tile->Click();
    // A click can end in either of two calls, so their sum has to be zero.
    EXPECT_EQ(f.Count("onApp") + f.Count("onDownApp"), 0u);
    EXPECT_TRUE(f.t->LogContains("Link refused: javascript:alert(1)"));
}

TEST(GameOverWithRecommendedGame, ShowsAfterTheLoadOfAListedScene) {
    DomesticLists f;
    f.t->engine().RegisterScene("Lv3", [] {});
    f.canvas->sceneNameList_ShowQZAD = {"lv3"};
    f.ads->HaiWaiInterADShowType = 0;
    // The canvas and, further down, the panel have to survive the load, or nothing would be left
    // to show in the new scene.
    DontDestroyOnLoad(f.canvas->gameObject());
    GameOverWithRecommendedGame* panel = nullptr;
    f.t->Build([&] {
        panel = MakeDialog<GameOverWithRecommendedGame>(2);
        DontDestroyOnLoad(panel->gameObject());
    });
    f.t->Step();
    f.t->engine().LoadSceneNow("Lv3");
    // Called by the test itself, since the delay starts with this call. As with the overseas
    // advert, the panel is not up at 0.55 s and is by 0.65 s.
    MyADManager::OnSceneLoadEnd();
    f.t->Advance(0.55f);
    EXPECT_FALSE(panel->scaleView->isShowing());
    f.t->Advance(0.1f);
    EXPECT_TRUE(panel->scaleView->isShowing());
}

TEST(ExitWithRecommendedGame_HonorOverseas, StayHidesLaterTheBannerFollowsAndMoreGamesOpensSlotTwo) {
    OverseasLists f;
    f.SetApps(2);
    ExitWithRecommendedGame_HonorOverseas* dialog = nullptr;
    f.t->Advance(3);  // past the channel's own start-up banner
    f.t->Build([&] {
        dialog = MakeDialog<ExitWithRecommendedGame_HonorOverseas>(3);
        // Of the panels that MakeDialog builds only this one is given a more-games button, so it
        // is added here, before the first Step.
        dialog->moreGameBtn = GameObject::CreateUI("More", dialog->transform())->AddComponent<Button>();
    });
    f.t->Step();
    dialog->Show();
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_FALSE(f.canvas->IsCanShowBanner());
    // Read straight after Show with no frame in between: this dialog fills from the list the
    // canvas already holds and waits for no fetch.
    auto names = Names(dialog->displayItems);
    EXPECT_EQ(names[2], "before");
    std::sort(names.begin(), names.begin() + 2);
    EXPECT_EQ(names[0], "app 0");
    EXPECT_EQ(names[1], "app 1");

    dialog->moreGameBtn->onClick.Invoke();
    // The dialog opens the view in the second slot; the first belongs to the ordinary more-games
    // button.
    EXPECT_NE(f.ViewIn(f.slot2), nullptr);
    EXPECT_EQ(f.slot->transform()->childCount(), 0);
    // Removed at once, without the usual closing, so that the banner counted below answers to the
    // dialog alone.
    DestroyImmediate(f.slot2->transform()->GetChild(0)->gameObject());

    f.t->Advance(1);
    const size_t shown = f.Count("ShowBanner");
    dialog->backBtn->onClick.Invoke();
    // The dialog stays for a moment after the tap: still up at 0.28 s, gone by 0.32 s.
    f.t->Advance(0.28f);
    EXPECT_TRUE(dialog->isShowing());
    f.t->Advance(0.04f);
    EXPECT_FALSE(dialog->isShowing());
    f.t->Advance(0.1f);  // 0.43 s after the tap
    EXPECT_EQ(f.Count("ShowBanner"), shown);
    f.t->Advance(0.1f);
    EXPECT_EQ(f.Count("ShowBanner"), shown + 1);
    // The dialog is hidden by now, yet its exit button still quits.
    dialog->exitBtn->onClick.Invoke();
    EXPECT_EQ(f.calls().CallsOf(PlatformCall::Kind::Quit).size(), 1u);
}

// ---------------------------------------------------------------- buttons

TEST(MoreGameBtn, OffTheStoreChannelsSearchesTheStoreForTheBrand) {
    struct Case {
        ADType channel;
        MyADManager::CompanyType brand;
        std::string opened;  // "" : nothing
    };
    using B = MyADManager::CompanyType;
    // The brand goes into the search after "pub:", whose colon is written %3A in the address. The
    // value all is no publisher of its own and gives the same search as the case below it.
    for (const Case& c : {Case{ADType::Google, B::Brumelt, "market://search?q=pub%3ABrumelt&c=apps"},
                          Case{ADType::Tencent, B::dowlinapps, "market://search?q=pub%3Adowlinapps&c=apps"},
                          Case{ADType::Google, B::all, "market://search?q=pub%3Atarvosen&c=apps"},
                          Case{ADType::Google, B::tarvosen, "market://search?q=pub%3Atarvosen&c=apps"}}) {
        AppsFixture f("Game");
        f.AddAds(c.channel, [&](MyADManager& m) { m.companyType = c.brand; });
        MoreGameBtn* one = nullptr;
        MoreGameBtn2* two = nullptr;
        MoreGameBtn_huaWeiHaiWai* three = nullptr;
        f.t->Build([&] {
            one = GameObject::CreateUI("One")->AddComponent<MoreGameBtn>();
            two = GameObject::CreateUI("Two")->AddComponent<MoreGameBtn2>();
            three = GameObject::CreateUI("Three")->AddComponent<MoreGameBtn_huaWeiHaiWai>();
        });
        // These two are clicked first and must open nothing on these channels. The single address
        // found afterwards then belongs to the first button.
        two->Click();
        three->Click();
        EXPECT_TRUE(f.calls().CallsOf(PlatformCall::Kind::OpenUrl).empty());
        one->Click();
        const auto opened = f.calls().CallsOf(PlatformCall::Kind::OpenUrl);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].args.at(0), c.opened);
    }
}

TEST(MoreGameBtn, OnTheStoreChannelsOpensTheCanvasViewAndASecondTapReplacesIt) {
    DomesticLists f;
    f.t->Build([&] { f.canvas->moreGameViewPrefab = DomesticViewTemplate(1, false); });
    MoreGameBtn* one = nullptr;
    MoreGameBtn2* two = nullptr;
    f.t->Build([&] {
        one = GameObject::CreateUI("One")->AddComponent<MoreGameBtn>();
        two = GameObject::CreateUI("Two")->AddComponent<MoreGameBtn2>();
    });
    one->Click();
    // Held as a Ref, because the second tap destroys this view and the test asks about it
    // afterwards.
    Ref<RecommendedGameListCtrl> first = f.ViewIn(f.slot);
    ASSERT_TRUE(first);
    one->Click();
    // The replaced view goes away by the end of the frame, so it takes one step before the slot
    // holds a single child.
    f.t->Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(f.slot->transform()->childCount(), 1);
    two->Click();
    // The second button has a slot of its own, so it opens its view without touching the one in
    // the first.
    EXPECT_NE(f.ViewIn(f.slot2), nullptr);
    EXPECT_TRUE(f.calls().CallsOf(PlatformCall::Kind::OpenUrl).empty());
}

// ---------------------------------------------------------------- animated corner

namespace {

// Builds either kind of corner, as both use the same field names. The markers set the path of each
// panel: the first comes in from 300 units to the left, the second has its end 120 units to the
// right of its start. The tiles hang on the second panel and move with it.
template <class Corner>
Corner* MakeCorner(int tiles) {
    GameObject* root = GameObject::CreateUI("Corner");
    auto* c = root->AddComponent<Corner>();
    c->moveItem1 = GameObject::CreateUI("Panel1", root->transform())->transform();
    c->startPos1 = GameObject::CreateUI("Start1", root->transform())->transform();
    c->startPos1->SetLocalPosition({-300, 0, 0});
    c->moveItem2 = GameObject::CreateUI("Panel2", root->transform())->transform();
    c->startPos2 = GameObject::CreateUI("Start2", root->transform())->transform();
    c->endPos2 = GameObject::CreateUI("End2", root->transform())->transform();
    c->endPos2->SetLocalPosition({120, 0, 0});
    for (int i = 0; i < tiles; ++i) {
        RecommendedGameDisplayItem* tile = MakeTile("Tile" + std::to_string(i), c->moveItem2.Get());
        tile->txt->SetText("before");
        c->items.emplace_back(tile);
    }
    return c;
}

}  // namespace

TEST(MoreGameBtnAnim, FillsThreeAppsAfterTheSlideThenWigglesOneASecond) {
    struct Case {
        int apps;
        int filled;
    };
    // Three tiles in both cases: five apps fill all of them, two leave the last one as it was.
    for (const Case& c : {Case{5, 3}, Case{2, 2}}) {
        OverseasLists f;
        MoreGameBtnAnim* corner = nullptr;
        f.t->Build([&] { corner = MakeCorner<MoreGameBtnAnim>(3); });
        f.t->Step();
        // The corner has run its first frame while the canvas had nothing to offer, so it must
        // wait for ShowItem.
        EXPECT_FALSE(corner->isPlaying);  // no list yet: hidden
        f.canvas->appInfos = Records(f, c.apps, false);
        f.canvas->appInfoNum = c.apps;
        corner->ShowItem(f.canvas->appInfos);
        // The first panel is home by 0.58 s but the tiles are still untouched; by 0.62 s they are
        // filled and the corner is playing.
        f.t->Advance(0.58f);
        EXPECT_EQ(Names(corner->items), (std::vector<std::string>{"before", "before", "before"}));
        EXPECT_LT(Vector3::Distance(corner->moveItem1->localPosition(), {0, 0, 0}), 0.01f);
        f.t->Advance(0.04f);
        EXPECT_TRUE(corner->isPlaying);
        const auto names = Names(corner->items);
        // Only the first c.filled names go into the set. A repeat would make it too small, and an
        // unfilled tile would bring in "before".
        std::set<std::string> distinct(names.begin(), names.begin() + c.filled);
        EXPECT_EQ(static_cast<int>(distinct.size()), c.filled);
        EXPECT_EQ(distinct.count("before"), 0u);
        if (c.filled < 3) {
            EXPECT_EQ(names[2], "before");
        }
        // The wiggle: tile 0 at once, then 1, 2, 0 a second apart.
        f.t->Step();
        // The index names the tile whose turn is next: after tile 0 has moved it reads 1, and
        // after tile 2 it goes back to 0. It runs over the three tiles even when only two were
        // filled.
        EXPECT_EQ(corner->RotateAnimIndex, 1);
        f.t->Advance(1.01f);
        EXPECT_EQ(corner->RotateAnimIndex, 2);
        f.t->Advance(1.0f);
        EXPECT_EQ(corner->RotateAnimIndex, 0);
        f.t->Advance(1.0f);
        EXPECT_EQ(corner->RotateAnimIndex, 1);
    }
}

TEST(MoreGameBtnAnim, OnlyTheSecondOfTwoQuickShowItemsFillsAndTheCanvasHandsOver) {
    OverseasLists f;
    MoreGameBtnAnim* corner = nullptr;
    f.t->Build([&] { corner = MakeCorner<MoreGameBtnAnim>(1); });
    f.t->Step();
    // The two calls carry different records, app 7 and app 8, so the name on the tile tells which
    // of them filled it.
    corner->ShowItem(Records(f, 1, false, 7));
    f.t->Advance(0.3f);
    corner->ShowItem(Records(f, 1, false, 8));
    // 0.8 s after the first call but only 0.5 s after the second. Had the first fill not been
    // dropped, it would have landed at about 0.6 s and app 7 would be on the tile.
    f.t->Advance(0.5f);
    EXPECT_EQ(NameOf(corner->items[0].Get()), "before");
    f.t->Advance(0.12f);
    EXPECT_EQ(NameOf(corner->items[0].Get()), "app 8");
    // The canvas's good reply reaches the corner.
    f.canvas->ShowItem(R"({"status":"200","data":{"apps":[)" + OverseasRecord(f, 9) + "]}}");
    f.t->Advance(0.62f);
    EXPECT_EQ(NameOf(corner->items[0].Get()), "app 9");
}

TEST(MoreGameBtnAnim_guoNei, FillsOneTopAndTwoSubAppsAndSkipsEmptyLists) {
    DomesticLists f;
    // The top record is number 50, well away from the sub records 0 to 3, so a name shows which
    // list it came from.
    f.canvas->topAppDataList = Records(f, 1, true, 50);
    f.canvas->subAppDataList = Records(f, 4, true);
    MoreGameBtnAnim_guoNei* corner = nullptr;
    f.t->Build([&] { corner = MakeCorner<MoreGameBtnAnim_guoNei>(3); });
    f.canvas->DataGetFinish();  // the canvas hands over
    f.t->Advance(0.62f);
    const auto names = Names(corner->items);
    // The first tile takes the only top app. The other two come from the sub list in no fixed
    // order, so they are only required to differ and to be filled.
    EXPECT_EQ(names[0], "app 50");
    EXPECT_NE(names[1], names[2]);
    EXPECT_NE(names[1], "before");
    // An empty top list: the pick of three gives two, without an error line.
    f.canvas->topAppDataList.clear();
    // Of three picks one would come from the top list and two from the sub list. With the top list
    // empty its share is left out, not made up from the other list.
    EXPECT_EQ(f.canvas->GetRandomAppData(3).size(), 2u);
    EXPECT_FALSE(f.t->LogContains("GetRandomItem", LogLevel::Error));
}
