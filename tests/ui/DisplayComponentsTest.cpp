// Value-driven cross-fades, the water level and the direction pictures.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/display/DisplayComponents.h"

using namespace engine;

namespace {

// Length of the explicit steps. Two of them are added to a tween's duration, so its last frame has
// run before the end value is read.
constexpr float kFrame = 0.01f;

// A node without a CanvasGroup reads as 1, so a check for 0 also proves that a group is there,
// while a check for 1 does not.
float Alpha(Transform* node) {
    auto* g = node->gameObject()->GetComponent<CanvasGroup>();
    return g ? g->alpha() : 1.0f;
}

// The pictures get their parent before the component is added, so they are in place whenever it
// looks for them. `pics` receives them in sibling order.
MultiPicGradientDisplay* MakePictures(TestEngine& t, int n, std::vector<Transform*>& pics) {
    MultiPicGradientDisplay* c = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("Pictures");
        for (int i = 0; i < n; ++i) {
            GameObject* p = GameObject::CreateUI("Pic");
            p->transform()->SetParent(g->transform(), false);
            pics.push_back(p->transform());
        }
        c = g->AddComponent<MultiPicGradientDisplay>();
    });
    t.Step(kFrame);
    return c;
}

}  // namespace

TEST(MultiPicGradientDisplay, FadesThePicturesOfTheValuesSegment) {
    struct Row {
        int n;
        float v;
        std::vector<float> alphas;  // after the 0.2 s fades
    };
    const std::vector<Row> rows = {
        {3, 0.75f, {0, 0.75f, 0.5f}},
        {4, 1.0f / 3, {0.25f, 1, 0, 0}},
        {3, 0, {1, 0, 0}},          // the first picture fades to 1
        {3, 1, {0, 0.25f, 1}},      // the last to 1, the one before to 0.25
        {3, 1.7f, {0, 0.25f, 1}},   // clamped to 1
        {3, -0.5f, {1, 0, 0}},      // clamped to 0
        {1, 0.6f, {1}},             // one picture just shows
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.n << " pictures at " << r.v);
        TestEngine t;
        std::vector<Transform*> pics;
        MultiPicGradientDisplay* c = MakePictures(t, r.n, pics);
        // A single picture has no pics[1] to look at.
        if (r.n > 1) {
            EXPECT_FLOAT_EQ(Alpha(pics[1]), 0);  // only the first shows at start
        }
        c->Show(r.v);
        t.Advance(0.2f + 2 * kFrame);
        for (int i = 0; i < r.n; ++i) EXPECT_NEAR(Alpha(pics[static_cast<size_t>(i)]), r.alphas[static_cast<size_t>(i)], 1e-3) << i;
    }
}

// The flag picks between the value itself, 0.3, and its complement, 1 - 0.3 = 0.7.
TEST(SinglePicGradientDisplay, FadesToTheValueOrItsComplement) {
    for (bool hide2Display : {true, false}) {
        TestEngine t;
        SinglePicGradientDisplay* c = nullptr;
        t.Build([&] {
            c = GameObject::CreateUI("Pic")->AddComponent<SinglePicGradientDisplay>();
            c->isHide2Display = hide2Display;
        });
        c->Show(0.3f);
        t.Advance(0.2f + 2 * kFrame);
        EXPECT_NEAR(Alpha(c->transform()), hide2Display ? 0.3f : 0.7f, 1e-3);
    }
}

