/*
 * Tests how long objects live and how they are made: the singleton lookup, prefab copies,
 * switching and destroying through helpers, objects that survive scene loads, and removal by
 * timer. Two small components count their Awake and OnEnable calls, so the tests can see whether a
 * call had an effect. Objects made directly are awake at once, while those made in a Build
 * callback awake after it, which is why fields read in Awake are set inside the callback.
 * References that must notice a destroyed object are held as Ref, which then tests false.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "foundation/objects/DestroyByTime.h"
#include "foundation/objects/DontDestoryGO.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/objects/TimedDestroy.h"
#include "foundation/timing/LoopExec.h"

using namespace engine;

namespace {

// Counts its Awake calls, which shows whether Instance() returns an object that is already
// initialised and initialised only once.
class Managed : public Singleton<Managed> {
    ENGINE_COMPONENT(Managed, Singleton<Managed>)
public:
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

// OnEnable runs only on a real change to active, so the counter tells a skipped SetActive from a
// repeated one.
class EnableCounter : public Behaviour {
    ENGINE_COMPONENT(EnableCounter, Behaviour)
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

// Leaves out objects that are already destroyed but still listed, so a duplicate that has just
// been removed is not counted.
size_t ObjectsNamed(const std::string& name) {
    size_t n = 0;
    for (GameObject* g : Engine::Get().AllObjects())
        if (g->name == name && !g->destroyed()) ++n;
    return n;
}

TEST(Singleton, MakesOneNamedObjectWhenNoneIsPlaced) {
    TestEngine t;
    Managed* m = Managed::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name, "(singleton) Managed");
    EXPECT_EQ(m->awakes, 1);
    EXPECT_EQ(Managed::Instance(), m);
    EXPECT_EQ(LoopExec::Instance()->gameObject()->name, "(singleton) LoopExec");
    EXPECT_EQ(ObjectsNamed("(singleton) Managed"), 1u);
}

TEST(Singleton, FindsOnlyActiveObjectsAndTheFirstOfSeveral) {
    TestEngine t;
    Managed* hidden = nullptr;
    Managed* first = nullptr;
    t.Build([&] {
        GameObject* off = GameObject::Create("off");
        // Created before the other two, so it would win if inactive objects were searched as well.
        hidden = off->AddComponent<Managed>();
        off->SetActive(false);
        first = GameObject::Create("first")->AddComponent<Managed>();
        GameObject::Create("second")->AddComponent<Managed>();
    });
    EXPECT_EQ(Managed::Instance(), first);
    EXPECT_EQ(ObjectsNamed("(singleton) Managed"), 0u);

    // With the found one gone, the one on the inactive object is still not found.
    GameObject* second = GameObject::Find("second");
    // Instance() has already returned this object; after its destruction it must search again and
    // not hand out the old pointer.
    DestroyImmediate(first->gameObject());
    EXPECT_EQ(Managed::Instance()->gameObject(), second);
    DestroyImmediate(second);
    Managed* made = Managed::Instance();
    // Only the inactive one is left, so a new object is made rather than the hidden one being
    // used.
    EXPECT_NE(made, hidden);
    EXPECT_EQ(made->gameObject()->name, "(singleton) Managed");
}

TEST(Singleton, EachSceneGetsItsOwn) {
    TestEngine t;
    Managed* placed = nullptr;
    t.engine().RegisterScene("A", [] {});
    t.engine().RegisterScene("B", [&] { placed = GameObject::Create("placed")->AddComponent<Managed>(); });
    t.engine().RegisterScene("C", [] {});
    t.engine().LoadSceneNow("A");
    // Held as a Ref because loading B destroys the object; a raw pointer could not tell.
    Ref<Managed> inA = Managed::Instance();
    t.engine().LoadSceneNow("B");
    EXPECT_FALSE(inA);
    EXPECT_EQ(Managed::Instance(), placed);
    t.engine().LoadSceneNow("C");
    Managed* inC = Managed::Instance();
    EXPECT_EQ(inC->gameObject()->name, "(singleton) Managed");
}

TEST(GameObjectTools, CreateEntityPlacesANamedCopyUnderTheParent) {
    TestEngine t;
    t.engine().RegisterResource("Particle/Star", [] {
        GameObject* g = GameObject::Create("Star");
        // Position, scale and rotation all differ from the defaults, so the checks show which are
        // reset: position and scale are, the rotation of 30 degrees stays.
        g->transform()->SetLocalPosition({3, 4, 5});
        g->transform()->SetLocalScale({2, 2, 2});
        g->transform()->SetLocalEulerAngles({0, 0, 30});
        return g;
    });
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    GameObject* star = GameObjectTools::CreateEntity("Particle/Star", parent->transform());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name, "Star");
    EXPECT_EQ(star->transform()->parent(), parent->transform());
    EXPECT_EQ(star->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(star->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(star->transform()->localEulerAngles().z, 30, 1e-3);

    // A copy of a copy loses every "(Clone)".
    GameObject* again = GameObjectTools::CreateEntity(star, parent->transform());
    EXPECT_EQ(again->name, "Star");

    EXPECT_EQ(GameObjectTools::CreateEntity("Nothing/Here", parent->transform()), nullptr);
    EXPECT_TRUE(t.LogContains("不存在的prefab"));
    // The cast selects the overload that takes an object; a bare nullptr would not say which one
    // is meant.
    EXPECT_EQ(GameObjectTools::CreateEntity(static_cast<GameObject*>(nullptr), parent->transform()), nullptr);
}

TEST(GameObjectTools, SetActiveByIndexAndOnlyWhenDifferent) {
    TestEngine t;
    struct Case {
        int index;
        std::vector<bool> active;
    };
    // An index outside the list, -1 or 3 for three items, switches every item off.
    for (const Case& c : {Case{1, {false, true, false}}, Case{-1, {false, false, false}}, Case{3, {false, false, false}}}) {
        std::vector<GameObject*> items = {GameObject::Create("a"), GameObject::Create("b"), GameObject::Create("c")};
        GameObjectTools::SetActive(items, c.index);
        for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->activeSelf(), c.active[i]) << "index " << c.index;
    }

    auto* counter = GameObject::Create("counted")->AddComponent<EnableCounter>();
    EXPECT_EQ(counter->enables, 1);
    // Already active, so nothing happens and the count stays at 1. Switching off and on again
    // below brings it to 2, through the overloads for components.
    GameObjectTools::SetActive(counter->gameObject(), true);
    EXPECT_EQ(counter->enables, 1);
    GameObjectTools::SetActive(counter, false);
    GameObjectTools::SetActive(counter->transform(), true);
    EXPECT_EQ(counter->enables, 2);
    GameObjectTools::SetActive(static_cast<GameObject*>(nullptr), true);  // ignored

    // Empty targets of Destroy are ignored; the array form destroys at once.
    GameObjectTools::Destroy(static_cast<GameObject*>(nullptr));
    Ref<GameObject> a = GameObject::Create("x");
    Ref<GameObject> b = GameObject::Create("y");
    // Each component stands for its whole object and the null entry is skipped. The references are
    // empty right away, with no frame in between.
    GameObjectTools::Destroy(std::vector<Component*>{a->transform(), nullptr, b->transform()});
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST(DontDestoryGO, KeepsTheFirstOfAKeyForTheRun) {
    // The kept keys outlive a TestEngine, so they are cleared before the test and again at its
    // end; otherwise a "Music" from another test would make this one the duplicate.
    DontDestoryGO::ResetForTests();
    TestEngine t;
    // No keyName is given, so the object's name serves as the key.
    auto build = [] { GameObject::Create("Music")->AddComponent<DontDestoryGO>(); };
    t.engine().RegisterScene("A", build);
    t.engine().RegisterScene("B", [] {});
    t.engine().LoadSceneNow("A");
    Ref<GameObject> first = GameObject::Find("Music");
    // The same object in a scene loaded again removes itself; the first outlives every load.
    t.engine().LoadSceneNow("A");
    // The duplicate is gone only after a frame has passed, so the count has to wait for one.
    t.Step();
    EXPECT_TRUE(first);
    EXPECT_EQ(ObjectsNamed("Music"), 1u);
    EXPECT_TRUE(t.LogContains("重复的DontDestoryGO" + std::string("Music")));
    t.engine().LoadSceneNow("B");
    EXPECT_TRUE(first);

    // An explicit key is shared across differently named objects.
    Ref<GameObject> two;
    t.Build([&] {
        // Set before the objects awake. The names differ but the key is the same, so the second
        // object gives way, and the log names the key "K" and not the object.
        GameObject::Create("one2")->AddComponent<DontDestoryGO>()->keyName = "K";
        GameObject* g = GameObject::Create("two2");
        g->AddComponent<DontDestoryGO>()->keyName = "K";
        two = g;
    });
    t.Step();
    EXPECT_FALSE(two);
    EXPECT_TRUE(t.LogContains("重复的DontDestoryGOK"));
    DontDestoryGO::ResetForTests();
}

TEST(TimedRemoval, DestroyByTimeAndTimedDestroy) {
    TestEngine t;
    Ref<GameObject> byTime = GameObject::Create("byTime");
    byTime->AddComponent<DestroyByTime>();
    Ref<GameObject> custom = GameObject::Create("custom");
    // The object is already awake when this value is set, so the component must read its time
    // later than Awake.
    custom->AddComponent<DestroyByTime>()->time = 0.5f;
    Ref<GameObject> timed = GameObject::Create("timed");
    timed->AddComponent<TimedDestroy>();
    t.engine().SetTimeScale(0.5f);  // scaled time: 2 s of frames are 1 s of game time
    // 0.9 s at half speed is 0.45 s of game time, short of 0.5; the next 0.2 s bring it to 0.55.
    // The later checks bracket the default times in the same way: 1.5 s for DestroyByTime and 3 s
    // for TimedDestroy.
    t.Advance(0.9f);
    EXPECT_TRUE(custom);
    t.Advance(0.2f);
    EXPECT_FALSE(custom);
    t.engine().SetTimeScale(1);
    t.Advance(0.9f);  // game time ~1.45
    EXPECT_TRUE(byTime);
    t.Advance(0.1f);
    EXPECT_FALSE(byTime);
    t.Advance(1.4f);  // ~2.95
    EXPECT_TRUE(timed);
    t.Advance(0.1f);
    EXPECT_FALSE(timed);
}

}  // namespace
