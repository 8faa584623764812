// Steady raises and frames of the core allocate nothing: counted by replacing the global operator
// new in this test program.
#include <gtest/gtest.h>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/EventBus.h"
#include "engine/testing/TestEngine.h"
#include "tests/support/CountingNew.h"

using testsupport::g_allocations;
using testsupport::g_counting;

namespace {

using namespace engine;

// Returns the number of allocations made while f runs. The tally and the switch are shared
// globals, so calls must not be nested: an inner one would reset the tally and turn counting off
// for the outer one.
template <class F>
size_t Count(F f) {
    g_allocations = 0;
    g_counting = true;
    f();
    g_counting = false;
    return g_allocations;
}

// Both methods raise calls, so one total covers listeners bound directly and by name. Reflect
// registers the names that the persistent calls use.
class Slider : public Behaviour {
    ENGINE_COMPONENT(Slider, Behaviour)
public:
    float value = 0;
    int calls = 0;
    void Set(float v) {
        value = v;
        ++calls;
    }
    void Poke() { ++calls; }
    static void Reflect(TypeBuilder<Slider>& t) { t.Method("Set", &Slider::Set).Method("Poke", &Slider::Poke); }
};

struct Tick {
    int n;
};

TEST(CoreAllocations, RaisesCallListenersWithoutCopyingThem) {
    TestEngine t;
    auto* s = GameObject::Create("s")->AddComponent<Slider>();
    Ref<Slider> handle(s);
    Event<float> changed;
    changed.AddListener(Action<float>::Method(s, &Slider::Set));
    changed.AddListener([handle](float) {
        if (Slider* x = handle.Get()) ++x->calls;
    });
    changed.AddPersistentCall(s, "Set", {}, true);
    changed.AddPersistentCall(s->gameObject(), "Poke");
    int ticks = 0;
    EventBus::AddListener<Tick>([&ticks, handle](const Tick& k) { ticks += handle ? k.n : 0; });
    // The warm-up raise still counts towards calls, while the broadcast of 0 leaves ticks
    // unchanged.
    changed.Invoke(-1);  // first use: scratch room for the calls by name
    EventBus::Broadcast(Tick{0});
    EXPECT_EQ(Count([&] {
                  for (int i = 0; i < 100; ++i) {
                      changed.Invoke(static_cast<float>(i));
                      EventBus::Broadcast(Tick{1});
                  }
              }),
              0u);
    // Four listeners each ran for 101 raises, the warm-up included: 4 × 101 = 404.
    EXPECT_EQ(s->calls, 404);
    EXPECT_EQ(s->value, 99.0f);
    EXPECT_EQ(ticks, 100);
}

// A repeating call by name, delayed calls re-armed from their own run and a scene's updates.
class Busy : public Behaviour {
    ENGINE_COMPONENT(Busy, Behaviour)
public:
    int updates = 0, ticks = 0, delayed = 0;
    void Tick() { ++ticks; }
    // Each run schedules the next, so a single call from outside starts an endless chain. The
    // lambda holds a bare this, so the component must outlive the chain.
    void Again() {
        ++delayed;
        DelayedCalls::Run(0.05f, "again", [this] { Again(); });
    }
    static void Reflect(TypeBuilder<Busy>& t) { t.Method("Tick", &Busy::Tick); }

protected:
    void Update() override { ++updates; }
};

TEST(CoreAllocations, SteadyFramesWithRepeatsAndDelayedCallsAllocateNothing) {
    TestEngine t;
    auto* b = GameObject::Create("b")->AddComponent<Busy>();
    b->InvokeRepeating("Tick", 0, 0.1f);
    b->Again();
    // Warm-up: buffers may grow during these frames, which are not counted.
    t.StepFrames(30);
    EXPECT_EQ(Count([&] { t.StepFrames(120); }), 0u);
    // At 1/60 s a frame, 150 frames last 2.5 s, or about 25 ticks 0.1 s apart. The lower bounds
    // leave room for delays that end between frames; updates come once a frame and are checked
    // exactly.
    EXPECT_GE(b->ticks, 20);
    EXPECT_GE(b->delayed, 30);
    EXPECT_EQ(b->updates, 150);
}

}  // namespace

namespace {

// Handed over as a plain function pointer next to the action, so no lambda has to wrap the action
// to call it.
void RunAction(const Action<>& a) { a(); }

// Once warm, 10,000 delayed calls scheduled and run allocate nothing, whatever the way of scheduling:
// the callable sits in a pooled slot, tags are kept once, actions are held as they are.
TEST(CoreAllocations, WarmDelayedCallsAllocateNothing) {
    TestEngine t;
    auto* s = GameObject::Create("s")->AddComponent<Slider>();
    const Ref<Slider> handle(s);
    int ran = 0;
    // Built once, outside the counted rounds, so passing it to Kill costs no allocation.
    const std::vector<std::string> killed{"the tag of the calls killed before they run"};
    struct Way {
        const char* name;
        std::function<void(int)> schedule;  // schedules call number i
        bool kill;                          // kill `killed` before the calls fall due
        int expected;                       // calls run out of 10,000
    };
    // The std::function objects in this table are also made before counting starts.
    const Way ways[] = {
        {"a lambda capturing a reference", [&](int) { DelayedCalls::Run(0.01f, [&ran] { ++ran; }); }, false, 10000},
        {"a lambda capturing a handle and values",
         [&](int i) { DelayedCalls::Run(0.01f * static_cast<float>(i % 3), [handle, &ran, i] { ran += handle && i >= 0; }); },
         false, 10000},
        {"a std::function", [&](int) { DelayedCalls::Run(0.01f, std::function<void()>([&ran] { ++ran; })); }, false, 10000},
        {"long tags, half of them killed",
         [&](int i) {
             // Odd calls carry the killed tag, so 5,000 of 10,000 are left to run. The string_view
             // makes the whole conditional a view, so no string is built for either tag.
             DelayedCalls::Run(0.01f, i % 2 ? std::string_view(killed[0]) : "a tag longer than the inline storage of a string",
                               [&ran] { ++ran; });
         },
         true, 5000},
        {"an action bound to a method",
         [&](int) { DelayedCalls::RunAction(0.01f, {}, Action<>::Method(s, &Slider::Poke), &RunAction); }, false, 0},
        {"an owned action capturing a handle",
         [&](int) { DelayedCalls::RunAction(0.01f, "owned", Action<>::Owned(s, [handle, &ran] { ran += handle ? 1 : 0; }), &RunAction); },
         false, 10000},
        {"next frame", [&](int) { DelayedCalls::NextFrame([handle, &ran] { ran += handle ? 1 : 0; }); }, false, 10000},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        auto round = [&] {
            for (int i = 0; i < 10000; ++i) w.schedule(i);
            if (w.kill) DelayedCalls::Kill(killed);
            // Three frames last 0.05 s, longer than the longest delay used above, 0.01 × 2 = 0.02
            // s.
            t.StepFrames(3);
        };
        round();  // warm-up
        // Both counters restart after the warm-up, so the sum below covers the measured round
        // alone.
        ran = 0;
        s->calls = 0;
        EXPECT_EQ(Count(round), 0u);
        // The way bound to a method counts in s->calls and the others in ran, hence the sum. An
        // expected value of 0 marks the method way and is read as 10,000.
        EXPECT_EQ(ran + s->calls, w.expected ? w.expected : 10000);
        // An empty scheduler also means that no call leaks into the next way's counts.
        EXPECT_EQ(DelayedCalls::Scheduler().PendingCount(), 0u);
    }
}

}  // namespace
