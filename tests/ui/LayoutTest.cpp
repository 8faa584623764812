// The notch and banner layout: the notch strip on long and ordinary screens, the banner-aware view
// rectangles with their stored sizes, margins and stretches, and the one kept strip over scene visits.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EventBus.h"
#include "engine/io/Texture.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "services/MyADBannerManager.h"
#include "services/MyADEvent.h"
#include "ui/layout/BangScreenView.h"
#include "ui/layout/UIMargin.h"
#include "ui/layout/UIScaleWithScreen.h"
#include "ui/layout/UIScaleWithScreen2.h"
#include "ui/layout/UpperUICanvasCtrl.h"
#include "ui/layout/ViewDisplayWithADBanner.h"
#include "ui/layout/ViewDisplayWithADBanner2.h"

using namespace engine;

namespace {

// The cast is unchecked, so both overloads suit only objects that carry a RectTransform, as the
// ones built with CreateUI here do.
RectTransform* Rect(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }
RectTransform* Rect(Component* c) { return static_cast<RectTransform*>(c->transform()); }

// A screen of w x h pixels, portrait when taller than wide.
void SetScreen(int w, int h) {
    Screen::SetResolution(w, h);
    // Size and orientation are set together, so no test keeps the orientation of an earlier
    // screen. A square counts as landscape, because h > w is false for it.
    Screen::SetOrientation(h > w ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
}

// An overlay canvas (with a scaler of reference 1920 x 1080) on a screen of the given size; `build`
// adds the objects under it, then the frame that starts them runs.
struct LayoutScene {
    // As a member, the engine exists before the constructor body sets the screen, and it lives as
    // long as the scene. Pointers that `build` hands out must not be used after the LayoutScene is
    // gone.
    TestEngine t;
    GameObject* canvas = nullptr;

    // The order matters: the screen is set first, because the components lay themselves out on the
    // size they find in the frame run by Step. `build` can set fields right after AddComponent,
    // and they still count, since that frame comes later.
    LayoutScene(int w, int h, const std::function<void(Transform*)>& build, bool withScaler = true) {
        SetScreen(w, h);
        t.Build([&] {
            canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Canvas>();
            // Passing false leaves the canvas without a scaler, which the test of a missing scaler
            // needs.
            if (withScaler) canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
            build(canvas->transform());
        });
        t.Step();
    }
};

// The default 800 x 600 is the base of the expected sizes below: 800 - 128 = 672 and 600 - 64 =
// 536.
GameObject* UI(const std::string& name, Transform* parent, Vector2 size = {800, 600}) {
    GameObject* g = GameObject::CreateUI(name, parent);
    Rect(g)->SetSizeDelta(size);
    return g;
}

// An object without a CanvasGroup counts as fully visible, so an expected 0 also proves that the
// group exists.
float Alpha(GameObject* g) {
    auto* group = g->GetComponent<CanvasGroup>();
    return group ? group->alpha() : 1.0f;
}

// A notch strip with its picture, `lineHeight` 20 unless given.
BangScreenView* Strip(Transform* parent, int lineHeight = 20) {
    // The width of 0 is a size delta: once the strip is anchored from x 0 to x 1, it means the
    // full width of the parent.
    GameObject* g = UI("Strip", parent, {0, 20});
    auto* strip = g->AddComponent<BangScreenView>();
    strip->BGImg = Rect(UI("StripBG", g->transform(), {0, 10}));
    strip->lineHeight = lineHeight;
    return strip;
}

// The strip hides through its alpha and stays active. It is anchored to the top edge in every row,
// shown or not, so the position and picture are checked for hidden strips too.
TEST(BangScreenView, FillsTheNotchOnlyOnLongPortraitScreens) {
    struct Row {
        int w, h, lineHeight;
        float alpha, y, bgHeight, bgY;
    };
    // The notch is 64 high. With a line of 20 the strip sits at -64 - 10 = -74 and the picture at
    // 32 + 10 = 42; without a notch only the half line remains, -10 and 10. The strip halves the
    // line on integers, the picture on floats: for -21 the strip gets -64 + 10 = -54 and the
    // picture 32 - 10.5 = 21.5.
    for (Row r : {Row{1080, 2340, 20, 1, -74, 64, 42},     // long and portrait: the notch
                  Row{1080, 1920, 20, 0, -10, 0, 10},      // aspect 0.5625: no notch
                  Row{2340, 1080, 20, 0, -10, 0, 10},      // long but landscape
                  Row{1080, 2340, 21, 1, -74, 64, 42.5f},  // (-21) / 2 is -10 on integers
                  Row{1080, 2340, -21, 1, -54, 64, 21.5f}}) {
        BangScreenView* strip = nullptr;
        LayoutScene s(r.w, r.h, [&](Transform* c) { strip = Strip(c, r.lineHeight); });
        // The row text names the failing case, since all rows share the same expectations.
        const std::string row =
            std::to_string(r.w) + "x" + std::to_string(r.h) + " line " + std::to_string(r.lineHeight);
        EXPECT_EQ(Alpha(strip->gameObject()), r.alpha) << row;
        EXPECT_EQ(Rect(strip)->anchorMin(), (Vector2{0, 1})) << row;
        EXPECT_EQ(Rect(strip)->anchorMax(), (Vector2{1, 1})) << row;
        EXPECT_EQ(Rect(strip)->anchoredPosition(), (Vector2{0, r.y})) << row;
        EXPECT_FLOAT_EQ(strip->BGImg->rect().height, r.bgHeight) << row;
        EXPECT_EQ(strip->BGImg->anchoredPosition(), (Vector2{0, r.bgY})) << row;
    }
}

// A change of the screen alone moves nothing; the strip waits for the "UpdateHeight" event, and
// hears it only while it is enabled.
TEST(BangScreenView, LaysItselfOutAgainOnUpdateHeightWhileEnabled) {
    BangScreenView* strip = nullptr;
    LayoutScene s(1080, 1920, [&](Transform* c) { strip = Strip(c); });
    // The strip started on a short screen with alpha 0, so a later 1 can only come from a new
    // layout on this one.
    SetScreen(1080, 2340);
    MyADEvent::Trigger("ShowBanner");  // another name: nothing
    EXPECT_EQ(Alpha(strip->gameObject()), 0);
    MyADEvent::UpdateHeight();
    EXPECT_EQ(Alpha(strip->gameObject()), 1);
    EXPECT_EQ(Rect(strip)->anchoredPosition().y, -74);

    // If the disabled strip still listened, the short screen would bring its alpha back to 0; it
    // has to keep the 1 from before.
    strip->SetEnabled(false);
    SetScreen(1080, 1920);
    MyADEvent::UpdateHeight();
    EXPECT_EQ(Alpha(strip->gameObject()), 1);
}

// With isVertical off, a long landscape screen shows the strip too. 2400 / 1080 is about 2.22 and
// counts as long, 1920 / 1080 is about 1.78 and does not.
TEST(BangScreenView, WithoutIsVerticalItOnlyShowsOnLongScreens) {
    for (int w : {2400, 1920}) {
        BangScreenView* strip = nullptr;
        LayoutScene s(w, 1080, [&](Transform* c) {
            strip = Strip(c);
            strip->isVertical = false;
            // A position that no layout would produce, so any write to it by the strip shows up in
            // the check below.
            Rect(strip)->SetAnchoredPosition({5, 6});
        });
        EXPECT_EQ(Alpha(strip->gameObject()), w == 2400 ? 1 : 0) << w;
        EXPECT_EQ(Rect(strip)->anchoredPosition(), (Vector2{5, 6})) << w;  // nothing else
    }
}

// The values of the portrait notch turn up on the other axis: x is -64 - 10 = -74, the picture is
// 64 wide and its x is 32 + 10 = 42.
TEST(BangScreenView, UpdateWidthIsTheLandscapeCounterpart) {
    BangScreenView* strip = nullptr;
    LayoutScene s(2340, 1080, [&](Transform* c) { strip = Strip(c); });
    // The call is made by hand because the layout at the start leaves a vertical strip hidden on a
    // landscape screen, as the 2340 x 1080 row above shows.
    strip->UpdateWidth();
    EXPECT_EQ(Alpha(strip->gameObject()), 1);
    EXPECT_EQ(Rect(strip)->anchoredPosition(), (Vector2{-74, 0}));
    EXPECT_FLOAT_EQ(strip->BGImg->rect().width, 64);
    EXPECT_EQ(strip->BGImg->anchoredPosition(), (Vector2{42, 0}));
}

// The strip outlives its scene, while every scene load builds another one. The first must stay the
// kept one, and the newcomer must leave neither an active object nor a listener behind.
TEST(BangScreenView, ASecondSceneHoldingAStripLeavesOneKeptStrip) {
    TestEngine t;
    SetScreen(1080, 2340);
    for (const char* scene : {"A", "B"})
        t.engine().RegisterScene(scene, [] {
            GameObject* root = GameObject::CreateUI("Canvas");
            root->AddComponent<Canvas>();
            Strip(root->transform());
        });
    t.engine().LoadSceneNow("A");
    t.Step();
    BangScreenView* first = BangScreenView::kept.Get();
    ASSERT_TRUE(first);
    // Taken once the first strip is set up, this is the count that each later visit has to come
    // back to.
    const size_t listeners = EventBus::ListenerCount<MyADEvent>();
    // The visits return to "A" as well, so the scene the kept strip came from also builds a
    // duplicate that has to give way.
    for (const char* scene : {"B", "A", "B"}) {
        t.engine().LoadSceneNow(scene);
        // The frame gives the new strip time to start and to be removed before the objects are
        // counted.
        t.Step();
        size_t active = 0;
        // The argument true includes inactive objects, so the loop filters by activeInHierarchy
        // and counts only strips that could be seen.
        for (BangScreenView* v : FindObjectsOfType<BangScreenView>(true))
            active += v->gameObject()->activeInHierarchy();
        EXPECT_EQ(active, 1u) << scene;
        EXPECT_EQ(BangScreenView::kept.Get(), first) << scene;
        EXPECT_EQ(EventBus::ListenerCount<MyADEvent>(), listeners) << scene;
    }
    // The kept strip still follows the ad events.
    SetScreen(1080, 1920);
    MyADEvent::UpdateHeight();
    EXPECT_EQ(Alpha(first->gameObject()), 0);
}

// ---------------------------------------------------------------- banner-aware views

struct BannerCase {
    // Position and size follow y pointing up: a positive y moves the view up, and a smaller size.y
    // makes it shorter around its centre.
    int w, h;
    int banner;  // 0: no banner showing
    bool top, bottom;
    Vector2 position, size;  // expected, from (0, 0) and 800 x 600
};

// Builds one view for the case and checks it twice, after its own start and after a repeated
// UpdateHeight. A fresh engine for each call keeps the cases apart.
void ExpectBannerLayout(const BannerCase& c) {
    ViewDisplayWithADBanner* view = nullptr;
    TestEngine t;
    SetScreen(c.w, c.h);
    // The banner state is written before the view is built, because the view reads it in its first
    // layout and no event follows here.
    MyADBannerManager* banner = MyADBannerManager::Instance();
    banner->BannerHeight = c.banner;
    banner->IsBannerShowing = c.banner > 0;
    t.Build([&] {
        GameObject* root = GameObject::CreateUI("Canvas");
        root->AddComponent<Canvas>();
        view = UI("View", root->transform())->AddComponent<ViewDisplayWithADBanner>();
        view->changeTop = c.top;
        view->changeBottom = c.bottom;
    });
    t.Step();
    const std::string row = std::to_string(c.w) + "x" + std::to_string(c.h) + " banner " + std::to_string(c.banner) +
                            (c.top ? " top" : "") + (c.bottom ? " bottom" : "");
    EXPECT_EQ(Rect(view)->anchoredPosition(), c.position) << row;
    EXPECT_EQ(Rect(view)->sizeDelta(), c.size) << row;
    // If the layout started from the current rectangle, this call would shrink it again, for
    // example from 435 to 270 with a banner of 150.
    view->UpdateHeight();  // from the stored values: no second shift
    EXPECT_EQ(Rect(view)->anchoredPosition(), c.position) << row;
    EXPECT_EQ(Rect(view)->sizeDelta(), c.size) << row;
}

// The expected heights fit the banner height plus a tenth with the fraction dropped: 151 gives
// 166.1, so H is 166. Both flags take H from the size and move the view up by H / 2; one flag
// takes half of H and moves the view by that half, up for top and down for bottom.
TEST(ViewDisplayWithADBanner, ShrinksByTheBannerHeightAndTheNotchFromItsStoredSize) {
    // The notch takes 64 from the height in portrait and moves the view down 32, but takes 2 x 64
    // = 128 from the width in landscape and moves nothing. Both effects add up: with a banner of
    // 150 in portrait, y is 82 - 32 = 50 and the height is 600 - 165 - 64 = 371.
    for (const BannerCase& c : {
             BannerCase{1920, 1080, 150, true, true, {0, 82}, {800, 435}},  // H = 165, half 82
             BannerCase{1920, 1080, 151, true, true, {0, 83}, {800, 434}},  // H = 166, half 83
             BannerCase{1920, 1080, 151, true, false, {0, 83}, {800, 517}},
             BannerCase{1920, 1080, 151, false, true, {0, -83}, {800, 517}},
             BannerCase{1920, 1080, 151, false, false, {0, 0}, {800, 600}},
             BannerCase{1920, 1080, 0, true, true, {0, 0}, {800, 600}},
             BannerCase{1080, 2340, 0, true, true, {0, -32}, {800, 536}},  // long portrait: the notch
             BannerCase{2400, 1080, 0, true, true, {0, 0}, {672, 600}},    // long landscape
             BannerCase{1080, 2340, 150, true, true, {0, 50}, {800, 371}},
             BannerCase{1080, 2340, 150, false, false, {0, 0}, {800, 600}},  // neither flag: no notch either
         })
        ExpectBannerLayout(c);
}

TEST(ViewDisplayWithADBanner, FollowsTheBannerOnUpdateHeightWhileEnabled) {
    TestEngine t;
    SetScreen(1920, 1080);
    ViewDisplayWithADBanner* view = nullptr;
    t.Build([&] {
        GameObject* root = GameObject::CreateUI("Canvas");
        root->AddComponent<Canvas>();
        view = UI("View", root->transform())->AddComponent<ViewDisplayWithADBanner>();
        // A start away from the origin shows that shifts are added to the stored position: 20 + 82
        // = 102, while x stays 10.
        Rect(view)->SetAnchoredPosition({10, 20});
    });
    t.Step();
    MyADBannerManager* banner = MyADBannerManager::Instance();
    t.Step();  // the manager starts and listens
    banner->BannerHeight = 150;
    // The event changes the banner state in the manager, and the view picks it up at the next
    // UpdateHeight. Hiding works in the same two steps.
    MyADEvent::ShowBanner();
    EXPECT_EQ(Rect(view)->anchoredPosition(), (Vector2{10, 20}));  // only "UpdateHeight" lays out
    MyADEvent::UpdateHeight();
    EXPECT_EQ(Rect(view)->anchoredPosition(), (Vector2{10, 102}));
    EXPECT_EQ(Rect(view)->sizeDelta(), (Vector2{800, 435}));
    MyADEvent::HideBanner();
    MyADEvent::UpdateHeight();
    EXPECT_EQ(Rect(view)->anchoredPosition(), (Vector2{10, 20}));
    EXPECT_EQ(Rect(view)->sizeDelta(), (Vector2{800, 600}));

    // The view is back at its stored size here. Had it still listened, showing the banner again
    // would bring the height down to 435.
    view->SetEnabled(false);
    MyADEvent::ShowBanner();
    MyADEvent::UpdateHeight();
    EXPECT_EQ(Rect(view)->sizeDelta(), (Vector2{800, 600}));
}

// The notch costs 128 of the width in landscape or 64 of the height in portrait, as for the other
// view, but here the position does not move by half the loss.
TEST(ViewDisplayWithADBanner2, LosesOnlyTheNotchAndKeepsItsPlace) {
    struct Row {
        int w, h;
        Vector2 size;
    };
    for (Row r : {Row{2400, 1080, {672, 600}}, Row{1080, 2340, {800, 536}}, Row{1920, 1080, {800, 600}}}) {
        ViewDisplayWithADBanner2* view = nullptr;
        LayoutScene s(r.w, r.h, [&](Transform* c) {
            view = UI("View", c)->AddComponent<ViewDisplayWithADBanner2>();
            Rect(view)->SetAnchoredPosition({10, 20});
        });
        MyADBannerManager* banner = MyADBannerManager::Instance();
        banner->BannerHeight = 150;
        // The banner is switched on only after the layout at the start, so a changed size would
        // mean that the view reacted to the event.
        banner->IsBannerShowing = true;
        MyADEvent::UpdateHeight();  // not heard
        EXPECT_EQ(Rect(view)->sizeDelta(), r.size) << r.w << "x" << r.h;
        EXPECT_EQ(Rect(view)->anchoredPosition(), (Vector2{10, 20})) << r.w << "x" << r.h;
    }
}

TEST(UIMargin, MovesAwayFromTheEdgeOnLongScreensOnly) {
    struct Row {
        Direction direction;
        int w, h;
        Vector2 moved;
    };
    // Up moves by 25 and the other three directions by 64, each towards the inside of the screen,
    // in portrait as in landscape. Null moves nothing even on a long screen, and ordinary screens
    // move nothing in either orientation.
    for (Row r : {Row{Direction::Up, 2400, 1080, {0, -25}}, Row{Direction::Up, 1080, 2340, {0, -25}},
                  Row{Direction::Down, 2400, 1080, {0, 64}}, Row{Direction::Left, 2400, 1080, {64, 0}},
                  Row{Direction::Right, 2400, 1080, {-64, 0}}, Row{Direction::Null, 2400, 1080, {0, 0}},
                  Row{Direction::Up, 1920, 1080, {0, 0}}, Row{Direction::Left, 1080, 1920, {0, 0}}}) {
        UIMargin* margin = nullptr;
        LayoutScene s(r.w, r.h, [&](Transform* c) {
            margin = UI("Element", c)->AddComponent<UIMargin>();
            margin->direction = r.direction;
            // The offset is added to this position, so Up ends at (100, 75) and not at (0, -25).
            Rect(margin)->SetAnchoredPosition({100, 100});
        });
        EXPECT_EQ(Rect(margin)->anchoredPosition(), (Vector2{100, 100} + r.moved))
            << static_cast<int>(r.direction) << " " << r.w << "x" << r.h;
    }
}

TEST(UpperUICanvasCtrl, MovesItsElement75DownOnEveryScreen) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1080, 2340}, std::pair{2400, 1080}}) {
        UpperUICanvasCtrl* ctrl = nullptr;
        LayoutScene s(w, h, [&](Transform* c) {
            ctrl = UI("Top", c)->AddComponent<UpperUICanvasCtrl>();
            Rect(ctrl)->SetAnchoredPosition({30, 40});
        });
        // posOld keeps the place from before the move: 40 - 75 = -35 is the new y, and x is
        // untouched.
        EXPECT_EQ(ctrl->posOld, (Vector2{30, 40}));
        EXPECT_EQ(Rect(ctrl)->anchoredPosition(), (Vector2{30, -35})) << w << "x" << h;
    }
}

