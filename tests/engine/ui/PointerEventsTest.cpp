#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UIDrawOrder.h"

using namespace engine;
using namespace uitest;

namespace {

constexpr Vector2 kCentre{960, 540};

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override { Recorder::Log().clear(); }
    std::string Events() { return Joined(Recorder::Log()); }
    TestEngine t;
};

TEST_F(PointerTest, TopmostGraphicTakesThePressBySiblingOrderAndCanvasOrder) {
    Image *a = nullptr, *b = nullptr, *c = nullptr;
    t.Build([&] {
        GameObject* low = MakeCanvas("Low", {1920, 1080}, 0, 5);
        GameObject* high = MakeCanvas("High", {1920, 1080}, 0, 1);
        // In the higher-ordered canvas "Low", B is the later sibling: it draws over A.
        a = MakeImage("A", low->transform(), {0, 0}, {200, 200});
        b = MakeImage("B", low->transform(), {50, 0}, {200, 200});
        // Canvas "High" has the lower order, so C lies under both despite being created last.
        c = MakeImage("C", high->transform(), {0, 0}, {400, 400});
        for (Image* i : {a, b, c}) i->gameObject()->AddComponent<Recorder>();
    });
    t.Click({kCentre.x + 10, kCentre.y});  // over A, B and C
    t.Click({kCentre.x - 90, kCentre.y});  // over A and C only
    t.Click({kCentre.x - 180, kCentre.y});  // over C only
    EXPECT_EQ(Events(),
              "B.Enter B.Down B.Up B.Click B.Exit A.Enter A.Down A.Up A.Click A.Exit "
              "C.Enter C.Down C.Up C.Click C.Exit");

    std::vector<RaycastResult> hits = EventSystem::current().Raycast({kCentre.x + 10, kCentre.y});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.Get(), b->gameObject());
    EXPECT_EQ(hits[1].gameObject.Get(), a->gameObject());
    EXPECT_EQ(hits[2].gameObject.Get(), c->gameObject());

    // Moving A last among its siblings puts it on top.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(EventSystem::current().Raycast({kCentre.x + 10, kCentre.y})[0].gameObject.Get(), a->gameObject());
}

TEST_F(PointerTest, NestedOverrideCanvasSortsByItsOwnOrderOnlyWithOverride) {
    Image *under = nullptr, *over = nullptr;
    Canvas* nested = nullptr;
    t.Build([&] {
        GameObject* root = MakeCanvas();
        GameObject* lifted = GameObject::CreateUI("Lifted", root->transform());
        under = MakeImage("Under", lifted->transform(), {0, 0}, {100, 100});
        over = MakeImage("Over", root->transform(), {0, 0}, {100, 100});
        nested = lifted->AddComponent<Canvas>();
        lifted->AddComponent<GraphicRaycaster>();
    });
    auto top = [&] { return EventSystem::current().Raycast(kCentre).at(0).gameObject.Get(); };
    EXPECT_EQ(top(), over->gameObject());  // no override: drawn in place, under the later sibling
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(88);
    EXPECT_EQ(top(), under->gameObject());
    EXPECT_EQ(EventSystem::current().Raycast(kCentre).size(), 2u);  // each graphic once
    nested->SetSortingOrder(-1);
    EXPECT_EQ(top(), over->gameObject());
    nested->SetOverrideSorting(false);
    nested->SetSortingOrder(88);  // ignored without override
    EXPECT_EQ(top(), over->gameObject());
}

TEST_F(PointerTest, NestedCanvasNeedsARaycasterForHits) {
    Image* img = nullptr;
    GameObject* node = nullptr;
    t.Build([&] {
        GameObject* root = MakeCanvas();
        node = GameObject::CreateUI("Node", root->transform());
        img = MakeImage("Img", node->transform(), {0, 0}, {100, 100});
        img->gameObject()->AddComponent<Recorder>();
    });
    // Lifting the node with a canvas of its own takes its graphics out of the root's hits...
    auto* c = node->AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(88);
    EXPECT_TRUE(EventSystem::current().Raycast(kCentre).empty());
    // ...until the node gets its own raycaster; then it stays clickable in normal order too.
    node->AddComponent<GraphicRaycaster>();
    c->SetOverrideSorting(false);
    c->SetSortingOrder(0);
    t.Click(kCentre);
    EXPECT_EQ(Events(), "Img.Enter Img.Down Img.Up Img.Click Img.Exit");
}

