// The needle, the tweezers and the hammer.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "minigames/tools/ChuiZiAnim.h"
#include "minigames/tools/NieZiCtrl.h"
#include "minigames/tools/ZhenCtrl.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

// Plays three tool animations and samples them at chosen moments, since their timing is what the
// tests pin down. Each test builds one component with its child nodes, steps a short frame, starts
// the animation and compares positions, angles or the count of logged sounds as game time passes.
// Angles are read as signed turns from zero, so an arm at 358.5 degrees counts as -1.5.
float Z(Transform* t) { return Mathf::DeltaAngle(0, t->localEulerAngles().z); }

TEST(ZhenCtrl, TheNeedleStabsToTheEndInAQuarterSecondAndBackInAnother) {
    PlayroomScene s;
    ZhenCtrl* needle = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Needle", {0, 0});
        needle = g->AddComponent<ZhenCtrl>();
        needle->display = s.Node("Picture", {300, 300}, g->transform())->transform();
        needle->startPos = s.Node("Rest", {0, 0}, g->transform())->transform();
        needle->endPos = s.Node("Stab", {0, -200}, g->transform())->transform();
    });
    s.t.Step(0.004f);
    EXPECT_EQ(needle->display->position(), needle->startPos->position());
    // Moved off the rest position again, so the check after AnimPlay proves that the call itself
    // puts the picture back before the stab.
    needle->display->SetPosition({3, 3, 0});
    needle->AnimPlay();
    EXPECT_EQ(s.t.LogCount("play sound:针缝"), 1u);
    EXPECT_EQ(needle->display->position(), needle->startPos->position());
    s.Game(0.25f);
    // The picture and the end node share a parent, so the local y can be compared with the -200
    // given above.
    EXPECT_NEAR(needle->display->localPosition().y, -200, 0.01f);
    s.Game(0.25f);
    EXPECT_NEAR(needle->display->localPosition().y, 0, 0.01f);
}

TEST(NieZiCtrl, PinchAndReleaseRestartFromWhereTheArmsStand) {
    PlayroomScene s;
    NieZiCtrl* tweezers = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Tweezers", {0, 0});
        tweezers = g->AddComponent<NieZiCtrl>();
        tweezers->n0 = s.Node("Arm0", {0, 0}, g->transform())->transform();
        tweezers->n1 = s.Node("Arm1", {0, 0}, g->transform())->transform();
    });
    s.t.Step(0.004f);
    tweezers->AnimPlay();
    EXPECT_TRUE(s.t.LogContains("AnimPlay"));
    s.Game(0.05f);
    const float half = Z(tweezers->n0.Get());
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 1.5f);
    tweezers->AnimPlay();  // again: from the current angle, a whole `time` to the end
    s.Game(0.05f);
    // Both readings come 0.05 s after a call. A restart from zero would give the same angle again,
    // so a larger one shows that the arm went on from where it stood.
    EXPECT_GT(Z(tweezers->n0.Get()), half);
    EXPECT_LT(Z(tweezers->n0.Get()), 1.5f - 1e-3f);
    s.Game(0.06f);
    EXPECT_NEAR(Z(tweezers->n0.Get()), 1.5f, 1e-3f);
    // The second arm mirrors the first, turning by the same amount the other way.
    EXPECT_NEAR(Z(tweezers->n1.Get()), -1.5f, 1e-3f);
    tweezers->AnimStop();
    EXPECT_TRUE(s.t.LogContains("AnimStop"));
    s.Game(0.05f);
    const float opening = Z(tweezers->n0.Get());
    EXPECT_GT(opening, 0.01f);
    EXPECT_LT(opening, 1.49f);
    s.Game(0.06f);
    EXPECT_NEAR(Z(tweezers->n0.Get()), 0, 1e-3f);
    EXPECT_NEAR(Z(tweezers->n1.Get()), 0, 1e-3f);
}

TEST(ChuiZiAnim, ThreeStrikesSoundAtAboutPointThreePointEightAndOnePointThreeSeconds) {
    PlayroomScene s;
    ChuiZiAnim* hammer = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Hammer", {0, 0});
        hammer = g->AddComponent<ChuiZiAnim>();
        hammer->rotateSlot = s.Node("Pivot", {0, 0}, g->transform())->transform();
    });
    s.t.Step(0.004f);
    hammer->AnimPlay();
    // Time since AnimPlay, and the total of strikes heard by then. The rows bracket each strike,
    // such as none at 0.26 s and one at 0.34 s; the last row shows that no fourth follows.
    struct Row {
        float at;
        size_t strikes;
    };
    float now = 0;
    for (Row r :
         {Row{0.26f, 0}, Row{0.34f, 1}, Row{0.74f, 1}, Row{0.84f, 2}, Row{1.24f, 2}, Row{1.34f, 3}, Row{3, 3}}) {
        // Row times are absolute, so only the difference is advanced: 0.34 - 0.26 = 0.08 s for the
        // second row.
        s.Game(r.at - now);
        now = r.at;
        EXPECT_EQ(s.t.LogCount("play sound:碰娃娃"), r.strikes) << r.at;
    }
    EXPECT_NEAR(Z(hammer->rotateSlot.Get()), 0, 1e-3f);
}

}  // namespace
