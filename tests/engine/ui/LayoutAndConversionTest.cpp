/*
 * Checks how UI rectangles get their place on screen, through canvas scaling, anchors and pivots,
 * conversions between screen, world and local points, camera-driven canvases, the choice of main
 * camera, and wrapped text with a fitter. Tests build a scene inside a TestEngine, then compare
 * positions with numbers worked out by hand. Screen size and the recorder log are reached through
 * static calls, so tests set or clear them before relying on them. Some changes are read back at
 * once and others only after a Step; that difference is part of what is being checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawOrder.h"

using namespace engine;
using namespace uitest;

namespace {

// Absolute tolerance, used for pixels, canvas units and world units alike. Some checks on larger
// or more derived values allow 0.01 instead.
constexpr float kEps = 1e-3f;

// The cast is unchecked, so g must carry a RectTransform, as the objects made by MakeCanvas and
// CreateUI do.
RectTransform* Rt(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

TEST(CanvasScalerTest, ScaleFactorAndRootRectangleFollowTheScreen) {
    struct Case {
        int w, h;
        Vector2 reference;
        float match;
        // The expected factor is (w / reference.x)^(1 - match) * (h / reference.y)^match. At 2400
        // x 1080 the ratios are 1.25 and 1, so match 0 gives 1.25, match 1 gives 1 and match 0.5
        // gives sqrt(1.25), about 1.118.
        float factor;
    } cases[] = {
        {1920, 1080, {1920, 1080}, 0, 1},
        {1280, 720, {1920, 1080}, 0, 2.0f / 3.0f},
        {2400, 1080, {1920, 1080}, 1, 1},
        {2400, 1080, {1920, 1080}, 0, 1.25f},
        {2400, 1080, {1920, 1080}, 0.5f, std::sqrt(1.25f)},
        {1080, 2340, {1080, 1920}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        TestEngine t;
        // The resolution is set before the build, so the canvas is scaled for this screen from its
        // first placement.
        Screen::SetResolution(c.w, c.h);
        GameObject* canvas = nullptr;
        t.Build([&] { canvas = MakeCanvas("Canvas", c.reference, c.match); });
        Canvas* cv = canvas->GetComponent<Canvas>();
        EXPECT_NEAR(cv->scaleFactor(), c.factor, kEps);
        Rect r = Rt(canvas)->rect();
        // The root rectangle is the whole screen in canvas units: 2400 x 1080 at factor 1.25 gives
        // 1920 x 864.
        EXPECT_NEAR(r.width, c.w / c.factor, 0.01f);
        EXPECT_NEAR(r.height, c.h / c.factor, 0.01f);
        Vector3 corners[4];
        Rt(canvas)->GetWorldCorners(corners);  // overlay: world units are screen pixels
        // Corner 0 is the lower left and corner 2 the upper right; together they show that the
        // scaled root covers the screen exactly.
        EXPECT_NEAR(corners[0].x, 0, 0.01f);
        EXPECT_NEAR(corners[0].y, 0, 0.01f);
        EXPECT_NEAR(corners[2].x, c.w, 0.01f);
        EXPECT_NEAR(corners[2].y, c.h, 0.01f);
    }
}

TEST(CanvasScalerTest, AScreenChangeReplacesTheCanvasAtOnce) {
    TestEngine t;
    GameObject* canvas = nullptr;
    t.Build([&] { canvas = MakeCanvas("Canvas", {1920, 1080}, 1); });
    Screen::SetResolution(2400, 1080);
    // No Step runs after the resolution change, so the new size must be visible on the first read.
    // With match 1 the height ratio 1080 / 1080 keeps the factor at 1, which leaves 2400 units of
    // width and a centre at 1200.
    EXPECT_NEAR(Rt(canvas)->rect().width, 2400, kEps);
    EXPECT_NEAR(Rt(canvas)->position().x, 1200, kEps);
}

// Screen 1280 x 720 against a 1920 x 1080 reference: one canvas unit is 2/3 of a pixel and the
// canvas centre is the screen centre (640, 360).
TEST(RectLayoutTest, AnchorsAndPivotGiveTheExpectedScreenCorners) {
    struct Case {
        const char* name;
        // Position and size are in canvas units, and size is added to the span between the
        // anchors. For "stretched with margins" the width is 1920 - 100 = 1820 units, or 1213.33
        // pixels, which centred on 640 runs from 33.33 to 1246.67.
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Vector2 lowerLeft, upperRight;  // screen pixels
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 150}, {540, 310}, {740, 410}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {30, 60}, {90, 120}, {20, 40}, {80, 120}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-30, -60}, {90, 120}, {1200, 600}, {1260, 680}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -50}, {33.3333f, 16.6667f},
         {1246.6667f, 703.3333f}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 64}, {0, 670.6667f}, {1280, 713.3333f}},
        {"top-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {100, 0}, {200, 100}, {706.6667f, 293.3333f},
         {840, 360}},
    };
    TestEngine t;
    Screen::SetResolution(1280, 720);
    GameObject* canvas = nullptr;
    t.Build([&] { canvas = MakeCanvas(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name becomes the object name, and the lookups after the loop find the
        // rectangles by it, so renaming a case means changing those too.
        RectTransform* rt = Rt(GameObject::CreateUI(c.name, canvas->transform()));
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.size);
        Vector3 w[4];
        rt->GetWorldCorners(w);
        EXPECT_NEAR(w[0].x, c.lowerLeft.x, kEps);
        EXPECT_NEAR(w[0].y, c.lowerLeft.y, kEps);
        EXPECT_NEAR(w[2].x, c.upperRight.x, kEps);
        EXPECT_NEAR(w[2].y, c.upperRight.y, kEps);
        // The conversions agree: the lower-left screen corner is the rectangle's local minimum.
        Vector2 local;
        // Local points are measured from the pivot, so the minimum depends on it: a 90 unit wide
        // rectangle has xMin 0 with pivot x 0, but -90 with pivot x 1.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, c.lowerLeft, nullptr, local));
        EXPECT_NEAR(local.x, rt->rect().xMin(), 0.01f);
        EXPECT_NEAR(local.y, rt->rect().yMin(), 0.01f);
        Vector2 inside = (c.lowerLeft + c.upperRight) * 0.5f;
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, inside));
        // One pixel past the corner on both axes is clearly outside; whether the edge itself
        // counts is left open.
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, c.upperRight + Vector2{1, 1}));
    }
    // A child anchored to the lower-right corner of the centred rectangle.
    RectTransform* parent = Rt(GameObject::Find("centred"));
    RectTransform* child = Rt(GameObject::CreateUI("child", parent));
    child->SetAnchors({1, 0}, {1, 0});
    child->SetSizeDelta({20, 20});
    Vector3 w[4];
    child->GetWorldCorners(w);
    // The parent's lower-right corner is at pixel (740, 310). The child is 20 units, or 13.33
    // pixels, wide and centred on that point, so it reaches 6.67 pixels to each side.
    EXPECT_NEAR(w[0].x, 733.3333f, kEps);
    EXPECT_NEAR(w[0].y, 303.3333f, kEps);
    EXPECT_NEAR(w[2].x, 746.6667f, kEps);

    // The draw list's placement (used for hits and captures) agrees with the transforms'.
    for (const char* n : {"centred", "top strip", "top-left pivot"}) GameObject::Find(n)->AddComponent<Image>();
    child->gameObject()->AddComponent<Image>();
    // Rotation and uneven scale make the check depend on the full transform; an entry that carried
    // only an offset and a size would fail here.
    child->SetLocalEulerAngles({0, 0, 30});
    child->SetLocalScale({2, 0.5f, 1});
    const auto& entries = UIDrawOrder::Get().Build();
    // Only the three named rectangles and the child have an Image; the remaining rectangles add no
    // entry.
    ASSERT_EQ(entries.size(), 4u);
    for (const UIDrawEntry& e : entries) {
        SCOPED_TRACE(e.graphic->gameObject()->name);
        Vector3 expect[4];
        e.graphic->rectTransform()->GetWorldCorners(expect);
        Rect r = e.rect;
        // The entry's rectangle is in local space and toWorld carries its corners into the space
        // that GetWorldCorners reports.
        Vector3 got = e.toWorld.Apply({r.xMax(), r.yMax(), 0});
        EXPECT_NEAR(got.x, expect[2].x, kEps);
        EXPECT_NEAR(got.y, expect[2].y, kEps);
        got = e.toWorld.Apply({r.xMin(), r.yMin(), 0});
        EXPECT_NEAR(got.x, expect[0].x, kEps);
        EXPECT_NEAR(got.y, expect[0].y, kEps);
    }
}

TEST(ConversionTest, OverlayCanvasWorldIsScreenPixels) {
    TestEngine t;
    Screen::SetResolution(1280, 720);
    Image* img = nullptr;
    // The image centre lies 150 units right of the canvas centre, which is 100 pixels: 640 + 100 =
    // 740.
    t.Build([&] { img = MakeImage("Img", MakeCanvas()->transform(), {150, 0}, {60, 30}); });
    RectTransform* rt = img->rectTransform();
    Vector3 world;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, {740, 360}, nullptr, world));
    EXPECT_NEAR(world.x, 740, kEps);
    EXPECT_NEAR(world.y, 360, kEps);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {750, 370}, nullptr, local));
    EXPECT_NEAR(local.x, 15, kEps);  // 10 px = 15 canvas units from the centre at x 740
    EXPECT_NEAR(local.y, 15, kEps);
    Vector2 back = RectTransformUtility::WorldToScreenPoint(nullptr, rt->TransformPoint({15, 15, 0}));
    EXPECT_NEAR(back.x, 750, kEps);
    EXPECT_NEAR(back.y, 370, kEps);
}

// A camera canvas whose camera's orthographic size is the reference height / 200: 0.01 world
// units per canvas unit.
class CameraCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Build([&] {
            GameObject* camObj = GameObject::Create("Main Camera");
            camObj->tag = "MainCamera";
            camObj->transform()->SetPosition({3, 2, -10});
            cam = camObj->AddComponent<Camera>();
            cam->SetOrthographicSize(1080 / 200.0f);
            canvas = MakeCanvas();
            auto* cv = canvas->GetComponent<Canvas>();
            cv->SetRenderMode(RenderMode::ScreenSpaceCamera);
            cv->SetWorldCamera(cam);
            // The camera stands at z -10, so a distance of 10 puts the canvas plane at z 0.
            cv->SetPlaneDistance(10);
            img = MakeImage("Img", canvas->transform(), {100, 50}, {200, 100});
            img->gameObject()->AddComponent<Recorder>();
        });
        // The log is shared by all recorders, so it is emptied to keep events from earlier tests
        // out of the comparisons.
        Recorder::Log().clear();
    }
    TestEngine t;
    Camera* cam = nullptr;
    GameObject* canvas = nullptr;
    Image* img = nullptr;
};

TEST_F(CameraCanvasTest, CanvasUnitsAreHundredthsOfWorldUnitsInFrontOfTheCamera) {
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_NEAR(Rt(canvas)->lossyScale().x, 0.01f, 1e-6f);
    Vector3 p = img->rectTransform()->position();
    // The canvas is centred on the camera at (3, 2), and the image offset (100, 50) is worth (1,
    // 0.5) world units.
    EXPECT_NEAR(p.x, 4, kEps);
    EXPECT_NEAR(p.y, 2.5f, kEps);
    EXPECT_NEAR(p.z, 0, kEps);

    Vector2 s = RectTransformUtility::WorldToScreenPoint(cam, p);
    EXPECT_NEAR(s.x, 1060, 0.01f);
    EXPECT_NEAR(s.y, 590, 0.01f);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(img->rectTransform(), {960, 540}, cam, local));
    // The screen centre is the canvas centre, which lies 100 units left of and 50 below the
    // image's own centre.
    EXPECT_NEAR(local.x, -100, 0.01f);
    EXPECT_NEAR(local.y, -50, 0.01f);

    // The visible area of the canvas in world units.
    Vector3 lb, rtop;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(Rt(canvas), {0, 0}, cam, lb));
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(Rt(canvas), {1920, 1080}, cam, rtop));
    // The half height is the orthographic size, 5.4, and the half width is 5.4 * 1920 / 1080 =
    // 9.6.
    EXPECT_NEAR(lb.x, 3 - 9.6f, kEps);
    EXPECT_NEAR(lb.y, 2 - 5.4f, kEps);
    EXPECT_NEAR(rtop.x - lb.x, 19.2f, kEps);
    EXPECT_NEAR(rtop.y - lb.y, 10.8f, kEps);

    // The camera's own conversions: the screen centre is the camera's x and y.
    Vector3 w = cam->ScreenToWorldPoint({960, 540, 0});
    EXPECT_NEAR(w.x, 3, kEps);
    EXPECT_NEAR(w.y, 2, kEps);
    // A screen z of 0 gives the camera's own depth, not the canvas plane at z 0.
    EXPECT_NEAR(w.z, -10, kEps);
}

TEST_F(CameraCanvasTest, PointerHitsGoThroughTheCameraAndTheCanvasFollowsIt) {
    t.Click({1060, 590});
    t.Click({1165, 590});  // 105 canvas units right of the centre: outside
    EXPECT_EQ(Joined(Recorder::Log()), "Img.Enter Img.Down Img.Up Img.Click Img.Exit");

    cam->transform()->SetPosition({0, 0, -10});
    t.Step();  // canvases are placed again in LateUpdate
    Vector3 p = img->rectTransform()->position();
    EXPECT_NEAR(p.x, 1, kEps);
    EXPECT_NEAR(p.y, 0.5f, kEps);
    // The image moved in the world together with the camera, so its place on screen is unchanged.
    EXPECT_NEAR(RectTransformUtility::WorldToScreenPoint(cam, p).x, 1060, 0.01f);

    // Without a camera a camera-mode canvas is placed as an overlay.
    canvas->GetComponent<Canvas>()->SetWorldCamera(nullptr);
    // Read without a Step: dropping the camera takes effect at once, and units are pixels again,
    // 960 + 100.
    EXPECT_NEAR(img->rectTransform()->position().x, 1060, kEps);
}

TEST(CameraTest, MainPrefersTheTaggedCamera) {
    TestEngine t;
    Camera *plain = nullptr, *tagged = nullptr;
    t.Build([&] {
        // The untagged camera is made first, so the tag and not the order of creation has to
        // decide.
        plain = GameObject::Create("Plain")->AddComponent<Camera>();
        GameObject* g = GameObject::Create("Tagged");
        g->tag = "MainCamera";
        tagged = g->AddComponent<Camera>();
    });
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    DestroyImmediate(plain->gameObject());
    // The tagged camera still exists but is disabled, and a disabled camera is not returned even
    // when no other is left.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace

// Wrapping is off by default (a long line keeps its width); on, lines break at the last space that
// fits, or at the width when none does, and a vertical fitter takes the wrapped height.
TEST(TextWrapTest, WrappedLinesAndTheFittedHeight) {
    TestEngine t;
    struct Case {
        const char* text;
        bool wrap;
        float width;
        // Explicit breaks count too: "ab", "cd", "efghijklmn" and "op" make 4 lines. The eleven
        // Chinese characters need 2, so width goes by character and not by byte. Empty text has 0
        // lines and height 0.
        int lines;
    };
    // fontSize 10: a character is 5 units wide, so 50 units hold 10 characters.
    const Case cases[] = {
        {"aaaa bbbb cccc", false, 50, 1},  {"aaaa bbbb cccc", true, 50, 2},   {"abcdefghijklmno", true, 50, 2},
        {"abcdefghij", true, 50, 1},        {"ab\ncd efghijklmnop", true, 50, 4}, {"", true, 50, 0},
        {"一二三四五六七八九十一", true, 50, 2},
    };
    for (const Case& c : cases) {
        GameObject* g = GameObject::CreateUI("T");
        auto* text = g->AddComponent<Text>();
        text->SetFontSize(10);
        text->SetText(c.text);
        text->SetWrap(c.wrap);
        auto* rt = static_cast<RectTransform*>(g->transform());
        // The starting height of 5 matches no expected result, so the later check can pass only if
        // the fitter wrote the height.
        rt->SetSizeDelta({c.width, 5});
        EXPECT_FLOAT_EQ(text->preferredHeight(), 10.0f * c.lines) << c.text << " wrap " << c.wrap;
        auto* fitter = g->AddComponent<ContentSizeFitter>();
        // The fitter works with its default modes here: the height follows the text on the next
        // Step while the width stays as set.
        t.Step();
        EXPECT_FLOAT_EQ(rt->rect().height, 10.0f * c.lines) << c.text;
        EXPECT_FLOAT_EQ(rt->rect().width, c.width);
        fitter->verticalFit = ContentSizeFitter::FitMode::Unconstrained;
        // With the fit off, a height of 7 must survive a Step, which shows that the fitter no
        // longer writes it.
        rt->SetSizeDelta({c.width, 7});
        t.Step();
        EXPECT_FLOAT_EQ(rt->rect().height, 7);
    }
}
