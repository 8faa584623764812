// The paged table (buttons, swipes, sweep) and the list with top and bottom buttons.
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "DressUpSystem/DressUpDataItem.h"
#include "ui/lists/ScrollLists.h"

using namespace engine;
using namespace uitest;

namespace {

// Drives two scrolling widgets on a simulated 1920 x 1080 screen: a table that turns whole pages
// by button, swipe or sweep, and a vertical list with buttons to its two ends. The Table and List
// fixtures each build a fresh engine and step it once, so a test begins with the widget set up.
// The tests then act and advance game time to chosen points of a slide before reading page index,
// content position, scrollbar value or button visibility.
constexpr float kFrame = 0.01f;
constexpr Vector2 kCentre{960, 540};

RectTransform* Rt(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

float Alpha(Component* c) {
    auto* g = c->GetComponent<CanvasGroup>();
    return g ? g->alpha() : 1.0f;
}

// A full-screen table of `pages` pages, each an elastic horizontal scroll rectangle over its own
// content stretched over it; the pages are laid out by Init.
struct Table {
    TestEngine t;
    ScrollRectTable* table = nullptr;
    std::vector<ScrollRectTableItem*> pages;
    Button *left = nullptr, *right = nullptr;
    std::vector<int> changes;
    int moveStarts = 0;

    explicit Table(int count, bool lockFirstPage = false) {
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* canvas = MakeCanvas();
            GameObject* root = GameObject::CreateUI("Table", canvas->transform());
            Rt(root)->SetSizeDelta({1920, 1080});
            table = root->AddComponent<ScrollRectTable>();
            table->lockFirstPage = lockFirstPage;
            GameObject* content = GameObject::CreateUI("Content", root->transform());
            table->content = Rt(content);
            for (int i = 0; i < count; ++i) {
                Image* page = MakeImage("Page", content->transform(), {0, 0}, {1920, 1080});
                auto* item = page->gameObject()->AddComponent<ScrollRectTableItem>();
                GameObject* inner = GameObject::CreateUI("PageContent", page->transform());
                Rt(inner)->SetAnchors({0, 0}, {1, 1});  // stretched over the page: offsets 0 at rest
                Rt(inner)->SetSizeDelta({0, 0});
                item->content = Rt(inner);
                item->vertical = false;
                item->inertia = false;
                pages.push_back(item);
            }
            left = MakeImage("Left", canvas->transform(), {-900, 0}, {50, 50})->gameObject()->AddComponent<Button>();
            right = MakeImage("Right", canvas->transform(), {900, 0}, {50, 50})->gameObject()->AddComponent<Button>();
            table->leftBtn = left;
            table->rightBtn = right;
        });
        // Init lays out the pages, so it comes after Build has created them.
        table->Init();
        // Attached after Init returns, yet a test finds 0 as the first entry of changes, so the
        // first index event is raised no earlier than the Step below.
        table->changeIndexEvent.AddListener([this](int i) { changes.push_back(i); });
        for (ScrollRectTableItem* p : pages) p->moveStartEvent.AddListener([this] { ++moveStarts; });
        t.Step(kFrame);
    }
    // At rest the content stands at -1920 times the page index: -1920 for page 1, -3840 for page
    // 2.
    float ContentX() { return table->content.Get()->localPosition().x; }
    // A leftward swipe of `pixels` across the middle of the screen.
    void SwipeLeft(float pixels) { t.Drag(kCentre, {kCentre.x - pixels, kCentre.y}, 10); }
};

}  // namespace

