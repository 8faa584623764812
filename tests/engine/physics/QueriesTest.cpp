/*
 * Checks the 2D physics queries (point, line, ray, circle overlap and circle cast) against small
 * scenes whose answers can be worked out by hand. Each test creates its own TestEngine first, then
 * builds objects in it and compares the names of the colliders returned. Lists are compared with
 * their order: creation order where colliders tie at distance zero or merely overlap, and distance
 * order along a ray. Later tests cover destruction at the end of a frame, copies made from
 * templates, and agreement between the two ways of testing a point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

// Creates an object centred on pos with one box collider. The order of calls to this helper
// matters, because overlap results are expected in creation order. Callers keep the returned
// pointer only to reach the collider and never delete it.
BoxCollider2D* Box(const std::string& name, Vector2 pos, Vector2 size, int layer = 0) {
    GameObject* g = GameObject::Create(name);
    g->layer = layer;
    g->transform()->SetPosition(pos);
    auto* b = g->AddComponent<BoxCollider2D>();
    b->SetSize(size);
    return b;
}

// Keeps the order of the input, so comparing the result with a list checks the order as well as
// the members.
std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (Collider2D* c : cs) out.push_back(c->name());
    return out;
}

// Reads the collider of every hit without a null check, so it suits the lists of the All queries,
// not a single result that may be a miss.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit2D& h : hits) out.push_back(h.collider->name());
    return out;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(Physics2DQueries, ZeroLengthCastReturnsEveryColliderAtThePointInCreationOrder) {
    TestEngine t;
    // "b" covers x from -0.5 to 1.5 and "a" from -1 to 1, so x = 0.2 lies in both. "b" is created
    // first although its name sorts later, which tells creation order apart from name order.
    Box("b", {0.5f, 0}, {2, 2});
    Box("a", {0, 0}, {2, 2});
    Box("far", {10, 0}, {2, 2});
    Vector2 p{0.2f, 0.1f};

    EXPECT_EQ(Names(Physics2D::LinecastAll(p, p)), (Strings{"b", "a"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll(p, {1, 0}, 0)), (Strings{"b", "a"}));
    // A zero direction cannot be normalised. It has to act as a point test even though no distance
    // limit is given.
    EXPECT_EQ(Names(Physics2D::RaycastAll(p, {0, 0})), (Strings{"b", "a"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(p)), (Strings{"b", "a"}));
    RaycastHit2D first = Physics2D::Linecast(p, p);
    // Stops the test on a miss, since the next line dereferences the collider.
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->name(), "b");
    EXPECT_EQ(first.distance, 0);
    EXPECT_EQ(Physics2D::OverlapPoint(p)->name(), "b");
    EXPECT_FALSE(Physics2D::Linecast({5, 5}, {5, 5}));
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

TEST(Physics2DQueries, OnlyActiveEnabledCollidersOnTheMaskAreSeen) {
    TestEngine t;
    // The name must be set before the NameToLayer call below, which would otherwise give -1 as the
    // layer.
    LayerMask::SetLayerName(8, "Items");
    Box("default", {0, 0}, {2, 2});
    Box("items", {0, 0}, {2, 2}, LayerMask::NameToLayer("Items"));
    Box("ignored", {0, 0}, {2, 2}, 2);
    BoxCollider2D* disabled = Box("disabled", {0, 0}, {2, 2});
    BoxCollider2D* inactive = Box("inactive", {0, 0}, {2, 2});
    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    Vector2 p{0, 0};

    // With no mask given, layer 2 is skipped, so "ignored" appears only when AllLayers is passed.
    // A mask of 0 selects no layer and finds nothing.
    EXPECT_EQ(Names(Physics2D::LinecastAll(p, p)), (Strings{"default", "items"}));
    EXPECT_EQ(Names(Physics2D::LinecastAll(p, p, LayerMask::GetMask("Items"))), (Strings{"items"}));
    EXPECT_EQ(Names(Physics2D::LinecastAll(p, p, LayerMask::GetMask("Default", "Items"))), (Strings{"default", "items"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(p, Physics2D::AllLayers)), (Strings{"default", "items", "ignored"}));
    EXPECT_TRUE(Physics2D::LinecastAll(p, p, 0).empty());

    disabled->SetEnabled(true);
    inactive->gameObject()->SetActive(true);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(p)), (Strings{"default", "items", "disabled", "inactive"}));
}

TEST(Physics2DQueries, LayerNames) {
    TestEngine t;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::GetMask("Default", "UI"), (1 << 0) | (1 << 5));
    LayerMask::SetLayerName(31, "Top");
    // Bit 31 is the sign bit of an int, so this mask is negative. Code that tests a mask must
    // compare with zero for inequality, not for being greater.
    EXPECT_EQ(LayerMask::GetMask("Top"), static_cast<int>(1u << 31));
    EXPECT_EQ(LayerMask::LayerToName(31), "Top");
    // An unknown name adds no bit and leaves the rest of the mask intact; its index of -1 must
    // never be used as a shift.
    EXPECT_EQ(LayerMask::GetMask("Nope", "UI"), 1 << 5);
    EXPECT_TRUE(t.LogContains("no layer named 'Nope'", LogLevel::Warning));
    LayerMask::SetLayerName(32, "Bad");
    EXPECT_TRUE(t.LogContains("outside 0..31", LogLevel::Error));
}

TEST(Physics2DQueries, LayerNamesBelongToTheEngine) {
    {
        // The inner scope ends the first engine before the second starts, so a name that survived
        // would have to live outside the engine.
        TestEngine t;
        LayerMask::SetLayerName(9, "Temporary");
    }
    TestEngine t;
    EXPECT_EQ(LayerMask::NameToLayer("Temporary"), -1);
}

// World shapes follow the transform: position, rotation, scale and parents.
TEST(Physics2DQueries, WorldShapesFollowTheTransform) {
    TestEngine t;
    struct Case {
        const char* what;
        Vector2 point;
        bool inside;
    };

    // A 2 x 1 box turned by 90 degrees stands upright.
    BoxCollider2D* turned = Box("turned", {0, 0}, {2, 1});
    // The half extents 1 x 0.5 become 0.5 x 1, so (0, 0.9) is inside and (0.9, 0) is not.
    turned->transform()->SetEulerAngles({0, 0, 90});
    // A 100 x 100 box with offset under a parent scaled by 0.01 (a canvas-like space) at (10, 0).
    GameObject* canvas = GameObject::Create("canvas");
    canvas->transform()->SetPosition({10, 0});
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
    GameObject* ui = GameObject::Create("ui", canvas->transform());
    auto* uiBox = ui->AddComponent<BoxCollider2D>();
    uiBox->SetSize({100, 100});
    // The offset is scaled too: 50 * 0.01 = 0.5 puts the centre at x = 10.5, and the box covers x
    // 10 to 11 and y -0.5 to 0.5.
    uiBox->SetOffset({50, 0});
    // A circle of radius 1 scaled by (2, 3): radius 3.
    GameObject* c = GameObject::Create("circle");
    c->transform()->SetPosition({20, 0});
    c->transform()->SetLocalScale({2, 3, 1});
    c->AddComponent<CircleCollider2D>()->SetRadius(1);
    // An L-shaped (concave) polygon at (30, 0).
    GameObject* l = GameObject::Create("L");
    l->transform()->SetPosition({30, 0});
    // The notch point (31.5, 1.5) lies on the edge of the convex hull, and edges count as inside,
    // so treating the polygon as its hull would wrongly report a hit.
    l->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // A box scaled to zero is empty.
    BoxCollider2D* flat = Box("flat", {40, 0}, {1, 1});
    // The point tested below is the exact centre of this box, so only the rule for empty shapes
    // keeps it from counting as an edge hit.
    flat->transform()->SetLocalScale({0, 1, 1});

    Case cases[] = {
        {"turned: along the new long axis", {0, 0.9f}, true},
        {"turned: along the old long axis", {0.9f, 0}, false},
        {"ui: inside after offset and scale", {10.9f, 0.4f}, true},
        {"ui: left of the shifted box", {9.9f, 0}, false},
        {"ui: on the edge counts", {11.0f, 0}, true},
        {"circle: within the larger scale", {20, 2.9f}, true},
        {"circle: beyond it", {23.1f, 0}, false},
        {"L: in the foot", {31.5f, 0.5f}, true},
        {"L: in the stem", {30.5f, 1.5f}, true},
        {"L: in the notch", {31.5f, 1.5f}, false},
        {"L: on a vertex", {32, 0}, true},
        {"flat: zero scale is never hit", {40, 0}, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(Physics2D::OverlapPoint(k.point) != nullptr, k.inside) << k.what;
    }
    EXPECT_TRUE(turned->OverlapPoint({0, 0.9f}));
    Aabb2D b = uiBox->bounds();
    EXPECT_NEAR(b.min.x, 10.0f, 1e-5f);
    EXPECT_NEAR(b.max.x, 11.0f, 1e-5f);
    EXPECT_NEAR(b.max.y, 0.5f, 1e-5f);
}

TEST(Physics2DQueries, RaysHitInOrderOfDistance) {
    TestEngine t;
    Box("near", {2, 0}, {1, 1});
    Box("behind", {-3, 0}, {1, 1});
    Box("farther", {5, 0}, {1, 1});
    Box("above", {5, 3}, {1, 1});

    // The direction has length 2, yet distances are in world units: the face of "near" is at 2 -
    // 0.5 = 1.5, not 0.75.
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 0}, {2, 0});
    ASSERT_EQ(Names(hits), (Strings{"near", "farther"}));
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-5f);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-5f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hits[1].distance, 4.5f, 1e-5f);

    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->name(), "near");
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 3)), (Strings{"near"}));
    RaycastHit2D line = Physics2D::Linecast({0, 0}, {10, 0});
    EXPECT_EQ(line.collider->name(), "near");
    // The fraction is relative to the whole segment: 1.5 / 10 = 0.15.
    EXPECT_NEAR(line.fraction, 0.15f, 1e-5f);
    // From the other end "farther" is met first, at 4.5, and "near" at 7.5, so order follows the
    // direction of travel and not creation.
    EXPECT_EQ(Names(Physics2D::LinecastAll({10, 0}, {0, 0})), (Strings{"farther", "near"}));

    // Starting inside hits at distance 0, before anything farther.
    hits = Physics2D::RaycastAll({2, 0}, {1, 0});
    ASSERT_EQ(Names(hits), (Strings{"near", "farther"}));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}));
}

TEST(Physics2DQueries, CirclesOverlapAndCast) {
    TestEngine t;
    Box("box", {0, 0}, {2, 2});
    GameObject* g = GameObject::Create("circle");
    g->transform()->SetPosition({3, 0});
    g->AddComponent<CircleCollider2D>()->SetRadius(0.5f);

    // A radius 0.1 circle reaches a box whose edge is 0.05 away; a point there does not.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.05f, 0}, 0.1f)), (Strings{"box"}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({1.05f, 0}).empty());
    // Both shapes are 0.75 away from this centre: the box edge is at x = 1 and the circle's at x =
    // 2.5. Radius 0.8 reaches both, and the single query returns the one created first; 0.7
    // reaches neither.
    EXPECT_EQ(Physics2D::OverlapCircle({1.75f, 0}, 0.8f)->name(), "box");
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.75f, 0}, 0.8f)), (Strings{"box", "circle"}));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({1.75f, 0}, 0.7f).empty());
    // A circle cast without direction is the same overlap.
    EXPECT_EQ(Names(Physics2D::CircleCastAll({1.05f, 0}, 0.1f, {0, 0})), (Strings{"box"}));
    EXPECT_EQ(Names(Physics2D::CircleCastAll({1.75f, 0}, 0.8f, {0, 0})), (Strings{"box", "circle"}));

    // Moving casts stop where the circle first touches.
    RaycastHit2D h = Physics2D::CircleCast({-5, 0}, 0.5f, {1, 0});
    ASSERT_TRUE(h);
    EXPECT_EQ(h.collider->name(), "box");
    // The centre stops one radius before the face at x = -1, so it travels from -5 to -1.5. The
    // point is the contact on the box, while the centroid is the centre of the moving circle.
    EXPECT_NEAR(h.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(h.point.x, -1.0f, 1e-4f);
    EXPECT_NEAR(h.centroid.x, -1.5f, 1e-4f);
    h = Physics2D::CircleCast({3, 5}, 0.5f, {0, -1});
    ASSERT_TRUE(h);
    EXPECT_EQ(h.collider->name(), "circle");
    // Two circles of radius 0.5 touch when their centres are 1 apart, so the cast goes from y = 5
    // to y = 1. The normal points back towards the moving circle.
    EXPECT_NEAR(h.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(h.normal.y, 1.0f, 1e-4f);
    // Passing a box corner at a diagonal: the cast touches the corner.
    h = Physics2D::CircleCast({-3, 1.3f}, 0.5f, {1, 0}, 10, Physics2D::AllLayers);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h.point.x, -1.0f, 1e-4f);
    EXPECT_NEAR(h.point.y, 1.0f, 1e-4f);
    // The centre passes 0.3 above the corner (-1, 1), so contact comes sqrt(0.25 - 0.09) = 0.4
    // before it in x, after 2 - 0.4 = 1.6.
    EXPECT_NEAR(h.distance, 2.0f - std::sqrt(0.25f - 0.09f), 1e-4f);
    // At y = 1.6 the centre is 0.6 above the box, more than the radius, so the circle passes over
    // it.
    EXPECT_FALSE(Physics2D::CircleCast({-3, 1.6f}, 0.5f, {1, 0}, 2.5f));
}

TEST(Physics2DQueries, DestroyedCollidersLeaveTheQueries) {
    TestEngine t;
    BoxCollider2D* a = Box("a", {0, 0}, {2, 2});
    Box("b", {0, 0}, {2, 2});
    Destroy(a->gameObject());
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);  // still there until the frame ends
    t.Step();
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (Strings{"b"}));
}

TEST(Physics2DQueries, CopiesOfATemplateAreNewColliders) {
    TestEngine t;
    // The factory builds the template that Load returns; only the copies made by Instantiate show
    // up in queries.
    t.engine().RegisterResource("Item", [] {
        GameObject* g = GameObject::Create("Item");
        g->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        return g;
    });
    GameObject* tpl = Resources::Load("Item");
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());  // templates are not in the world
    GameObject* a = Instantiate(tpl);
    GameObject* b = Instantiate(tpl);
    b->transform()->SetPosition({0.5f, 0});
    EXPECT_EQ(Physics2D::OverlapPointAll({0.2f, 0}).size(), 2u);
    // Each copy takes a number of its own when it is made. Copying the template's number along
    // with its other values would leave the two tied in the result order.
    EXPECT_LT(a->GetComponent<Collider2D>()->creationOrder(), b->GetComponent<Collider2D>()->creationOrder());
    EXPECT_EQ(b->GetComponent<BoxCollider2D>()->size(), (Vector2{2, 2}));
}

// Point tests of boxes and circles take a short way; it must agree with the general shape test.
TEST(Physics2DQueries, PointTestsAgreeWithTheShapes) {
    TestEngine t;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({1, -2});
    parent->transform()->SetEulerAngles({0, 0, 30});
    // Uneven scale above a rotated child skews the shape, and the child's negative y scale mirrors
    // it, which are the hard cases for a short way.
    parent->transform()->SetLocalScale({2, 0.5f, 1});
    GameObject* g = GameObject::Create("child", parent->transform());
    g->transform()->SetLocalEulerAngles({0, 0, -75});
    g->transform()->SetLocalScale({1.5f, -1, 1});
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetSize({2, 1});
    box->SetOffset({0.3f, -0.2f});
    auto* circle = g->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.8f);
    circle->SetOffset({-0.5f, 0.4f});
    int insideBox = 0, insideCircle = 0;
    Shape2D boxShape, circleShape;
    // The world shapes are built once, after every setter has run, and the loop moves nothing. A
    // transform change placed below this would leave them out of date.
    box->BuildWorldShape(boxShape);
    circle->BuildWorldShape(circleShape);
    for (int i = 0; i < 80; ++i)
        for (int j = 0; j < 80; ++j) {
            // The uneven start and step values make it unlikely that a sample falls exactly on an
            // edge, where rounding could split the two answers.
            Vector2 p{-3.013f + i * 0.0771f, -5.007f + j * 0.0773f};
            // ASSERT ends the test at the first mismatch instead of reporting up to 6400 points
            // one by one.
            ASSERT_EQ(box->OverlapPoint(p), boxShape.ContainsPoint(p)) << p.x << ", " << p.y;
            ASSERT_EQ(circle->OverlapPoint(p), circleShape.ContainsPoint(p)) << p.x << ", " << p.y;
            insideBox += box->OverlapPoint(p);
            insideCircle += circle->OverlapPoint(p);
        }
    // Without these counts the test would also pass if both ways answered false for every point.
    EXPECT_GT(insideBox, 100);
    EXPECT_GT(insideCircle, 100);
}