TEST(UIScaleWithScreen, StretchesByHowMuchWiderOrTallerTheScreenIs) {
    struct Row {
        int w, h;
        bool width, height;
        Vector3 scale;
    };
    // The stretch is the screen's aspect less the reference aspect, plus 1: 2.2222 - 1.7778 + 1 =
    // 1.4444. An equal aspect therefore gives exactly 1.
    const float wide = 2400.0f / 1080 - 1920.0f / 1080 + 1;  // about 1.444
    // For height the longer side is divided by the width: 2.2222 - 0.5625 + 1 = 2.6597.
    const float tall = 2400.0f / 1080 - 1080.0f / 1920 + 1;
    // The stretch replaces the scale of its axis and does not multiply it: y becomes 2.6597, not 2
    // x 2.6597. The axis that is not stretched keeps its own value, and so does z.
    for (Row r : {Row{2400, 1080, true, false, {wide, 2, 3}}, Row{1920, 1080, true, true, {1, 2, 3}},
                  Row{1080, 2400, true, true, {1, tall, 3}}, Row{2400, 1080, false, false, {1, 2, 3}}}) {
        UIScaleWithScreen* scaler = nullptr;
        LayoutScene s(r.w, r.h, [&](Transform* c) {
            GameObject* g = UI("Wide", c);
            g->transform()->SetLocalScale({1, 2, 3});
            scaler = g->AddComponent<UIScaleWithScreen>();
            scaler->scaleWidth = r.width;
            scaler->scaleHeight = r.height;
        });
        const Vector3 got = scaler->transform()->localScale();
        EXPECT_NEAR(got.x, r.scale.x, 1e-5f) << r.w << "x" << r.h;
        EXPECT_NEAR(got.y, r.scale.y, 1e-5f) << r.w << "x" << r.h;
        EXPECT_EQ(got.z, 3) << r.w << "x" << r.h;
    }
    EXPECT_NEAR(wide, 1.4444f, 1e-4f);
}