// With a single page both buttons are transparent and both moves leave index 0. The sweep blocks
// the table's input and switches the left button off; both are still off at 0.22 s and back by
// 0.27 s.
TEST(ScrollRectTable, AOnePageTableHidesBothButtonsAndItsSweepRestoresInput) {
    Table s(1);
    EXPECT_FLOAT_EQ(Alpha(s.left), 0);
    EXPECT_FLOAT_EQ(Alpha(s.right), 0);
    s.table->MoveLeft();
    s.table->MoveRight();
    EXPECT_EQ(s.table->currentIndex, 0);
    s.table->ShowAllItem();
    EXPECT_FALSE(s.table->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_FALSE(s.left->gameObject()->activeSelf());
    s.t.Advance(0.22f);
    EXPECT_FALSE(s.table->GetComponent<CanvasGroup>()->blocksRaycasts());
    s.t.Advance(0.05f);
    EXPECT_TRUE(s.table->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_TRUE(s.left->gameObject()->activeSelf());
    EXPECT_EQ(s.table->currentIndex, 0);
}

// While the first page is locked, the left button does nothing at index 1. The right button goes
// on to index 2, the last page, where its own alpha becomes 0.
TEST(ScrollRectTable, ButtonsTurnPagesAndALockedFirstPageStopsAtPageOne) {
    Table s(3, true);
    s.table->ShowAllItem();  // sweeps from the last page back, ending on page 1
    s.t.Advance(0.75f + 0.3f);
    EXPECT_EQ(s.table->currentIndex, 1);
    EXPECT_NEAR(s.ContentX(), -1920, 1e-2);
    EXPECT_FLOAT_EQ(Alpha(s.left), 1);  // page 1: the left button stays, but does nothing
    s.t.Click({960 - 900, 540});
    EXPECT_EQ(s.table->currentIndex, 1);
    s.t.Click({960 + 900, 540});  // the right button goes to the next page
    EXPECT_EQ(s.table->currentIndex, 2);
    EXPECT_FLOAT_EQ(Alpha(s.right), 0);
    s.t.Advance(0.25f + 2 * kFrame);
    EXPECT_NEAR(s.ContentX(), -3840, 1e-2);
}

// The threshold is 1920 / 8 = 240 pixels. A 700-pixel swipe in ten moves passes it early and keeps
// moving, yet must turn one page only. The pause of one second belongs to the page that was
// swiped: page 0 refuses a second swipe within it, while page 1 starts its move just 0.27 s after
// page 0 has turned.
TEST(ScrollRectTable, ASwipePastAnEighthOfTheScreenTurnsOnePageOncePerSecond) {
    Table s(2);
    s.SwipeLeft(700);  // many value changes past the threshold: one turn
    EXPECT_EQ(s.table->currentIndex, 1);
    EXPECT_EQ(s.changes, (std::vector<int>{0, 1}));  // Init, then the one turn
    EXPECT_EQ(s.moveStarts, 1);
    s.t.Advance(0.25f + 2 * kFrame);
    EXPECT_NEAR(s.ContentX(), -1920, 1e-2);  // the table's own 0.25 s slide
    // MoveRight shifts the content to the right and so goes back a page, although the button on
    // the right side leads forward.
    s.table->MoveRight();  // back to page 0 by the button
    s.t.Advance(0.25f + 2 * kFrame);
    s.SwipeLeft(700);  // page 0 again within 1 s of its turn: ignored
    EXPECT_EQ(s.table->currentIndex, 0);
    EXPECT_EQ(s.moveStarts, 1);
    s.t.Advance(1);
    s.SwipeLeft(700);
    EXPECT_EQ(s.table->currentIndex, 1);
    EXPECT_EQ(s.moveStarts, 2);
    s.t.Advance(0.25f + 2 * kFrame);
    s.SwipeLeft(700);  // page 1 is the last: no turn, but the page still starts its move
    EXPECT_EQ(s.table->currentIndex, 1);
    EXPECT_EQ(s.moveStarts, 3);
    // Waits out page 1's pause, so that the next swipe can fail only for being too short.
    s.t.Advance(1.1f);
    s.SwipeLeft(150);  // short of 1920 / 8 once the drag threshold is taken: nothing
    EXPECT_EQ(s.moveStarts, 3);
}

namespace {

// A 400 x 400 vertical list with a linked scrollbar over a 400 x 1200 content, and its two buttons.
struct List {
    TestEngine t;
    SampleScrollView2* list = nullptr;
    Scrollbar* bar = nullptr;
    Button *top = nullptr, *bottom = nullptr;

    explicit List(bool withBar = true) {
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* canvas = MakeCanvas();
            Image* view = MakeImage("List", canvas->transform(), {0, 0}, {400, 400});
            auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
            GameObject* viewport = GameObject::CreateUI("Viewport", view->transform());
            Rt(viewport)->SetSizeDelta({400, 400});
            scroll->viewport = Rt(viewport);
            GameObject* content = GameObject::CreateUI("Content", viewport->transform());
            // Anchored and pivoted at its top edge, the content hangs from the top of the
            // viewport, and 1200 - 400 = 800 units of it can scroll past.
            Rt(content)->SetAnchors({0.5f, 1}, {0.5f, 1});
            Rt(content)->SetPivot({0.5f, 1});
            Rt(content)->SetSizeDelta({400, 1200});
            scroll->content = Rt(content);
            scroll->horizontal = false;
            scroll->inertia = false;
            if (withBar) {
                GameObject* g = GameObject::CreateUI("Bar", view->transform());
                bar = g->AddComponent<Scrollbar>();
                bar->SetDirection(Scrollbar::Direction::BottomToTop);
                scroll->SetVerticalScrollbar(bar);
            }
            list = view->gameObject()->AddComponent<SampleScrollView2>();
            top = MakeImage("Top", canvas->transform(), {300, 100}, {50, 50})->gameObject()->AddComponent<Button>();
            bottom = MakeImage("Bottom", canvas->transform(), {300, -100}, {50, 50})->gameObject()->AddComponent<Button>();
            list->moveTopBtn = top;
            list->moveBottomBtn = bottom;
        });
        t.Step(kFrame);
    }
};

}  // namespace

