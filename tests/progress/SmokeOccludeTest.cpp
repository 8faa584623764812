// The smoke cover: alpha only, scale and place on request, and presses pass through it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "progress/restaurant/SmokeOcclude.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

// Drives one smoke cover through a table of show and hide calls and checks after each its alpha,
// scale and position, and that a click still reaches the button built beneath it. The rows share
// one cover and run in order, so each expectation includes what the earlier calls left behind. The
// finish event is checked last, apart from the table.
TEST(SmokeOcclude, ShowsByAlphaAloneAndNeverTakesThePointer) {
    PlayroomScene s;
    SmokeOcclude* smoke = nullptr;
    int clicks = 0;
    s.t.Build([&] {
        GameObject* below = s.Pic("Button", {0, 0});
        below->AddComponent<Button>()->onClick.AddListener(Action<>([&] { ++clicks; }));
        GameObject* g = s.Pic("Smoke", {0, 0});
        DragScene::Rect(g->transform())->SetSizeDelta({600, 600});
        smoke = g->AddComponent<SmokeOcclude>();
    });
    s.t.Step(0.004f);
    EXPECT_EQ(SmokeOcclude::Instance(), smoke);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(smoke->transform()), 0);
    const Vector3 home = smoke->transform()->position();

    struct Row {
        const char* name;
        std::function<void()> call;
        float alpha, scale;
        Vector3 position;
    };
    const Row rows[] = {
        {"unchanged scale", [&] { smoke->ShowTest(); }, 1, 1, home},
        {"hidden", [&] { smoke->Hide(); }, 0, 1, home},
        {"scaled", [&] { smoke->Show(2); }, 1, 2, home},
        {"zero scale kept", [&] { smoke->Show(0); }, 1, 2, home},
        {"moved", [&] { smoke->Show({1, 0.5f, home.z}, 1.5f); }, 1, 1.5f, {1, 0.5f, home.z}},
    };
    int expectedClicks = 0;
    // The order matters: Show(0) expects scale 2 only because the row before set it, and the rows
    // before the last expect the home position because none of them passes one.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.call();
        s.t.Step();
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(smoke->transform()), row.alpha);
        EXPECT_FLOAT_EQ(smoke->transform()->localScale().x, row.scale);
        EXPECT_NEAR(Vector3::Distance(smoke->transform()->position(), row.position), 0, 1e-4f);
        s.t.Click(DragScene::Screen(0, 0));  // the button's centre, under the cover
        // The count must rise by exactly one in each row, so a swallowed or doubled press fails
        // under the name of the row that caused it.
        EXPECT_EQ(clicks, ++expectedClicks);
    }
    int finished = 0;
    smoke->finEvent.AddListener(Action<>([&] { ++finished; }));
    smoke->Finish();
    EXPECT_EQ(finished, 1);
}

}  // namespace
