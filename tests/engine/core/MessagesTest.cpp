/*
 * Checks the ways code reaches other code at run time: calls by method name, actions that can be
 * compared, events with listeners, and a bus that broadcasts by message type. Components register
 * methods under strings in Reflect, and SendMessage, Invoke and an event's persistent calls use
 * those strings. Calls run at once or after a delay that t.Advance lets pass. Results are read
 * from counters and last-value fields on the receivers, and failures from the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/EventBus.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

class Receiver : public Behaviour {
    ENGINE_COMPONENT(Receiver, Behaviour)
public:
    int plays = 0;
    float lastFloat = 0;
    std::string lastText;
    GameObject* lastObject = nullptr;
    int ticks = 0;
    void Play() { ++plays; }
    void SetSpeed(float f) { lastFloat = f; }
    void Say(const std::string& s) { lastText = s; }
    void Take(GameObject* g) { lastObject = g; }
    void Tick() { ++ticks; }
    // The parameter type of a registered method decides what becomes of an argument: the int 3
    // reaches SetSpeed as 3.0f, while a float sent to Say is refused and logged.
    static void Reflect(TypeBuilder<Receiver>& t) {
        t.Method("Play", &Receiver::Play)
            .Method("SetSpeed", &Receiver::SetSpeed)
            .Method("Say", &Receiver::Say)
            .Method("Take", &Receiver::Take)
            .Method("Tick", &Receiver::Tick);
    }
};

// Shares the method name Play with Receiver, so one message has to reach two unrelated component
// types on the same object.
class Other : public Behaviour {
    ENGINE_COMPONENT(Other, Behaviour)
public:
    int plays = 0;
    void Play() { ++plays; }
    static void Reflect(TypeBuilder<Other>& t) { t.Method("Play", &Other::Play); }
};

TEST(CallsByName, ReachEveryComponentWithTheMethodAndPassTheArgument) {
    TestEngine t;
    GameObject* g = GameObject::Create("g");
    auto* r = g->AddComponent<Receiver>();
    auto* o = g->AddComponent<Other>();
    EXPECT_TRUE(g->SendMessage("Play"));
    EXPECT_EQ(r->plays, 1);
    EXPECT_EQ(o->plays, 1);
    g->SendMessage("SetSpeed", 2.5f);
    EXPECT_FLOAT_EQ(r->lastFloat, 2.5f);
    g->SendMessage("SetSpeed", 3);  // an int reaches a float method
    EXPECT_FLOAT_EQ(r->lastFloat, 3.0f);
    g->SendMessage("Say", std::string("hi"));
    EXPECT_EQ(r->lastText, "hi");
    g->SendMessage("Take", Ref<GameObject>(g));
    EXPECT_EQ(r->lastObject, g);
    g->SendMessage("Play", Ref<GameObject>(g));  // a method without parameter ignores the argument
    EXPECT_EQ(r->plays, 2);
}

TEST(CallsByName, NoReceiverIsSilentUnlessRequired) {
    TestEngine t;
    GameObject* g = GameObject::Create("g");
    EXPECT_FALSE(g->SendMessage("Nothing"));
    // The same failed call is made twice: with the defaults it returns false and leaves the log
    // empty, with the third argument true it also logs an error.
    EXPECT_EQ(Log::Lines().size(), 0u);
    EXPECT_FALSE(g->SendMessage("Nothing", {}, true));
    EXPECT_TRUE(t.LogContains("has no receiver", LogLevel::Error));
}

TEST(CallsByName, WrongArgumentIsLoggedNotCrashing) {
    TestEngine t;
    auto* r = GameObject::Create("g")->AddComponent<Receiver>();
    r->SendMessage("Say", 1.0f);
    EXPECT_TRUE(t.LogContains("argument", LogLevel::Error));
    EXPECT_EQ(r->lastText, "");
}

TEST(CallsByName, DelayedCallDiesWithItsComponent) {
    TestEngine t;
    GameObject* g = GameObject::Create("g");
    auto* r = g->AddComponent<Receiver>();
    r->Invoke("Tick", 0.5f);
    r->InvokeRepeating("Play", 0.1f, 0.1f);
    EXPECT_TRUE(r->IsInvoking("Tick"));
    t.Advance(0.55f);
    EXPECT_EQ(r->ticks, 1);
    EXPECT_FALSE(r->IsInvoking("Tick"));
    // The repeat is due at 0.1, 0.2, 0.3, 0.4 and 0.5 s, five times within 0.55 s. Asking for at
    // least 4 leaves room for frames that do not fall exactly on those times.
    EXPECT_GE(r->plays, 4);
    r->Invoke("Tick", 1.0f);
    // Both a pending Tick and the running repeat of Play are left behind. The pointer r is dead
    // from here on, so the test looks at the error log instead of the counters.
    DestroyImmediate(r);
    t.Advance(2.0f);  // nothing runs on the dead component
    EXPECT_EQ(Log::Count("", LogLevel::Error), 0u);
}

TEST(CallsByName, CancelInvokeByName) {
    TestEngine t;
    auto* r = GameObject::Create("g")->AddComponent<Receiver>();
    r->Invoke("Tick", 0.2f);
    r->Invoke("Play", 0.2f);
    r->CancelInvoke("Tick");
    t.Advance(0.5f);
    EXPECT_EQ(r->ticks, 0);
    EXPECT_EQ(r->plays, 1);
}

// Stops its own repeat from inside, as callers do.
class SelfStopping : public Behaviour {
    ENGINE_COMPONENT(SelfStopping, Behaviour)
public:
    int runs = 0;
    std::vector<bool> invokingInside;
    void Tick() {
        ++runs;
        // Read before the cancel below, so the second entry still describes a repeat that is
        // scheduled.
        invokingInside.push_back(IsInvoking("Tick"));
        // The cancel happens on run 2 alone. If it failed, later runs would keep counting and the
        // test would see more than 2.
        if (runs != 2) return;
        if (stopAll)
            CancelInvoke();
        else
            CancelInvoke("Tick");
    }
    bool stopAll = false;
    static void Reflect(TypeBuilder<SelfStopping>& t) { t.Method("Tick", &SelfStopping::Tick); }
};

TEST(CallsByName, RepeatingCallCancelledFromInsideStops) {
    for (bool stopAll : {false, true}) {
        SCOPED_TRACE(stopAll ? "CancelInvoke()" : "CancelInvoke(\"Tick\")");
        TestEngine t;
        auto* s = GameObject::Create("g")->AddComponent<SelfStopping>();
        s->stopAll = stopAll;
        s->InvokeRepeating("Tick", 0.1f, 0.1f);
        // Time for about ten runs, so a count of 2 means that the repeat really stopped after its
        // cancel at 0.2 s. The second round does the same with the cancel that takes no name.
        t.Advance(1.0f);
        EXPECT_EQ(s->runs, 2);
        EXPECT_EQ(s->invokingInside, (std::vector<bool>{true, true}));
        EXPECT_FALSE(s->IsInvoking("Tick"));
        EXPECT_FALSE(s->IsInvoking());
    }
}

TEST(CallsByName, OneShotCallIsNotInvokingInsideItself) {
    TestEngine t;
    auto* s = GameObject::Create("g")->AddComponent<SelfStopping>();
    s->Invoke("Tick", 0.1f);
    t.Advance(0.5f);
    // A one-shot call has left the schedule before its method runs, so it reads false inside,
    // whereas a repeating one reads true.
    EXPECT_EQ(s->invokingInside, (std::vector<bool>{false}));
}

TEST(CallsByName, ComponentTypesByName) {
    TestEngine t;
    GameObject* g = GameObject::Create("g");
    // Mentions the type once before it is looked up by its string, since nothing earlier in this
    // test has used it.
    Receiver::StaticType();
    Component* c = g->AddComponent("Receiver");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(g->GetComponent<Receiver>(), c);
    EXPECT_EQ(g->AddComponent("NoSuchType"), nullptr);
    EXPECT_TRUE(t.LogContains("NoSuchType", LogLevel::Error));
}

TEST(Actions, CompareBySameTargetAndMethod) {
    TestEngine t;
    auto* r = GameObject::Create("g")->AddComponent<Receiver>();
    auto* r2 = GameObject::Create("h")->AddComponent<Receiver>();
    auto a = Action<>::Method(r, &Receiver::Play);
    EXPECT_EQ(a, Action<>::Method(r, &Receiver::Play));
    EXPECT_FALSE(a == Action<>::Method(r, &Receiver::Tick));
    EXPECT_FALSE(a == Action<>::Method(r2, &Receiver::Play));
    // A lambda has no method to compare by: a copy equals its original, but an action made from
    // another lambda with the same empty body does not.
    Action<> l([] {});
    Action<> copy = l;
    EXPECT_EQ(l, copy);
    EXPECT_FALSE(l == Action<>([] {}));
}

TEST(Events, RuntimeAndPersistentListenersAreKeptApart) {
    TestEngine t;
    auto* r = GameObject::Create("g")->AddComponent<Receiver>();
    Event<> e;
    int runtime = 0;
    e.AddPersistentListener(Action<>::Method(r, &Receiver::Play));
    e.AddPersistentCall(r->gameObject(), "Tick");
    e.AddListener([&] { ++runtime; });
    e.Invoke();
    EXPECT_EQ(r->plays, 1);
    EXPECT_EQ(r->ticks, 1);
    EXPECT_EQ(runtime, 1);
    // Drops the runtime listener only. The persistent method and the persistent call by name both
    // run again, so their counts reach 2 while runtime stays at 1.
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_EQ(r->plays, 2);
    EXPECT_EQ(r->ticks, 2);
    EXPECT_EQ(runtime, 1);
}

TEST(Events, ListenerAddedDuringRaiseRunsFromNextRaise) {
    TestEngine t;
    Event<int> e;
    std::vector<int> calls;
    // Kept in a variable because RemoveListener needs an action equal to the one that was added.
    Action<int> second([&](int v) { calls.push_back(100 + v); });
    e.AddListener([&](int v) {
        calls.push_back(v);
        // Adds on the first raise alone, otherwise the raise with 2 would add the same action
        // again. In that raise the two listeners give 2 and 100 + 2 = 102.
        if (v == 1) e.AddListener(second);
    });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 102}));
    e.RemoveListener(second);
    e.Invoke(3);
    EXPECT_EQ(calls.back(), 3);
}

TEST(Events, RemovedDuringRaiseIsNotCalledAndThrowingListenerIsLogged) {
    TestEngine t;
    Event<> e;
    int b = 0;
    Action<> second([&] { ++b; });
    e.AddListener([&] {
        // The removal comes before the throw, so it has taken effect by the time the exception
        // ends this listener. Invoke itself returns normally and the error is in the log.
        e.RemoveListener(second);
        throw std::runtime_error("listener failed");
    });
    e.AddListener(second);
    e.Invoke();
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(t.LogContains("listener failed", LogLevel::Error));
}

TEST(Events, ListenerOfDestroyedObjectIsSkipped) {
    TestEngine t;
    auto* r = GameObject::Create("g")->AddComponent<Receiver>();
    Event<> e;
    e.AddListener(Action<>::Method(r, &Receiver::Play));
    int owned = 0;
    // Ties a plain lambda to the life of r, as Method does for a member function. It counts into a
    // local of the test, which can still be read after r is gone.
    e.AddListener(Action<>::Owned(r, [&] { ++owned; }));
    DestroyImmediate(r->gameObject());
    e.Invoke();  // would touch freed memory if not skipped
    EXPECT_EQ(owned, 0);
}

struct Ping {
    int value;
};

TEST(Broadcast, ListenUnlistenBroadcast) {
    TestEngine t;
    std::vector<int> got;
    Action<const Ping&> a([&](const Ping& p) { got.push_back(p.value); });
    EventBus::AddListener<Ping>(a);
    EventBus::Broadcast(Ping{1});
    // Removal goes by equality with the added action, so the second broadcast finds no listener
    // and only the 1 is received.
    EventBus::RemoveListener<Ping>(a);
    EventBus::Broadcast(Ping{2});
    EXPECT_EQ(got, (std::vector<int>{1}));
}

}  // namespace