TEST_F(PointerTest, GroupThatStopsHitsLetsThePressFallThrough) {
    Image *below = nullptr, *above = nullptr, *child = nullptr;
    CanvasGroup* group = nullptr;
    t.Build([&] {
        GameObject* root = MakeCanvas();
        below = MakeImage("Below", root->transform(), {0, 0}, {300, 300});
        above = MakeImage("Above", root->transform(), {0, 0}, {200, 200});
        child = MakeImage("Child", above->transform(), {0, 0}, {100, 100});
        group = above->gameObject()->AddComponent<CanvasGroup>();
        for (Image* i : {below, above, child}) i->gameObject()->AddComponent<Recorder>();
    });
    auto top = [&](Vector2 p) {
        auto hits = EventSystem::current().Raycast(p);
        return hits.empty() ? std::string("none") : hits[0].gameObject->name;
    };
    EXPECT_EQ(top(kCentre), "Child");
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(top(kCentre), "Below");  // the whole subtree lets hits through
    t.Click(kCentre);
    EXPECT_EQ(Events(), "Below.Enter Below.Down Below.Up Below.Click Below.Exit");

    // A group below with ignoreParentGroups takes hits again for its own subtree.
    auto* own = child->gameObject()->AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    EXPECT_EQ(top(kCentre), "Child");
    EXPECT_EQ(top({kCentre.x + 80, kCentre.y}), "Below");

    // Neither an image without raycastTarget nor a disabled one takes the hit.
    own->SetBlocksRaycasts(false);
    group->SetBlocksRaycasts(true);
    child->SetRaycastTarget(false);
    EXPECT_EQ(top(kCentre), "Above");
    above->SetEnabled(false);
    EXPECT_EQ(top(kCentre), "Below");
    below->gameObject()->SetActive(false);
    EXPECT_EQ(top(kCentre), "none");
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
}

TEST_F(PointerTest, PressBubblesToNearestAncestorWithAHandler) {
    DownOnly *grand = nullptr, *parent = nullptr;
    Button* button = nullptr;
    t.Build([&] {
        GameObject* root = MakeCanvas();
        Image* g = MakeImage("Grand", root->transform(), {0, 0}, {600, 600});
        Image* p = MakeImage("Parent", g->transform(), {0, 0}, {400, 400});
        MakeImage("Leaf", p->transform(), {0, 0}, {100, 100});  // no handler
        Image* b = MakeImage("Btn", p->transform(), {150, 0}, {80, 80});
        grand = g->gameObject()->AddComponent<DownOnly>();
        parent = p->gameObject()->AddComponent<DownOnly>();
        button = b->gameObject()->AddComponent<Button>();
    });
    t.Click(kCentre);
    EXPECT_EQ(parent->downs, 1);
    EXPECT_EQ(grand->downs, 0);  // only the nearest handler
    // A button takes the press itself, interactable or not.
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    t.Click({kCentre.x + 150, kCentre.y});
    button->SetInteractable(false);
    t.Click({kCentre.x + 150, kCentre.y});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(parent->downs, 1);
    // A group with interactable off disables the button below it.
    button->SetInteractable(true);
    parent->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    t.Click({kCentre.x + 150, kCentre.y});
    EXPECT_EQ(clicks, 1);
}

// A at screen (760, 540) with a child Inner at its centre, B at (1160, 540).
class TwoTargets : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        t.Build([&] {
            GameObject* root = MakeCanvas();
            a = MakeImage("A", root->transform(), {-200, 0}, {100, 100});
            b = MakeImage("B", root->transform(), {200, 0}, {100, 100});
            inner = MakeImage("Inner", a->transform(), {0, 0}, {40, 40});
            ra = a->gameObject()->AddComponent<Recorder>();
            rb = b->gameObject()->AddComponent<Recorder>();
        });
    }
    static constexpr Vector2 kA{760, 540}, kAEdge{800, 540}, kB{1160, 540}, kNowhere{960, 900};
    Image *a = nullptr, *b = nullptr, *inner = nullptr;
    Recorder *ra = nullptr, *rb = nullptr;
};

TEST_F(TwoTargets, ReleaseGoesToThePressedObjectClickOnlyWhenReleasedOverIt) {
    t.PointerDown(kA);
    t.PointerMove(kB);
    t.PointerUp();
    EXPECT_EQ(Events(), "A.Enter A.Down A.Exit B.Enter A.Up B.Exit");

    // Pressed on a child without handlers, away and back: the click still goes to A.
    Recorder::Log().clear();
    t.PointerDown(kA);
    t.PointerMove(kNowhere);
    t.PointerMove(kA);
    t.PointerUp();
    EXPECT_EQ(Events(), "A.Enter A.Down A.Exit A.Enter A.Up A.Click A.Exit");
}

