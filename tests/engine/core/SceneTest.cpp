/*
 * Checks how scenes replace one another and how object trees are copied. A scene is a registered
 * name with a builder: LoadScene asks for a change that the next step carries out, LoadSceneNow
 * makes it within the call, and an asynchronous load reports through an operation object. Small
 * components make the effects visible, by holding references, destroying another object from a
 * hook or counting living instances. The template tests build a tree once and compare its copies
 * with it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

// Holds references to an object, to a component, to something outside its tree and in a list, so
// that a copy can be checked for each kind. The awoke flag tells a live copy from a template,
// whose Awake has not run.
class Holder : public Behaviour {
    ENGINE_COMPONENT(Holder, Behaviour)
public:
    Ref<GameObject> child;
    Ref<Holder> peer;
    Ref<GameObject> outside;
    std::vector<Ref<Transform>> list;
    int value = 0;
    bool awoke = false;

protected:
    void Awake() override { awoke = true; }
};

TEST(Scenes, SynchronousLoadReplacesObjectsButKeepsKeptOnes) {
    TestEngine t;
    t.engine().RegisterScene("A", [] { GameObject::Create("a"); });
    t.engine().RegisterScene("B", [] { GameObject::Create("b"); });
    t.engine().LoadSceneNow("A");
    GameObject* kept = GameObject::Create("kept");
    GameObject* keptChild = GameObject::Create("keptChild", kept->transform());
    // Only the root is named, and its child is kept along with it.
    DontDestroyOnLoad(kept);
    Ref<GameObject> a = GameObject::Find("a");
    SceneManager::LoadScene("B");
    EXPECT_TRUE(a);  // takes effect in the frame's scene-change pass
    t.Step();
    EXPECT_FALSE(a);
    EXPECT_NE(GameObject::Find("b"), nullptr);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_EQ(GameObject::Find("keptChild"), keptChild);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
    // Build indices follow the order of registration from 0, so A is 0 and B is 1.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

// A place reached under two names: one builder, one build index, the registered name active.
TEST(Scenes, AnAliasLoadsTheSameSceneUnderItsRegisteredName) {
    TestEngine t;
    int builds = 0;
    // Takes index 0, so LV1 gets 1 and an alias that wrongly fell back to the first scene would be
    // noticed.
    t.engine().RegisterScene("Map", [] { GameObject::Create("map"); });
    const int lv1 = t.engine().RegisterScene("LV1", [&builds] { ++builds; });
    EXPECT_EQ(SceneManager::RegisterSceneAlias("Lv1", "LV1"), lv1);
    EXPECT_EQ(t.engine().SceneIndex("Lv1"), lv1);
    EXPECT_EQ(t.engine().sceneCountInBuildSettings(), 2);  // an alias is no scene of its own

    SceneManager::LoadScene("Lv1");
    t.Step();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LV1");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, lv1);
    auto op = SceneManager::LoadSceneAsync("Lv1");
    ASSERT_TRUE(op);
    while (!op->isDone()) t.Step();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LV1");

    // Refused: an unknown target, a name that is a scene, an alias given twice.
    EXPECT_EQ(SceneManager::RegisterSceneAlias("Lv9", "LV9"), -1);
    EXPECT_EQ(SceneManager::RegisterSceneAlias("Map", "LV1"), -1);
    EXPECT_EQ(SceneManager::RegisterSceneAlias("Lv1", "Map"), -1);
    // The refused attempt to point the alias at Map leaves its first target in force, and the
    // refused Lv9 stays unknown. Each of the three refusals logs one error.
    EXPECT_EQ(t.engine().SceneIndex("Lv1"), lv1);
    EXPECT_EQ(t.engine().SceneIndex("Lv9"), -1);
    EXPECT_EQ(Log::Count("Scene alias", LogLevel::Error), 3u);
}

class KillOther : public Behaviour {
    ENGINE_COMPONENT(KillOther, Behaviour)
public:
    Ref<GameObject> other;

protected:
    void OnDisable() override {
        // Two objects can name each other, so the handle is checked first: the other one may
        // already be gone when this hook runs.
        if (other) DestroyImmediate(other.Get());
    }
};

TEST(Scenes, UnloadHookThatDestroysAnotherRootIsSafe) {
    TestEngine t;
    t.engine().RegisterScene("x", [] {});
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    // Whichever root is unloaded first destroys the other from its hook, so the unload loses a
    // root that it had yet to reach.
    a->AddComponent<KillOther>()->other = b;
    b->AddComponent<KillOther>()->other = a;
    t.engine().LoadSceneNow("x");
    t.Step();
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
}

class Counted : public Behaviour {
    ENGINE_COMPONENT(Counted, Behaviour)
public:
    // Shared by all instances and not reset between tests, so instances that outlive one test
    // would shift the count in a later one.
    static inline int alive = 0;
    Counted() { ++alive; }
    // A copy has to be counted too, because its destructor lowers the count like that of any other
    // instance.
    Counted(const Counted&) : Behaviour() { ++alive; }
    ~Counted() override { --alive; }
};

TEST(Scenes, LoadsOutsideFramesFreeTheOldScene) {
    TestEngine t;
    t.engine().RegisterScene("S", [] {
        for (int i = 0; i < 10; ++i) GameObject::Create("o")->AddComponent<Counted>();
    });
    // Five loads build 50 objects without a single frame step. A count of 10 shows that each load
    // frees the scene before it and does not leave that to a later frame.
    for (int i = 0; i < 5; ++i) t.engine().LoadSceneNow("S");
    EXPECT_EQ(Counted::alive, 10);
}

TEST(Scenes, UnknownSceneLogsAndChangesNothing) {
    TestEngine t;
    t.engine().RegisterScene("A", [] { GameObject::Create("a"); });
    t.engine().LoadSceneNow("A");
    SceneManager::LoadScene("Nope");
    SceneManager::LoadScene(5);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
    t.Step();
    // One error each for the unknown name, the index 5 with a single scene registered, and the
    // asynchronous load, which also returns null at once.
    EXPECT_EQ(Log::Count("couldn't be loaded", LogLevel::Error), 3u);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    EXPECT_NE(GameObject::Find("a"), nullptr);
}

TEST(Scenes, AsynchronousLoadRisesTo09ThenCompletes) {
    TestEngine t;
    t.engine().RegisterScene("A", [] {});
    t.engine().RegisterScene("B", [] { GameObject::Create("b"); });
    t.engine().LoadSceneNow("A");
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
    // Holds the load short of its end: six steps bring progress to 0.9 and no further, and scene A
    // stays active. Once this is true again, one step completes the change.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        t.Step();
        progress.push_back(op->progress());
    }
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    // Progress may stand still between frames but must not fall.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    op->allowSceneActivation = true;
    t.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
    EXPECT_NE(GameObject::Find("kept"), nullptr);
}

TEST(Templates, CopyRedirectsInternalReferencesAndRunsAwakes) {
    TestEngine t;
    GameObject* outside = GameObject::Create("outside");
    // Registering only stores the builder; the first Load runs it. The captured object was made
    // outside the builder, so it is no part of the template.
    t.engine().RegisterResource("Things/Box", [outside] {
        GameObject* root = GameObject::Create("Box");
        GameObject* child = GameObject::Create("Lid", root->transform());
        child->transform()->SetLocalPosition({1, 2, 0});
        auto* h = root->AddComponent<Holder>();
        auto* hc = child->AddComponent<Holder>();
        h->child = child;
        h->peer = hc;
        h->outside = outside;
        h->list = {child->transform()};
        h->value = 42;
        // Root and lid now refer to each other, so a copy has to redirect references in both
        // directions, also to objects that come later in the tree.
        hc->peer = h;
        return root;
    });
    GameObject* tpl = Resources::Load("Things/Box");
    ASSERT_NE(tpl, nullptr);
    EXPECT_TRUE(tpl->IsTemplate());
    EXPECT_FALSE(tpl->GetComponent<Holder>()->awoke);
    EXPECT_EQ(FindObjectOfType<Holder>(true), nullptr);  // templates are not scene objects
    EXPECT_EQ(Resources::Load("Things/Box"), tpl);       // built once
    EXPECT_EQ(Resources::Load("Nothing/Here"), nullptr);

    GameObject* copy = Instantiate(tpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Box(Clone)");
    auto* h = copy->GetComponent<Holder>();
    EXPECT_TRUE(h->awoke);
    EXPECT_EQ(h->value, 42);
    GameObject* lid = copy->transform()->Find("Lid")->gameObject();
    // If references were copied as they stand, this and the next three checks would find the
    // template's own objects instead of those of the copy.
    EXPECT_EQ(h->child.Get(), lid);
    EXPECT_EQ(h->peer.Get(), lid->GetComponent<Holder>());
    EXPECT_EQ(lid->GetComponent<Holder>()->peer.Get(), h);
    EXPECT_EQ(h->outside.Get(), outside);  // outside the template: unchanged
    EXPECT_EQ(h->list[0].Get(), lid->transform());
    EXPECT_EQ(lid->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_TRUE(lid->GetComponent<Holder>()->awoke);
}

TEST(Templates, CopyUnderParentAndOfSceneObjects) {
    TestEngine t;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* src = GameObject::Create("src");
    src->transform()->SetPosition({1, 1, 0});
    // With false the local position is kept, so (1, 1, 0) below a parent at x = 10 lands at x =
    // 11. With true the world position is kept, and the copy stays at (1, 1, 0).
    GameObject* a = Instantiate(src, parent->transform(), false);
    EXPECT_EQ(a->transform()->position(), Vector3(11, 1, 0));
    GameObject* b = Instantiate(src, parent->transform(), true);
    EXPECT_EQ(b->transform()->position(), Vector3(1, 1, 0));
    EXPECT_EQ(parent->transform()->childCount(), 2);
}

}  // namespace
