// Steady frames of the running sample scenes allocate nothing: counted over whole engine frames by
// replacing the global operator new in this test program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/SampleContent.h"
#include "engine/testing/TestEngine.h"
#include "tests/support/CountingNew.h"

using testsupport::g_allocations;
using testsupport::g_counting;

namespace {

using namespace engine;

// Allocations made by `frames` frames, each prepared by `beforeFrame(i)`.
template <class F>
size_t CountFrames(TestEngine& t, int frames, F beforeFrame) {
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < frames; ++i) {
        beforeFrame(i);
        t.Step();
    }
    g_counting = false;
    return g_allocations;
}

TEST(SteadyFrames, IdleStartScreenAllocatesNothing) {
    TestEngine t;
    content::RegisterSampleContent();
    t.engine().LoadSceneNow("Start");
    t.Advance(3.0f);  // titles, music and detail views are in; the start button pulses
    ASSERT_EQ(t.engine().activeScene().name, "Start");
    EXPECT_EQ(CountFrames(t, 120, [](int) {}), 0u);
}

TEST(SteadyFrames, DragDemoWithADragInProgressAllocatesNothing) {
    TestEngine t;
    content::RegisterSampleContent();
    t.engine().LoadSceneNow("DragDemo");
    t.Advance(0.5f);
    t.PointerDown({360, 340});  // the drag item at rest
    for (int i = 1; i <= 10; ++i) t.PointerMove({360.0f + 6 * i, 340.0f + 4 * i});
    t.Advance(0.5f);  // the pick-up has settled; the item follows the finger
    InputSystem& input = Input::System();
    // The finger keeps moving to and fro, far from both targets.
    const size_t n = CountFrames(t, 120, [&](int i) { input.SetPointer({420.0f + (i % 2) * 8, 380.0f}); });
    EXPECT_EQ(n, 0u);
    EXPECT_FALSE(t.LogContains("animation"));
}

// Every scene the game registers, left alone after a warm-up (its openings, pulses and idle loops
// under way), allocates nothing in its following frames. Scenes registered later are covered too.
TEST(SteadyFrames, EverySampleSceneLeftAloneAllocatesNothing) {
    std::vector<std::string> names;
    {
        TestEngine t;
        content::RegisterSampleContent();
        for (int i = 0; i < t.engine().sceneCountInBuildSettings(); ++i) names.push_back(t.engine().SceneName(i));
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TestEngine t;
        content::RegisterSampleContent();
        t.engine().LoadSceneNow(name);
        t.Advance(20.0f);  // past the one-off events of a start: the loading bar, the opening ad's time-out
        const std::string scene = t.engine().activeScene().name;  // a scene may lead on to another by itself
        EXPECT_EQ(CountFrames(t, 300, [](int) {}), 0u);
        EXPECT_EQ(t.engine().activeScene().name, scene);
    }
}

}  // namespace
