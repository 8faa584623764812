/*
 * Steps a test engine frame by frame and checks when components awake, enable, start, update,
 * disable and die. Probe reports its callbacks as "tag.Callback" strings through Record into the
 * list that the fixture publishes in gEvents; updates are counted instead of recorded. Tests use
 * the onUpdate hook to add, destroy or throw in the middle of an update pass, then compare the
 * event list or the counters after t.Step(). The list is often cleared between phases so that a
 * comparison sees just the new events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

// Null unless a fixture has set it, in which case Record drops the event instead of writing to a
// list that no longer exists.
std::vector<std::string>* gEvents = nullptr;
void Record(const std::string& s) {
    if (gEvents) gEvents->push_back(s);
}

class Probe : public Behaviour {
    ENGINE_COMPONENT(Probe, Behaviour)
public:
    std::string tagName = "p";
    int updates = 0;
    // Called after the counter has gone up, with the probe itself as argument, so a hook can reach
    // its own object without capturing it. An empty hook is skipped.
    std::function<void(Probe*)> onUpdate;

protected:
    void Awake() override { Record(tagName + ".Awake"); }
    void OnEnable() override { Record(tagName + ".OnEnable"); }
    void Start() override { Record(tagName + ".Start"); }
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate(this);
    }
    void OnDisable() override { Record(tagName + ".OnDisable"); }
    void OnDestroy() override { Record(tagName + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gEvents = &events; }
    // Runs before the fixture's members are destroyed, so a disable or destroy callback fired
    // while the engine is torn down finds null and is not recorded.
    void TearDown() override { gEvents = nullptr; }
    Probe* Make(const std::string& name, Transform* parent = nullptr) {
        auto* p = GameObject::Create(name, parent)->AddComponent<Probe>();
        // The tag is set after AddComponent has returned, so a callback that runs inside that call
        // is recorded under the default "p". Tests that compare awakes by name therefore make
        // their probes inside a build or a scene builder, where awakes wait.
        p->tagName = name;
        return p;
    }
    std::vector<std::string> events;
    TestEngine t;
};

TEST_F(LifecycleTest, AwakeAtCreationForActiveAndAtFirstActivationForInactive) {
    // Built like a scene: fields set before awake; the inactive object's awake waits.
    GameObject* hidden = nullptr;
    t.Build([&] {
        Make("a");
        hidden = GameObject::Create("b");
        hidden->SetActive(false);
        hidden->AddComponent<Probe>()->tagName = "b";
        EXPECT_TRUE(events.empty());  // awakes wait for the build to end
    });
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    events.clear();
    t.Step();
    // Just a starts: b is inactive, so a whole frame passes without its Awake or its Start.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Start"}));
    events.clear();
    // The waiting Awake runs inside this call, followed by OnEnable, with no frame step in
    // between.
    hidden->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
    events.clear();
    hidden->SetActive(true);  // same value: nothing
    EXPECT_TRUE(events.empty());
    hidden->SetActive(false);
    hidden->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"b.OnDisable"}));
}

TEST_F(LifecycleTest, StartRunsAfterEveryAwakeOfTheLoadAndBeforeFirstUpdate) {
    t.engine().RegisterScene("S", [&] {
        Make("a");
        Make("b");
    });
    t.engine().LoadSceneNow("S");
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    t.Step();
    auto* a = t.engine().FindObject("a")->GetComponent<Probe>();
    // Start of b being the last event shows that no awake comes after the starts, and a's count of
    // 1 shows that start and first update share a frame.
    EXPECT_EQ(events.back(), "b.Start");
    EXPECT_EQ(a->updates, 1);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Probe* host = Make("host");
    Probe* added = nullptr;
    host->onUpdate = [&](Probe* self) {
        // The hook runs in both frames, so the guard keeps it from adding a second probe and
        // overwriting the pointer under test.
        if (!added) {
            added = self->gameObject()->AddComponent<Probe>();
            added->tagName = "added";
        }
    };
    t.Step();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->updates, 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "added.Start"), 0);
    t.Step();
    EXPECT_EQ(std::count(events.begin(), events.end(), "added.Start"), 1);
    EXPECT_EQ(added->updates, 1);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtFrameEndAndHandlesReadEmpty) {
    Probe* a = Make("a");
    t.Step();
    // The raw pointer a must not be used once the destroy has taken effect. The two handles can
    // still be asked then, and they read empty.
    Ref<GameObject> ref = a->gameObject();
    Ref<Probe> cref = a;
    Destroy(a->gameObject());
    EXPECT_TRUE(ref);  // still there until the end of the frame
    EXPECT_EQ(t.engine().FindObject("a"), a->gameObject());
    events.clear();
    t.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(t.engine().FindObject("a"), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, UpdateThatDestroysItselfAndAnotherIsSafe) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    Probe* c = Make("c");
    t.Step();
    int bUpdates = 0, cUpdates = 0;
    b->onUpdate = [&](Probe*) { ++bUpdates; };
    c->onUpdate = [&](Probe*) { ++cUpdates; };
    Ref<Probe> bref = b, cref = c;
    // The test relies on a, made first, being updated first: its hook acts before the turns of b
    // and c. Component c goes at once and gets no update, while b, destroyed with delay, still
    // gets the one of this pass.
    a->onUpdate = [&](Probe* self) {
        DestroyImmediate(cref.Get());  // gone at once: not updated later in this pass
        Destroy(self->gameObject());
        Destroy(bref->gameObject());
    };
    t.Step();
    EXPECT_EQ(cUpdates, 0);
    EXPECT_EQ(bUpdates, 1);  // a deferred destroy takes effect at the end of the frame
    EXPECT_FALSE(cref);
    EXPECT_FALSE(bref);
    t.Step();
    EXPECT_EQ(bUpdates, 1);
}

TEST_F(LifecycleTest, DestroyedComponentIsNotUpdatedAfterDestroyTakesEffect) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    t.Step();
    int bUpdates = 0;
    b->onUpdate = [&](Probe*) { ++bUpdates; };
    Ref<Probe> bref = b;
    a->onUpdate = [&](Probe*) {
        // This hook runs again in the second step, when b is already gone, so the handle has to be
        // checked before it is followed.
        if (bref) DestroyImmediate(bref->gameObject());
    };
    t.Step();
    t.Step();
    EXPECT_EQ(bUpdates, 0);
}

TEST_F(LifecycleTest, ExceptionInOneUpdateIsLoggedAndOthersRun) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    // Probe a is made before b, so the throw comes ahead of b's turn, and b's count of 1 shows
    // that the pass went on.
    a->onUpdate = [](Probe*) { throw std::runtime_error("boom"); };
    t.Step();
    EXPECT_EQ(b->updates, 1);
    EXPECT_TRUE(t.LogContains("boom", LogLevel::Error));
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesScaledTime) {
    Probe* a = Make("a");
    Ref<GameObject> ref = a->gameObject();
    Destroy(a->gameObject(), 1.0f);
    t.engine().SetTimeScale(0.5f);
    // At half speed 1.5 s of real time are 0.75 s of scaled time, short of the 1 s delay. Another
    // 0.6 s brings the total to 2.1 s real, 1.05 s scaled, and the object goes.
    t.Advance(1.5f);
    EXPECT_TRUE(ref);
    t.Advance(0.6f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, LookupsThroughTheHierarchy) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", a->transform());
    auto* pb = b->AddComponent<Probe>();
    // This makes b inactive through its parent. The lookups by type then miss its probe unless
    // their argument true includes inactive objects, while the transform path "a/b" still
    // resolves.
    a->SetActive(false);
    EXPECT_EQ(root->transform()->Find("a/b"), b->transform());
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), pb);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>(true), pb);
    EXPECT_EQ(b->GetComponentInParent<Probe>(true), pb);
    EXPECT_EQ(b->transform()->root(), root->transform());
    EXPECT_EQ(b->GetComponent("Probe"), pb);
    // The name of a base type matches as well, so the probe is found as a Behaviour.
    EXPECT_EQ(b->GetComponent("Behaviour"), pb);
    EXPECT_EQ(b->GetComponent("Nothing"), nullptr);
    a->SetActive(true);
    EXPECT_EQ(GameObject::Find("root/a/b"), b);
    EXPECT_EQ(GameObject::Find("b"), b);
}

TEST_F(LifecycleTest, SiblingIndex) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", p->transform());
    GameObject* b = GameObject::Create("b", p->transform());
    GameObject* c = GameObject::Create("c", p->transform());
    // The order goes from a b c to c a b here, then to c b a when a moves last, and to b c a when
    // b takes index 0.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0)->gameObject()->name, "b");
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenOnce) {
    Probe* parent = Make("p");
    Probe* child = Make("c", parent->transform());
    // Drops the creation events, so that the final list holds nothing but the effect of the three
    // switches.
    events.clear();
    child->gameObject()->SetActive(false);
    // The child is already disabled by its own flag, so switching the parent off and on again adds
    // events for the parent alone.
    parent->gameObject()->SetActive(false);
    parent->gameObject()->SetActive(true);
    // The child stays inactive by its own flag.
    EXPECT_EQ(events, (std::vector<std::string>{"c.OnDisable", "p.OnDisable", "p.OnEnable"}));
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledBehaviourIsNotUpdatedAndStartsWhenEnabled) {
    Probe* a = Make("a");
    // Disabled before the first step, so Start is still owed. It is not lost: the step after
    // enabling runs Start and the first update together.
    a->SetEnabled(false);
    t.StepFrames(2);
    EXPECT_EQ(a->updates, 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "a.Start"), 0);
    a->SetEnabled(true);
    t.Step();
    EXPECT_EQ(std::count(events.begin(), events.end(), "a.Start"), 1);
    EXPECT_EQ(a->updates, 1);
}

}  // namespace