TEST_F(TwoTargets, EnterAndExitFollowASlidingPointerAndEndWhenTheTouchLifts) {
    inner->gameObject()->AddComponent<Recorder>();
    t.PointerDown(kNowhere);
    t.PointerMove(kAEdge);  // A
    t.PointerMove(kA);      // Inner: A stays entered
    t.PointerMove(kAEdge);  // back to A: only Inner exits
    t.PointerMove(kB);
    t.PointerUp();
    EXPECT_EQ(Events(), "A.Enter Inner.Enter Inner.Exit A.Exit B.Enter B.Exit");  // nothing was pressed

    // With a mouse the pointer hovers without a press and stays entered after a release.
    Recorder::Log().clear();
    EventSystem::current().hoverWithoutPress = true;
    t.PointerMove(kAEdge);
    t.Click(kAEdge);
    t.PointerMove(kNowhere);
    EXPECT_EQ(Events(), "A.Enter A.Down A.Up A.Click A.Exit");
}

TEST_F(TwoTargets, HandlersMayDestroyOrDeactivateObjects) {
    // Destroyed at once in its own press handler: no release, no click, no exit to a dead object.
    ra->action = [&](const std::string& ev, PointerEventData&) {
        if (ev == "Down") DestroyImmediate(a->gameObject());
    };
    t.Click(kA);
    EXPECT_EQ(Events(), "A.Enter A.Down");

    // Deactivated in its press handler: an inactive object gets nothing more.
    Recorder::Log().clear();
    GameObject* bObj = b->gameObject();
    rb->action = [&](const std::string& ev, PointerEventData&) {
        if (ev == "Down") bObj->SetActive(false);
    };
    t.Click(kB);
    EXPECT_EQ(Events(), "B.Enter B.Down");
    bObj->SetActive(true);

    // Destroyed (at the end of the frame) by its click handler: the exit of that frame still comes,
    // later presses find nothing.
    Recorder::Log().clear();
    rb->action = [&](const std::string& ev, PointerEventData&) {
        if (ev == "Click") Destroy(bObj);
    };
    t.Click(kB);
    t.Click(kB);
    EXPECT_EQ(Events(), "B.Enter B.Down B.Up B.Click B.Exit");
}

TEST_F(TwoTargets, AHandlerThatThrowsIsLoggedAndDeliveryGoesOn) {
    ra->action = [&](const std::string& ev, PointerEventData&) {
        if (ev == "Down") throw std::runtime_error("boom");
    };
    t.Click(kA);
    EXPECT_EQ(Events(), "A.Enter A.Down A.Up A.Click A.Exit");
    EXPECT_TRUE(t.LogContains("boom", LogLevel::Error));
}

TEST_F(PointerTest, DragStartsAfterTheThresholdAndAnOtherDragObjectCancelsTheClick) {
    DragRecorder* d = nullptr;
    t.Build([&] {
        GameObject* root = MakeCanvas();
        Image* img = MakeImage("D", root->transform(), {0, 0}, {300, 300});
        d = img->gameObject()->AddComponent<DragRecorder>();
        Image* leaf = MakeImage("Leaf", img->transform(), {0, 0}, {50, 50});
        leaf->gameObject()->AddComponent<Recorder>();
    });
    t.PointerDown({1000, 540});
    t.PointerMove({1005, 540});  // 5 px: below the threshold
    t.PointerMove({1012, 540});  // 12 px
    t.PointerMove({1020, 540});
    t.PointerUp();
    EXPECT_EQ(Events(), "D.Enter D.Down D.BeginDrag D.Drag D.Drag D.Up D.Click D.EndDrag D.Exit");

    // Pressed on Leaf (its own press handler) but dragged by D: Leaf is released at the drag start
    // and gets no click.
    Recorder::Log().clear();
    t.PointerDown(kCentre);
    t.PointerMove({kCentre.x + 4, kCentre.y});
    t.PointerMove({kCentre.x + 15, kCentre.y});
    t.PointerMove(kCentre);
    t.PointerUp();
    EXPECT_EQ(Events(),
              "Leaf.Enter D.Enter Leaf.Down D.BeginDrag Leaf.Up D.Drag D.Drag D.EndDrag Leaf.Exit D.Exit");
    (void)d;
}

