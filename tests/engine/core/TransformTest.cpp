/*
 * Checks the placement arithmetic of transforms and UI rectangles against results worked out by
 * hand. Tests create a TestEngine before the objects they place, then read back world, local or
 * corner values through ExpectNear, because rotations and divisions leave rounding errors. The
 * transform tests cover reparenting, angle ranges, zero scale and cycles; the rectangle tests
 * cover how anchors, pivot, offsets and size combine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

// Compares axis by axis, so a failure shows which coordinate is off. The tolerance is absolute,
// and z is compared too, even for flat cases.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transforms, WorldPlacementSurvivesReparentingUnderRotatedScaledParent) {
    TestEngine t;
    GameObject* p = GameObject::Create("p");
    p->transform()->SetPosition({5, -2, 0});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    p->transform()->SetLocalScale({2, 2, 1});
    GameObject* c = GameObject::Create("c");
    c->transform()->SetPosition({1, 1, 0});
    c->transform()->SetEulerAngles({0, 0, 30});
    // With true the world placement is kept, so the local values must be recomputed: the local
    // angle becomes 30 - 90 = -60 and the local scale 1 / 2 = 0.5.
    c->transform()->SetParent(p->transform(), true);
    ExpectNear(c->transform()->position(), {1, 1, 0});
    EXPECT_NEAR(c->transform()->eulerAngles().z, 30, 1e-3);
    ExpectNear(c->transform()->lossyScale(), {1, 1, 1});
    // Local position in the parent's rotated, scaled frame: (1,1)-(5,-2) = (-4,3) rotated by -90 = (3,4) / 2.
    ExpectNear(c->transform()->localPosition(), {1.5f, 2, 0});

    GameObject* d = GameObject::Create("d");
    d->transform()->SetLocalPosition({1, 0, 0});
    // With false the local values are kept and the object moves in the world: (1,0) scaled by 2 is
    // (2,0), turned by 90 is (0,2), plus (5,-2) gives (5,0).
    d->transform()->SetParent(p->transform(), false);
    ExpectNear(d->transform()->position(), {5, 0, 0});
    c->transform()->SetParent(nullptr, true);
    ExpectNear(c->transform()->position(), {1, 1, 0});
}

TEST(Transforms, EulerAnglesReadBackIn0To360) {
    TestEngine t;
    Transform* tr = GameObject::Create("t")->transform();
    // Inputs below 0, above 360 and exactly 360 must wrap, as 450 - 360 = 90 does, while angles
    // already in range come back unchanged.
    struct Case {
        Vector3 in, out;
    } cases[] = {{{0, 0, -90}, {0, 0, 270}}, {{0, 0, 450}, {0, 0, 90}}, {{0, 0, 360}, {0, 0, 0}},
                 {{0, -30, 0}, {0, 330, 0}}, {{10, 20, 30}, {10, 20, 30}}, {{0, 0, -0.0f}, {0, 0, 0}}};
    for (const Case& c : cases) {
        tr->SetLocalEulerAngles(c.in);
        Vector3 e = tr->localEulerAngles();
        ExpectNear(e, c.out, 1e-3f);
        // The tolerance above would accept -0.0005 for 0, so the half-open range is checked
        // separately.
        EXPECT_GE(e.z, 0);
        EXPECT_LT(e.z, 360);
    }
}

TEST(Transforms, ZeroScaleProducesNoNaN) {
    TestEngine t;
    GameObject* p = GameObject::Create("p");
    p->transform()->SetLocalScale({0, 1, 1});
    GameObject* c = GameObject::Create("c", p->transform());
    // Going from world to local divides by the parent's x scale of 0. The resulting number is left
    // open; it just must not be NaN, which would spread into later calculations.
    c->transform()->SetPosition({3, 4, 0});
    Vector3 l = c->transform()->localPosition();
    EXPECT_FALSE(std::isnan(l.x) || std::isnan(l.y) || std::isnan(l.z));
    c->transform()->SetParent(nullptr, true);
    Vector3 s = c->transform()->localScale();
    EXPECT_FALSE(std::isnan(s.x) || std::isnan(s.y));
}

TEST(Transforms, NoCycles) {
    TestEngine t;
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", p->transform());
    // This would make p a child of its own child. The call must leave p at the root and log an
    // error, since walks up the parent chain would otherwise never end.
    p->transform()->SetParent(c->transform());
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(t.LogContains("SetParent", LogLevel::Error));
}

TEST(RectTransforms, AnchorsAndPivotGiveCorners) {
    TestEngine t;
    GameObject* root = GameObject::CreateUI("root");
    auto* rootRect = static_cast<RectTransform*>(root->transform());
    rootRect->SetSizeDelta({800, 600});  // centred pivot: spans -400..400, -300..300
    // Size is the anchor span times the parent size plus the size delta; the pivot point sits at
    // the anchor plus the position. In the second row the anchor is (-400,-300), so the pivot
    // lands at (-390,-280) and the far corner at (-290,-230). In the third, 800 - 20 = 780 gives
    // -390 to 390.
    struct Case {
        Vector2 aMin, aMax, pivot, pos, size;
        Vector2 lowerLeft, upperRight;
    } cases[] = {
        // fixed size, centred anchor and pivot
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
        // bottom-left anchor, bottom-left pivot, offset
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-390, -280}, {-290, -230}},
        // stretched over the parent, inset by 10
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-390, -290}, {390, 290}},
        // top-right anchor, top-right pivot
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 40}, {355, 255}, {395, 295}},
        // stretched horizontally, pivot at bottom
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 100}, {0, 30}, {-400, 100}, {400, 130}},
    };
    for (const Case& c : cases) {
        GameObject* g = GameObject::CreateUI("r", root->transform());
        auto* r = static_cast<RectTransform*>(g->transform());
        r->SetAnchors(c.aMin, c.aMax);
        r->SetPivot(c.pivot);
        r->SetAnchoredPosition(c.pos);
        r->SetSizeDelta(c.size);
        Vector3 corners[4];
        r->GetWorldCorners(corners);
        // Corner 0 is the lower left and corner 2 the upper right; together they fix an unrotated
        // rectangle.
        ExpectNear(corners[0], Vector3(c.lowerLeft));
        ExpectNear(corners[2], Vector3(c.upperRight));
    }
}

TEST(RectTransforms, SizeWithCurrentAnchorsAndOffsets) {
    TestEngine t;
    auto* root = static_cast<RectTransform*>(GameObject::CreateUI("root")->transform());
    root->SetSizeDelta({800, 600});
    auto* r = static_cast<RectTransform*>(GameObject::CreateUI("r", root)->transform());
    r->SetAnchors({0, 0}, {1, 0});
    // The anchors span the full 800 of the parent, so a width of 200 needs a size delta of 200 -
    // 800 = -600. Vertically the anchors coincide, so there the delta equals the height.
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 200);
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_FLOAT_EQ(r->rect().width, 200);
    EXPECT_FLOAT_EQ(r->rect().height, 50);
    EXPECT_FLOAT_EQ(r->sizeDelta().x, -600);
    // Offsets run from the anchors to the corners: width 800 - 10 - 10 = 780, height 60 - 10 = 50,
    // lower left (-400 + 10, -300 + 10).
    r->SetOffsetMin({10, 10});
    r->SetOffsetMax({-10, 60});
    EXPECT_FLOAT_EQ(r->rect().width, 780);
    EXPECT_FLOAT_EQ(r->rect().height, 50);
    Vector3 c[4];
    r->GetWorldCorners(c);
    ExpectNear(c[0], {-390, -290, 0});
    // Local position follows the anchored position and the parent rectangle.
    r->SetLocalPosition({0, 0, 0});
    ExpectNear(r->position(), {0, 0, 0});
}

}  // namespace