// The bar reads 1 at the top and 0 at the bottom. The top button hides near 1 and the bottom
// button near 0; the rows at exactly 0.95 and 0.05 show that these limits belong to the hidden
// range.
TEST(SampleScrollView2, TheEndButtonsShowOnlyWhereTheyCanMoveTheList) {
    List s;
    struct Row {
        float value;
        bool top, bottom;
    };
    for (Row r : {Row{0.96f, false, true}, Row{0.04f, true, false}, Row{0.5f, true, true}, Row{0.95f, false, true},
                  Row{0.05f, true, false}}) {
        SCOPED_TRACE(r.value);
        s.list->ToCenter(r.value);
        s.t.Step(kFrame);
        EXPECT_EQ(s.top->gameObject()->activeSelf(), r.top);
        EXPECT_EQ(s.bottom->gameObject()->activeSelf(), r.bottom);
    }
}

// ToTop from the top first puts the bar to 0 in the same call, then runs it up to 1 in 0.5 s: near
// 0.5 after 0.25 s, and done after 0.55 s.
TEST(SampleScrollView2, ToTopAtTheTopRunsUpFromTheBottom) {
    List s;
    s.list->ToCenter(1);
    s.list->ToTop();
    EXPECT_FLOAT_EQ(s.bar->value(), 0);
    s.t.Advance(0.25f);
    EXPECT_NEAR(s.bar->value(), 0.5f, 0.05f);
    s.t.Advance(0.3f);
    EXPECT_NEAR(s.bar->value(), 1, 1e-3);
    s.list->Down2TopDuration = 0;  // a timed scroll of no length jumps to its end
    // The value is read with no Step after this call, so the jump must happen inside it.
    s.list->MoveToBottom();
    EXPECT_NEAR(s.bar->value(), 0, 1e-3);
}

TEST(SampleScrollView2, WithoutAScrollbarTheScrollsLogOnceAndDoNothing) {
    List s(false);
    s.list->ToTop();
    s.list->MoveToBottom();
    s.t.Advance(0.6f);
    EXPECT_EQ(s.t.LogCount("SampleScrollView2: no scrollbar"), 1u);
}

// Two active dress-up cells share the 400-high list, 400 / 2 = 200 each. A minimum of 70 is below
// that, so the cells are stretched to 200 and the result is true; a minimum of 300 wins over the
// share and gives false; autoHeight gives each cell the full 400, also false. Widths stay at 80.
TEST(SampleScrollView2, UpdateItemHeightSizesOnlyTheActiveDressUpCells) {
    struct Row {
        const char* what;
        bool autoHeight;
        float minimum;
        float height;  // of each dress-up cell afterwards
        bool stretched;
    };
    for (Row r : {Row{"raised to a share of the list", false, 70, 200, true}, Row{"the minimum above the share", false, 300, 300, false},
                  Row{"the list's own height", true, 70, 400, false}}) {
        SCOPED_TRACE(r.what);
        List s;
        std::vector<RectTransform*> cells;
        RectTransform *plain = nullptr, *hidden = nullptr;
        s.t.Build([&] {
            Transform* box = s.list->content();
            for (int i = 0; i < 2; ++i) {
                GameObject* cell = GameObject::CreateUI("Cell", box);
                Rt(cell)->SetSizeDelta({80, 50});
                cell->AddComponent<DressUpDataItem>();
                cells.push_back(Rt(cell));
            }
            plain = Rt(GameObject::CreateUI("Plain", box));
            plain->SetSizeDelta({80, 50});
            // Switched off, this cell must neither be resized nor counted: a third share would
            // make the first row about 133 instead of 200.
            GameObject* off = GameObject::CreateUI("Hidden", box);
            hidden = Rt(off);
            hidden->SetSizeDelta({80, 50});
            off->AddComponent<DressUpDataItem>();
            off->SetActive(false);
        });
        s.list->autoHeight = r.autoHeight;
        s.list->btnHeightMin = r.minimum;
        EXPECT_EQ(s.list->UpdateItemHeight(), r.stretched);
        for (RectTransform* c : cells) EXPECT_EQ(c->sizeDelta(), (Vector2{80, r.height}));
        EXPECT_EQ(plain->sizeDelta(), (Vector2{80, 50}));
        EXPECT_EQ(hidden->sizeDelta(), (Vector2{80, 50}));
    }
    // An empty content has no cells to share the height among, and the result is false.
    List none;
    EXPECT_FALSE(none.list->UpdateItemHeight());
}
