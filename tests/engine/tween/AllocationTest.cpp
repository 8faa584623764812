// Steady-state tween passes allocate nothing: counted by replacing the global operator new in this
// test program.
#include <gtest/gtest.h>

#include "engine/testing/TestEngine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CountingNew.h"

using testsupport::g_allocations;
using testsupport::g_counting;

namespace engine {
namespace {

TEST(TweenAllocationTest, RunningTweensAllocateNothingPerFrame) {
    TestEngine t;
    int updates = 0;
    for (int i = 0; i < 50; ++i) {
        Transform* x = GameObject::Create("n")->transform();
        // A loop count of -1 never runs out, so no tween finishes and the playing count stays
        // fixed.
        Tweens::LocalMove(x, {10, 0, 0}, 0.7f).SetLoops(-1, LoopType::Yoyo).OnUpdate([&updates] { ++updates; });
        Tweens::LocalRotate(x, {0, 0, 90}, 0.3f).SetLoops(-1, LoopType::Incremental);
        Tweens::PunchScale(x, {0.2f, 0.2f, 0.2f}, 0.4f, 4, 1).SetLoops(-1);
        Tweens::ShakePosition(x, 0.5f, {1, 1, 0}).SetLoops(-1);
        Tweens::LocalPath(x, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0.9f, {.type = PathType::CatmullRom, .closed = true})
            .SetLoops(-1);
        Transform* y = GameObject::Create("s")->transform();
        Tweens::NewSequence()
            .Append(Tweens::LocalMoveX(y, 5, 0.2f))
            .AppendCallback([&updates] { ++updates; })
            .Join(Tweens::Scale(y, 2, 0.3f))
            .SetLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Restart);
    }
    // Warm-up frames let first-use work happen before counting starts; storage set up then would
    // otherwise be counted.
    t.StepFrames(30);
    auto& manager = tween_detail::TweenManager::Get();
    g_allocations = 0;
    g_counting = true;
    // Ticks the tween manager directly, so allocations by the rest of an engine frame stay out of
    // the count.
    for (int i = 0; i < 120; ++i) manager.Tick(Phase::Tweens);
    // Counting stops before the checks, since the test framework may allocate.
    g_counting = false;
    EXPECT_EQ(g_allocations, 0u);
    EXPECT_GT(updates, 0);
    // Each of the 50 rounds leaves six playing: five single tweens and one sequence, whose inner
    // tweens are not counted separately. 50 * 6 = 300.
    EXPECT_EQ(Tweens::TotalPlaying(), 300);
}

}  // namespace
}  // namespace engine