TEST_F(PointerTest, AlphaHitTestThresholdReadsTheSpritePixels) {
    Image *below = nullptr, *shape = nullptr;
    t.Build([&] {
        GameObject* root = MakeCanvas();
        below = MakeImage("Below", root->transform(), {0, 0}, {400, 400});
        shape = MakeImage("Shape", root->transform(), {0, 0}, {200, 200});
        // Left half opaque, right half at alpha 100/255.
        auto tex = std::make_shared<Texture2D>(4, 4, Color32{255, 255, 255, 255});
        for (int y = 0; y < 4; ++y)
            for (int x = 2; x < 4; ++x) tex->SetPixel32(x, y, {255, 255, 255, 100});
        shape->SetSprite(Sprite::Create(tex, {0, 0, 4, 4}));
    });
    auto top = [&](Vector2 p) { return EventSystem::current().Raycast(p).at(0).gameObject->name; };
    Vector2 left{kCentre.x - 50, kCentre.y}, right{kCentre.x + 50, kCentre.y};
    EXPECT_EQ(top(right), "Shape");  // threshold 0: the rectangle counts
    shape->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_EQ(top(left), "Shape");
    EXPECT_EQ(top(right), "Below");
    shape->SetAlphaHitTestMinimumThreshold(0.39f);  // 100/255 = 0.392
    EXPECT_EQ(top(right), "Shape");
}

// The draw order is kept between queries and made again after every kind of change: each row
// changes the scene between two presses at the same point and names the object the second press
// must reach. Presses with nothing changed reuse the order.
TEST_F(PointerTest, TheCachedOrderFollowsEveryChangeBetweenPresses) {
    struct Scene {
        GameObject *low, *high, *lifted;
        Image *a, *b, *c, *d;
    } s{};
    struct Row {
        const char* change;
        std::function<void(Scene&)> apply;
        const char* hit;
    };
    const Row rows[] = {
        {"nothing", [](Scene&) {}, "B"},
        {"sibling order", [](Scene& x) { x.a->transform()->SetAsLastSibling(); }, "A"},
        {"deactivated", [](Scene& x) { x.a->gameObject()->SetActive(false); }, "B"},
        {"graphic disabled", [](Scene& x) { x.b->SetEnabled(false); }, "C"},
        {"canvas sorting order", [](Scene& x) { x.high->GetComponent<Canvas>()->SetSortingOrder(9); }, "D"},
        {"reparented", [](Scene& x) { x.b->transform()->SetParent(x.high->transform(), false); }, "D"},
        {"graphic enabled again", [](Scene& x) { x.b->SetEnabled(true); }, "B"},
        {"moved away", [](Scene& x) { static_cast<RectTransform*>(x.b->transform())->SetAnchoredPosition({600, 0}); }, "D"},
        {"nested canvas lifted",
         [](Scene& x) {
             auto* nested = x.lifted->AddComponent<Canvas>();
             nested->SetOverrideSorting(true);
             nested->SetSortingOrder(20);
             x.lifted->AddComponent<GraphicRaycaster>();
         },
         "C"},
        {"parent moved", [](Scene& x) { static_cast<RectTransform*>(x.lifted->transform())->SetAnchoredPosition({600, 0}); }, "D"},
        {"parent back", [](Scene& x) { static_cast<RectTransform*>(x.lifted->transform())->SetAnchoredPosition({0, 0}); }, "C"},
        {"raycaster off", [](Scene& x) { x.lifted->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, "D"},
        {"activated again", [](Scene& x) { x.a->gameObject()->SetActive(true); }, "D"},
        {"destroyed at once", [](Scene& x) { DestroyImmediate(x.d->gameObject()); }, "A"},
        {"made on top", [](Scene& x) { MakeImage("E", x.high->transform(), {0, 0}, {50, 50}); }, "E"},
        {"canvas disabled", [](Scene& x) { x.high->GetComponent<Canvas>()->SetEnabled(false); }, "A"},
    };
    t.Build([&] {
        s.low = MakeCanvas("Low", {1920, 1080}, 0, 5);
        s.high = MakeCanvas("High", {1920, 1080}, 0, 1);
        s.a = MakeImage("A", s.low->transform(), {0, 0}, {200, 200});
        s.b = MakeImage("B", s.low->transform(), {0, 0}, {200, 200});
        s.lifted = GameObject::CreateUI("Lifted", s.low->transform());
        s.c = MakeImage("C", s.lifted->transform(), {0, 0}, {100, 100});
        static_cast<RectTransform*>(s.lifted->transform())->SetAsFirstSibling();
        s.d = MakeImage("D", s.high->transform(), {0, 0}, {300, 300});
    });
    auto pressed = [&] {
        RaycastResult r;
        t.PointerDown(kCentre);
        EXPECT_TRUE(EventSystem::current().RaycastTop(kCentre, r));
        t.PointerUp();
        return r.gameObject ? r.gameObject->name : std::string("nothing");
    };
    EXPECT_EQ(pressed(), "B");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        row.apply(s);
        EXPECT_EQ(pressed(), row.hit);
        const uint64_t builds = UIDrawOrder::Get().orderBuilds();
        EXPECT_EQ(pressed(), row.hit);
        EXPECT_EQ(UIDrawOrder::Get().orderBuilds(), builds) << "a press with nothing changed made the order again";
    }
}

}  // namespace