// The element grows until it covers the whole canvas, and one side may stick out. At 2400 x 1080
// its width is 1920 and its height 1920 / 2 = 960, more than 864; at 1920 x 1080 its height is
// 1080 and its width 2160.
TEST(UIScaleWithScreen2, CoversTheScalerRectangleKeepingThePictureAspect) {
    struct Row {
        int w, h;
        Vector2 size;
        const char* parent;
    };
    // The element is 400 x 200 showing a 40 x 20 picture. 2400 x 1080 (wider than 2:1): the canvas is
    // 1920 x 864 and the element takes its width; 1920 x 1080: its height.
    for (Row r : {Row{2400, 1080, {1920, 960}, "(1920.0, 864.0)"}, Row{1920, 1080, {2160, 1080}, "(1920.0, 1080.0)"}}) {
        UIScaleWithScreen2* cover = nullptr;
        LayoutScene s(r.w, r.h, [&](Transform* c) {
            GameObject* g = UI("Cover", c, {400, 200});
            g->AddComponent<Image>()->SetSprite(Sprite::Solid(40, 20, {255, 255, 255, 255}));
            cover = g->AddComponent<UIScaleWithScreen2>();
        });
        // width and height hold the size from before the change, so they still read 400 and 200
        // after the element has grown.
        EXPECT_EQ(cover->width, 400);
        EXPECT_EQ(cover->height, 200);
        EXPECT_EQ(Rect(cover)->sizeDelta(), r.size) << r.w;
        EXPECT_TRUE(s.t.LogContains("width:" + std::to_string(r.w) + " height" + std::to_string(r.h)));
        EXPECT_TRUE(s.t.LogContains("referenceResolution:(1920.0, 1080.0)"));
        EXPECT_TRUE(s.t.LogContains(std::string("parent size:") + r.parent)) << r.w;
    }
}

TEST(UIScaleWithScreen, WithoutACanvasScalerAboveLogsOneLineAndChangesNothing) {
    UIScaleWithScreen* one = nullptr;
    UIScaleWithScreen2* two = nullptr;
    LayoutScene s(
        2400, 1080,
        [&](Transform* c) {
            one = UI("One", c)->AddComponent<UIScaleWithScreen>();
            two = UI("Two", c, {400, 200})->AddComponent<UIScaleWithScreen2>();
        },
        false);
    // Both components give up before touching their element: one warning each makes two, and the
    // missing "width:" line shows that the second one stopped before its size report.
    EXPECT_EQ(one->transform()->localScale(), Vector3::one());
    EXPECT_EQ(Rect(two)->sizeDelta(), (Vector2{400, 200}));
    EXPECT_EQ(s.t.LogCount("no canvas scaler above", LogLevel::Warning), 2u);
    EXPECT_FALSE(s.t.LogContains("width:"));
}

}  // namespace
