/*
 * Exercises the UI widgets on a simulated engine: scrolling with its scrollbar, slider, canvas
 * groups, layout groups, text, image fill and outline. A test builds its object tree inside
 * TestEngine::Build, then sends pointer events, steps time or calls the widget directly, and
 * compares the outcome with figures worked out by hand. The scroll tests share a fixture that
 * records value changes and clicks, and they vary movement type, inertia and gesture on top of it.
 * The canvas has scale 1, so a pixel of pointer travel equals one canvas unit in those sums.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypewriterText.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace uitest;

namespace {

constexpr float kEps = 1e-3f;
constexpr Vector2 kCentre{960, 540};

// The cast is unchecked, so the object must really carry a RectTransform, as those made by
// GameObject::CreateUI do here.
RectTransform* Rt(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

// A 400 x 400 vertical scroll rectangle at the screen centre with a 400 x 1200 content hanging from
// its top edge: normalised y 1 at the start, 0 when scrolled to the bottom (content y 800).
class ScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Build([&] {
            GameObject* root = MakeCanvas();
            Image* view = MakeImage("View", root->transform(), {0, 0}, {400, 400});
            scroll = view->gameObject()->AddComponent<ScrollRect>();
            GameObject* c = GameObject::CreateUI("Content", view->transform());
            content = Rt(c);
            // Anchor and pivot both sit on the top edge, so anchoredPosition.y reads directly as
            // the distance scrolled: 0 at the start and 1200 - 400 = 800 at the end.
            content->SetAnchors({0.5f, 1}, {0.5f, 1});
            content->SetPivot({0.5f, 1});
            content->SetSizeDelta({400, 1200});
            scroll->content = content;
            scroll->horizontal = false;
            // Clamped movement without inertia makes the content position depend on pointer travel
            // alone. Tests about springs or coasting override these two fields before they press.
            scroll->movementType = ScrollRect::MovementType::Clamped;
            scroll->inertia = false;
            Image* cell = MakeImage("Cell", c->transform(), {0, 500}, {300, 100});  // 100 below the top
            button = cell->gameObject()->AddComponent<Button>();
        });
        // The listeners are attached after Build because scroll and button are null until its
        // lambda has run. Only y is recorded, since the fixture turns horizontal scrolling off.
        scroll->onValueChanged.AddListener([&](Vector2 v) { values.push_back(v.y); });
        button->onClick.AddListener([&] { ++clicks; });
    }
    // Screen position of the cell before any scrolling: the view's top edge is at 540 + 200 = 740
    // and the cell's centre lies 100 below it, at 640.
    static constexpr Vector2 kCell{960, 640};
    TestEngine t;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    std::vector<float> values;
    int clicks = 0;
};

TEST_F(ScrollTest, DragMovesTheContentAndRaisesValueChanged) {
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, kEps);
    // 300 px up in 10 steps; the drag starts at the first step (30 px), which is where it counts from.
    t.Drag(kCell, {kCell.x, kCell.y + 300}, 10);
    EXPECT_NEAR(content->anchoredPosition().y, 270, kEps);
    EXPECT_NEAR(content->anchoredPosition().x, 0, kEps);  // horizontal scrolling is off
    // Ten moves give nine changes, because the first move only starts the drag and leaves the
    // content where it was.
    ASSERT_EQ(values.size(), 9u);
    EXPECT_NEAR(values.back(), (1 - 270.0f / 800), kEps);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 270.0f / 800, kEps);
    EXPECT_EQ(clicks, 0);  // the press began on the button, but it became a drag

    // Clamped at the bottom end.
    t.Drag(kCentre, {kCentre.x, kCentre.y + 1000}, 5);
    // Starting from 270, the four moves after the one that starts the drag ask for another 4 x 200
    // = 800. That would reach 1070, so the result shows the limit at 800.
    EXPECT_NEAR(content->anchoredPosition().y, 800, kEps);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, kEps);

    values.clear();
    // Setting the position from code counts from the bottom, so 0.5 gives (1 - 0.5) * 800 = 400.
    // It raises the event once, which is why the list is cleared first.
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().y, 400, kEps);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 0.5f, kEps);

    // A tap without movement still clicks the button in the content.
    scroll->SetNormalizedPosition({0, 1});
    t.Click(kCell);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ElasticPullsPastTheEdgeAndSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    t.PointerDown(kCentre);
    t.PointerMove({kCentre.x, kCentre.y - 20});   // drag starts here
    t.PointerMove({kCentre.x, kCentre.y - 220});  // 200 units past the top
    // Read while the pointer is still down, because the spring pulls the content back after the
    // release.
    float pulled = content->anchoredPosition().y;
    // Resistance: (1 - 1 / (200 * 0.55 / 400 + 1)) * 400 = 86.27
    EXPECT_NEAR(pulled, -86.2745f, 0.01f);
    t.PointerUp();
    t.Advance(2.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
    // The way back raises value changes too, so the last recorded value has returned to 1 and is
    // not left at the pulled position.
    EXPECT_NEAR(values.back(), 1, 0.01f);
}

TEST_F(ScrollTest, InertiaKeepsTheContentMovingAfterRelease) {
    scroll->inertia = true;
    t.Drag(kCentre, {kCentre.x, kCentre.y + 200}, 10);
    // The pointer is already up when this is read, so whatever the next ten frames add comes from
    // inertia alone.
    float released = content->anchoredPosition().y;
    t.StepFrames(10);
    float later = content->anchoredPosition().y;
    EXPECT_GT(later, released + 10);
    t.Advance(5);
    // EXPECT_FLOAT_EQ against 0 leaves almost no tolerance: the speed has to be stopped, not
    // merely have decayed to something small.
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollTest, ALinkedScrollbarShowsAndMovesThePosition) {
    Scrollbar* bar = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("Bar", scroll->transform());
        bar = g->AddComponent<Scrollbar>();
        bar->SetDirection(Scrollbar::Direction::BottomToTop);
        GameObject* area = GameObject::CreateUI("Area", g->transform());
        Rt(area)->SetAnchors({0, 0}, {1, 1});
        Rt(area)->SetSizeDelta({0, 0});
        GameObject* handle = GameObject::CreateUI("Handle", area->transform());
        // With a zero size delta the handle's extent comes entirely from its anchors, which are
        // what the bar moves and the last two checks read.
        Rt(handle)->SetSizeDelta({0, 0});
        bar->handleRect = Rt(handle);
    });
    // No frame is stepped after linking, so the bar must take over size and value during this
    // call. The size is the visible share of the content, 400 / 1200.
    scroll->SetVerticalScrollbar(bar);
    EXPECT_NEAR(bar->size(), 400.0f / 1200, kEps);
    EXPECT_NEAR(bar->value(), 1, kEps);
    // The link works in both directions. Moving the bar to 0.25 scrolls the content to (1 - 0.25)
    // * 800 = 600 and notifies the scroll rectangle's own listeners; the call on the scroll
    // rectangle below moves the bar in turn.
    bar->SetValue(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 600, kEps);
    EXPECT_NEAR(values.back(), 0.25f, kEps);
    scroll->SetNormalizedPosition({0, 0.75f});
    EXPECT_NEAR(bar->value(), 0.75f, kEps);
    // The handle occupies [value * (1 - size), + size] of the area.
    EXPECT_NEAR(bar->handleRect->anchorMin().y, 0.75f * (2.0f / 3), kEps);
    EXPECT_NEAR(bar->handleRect->anchorMax().y, 0.75f * (2.0f / 3) + 1.0f / 3, kEps);
}

// A list that extends the drag hooks, as a paged list does.
class CountingScroll : public ScrollRect {
    ENGINE_COMPONENT(CountingScroll, ScrollRect)
public:
    int begins = 0, ends = 0;
    // The override must pass the event on to ScrollRect, otherwise the counter would rise while
    // the content stayed still. The same holds for the end hook.
    void OnBeginDrag(PointerEventData& e) override {
        ScrollRect::OnBeginDrag(e);
        ++begins;
    }
    void OnEndDrag(PointerEventData& e) override {
        ScrollRect::OnEndDrag(e);
        ++ends;
    }
};

TEST(ScrollSubclassTest, DerivedHooksRunAndTheBaseStillScrolls) {
    TestEngine t;
    CountingScroll* list = nullptr;
    RectTransform* content = nullptr;
    t.Build([&] {
        Image* view = MakeImage("View", MakeCanvas()->transform(), {0, 0}, {400, 400});
        list = view->gameObject()->AddComponent<CountingScroll>();
        content = Rt(GameObject::CreateUI("Content", view->transform()));
        // Anchors and pivot keep their defaults here, and the content starts centred at normalised
        // x 0.5, with 400 units to scroll on either side.
        content->SetSizeDelta({1200, 400});
        list->content = content;
        list->vertical = false;
        list->inertia = false;
    });
    t.Drag(kCentre, {kCentre.x - 200, kCentre.y}, 10);
    EXPECT_EQ(list->begins, 1);
    EXPECT_EQ(list->ends, 1);
    // Ten moves of 20 px, the first of which only starts the drag, leave 180 px of travel. Moving
    // the content left raises the normalised x to 0.5 + 0.225 = 0.725.
    EXPECT_NEAR(content->anchoredPosition().x, -180, kEps);
    EXPECT_NEAR(list->normalizedPosition().x, 0.5f + 180.0f / 800, kEps);
}

TEST(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
    TestEngine t;
    Slider* slider = nullptr;
    RectTransform *fill = nullptr, *handle = nullptr;
    t.Build([&] {
        GameObject* root = MakeCanvas();
        Image* bg = MakeImage("Slider", root->transform(), {0, 0}, {400, 40});
        slider = bg->gameObject()->AddComponent<Slider>();
        GameObject* area = GameObject::CreateUI("HandleArea", bg->transform());
        Rt(area)->SetAnchors({0, 0}, {1, 1});
        // The area stretches over the whole 400 unit track, so the track runs from screen x 760 to
        // 1160. The pointer positions below are written as 760 plus the distance along it.
        Rt(area)->SetSizeDelta({0, 0});
        handle = Rt(MakeImage("Handle", area->transform(), {0, 0}, {20, 0})->gameObject());
        fill = Rt(GameObject::CreateUI("Fill", bg->transform()));
        slider->handleRect = handle;
        slider->fillRect = fill;
    });
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    t.PointerDown({760 + 100, 540});  // a quarter along the track
    EXPECT_NEAR(slider->value(), 0.25f, kEps);
    t.PointerMove({760 + 102, 540});  // no drag threshold for sliders
    EXPECT_NEAR(slider->value(), 0.255f, kEps);
    t.PointerMove({760 + 300, 540});
    t.PointerMove({760 + 900, 540});  // beyond the end: clamped
    t.PointerUp();
    EXPECT_NEAR(slider->value(), 1, kEps);
    // The press and the three moves each change the value: 0.25, 0.255, 0.75 and 1. The release
    // adds nothing.
    EXPECT_EQ(changes.size(), 4u);
    EXPECT_NEAR(handle->anchorMin().x, 1, kEps);
    EXPECT_NEAR(fill->anchorMax().x, 1, kEps);

    // The range changes before the list is cleared, so an event raised by either setter is not
    // counted with the drag that follows.
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    changes.clear();
    t.Drag({760 + 130, 540}, {760 + 150, 540}, 2);  // 3.25 -> 3, 3.5 -> 4, 3.75 -> 4
    EXPECT_EQ(slider->value(), 4);
    // The second and third positions both round to 4, and an unchanged value raises no event, so
    // three pointer positions leave two entries.
    EXPECT_EQ(changes, (std::vector<float>{3, 4}));
    EXPECT_NEAR(fill->anchorMax().x, 0.4f, kEps);

    // Switching interaction off blocks the pointer but not code: the click leaves 4 in place,
    // while SetValue still works and clamps 42 to the maximum of 10.
    slider->SetInteractable(false);
    t.Click({760 + 10, 540});
    EXPECT_EQ(slider->value(), 4);
    slider->SetValue(42);
    EXPECT_EQ(slider->value(), 10);
}

TEST(CanvasGroupTest, EffectsCombineThroughAncestors) {
    TestEngine t;
    GameObject *a = nullptr, *b = nullptr, *c = nullptr;
    t.Build([&] {
        a = MakeCanvas();
        b = GameObject::CreateUI("B", a->transform());
        c = GameObject::CreateUI("C", b->transform());
    });
    auto* ga = a->AddComponent<CanvasGroup>();
    auto* gb = b->AddComponent<CanvasGroup>();
    ga->SetAlpha(0.5f);
    gb->SetAlpha(0.5f);
    ga->SetInteractable(false);
    // C has no group of its own. Its alpha is the product along its ancestors, 0.5 * 0.5 = 0.25,
    // and one group that forbids interaction is enough to block it.
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(c->transform()), 0.25f, kEps);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(c->transform()));
    // B now cuts off the groups above it, so A's alpha and its interaction ban both stop reaching
    // C.
    gb->SetIgnoreParentGroups(true);
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(c->transform()), 0.5f, kEps);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(c->transform()));
    gb->SetEnabled(false);  // a disabled group counts as absent
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(c->transform()), 0.5f, kEps);
    // Alpha is 0.5 whether B or A supplies it, so this check is what shows that the disabled B no
    // longer shields C from A.
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(c->transform()));
    ga->SetAlpha(2);
    EXPECT_EQ(ga->alpha(), 1);
}

TEST(LayoutGroupTest, GroupsStackTheirActiveChildren) {
    TestEngine t;
    GameObject* box = nullptr;
    std::vector<RectTransform*> kids;
    t.Build([&] {
        box = GameObject::CreateUI("Box", MakeCanvas()->transform());
        Rt(box)->SetSizeDelta({400, 400});
        for (float h : {50.0f, 60.0f, 70.0f, 80.0f}) {
            RectTransform* k = Rt(GameObject::CreateUI("k", box->transform()));
            k->SetSizeDelta({100, h});
            kids.push_back(k);
        }
        // The fourth child stays in the tree but is inactive, and the sums below leave it out of
        // positions and preferred size alike.
        kids[3]->gameObject()->SetActive(false);
    });
    // Top-left corner of each child relative to the box's top-left corner (x right, y down).
    auto topLeft = [&](RectTransform* k) {
        Vector3 w[4], b[4];
        k->GetWorldCorners(w);
        Rt(box)->GetWorldCorners(b);
        // GetWorldCorners puts the top-left corner at index 1. World y points up, so the box's
        // corner comes first in the y difference to make downward distances positive.
        return Vector2{w[1].x - b[1].x, b[1].y - w[1].y};
    };
    auto* v = box->AddComponent<VerticalLayoutGroup>();
    v->padding = {20, 0, 10, 0};
    v->spacing = 5;
    kids[1]->SetPivot({0, 0});  // the pivot does not change where a child goes
    v->SetLayout();
    EXPECT_NEAR(topLeft(kids[0]).x, 20, kEps);
    EXPECT_NEAR(topLeft(kids[0]).y, 10, kEps);
    // Top padding 10, the first child's 50 and one gap of 5 give 65; the next child follows at 65
    // + 60 + 5 = 130.
    EXPECT_NEAR(topLeft(kids[1]).y, 65, kEps);
    EXPECT_NEAR(topLeft(kids[2]).y, 130, kEps);
    // The first 10 is the top padding, while the last 10 is the two gaps of 5 between three
    // children.
    EXPECT_NEAR(v->preferredHeight(), 10 + 50 + 60 + 70 + 10, kEps);
    // The group is removed at once so that it cannot go on arranging the same children when the
    // next one is added.
    DestroyImmediate(v);

    auto* h = box->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->childAlignment = TextAnchor::MiddleCenter;
    t.Step();  // applied in LateUpdate
    // Row of 3 x 100 + 2 x 10 = 320 centred in 400: starts at 40; each child centred vertically.
    EXPECT_NEAR(topLeft(kids[0]).x, 40, kEps);
    EXPECT_NEAR(topLeft(kids[1]).x, 150, kEps);
    EXPECT_NEAR(topLeft(kids[2]).x, 260, kEps);
    EXPECT_NEAR(topLeft(kids[2]).y, (400 - 70) / 2.0f, kEps);
    DestroyImmediate(h);

    auto* g = box->AddComponent<GridLayoutGroup>();
    g->cellSize = {120, 90};
    g->spacing = {10, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    g->SetLayout();
    // The second column starts at 120 + 10 = 130. With two columns the third child wraps to x 0 in
    // the second row, at 90 + 5 = 95 down.
    EXPECT_NEAR(topLeft(kids[1]).x, 130, kEps);
    EXPECT_NEAR(topLeft(kids[2]).x, 0, kEps);
    EXPECT_NEAR(topLeft(kids[2]).y, 95, kEps);
    // The grid resizes its children to the cell, so this one's own height of 70 gives way to 90.
    EXPECT_NEAR(kids[2]->rect().height, 90, kEps);
    g->constraint = GridLayoutGroup::Constraint::Flexible;  // (400 + 10) / 130 -> 3 columns
    EXPECT_EQ(g->ColumnCount(), 3);
}

TEST(TextTest, SizeModelAndTypewriter) {
    TestEngine t;
    Text* text = nullptr;
    TypewriterText* tw = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("Caption", MakeCanvas()->transform());
        text = g->AddComponent<Text>();
        tw = g->AddComponent<TypewriterText>();
    });
    text->SetFontSize(20);
    text->SetText("abc\nde");
    // A character is half the font size wide and a line is as tall as the font size: three
    // characters in the longest line make 30, two lines make 40.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 30);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 40);
    text->SetText("你好");
    // Width counts characters, not bytes: two Chinese characters make 2 x 10, though each takes
    // several bytes in UTF-8.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 20);

    int finished = 0;
    tw->finished.AddListener([&] { ++finished; });
    tw->Play("你好, hi", 0.75f);  // 6 characters in 0.75 s: 8 a second
    EXPECT_EQ(text->text(), "");
    // The steps are multiples of the 0.125 s a character takes, and such fractions are exact in
    // binary, so the reveal falls precisely on 1, 3, 5 and 6 characters.
    t.Step(0.125f);
    EXPECT_EQ(text->text(), "你");
    t.Step(0.25f);
    EXPECT_EQ(text->text(), "你好,");
    t.Step(0.25f);
    EXPECT_EQ(text->text(), "你好, h");
    t.Step(0.125f);
    EXPECT_EQ(text->text(), "你好, hi");
    EXPECT_EQ(finished, 1);
    t.StepFrames(3);
    EXPECT_EQ(finished, 1);  // raised once

    tw->Play("again");
    // Skipping shows the rest of the text at once and still raises finished, so the count goes
    // from 1 to 2.
    tw->Skip();
    EXPECT_EQ(text->text(), "again");
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(tw->isTyping());
}

TEST(ImageFillTest, FilledPartByMethodAndOrigin) {
    TestEngine t;
    Image* img = nullptr;
    t.Build([&] { img = MakeImage("Img", MakeCanvas()->transform(), {0, 0}, {100, 100}); });
    img->SetType(Image::ImageType::Filled);
    img->SetFillAmount(0.25f);
    using M = Image::FillMethod;
    // Points are fractions of the image with y pointing up, tested at a quarter fill. Horizontal
    // from origin 1 covers x from 0.75 to 1, so 0.8 is in. Radial360 from origin 0 starts at the
    // bottom and clockwise covers the lower left quarter, while anticlockwise covers the lower
    // right. Radial90 sweeps 22.5 degrees from the left edge: (0.1, 0.9) is about 6 degrees in,
    // (0.9, 0.1) about 84.
    struct Case {
        M method;
        int origin;
        bool clockwise;
        Vector2 point;
        bool filled;
    } cases[] = {
        {M::Horizontal, 0, true, {0.2f, 0.5f}, true},   {M::Horizontal, 0, true, {0.3f, 0.5f}, false},
        {M::Horizontal, 1, true, {0.8f, 0.5f}, true},   {M::Vertical, 0, true, {0.5f, 0.2f}, true},
        {M::Vertical, 1, true, {0.5f, 0.2f}, false},    {M::Radial360, 0, true, {0.2f, 0.3f}, true},
        {M::Radial360, 0, true, {0.8f, 0.3f}, false},   {M::Radial360, 0, false, {0.8f, 0.3f}, true},
        {M::Radial360, 2, true, {0.8f, 0.7f}, true},    {M::Radial90, 0, true, {0.1f, 0.9f}, true},
        {M::Radial90, 0, true, {0.9f, 0.1f}, false},    {M::Radial180, 0, true, {0.1f, 0.3f}, true},
        {M::Radial180, 0, true, {0.9f, 0.3f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << "/" << c.origin << " at " << c.point.x
                                        << "," << c.point.y);
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillClockwise(c.clockwise);
        EXPECT_EQ(img->InFilledPart(c.point.x, c.point.y), c.filled);
    }
    img->SetFillAmount(0);
    EXPECT_FALSE(img->InFilledPart(0.5f, 0.5f));
    // The fill amount is still 0 here, so the true result shows that a Simple image ignores it.
    img->SetType(Image::ImageType::Simple);
    EXPECT_TRUE(img->InFilledPart(0.5f, 0.5f));
}

}  // namespace

TEST_F(ScrollTest, DragPastTheThresholdMovesOneUnitPerPixelAndCoastsAtTheDecelerationRate) {
    // Without limits the coasting cannot be cut short by the content's ends at 0 and 800, which
    // would spoil the speed ratio measured below.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->inertia = true;
    t.PointerDown(kCentre);
    t.PointerMove({kCentre.x, kCentre.y + 20});  // past the threshold: the drag counts from here
    t.PointerMove({kCentre.x, kCentre.y + 120});
    EXPECT_NEAR(content->anchoredPosition().y, 100, kEps);  // a scale-1 canvas
    for (int i = 0; i < 10; ++i) t.PointerMove({kCentre.x, kCentre.y + 120 + 20.0f * (i + 1)});
    t.PointerUp();
    const float v0 = scroll->velocity().y;
    // Stops the test if there is hardly any speed, since v0 is the divisor in the ratio.
    ASSERT_GT(v0, 100);
    t.Advance(1);
    // One second later the speed is about decelerationRate of what it was.
    EXPECT_NEAR(scroll->velocity().y / v0, scroll->decelerationRate, 0.02f);
}

TEST_F(ScrollTest, AnElasticOvershootIsBackWithinAboutElasticity) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    scroll->inertia = false;
    t.PointerDown(kCentre);
    t.PointerMove({kCentre.x, kCentre.y - 20});
    t.PointerMove({kCentre.x, kCentre.y - 220});
    // Confirms a real overshoot, about -86 as computed for the same gesture above; otherwise the
    // check for a return near 0 would prove nothing.
    ASSERT_LT(content->anchoredPosition().y, -80);
    t.PointerUp();
    t.Advance(scroll->elasticity * 3);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 5);
}

TEST_F(ScrollTest, AnAxisSwitchedOffMidPressNeitherMovesNorCoasts) {
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->inertia = true;
    t.PointerDown(kCentre);
    for (int i = 1; i <= 6; ++i) t.PointerMove({kCentre.x, kCentre.y + 30.0f * i});
    ASSERT_GT(scroll->velocity().y, 100);
    // Horizontal scrolling is already off, so from here no axis can move although the press goes
    // on.
    scroll->vertical = false;
    const float held = content->anchoredPosition().y;
    t.PointerMove({kCentre.x, kCentre.y + 300});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, held);
    // The speed gathered by the earlier moves has to be dropped while the pointer is still down,
    // or it would carry the content on once the axis returns.
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
    t.PointerUp();
    scroll->vertical = true;  // switched back on after the release: no speed left over
    t.Advance(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, held);
}

TEST_F(ScrollTest, SwitchedOffAndOnAtReleaseStartsNoStaleDrag) {
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->inertia = true;
    t.PointerDown(kCentre);
    for (int i = 1; i <= 6; ++i) t.PointerMove({kCentre.x, kCentre.y + 30.0f * i});
    // The release arrives while the component is disabled, so the drag has to be ended by the
    // switch-off itself or forgotten by the time it is enabled again.
    scroll->SetEnabled(false);
    t.PointerUp();
    scroll->SetEnabled(true);
    t.Step();
    const float at = content->anchoredPosition().y;
    EXPECT_FALSE(scroll->dragging());
    t.PointerMove({kCentre.x, kCentre.y + 400});  // a move with no press drags nothing
    t.Advance(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, at);
}

// The outline is state a renderer reads: its colour, distance and enabled flag survive a copy, and
// switched-off outlines are still found among the children (games enable them later).
TEST(Outline, KeepsItsStateThroughCopiesAndIsFoundWhenOff) {
    TestEngine t;
    GameObject* copy = nullptr;
    t.Build([&] {
        GameObject* good = GameObject::CreateUI("Good");
        GameObject* border = GameObject::CreateUI("Border", good->transform());
        auto* outline = border->AddComponent<Outline>();
        EXPECT_EQ(outline->effectDistance.x, 1);
        EXPECT_EQ(outline->effectDistance.y, -1);
        EXPECT_FLOAT_EQ(outline->effectColor.a, 0.5f);
        outline->effectColor = {1, 0.8f, 0, 1};
        outline->effectDistance = {4, -4};
        outline->SetEnabled(false);
        // Cloned after the fields were given values unlike the defaults checked above, so a copy
        // that merely had a fresh Outline would fail.
        copy = Instantiate(good);
    });
    std::vector<Outline*> found = copy->GetComponentsInChildren<Outline>(true);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0]->enabled());
    EXPECT_FLOAT_EQ(found[0]->effectColor.g, 0.8f);
    EXPECT_EQ(found[0]->effectDistance.x, 4);
    found[0]->SetEnabled(true);
    EXPECT_TRUE(found[0]->enabled());
}
