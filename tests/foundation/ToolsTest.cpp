/*
 * Checks geometry, rounding, hierarchy searches, random picks, component access and event wiring
 * by comparing helper results with values worked out by hand. Tests that need scene objects
 * construct a TestEngine first and keep it on the stack until they end; the pure maths tests do
 * without one. Children are listed in creation order, and several expected lists depend on it.
 * Refused input shows up as a null or empty result, in some cases together with an error in the
 * engine's log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/timing/LoopExec.h"
#include "foundation/tools/ArrayTools.h"
#include "foundation/tools/MathVector.h"
#include "foundation/tools/MethodExtensionForComponent.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "foundation/tools/MethodExtensionForVector.h"
#include "foundation/tools/MethodExtensionForVexta.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "foundation/tools/Point.h"
#include "foundation/tools/RandomTools.h"
#include "foundation/tools/TransformTools.h"
#include "foundation/tools/VectorTools.h"
#include "engine/physics/BoxCollider2D.h"

using namespace engine;

namespace {

using MT = MethodExtensionForTransform;

// Adds nothing to Behaviour: the tests need only a distinct type to look up and an enabled flag to
// switch.
class Switchable : public Behaviour {
    ENGINE_COMPONENT(Switchable, Behaviour)
};

// A null node becomes "<empty>" instead of being dereferenced, so the result keeps the length and
// positions of the input.
std::vector<std::string> Names(const std::vector<Transform*>& nodes) {
    std::vector<std::string> out;
    for (Transform* t : nodes) out.push_back(t ? t->gameObject()->name : "<empty>");
    return out;
}

TEST(MathVector, PointToSegmentAndProjections) {
    struct Row {
        Vector2 point;
        float distance;
    };
    // Segment (0, 0)-(10, 0): inside, beyond each end, on an end, on the segment.
    for (Row r : {Row{{5, 5}, 5}, Row{{-3, 4}, 5}, Row{{13, -4}, 5}, Row{{0, 0}, 0}, Row{{10, 0}, 0}, Row{{4, 0}, 0}}) {
        // The rows beyond the ends tell a segment from an infinite line: (-3, 4) is measured to
        // (0, 0), giving sqrt(9 + 16) = 5, and (13, -4) to (10, 0), again 5. The distance to the
        // infinite line would be 4 for both.
        EXPECT_NEAR(MathVector2::pointToLine(0, 0, 10, 0, r.point.x, r.point.y), r.distance, 1e-4)
            << r.point.x << "," << r.point.y;
        EXPECT_NEAR(MathVector2::PointToLineDistanceSegment(r.point, {0, 0}, {10, 0}), r.distance, 1e-4);
    }
    // With both ends at (2, 2) there is no direction to project on, so the distance to that point
    // counts: offsets 3 and 4 give 5.
    EXPECT_NEAR(MathVector2::pointToLine(2, 2, 2, 2, 5, 6), 5, 1e-5);  // zero-length segment
    EXPECT_NEAR(MathVector2::PointToLineDistanceSegment(Point(5, 5), Point(0, 0), Point(10, 0)), 5, 1e-4);
    // The z values 99, -7 and 3 would dominate a true 3D distance; the expected 5 holds only if z
    // is ignored.
    EXPECT_NEAR(MathVector3::PointToLineDistanceSegment({5, 5, 99}, {0, 0, -7}, {10, 0, 3}), 5, 1e-4);

    struct Proj {
        Vector3 point, expected;
    };
    // The foot of the perpendicular is clamped to the segment: x = 12 ends at 10 and x = -2 ends
    // at 0.
    for (Proj p : {Proj{{5, 3, 0}, {5, 0, 0}}, Proj{{12, 3, 0}, {10, 0, 0}}, Proj{{-2, 1, 0}, {0, 0, 0}}}) {
        Vector3 q = MathVector3::ProjectionOnLineSegment(p.point, {0, 0, 0}, {10, 0, 0});
        EXPECT_NEAR(q.x, p.expected.x, 1e-5);
        EXPECT_NEAR(q.y, p.expected.y, 1e-5);
    }
    // The straight-line form does not clamp, so the same point that gave 10 above keeps x = 12
    // here.
    Vector3 onLine = MathVector3::ProjectionOnStraightLine({12, 3, 0}, {0, 0, 0}, {10, 0, 0});
    EXPECT_NEAR(onLine.x, 12, 1e-5);
    // Two equal points define no line. Both projections then return that point, and the exact
    // comparison would also catch a NaN from a division by zero length.
    EXPECT_EQ(MathVector3::ProjectionOnStraightLine({5, 5, 0}, {1, 1, 0}, {1, 1, 0}), Vector3(1, 1, 0));
    EXPECT_EQ(MathVector3::ProjectionOnLineSegment({5, 5, 0}, {1, 1, 0}, {1, 1, 0}), Vector3(1, 1, 0));
    EXPECT_FLOAT_EQ(MathVector2::lineSpace(0, 0, 3, 4), 5);
}

TEST(Point, RoundsHalfToEvenAndHashes) {
    struct Row {
        float x, y;
        int ex, ey;
    };
    // Ties go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2. Values
    // beyond the int range stop at its limits, which a plain cast would not ensure, since
    // converting such a float is undefined in C++.
    for (Row r : {Row{2.5f, 3.5f, 2, 4}, Row{-2.5f, -0.5f, -2, 0}, Row{1.4f, 1.6f, 1, 2}, Row{1e20f, -1e20f, INT32_MAX, INT32_MIN}}) {
        Point p(r.x, r.y);
        EXPECT_EQ(p.x, r.ex) << r.x;
        EXPECT_EQ(p.y, r.ey) << r.y;
    }
    Point a(3, 7);
    Point b = a.Copy();
    EXPECT_TRUE(Point::Equals(a, b));
    EXPECT_FALSE(Point::Equals(a, Point(7, 3)));
    // 30007 agrees with x * 10000 + y for (3, 7).
    EXPECT_EQ(a.GetHashCode(), 30007);
    EXPECT_EQ(Direction::Null, static_cast<Direction>(4));
}

TEST(TransformSearches, NamesAndPrefixes) {
    TestEngine t;
    GameObject* root = GameObject::Create("root");
    Transform* r = root->transform();
    GameObject* item1 = GameObject::Create("Item_1", r);
    GameObject* other = GameObject::Create("other", r);
    GameObject* deep = GameObject::Create("item_a", other->transform());
    GameObject::Create("Item_b_End", deep->transform());
    GameObject::Create("other", deep->transform());

    // The node's name is lowered but the prefix is taken as given, so "item" finds "Item_1".
    EXPECT_EQ(MT::FindWithStartName(r, "item"), item1->transform());
    EXPECT_EQ(MT::FindWithStartName(r, "Item"), nullptr);  // capitals never match
    // Unlike the single search above, this one ignores case on both sides and accepts "Item". It
    // covers all depths and lists a parent before its children.
    EXPECT_EQ(Names(MT::FindAllChildWithStartName(r, "Item")),
              (std::vector<std::string>{"Item_1", "item_a", "Item_b_End"}));
    // Prefix and suffix must both match; "Item_1" and "item_a" fail on the suffix.
    EXPECT_EQ(Names(MT::FindAllChildWith(r, "item", "End")), (std::vector<std::string>{"Item_b_End"}));
    EXPECT_EQ(Names(MT::FindChilds(r, "other")), (std::vector<std::string>{"other", "other"}));
    // The second match lies inside the first, so the search continues below a node that already
    // matched.
    EXPECT_EQ(MT::FindChilds(r, "other")[1]->parent(), deep->transform());
    // A name without a match is passed over and the next one is tried.
    EXPECT_EQ(MT::FindFuzzy(r, {"Nope", "OTHER"}), other->transform());  // by its lower-case form
    EXPECT_EQ(MT::FindFuzzy(r, {"Nope"}), nullptr);
    EXPECT_EQ(MT::FindFuzzy(r, {}), nullptr);
    EXPECT_EQ(MT::GetRoot(deep->transform()), r);
    // Only direct children are listed here, in contrast to the searches by name.
    EXPECT_EQ(Names(MT::GetAllChild(r)), (std::vector<std::string>{"Item_1", "other"}));
    EXPECT_EQ(MT::GetAllChildGO(r).size(), 2u);
    EXPECT_TRUE(MT::FindAllChildWithStartName(deep->transform()->GetChild(0), "x").empty());

    item1->AddComponent<Switchable>();
    // The typed form keeps one entry per direct child and puts null where the component is
    // missing, so callers must check each entry.
    auto found = MT::GetAllChild<Switchable>(r);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0], nullptr);
    EXPECT_EQ(found[1], nullptr);
}

TEST(TransformMaking, AddFindAndDestroyChildren) {
    TestEngine t;
    GameObject* parent = GameObject::Create("parent");
    // Position, scale and rotation all differ from their defaults, so that a reset value can be
    // told from an inherited one.
    parent->transform()->SetLocalPosition({5, 5, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    Transform* child = MT::AddChild(parent->transform(), "child");
    EXPECT_EQ(child->parent(), parent->transform());
    // Local position and scale are reset, which puts the child at (5, 5, 0) in the world with a
    // scale of 2. Only the rotation is set off against the parent's 90 degrees.
    EXPECT_EQ(child->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(child->localScale(), Vector3(1, 1, 1));
    // Attached keeping its world placement: its world rotation stays upright.
    EXPECT_NEAR(child->eulerAngles().z, 0, 1e-3);
    EXPECT_EQ(MT::FindOrAddChild(parent->transform(), "child"), child);
    RectTransform* rect = MT::FindOrAddChildRect(parent->transform(), "rect");
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(MT::FindOrAddChildRect(parent->transform(), "rect"), rect);
    EXPECT_EQ(MT::FindOrAddChildRect(parent->transform(), "child"), nullptr);  // no rectangle
    // Still "child" and "rect": neither the repeated lookups nor the one that returned null made
    // another node.
    EXPECT_EQ(parent->transform()->childCount(), 2);

    auto rects = MT::GetAllChild(static_cast<RectTransform*>(rect));
    EXPECT_TRUE(rects.empty());

    // Ref handles are taken before the call because they turn false when their object is
    // destroyed; raw pointers would dangle.
    std::vector<Ref<GameObject>> kids;
    for (Transform* c : parent->transform()->Children()) kids.emplace_back(c->gameObject());
    MT::DestoryAllChild(parent->transform());
    // No frame passes before this check, so the children must be gone when the call returns.
    // ArrayTools::DestoryAllItems, tested below, waits for the end of the frame instead.
    for (auto& k : kids) EXPECT_FALSE(k);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_EQ(MT::GetRandomChild(parent->transform()), nullptr);
    EXPECT_TRUE(t.LogContains("no child", LogLevel::Error));
    EXPECT_EQ(MT::GetRandomTran({}), nullptr);
}

TEST(TransformMaking, ClosestAndActive) {
    TestEngine t;
    GameObject* me = GameObject::Create("me");
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({3, 0, 0});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({0, -3, 0});
    GameObject* c = GameObject::Create("c");
    c->transform()->SetPosition({1, 1, 0});
    // Both nodes are 3 away, and the null entry between them is skipped.
    EXPECT_EQ(MT::GetClosestChild(me->transform(), {a->transform(), nullptr, b->transform()}), a->transform());  // tie: earlier
    EXPECT_EQ(MT::GetClosestChild(me->transform(), {a->transform(), c->transform()}), c->transform());
    EXPECT_EQ(MT::GetClosestChild(me->transform(), {}), nullptr);

    // Only entries carrying a 2D collider count for the nearest collider node.
    EXPECT_EQ(VectorTools::GetClosestTran(me->transform(), {a->transform(), c->transform()}), nullptr);
    a->AddComponent<BoxCollider2D>();
    b->AddComponent<BoxCollider2D>();
    // c is nearest at about 1.41 but has no collider. b and a then tie at 3, and b wins because it
    // is listed first.
    EXPECT_EQ(VectorTools::GetClosestTran(me->transform(), {c->transform(), b->transform(), a->transform()}), b->transform());
    EXPECT_EQ(VectorTools::GetV3({4, 5}), Vector3(4, 5, 0));

    auto* group = a->AddComponent<CanvasGroup>();
    group->SetAlpha(0.3f);
    EXPECT_FALSE(TransformTools::IsActiveTran(a->transform()));  // exactly 0.3 is not visible
    group->SetAlpha(0.31f);
    EXPECT_TRUE(TransformTools::IsActiveTran(a->transform()));
    b->SetActive(false);
    EXPECT_FALSE(TransformTools::IsActiveTran(b->transform()));
    EXPECT_TRUE(TransformTools::IsActiveTran(c->transform()));
    group->SetAlpha(0);
    // a is ruled out by alpha 0 and b by being inactive. c passes without a CanvasGroup, so a
    // missing group counts as visible.
    EXPECT_EQ(TransformTools::GetActiveTran({a->transform(), b->transform(), c->transform()}), c->transform());
    EXPECT_EQ(TransformTools::GetActiveTran(std::vector<Transform*>{a->transform(), b->transform()}), nullptr);

    std::vector<Ref<GameObject>> objs = {a, Ref<GameObject>(), c};
    // Empty entries are dropped in both directions, so the result can be shorter than the input
    // and indexes need not correspond.
    EXPECT_EQ(TransformTools::GameObject2Tran(objs), (std::vector<Transform*>{a->transform(), c->transform()}));
    EXPECT_EQ(TransformTools::Tran2GameObject({nullptr, b->transform()}), (std::vector<GameObject*>{b}));
    EXPECT_EQ(MethodExtensionForVector::ToV3({1, 2}), Vector3(1, 2, 0));
    EXPECT_EQ(MethodExtensionForVector::ToV2({1, 2, 3}), Vector2(1, 2));
}

TEST(ArrayTools, RandomPicksAndSorting) {
    TestEngine t;
    std::vector<int> three = {1, 2, 3};
    for (int round = 0; round < 20; ++round) {
        // Asking for 5 of 3 items returns each item once: picks do not repeat, and the count is
        // capped at the list's size. Sorting removes the random order before comparing.
        std::vector<int> picked = ArrayTools::GetRandomItem(three, 5);
        std::vector<int> sorted = picked;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, three);
        int one = ArrayTools::GetRandomItem(three);
        EXPECT_TRUE(one >= 1 && one <= 3);
    }
    EXPECT_TRUE(ArrayTools::GetRandomItem(std::vector<int>{}, 2).empty());
    // An empty list yields a default value, which for int cannot be told from a real 0 in the
    // list.
    EXPECT_EQ(ArrayTools::GetRandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(ArrayTools::GetRandomItem(three, 0).size(), 0u);

    GameObject* b = GameObject::Create("b");
    GameObject* a = GameObject::Create("a");
    GameObject* c = GameObject::Create("c");
    GameObject* a2 = GameObject::Create("a");
    std::vector<GameObject*> objs = {b, a, c, a2};
    EXPECT_EQ(ArrayTools::Sort(objs), (std::vector<GameObject*>{a, a2, b, c}));  // equals keep their order
    EXPECT_EQ(objs[0], b);                                                         // the given list is unchanged
    // A list of int comes back in its given order, while strings are ordered by value and scene
    // objects by name.
    EXPECT_EQ(ArrayTools::Sort(std::vector<int>{3, 1, 2}), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(ArrayTools::Sort(std::vector<std::string>{"b", "a"}), (std::vector<std::string>{"a", "b"}));

    for (int round = 0; round < 20; ++round) {
        auto distinct = ArrayTools::GetRandomDistinctItem(objs, 10);
        // Items are told apart by name: four objects carry the names a, b and c, so 3 is the most
        // that a request for 10 can return.
        ASSERT_EQ(distinct.size(), 3u);
        EXPECT_EQ(std::count(distinct.begin(), distinct.end(), a2), 0);  // only the first "a" counts
    }

    std::vector<Ref<GameObject>> refs(objs.begin(), objs.end());
    ArrayTools::DestoryAllItems(objs);
    EXPECT_TRUE(refs[0]);  // at the end of the frame
    t.Step();
    for (auto& r : refs) EXPECT_FALSE(r);

    int yes = 0;
    // The expected count is 250 with a standard deviation of about 13.7. The limits 180 and 320
    // lie some five deviations away, so a chance failure is very unlikely.
    for (int i = 0; i < 1000; ++i) yes += RandomTools::GetBool(0.25f) ? 1 : 0;
    EXPECT_GT(yes, 180);
    EXPECT_LT(yes, 320);
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(RandomTools::GetBool(0));
}

TEST(ComponentAccess, GetOrAddAndByName) {
    TestEngine t;
    GameObject* g = GameObject::Create("g");
    auto* s = g->AddComponent<Switchable>();
    s->SetEnabled(false);
    // Passing false leaves the found component's enabled flag as it was; without that argument it
    // is switched on.
    EXPECT_EQ(MethodExtensionForVexta::GetOrAddComponent<Switchable>(static_cast<Component*>(g->transform()), false), s);
    EXPECT_FALSE(s->enabled());
    EXPECT_EQ(MethodExtensionForVexta::GetOrAddComponent<Switchable>(g->transform()), s);
    EXPECT_TRUE(s->enabled());
    s->SetEnabled(false);
    EXPECT_EQ(MethodExtensionForVexta::GetOrAddComponent<Switchable>(g), s);
    EXPECT_TRUE(s->enabled());  // the scene-object form switches it on as the node form does
    // The cast gives the null pointer a type, which the compiler needs to choose an overload.
    EXPECT_EQ(MethodExtensionForVexta::GetOrAddComponent<Switchable>(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(t.LogContains("__type:Switchable", LogLevel::Error));
    MethodExtensionForVexta::RemoveComponentTry<Switchable>(g);
    EXPECT_EQ(g->GetComponent<Switchable>(), nullptr);

    std::vector<std::string> walked;
    GameObject::Create("c1", g->transform());
    GameObject::Create("c11", GameObject::Find("c1")->transform());
    GameObject::Create("c2", g->transform());
    MethodExtensionForVexta::walk(g, [&](GameObject* o) { walked.push_back(o->name); });
    // The walk is depth-first with the parent ahead of its children, so c11 comes before c2.
    EXPECT_EQ(walked, (std::vector<std::string>{"g", "c1", "c11", "c2"}));

    // A game component never used before is known by its class name.
    Component* loop = MethodExtensionForComponent::AddComponentWithName(g, "LoopExec");
    ASSERT_NE(loop, nullptr);
    EXPECT_NE(dynamic_cast<LoopExec*>(loop), nullptr);
    // The component added just above is found by its name and returned, not added a second time.
    EXPECT_EQ(MethodExtensionForComponent::GetOrAddComponentWithName(g->transform(), "LoopExec"), loop);
    EXPECT_EQ(MethodExtensionForComponent::AddComponentWithName(g, "NoSuchType"), nullptr);
}

TEST(EventWiring, ChangeListenerAndAddListener1Time) {
    TestEngine t;
    Event<> e;
    int wired = 0, a = 0, b = 0;
    e.AddPersistentListener([&] { ++wired; });
    Action<> actA([&] { ++a; });
    MethodExtensionForVextaEvent::AddListener1Time(e, actA);
    // The second call finds an equal action already listed and adds nothing, so one Invoke raises
    // a to 1.
    MethodExtensionForVextaEvent::AddListener1Time(e, actA);
    e.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(e.RuntimeListenerCount(), 1u);
    e.AddListener([&] { ++a; });
    // Both runtime listeners, the one-time action and the lambda added after it, are replaced by
    // the new one; a therefore stays at 1 in the next Invoke.
    MethodExtensionForVextaEvent::ChangeListener(e, [&] { ++b; });
    EXPECT_EQ(e.RuntimeListenerCount(), 1u);
    e.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(wired, 2);  // the wired listener stays
}

}  // namespace