// From 0.1 up the height is 100 + value * (400 - 100), so 0.5 gives 250. Below that the water
// stays at startY, not at the 115 this formula would give for 0.05, and its alpha is a tenth of
// the value, 0.005.
TEST(WaterDisplayAnim, FaintBelowATenthThenFullAndRising) {
    struct Row {
        float value, alpha, y;
    };
    for (Row r : {Row{0.05f, 0.005f, 100}, Row{0.1f, 1, 130}, Row{0.5f, 1, 250}}) {
        SCOPED_TRACE(r.value);
        TestEngine t;
        WaterDisplayAnim* c = nullptr;
        RectTransform* water = nullptr;
        t.Build([&] {
            GameObject* w = GameObject::CreateUI("Water");
            water = static_cast<RectTransform*>(w->transform());
            c = GameObject::CreateUI("Level")->AddComponent<WaterDisplayAnim>();
            c->waterImg = water;
            c->startY = 100;
            c->endY = 400;
        });
        EXPECT_FLOAT_EQ(Alpha(water), 0);
        EXPECT_FLOAT_EQ(water->anchoredPosition().y, 100);
        c->UpdateDisplay(r.value, 0.5f);
        t.Advance(0.5f + 2 * kFrame);
        EXPECT_NEAR(Alpha(water), r.alpha, 1e-4);
        EXPECT_NEAR(water->anchoredPosition().y, r.y, 1e-3);
    }
}

TEST(MoveItemAnim, JudgesTheDirectionOnlyPastATenthOfAUnit) {
    TestEngine t;
    MoveItemAnim* c = nullptr;
    std::vector<GameObject*> pics;
    t.Build([&] {
        GameObject* g = GameObject::Create("Walker");
        c = g->AddComponent<MoveItemAnim>();
        for (const char* name : {"up", "down", "left", "right"}) pics.push_back(GameObject::Create(name));
        c->up = pics[0];
        c->down = pics[1];
        c->left = pics[2];
        c->right = pics[3];
    });
    t.Step(kFrame);
    Transform* tr = c->transform();
    tr->SetPosition({0.1f, 0, 0});  // exactly 0.1: nothing changes
    t.Step(kFrame);
    EXPECT_EQ(c->lastDirection, Direction::Null);
    // No picture is switched off until a first direction has been judged.
    for (GameObject* p : pics) EXPECT_TRUE(p->activeSelf());
    tr->SetPosition({0.25f, 0, 0});  // past 0.1 from the start point: right
    t.Step(kFrame);
    EXPECT_EQ(c->lastDirection, Direction::Right);
    EXPECT_TRUE(pics[3]->activeSelf());
    EXPECT_FALSE(pics[0]->activeSelf());
    // The last judged position is now the reference: from x = 0.25 the move is 0.25 right and 0.25
    // down. Measured from the origin it would be 0.5 against 0.25 and stay Right. These values are
    // exact in binary, so rounding cannot break the tie.
    tr->SetPosition({0.5f, -0.25f, 0});  // a tie of the axes goes to the vertical
    t.Step(kFrame);
    EXPECT_EQ(c->lastDirection, Direction::Down);
    EXPECT_TRUE(pics[1]->activeSelf());
    EXPECT_FALSE(pics[3]->activeSelf());
}

// The scale 2 and the position 7 are markers that the zoom must leave alone, hence the exact
// comparisons; tweened values get a tolerance.
TEST(ScaleController, TweensOnlyTheStatesThatDiffer) {
    TestEngine t;
    ScaleController* c = nullptr;
    t.Build([&] {
        c = GameObject::CreateUI("Zoom")->AddComponent<ScaleController>();
        c->zoomPos = {50, 60, 0};
    });
    t.Step(kFrame);
    auto* rect = static_cast<RectTransform*>(c->transform());
    rect->SetLocalScale({2, 2, 2});  // equal scales: the zoom leaves the scale alone
    c->ToZoom();
    t.Advance(1 + 2 * kFrame);
    EXPECT_FLOAT_EQ(rect->localScale().x, 2);
    EXPECT_NEAR(rect->anchoredPosition().x, 50, 1e-3);
    c->zoomScale = {3, 3, 3};
    c->zoomPos = c->normalPos;  // equal positions: scales only
    rect->SetAnchoredPosition({7, 7});
    c->ToZoom();
    t.Advance(1 + 2 * kFrame);
    EXPECT_NEAR(rect->localScale().x, 3, 1e-3);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 7);
}
