// Memory of destroyed objects is freed only once no guarded call into game code is on the stack,
// also for calls made outside a frame (start-up code, tests).
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

// Counts live instances, so a test sees when memory is freed rather than when the object dies.
class Tracked : public Behaviour {
    ENGINE_COMPONENT(Tracked, Behaviour)
public:
    static inline int alive = 0;
    Tracked() { ++alive; }
    Tracked(const Tracked&) : Behaviour() { ++alive; }
    ~Tracked() override { --alive; }

    Event<> raised;
    std::function<void()> onCall;
    void Call() {
        if (onCall) onCall();
    }
    static void Reflect(TypeBuilder<Tracked>& t) { t.Method("Call", &Tracked::Call); }
};

Coroutine RunOnce(std::function<void()>* fn) {
    (*fn)();
    co_await Wait::NextFrame();
}

struct Entry {
    const char* name;
    // Runs `load` through one kind of guarded call on `t`, a component of the scene being replaced.
    std::function<void(Tracked* t, std::function<void()>& load)> run;
};

TEST(CallbackBoundaries, LoadOutsideAFrameFreesNothingUntilTheOutermostGuardReturns) {
    const Entry entries[] = {
        {"event raise",
         [](Tracked* t, std::function<void()>& load) {
             t->raised.AddListener([&load] { load(); });
             t->raised.AddListener([] {});  // the raise goes on past the loading listener
             t->raised.Invoke();
         }},
        {"Engine::Guard", [](Tracked*, std::function<void()>& load) { Engine::Guard("test", load); }},
        {"Guarded", [](Tracked*, std::function<void()>& load) { detail::Guarded("test", load); }},
        {"call by name",
         [](Tracked* t, std::function<void()>& load) {
             t->onCall = load;
             t->SendMessage("Call");
         }},
        {"coroutine step", [](Tracked* t, std::function<void()>& load) { t->StartCoroutine(RunOnce(&load)); }},
        {"guard inside a raise",
         [](Tracked* t, std::function<void()>& load) {
             t->raised.AddListener([&load] { Engine::Guard("inner", load); });
             t->raised.Invoke();
         }},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        Tracked::alive = 0;
        TestEngine t;
        t.engine().RegisterScene("Old", [] { GameObject::Create("old")->AddComponent<Tracked>(); });
        t.engine().RegisterScene("New", [] {});
        t.engine().LoadSceneNow("Old");
        ASSERT_EQ(Tracked::alive, 1);
        Tracked* first = FindObjectOfType<Tracked>();
        int aliveAfterLoad = -1;
        std::function<void()> load = [&] {
            t.engine().LoadSceneNow("New");
            aliveAfterLoad = Tracked::alive;
        };
        e.run(first, load);
        EXPECT_EQ(aliveAfterLoad, 1) << "freed while the guarded call was still running";
        EXPECT_EQ(GameObject::Find("old"), nullptr);
        t.Step();
        EXPECT_EQ(Tracked::alive, 0) << "freed by the next Destroy pass";
    }
}

TEST(CallbackBoundaries, LoadOutsideEveryGuardStillFreesAtOnce) {
    Tracked::alive = 0;
    TestEngine t;
    t.engine().RegisterScene("Old", [] { GameObject::Create("old")->AddComponent<Tracked>(); });
    t.engine().RegisterScene("New", [] {});
    t.engine().LoadSceneNow("Old");
    Engine::Guard("test", [] {});
    t.engine().LoadSceneNow("New");
    EXPECT_EQ(Tracked::alive, 0);
}

}  // namespace
