// The game's delayed calls allocate nothing once warm: counted by replacing the global operator new
// in this test program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "foundation/timing/MySuperInvoke.h"
#include "tests/support/CountingNew.h"

using namespace engine;

namespace {

class Blinker : public Behaviour {
    ENGINE_COMPONENT(Blinker, Behaviour)
public:
    int calls = 0;
    void Blink() { ++calls; }
};

// 10,000 calls scheduled and run, in the forms the game uses: a method, an owned lambda capturing
// handles and values, tagged and untagged, some of them killed by tag before they fall due; and
// 1,000 calls on the next frame.
TEST(MySuperInvokeAllocations, WarmCallsAllocateNothing) {
    TestEngine t;
    auto* b = GameObject::Create("b")->AddComponent<Blinker>();
    const Ref<Blinker> handle(b);
    const Ref<GameObject> node(b->gameObject());
    const std::vector<std::string> stopped{"钟表声音 and a tag too long to fit a short string"};
    auto round = [&] {
        for (int i = 0; i < 10000; ++i) {
            const float delay = 0.01f * static_cast<float>(i % 4);
            switch (i % 4) {
                case 0: MySuperInvoke::Run(delay, Action<>::Method(b, &Blinker::Blink)); break;
                case 1:
                    MySuperInvoke::Run(delay, Action<>::Owned(b, [handle, node, delay] {
                                           if (node && delay >= 0) handle->Blink();
                                       }));
                    break;
                case 2: MySuperInvoke::Run(delay, "FadeHand", Action<>::Owned(b, [handle] { handle->Blink(); })); break;
                default: MySuperInvoke::Run(delay, stopped[0], Action<>::Method(b, &Blinker::Blink)); break;
            }
        }
        for (int i = 0; i < 1000; ++i) MySuperInvoke::SkipFrame(Action<>::Owned(b, [handle] { handle->Blink(); }));
        MySuperInvoke::Kill(stopped);
        t.StepFrames(4);
    };
    round();  // warm-up
    b->calls = 0;
    testsupport::g_allocations = 0;
    testsupport::g_counting = true;
    round();
    testsupport::g_counting = false;
    EXPECT_EQ(testsupport::g_allocations, 0u);
    EXPECT_EQ(b->calls, 8500);
    EXPECT_FALSE(t.LogContains("MySuperInvoke"));
}

}  // namespace
