// The oven: its buttons, the door with and without the open effect, the working state's sounds and
// a missing glow or particle system.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "minigames/oven/KaoXiangCtrl.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

// Builds an oven with two door pictures and three buttons, and on request the heat, steam and
// glow. Tests first call a standby method, which offers a button, and then invoke that button's
// onClick as a click would. The start and stop events are counted here, while a test that follows
// the door adds its own listener. The loop sound is really registered, so Looping can ask the
// audio system whether it plays.
struct Oven : PlayroomScene {
    KaoXiangCtrl* oven = nullptr;
    int doorMoves = 0, started = 0, stopped = 0;

    explicit Oven(bool withParts) {
        // The clip lasts 30 s, longer than any test here runs, so silence means the loop was
        // stopped or never began and not that it ran out.
        AudioMiddleware::Get().RegisterGroup("烤箱运行Loop", {1.0f, {AudioClip::Create("烤箱运行Loop", 30)}});
        t.Build([&] {
            GameObject* g = Node("Oven", {0, 0});
            oven = g->AddComponent<KaoXiangCtrl>();
            oven->menClose = Pic("Closed", {0, 0}, g->transform())->transform();
            oven->menOpen = Pic("Open", {0, 0}, g->transform())->transform();
            // The name decides which field of the oven receives the button; whatever isn't the
            // open or close button becomes the start button.
            for (const char* name : {"OpenBtn", "CloseBtn", "StartBtn"}) {
                auto* b = Pic(name, {0, -300}, g->transform())->AddComponent<Button>();
                (std::string(name) == "OpenBtn" ? oven->openBtn : std::string(name) == "CloseBtn" ? oven->closeBtn : oven->startBtn) = b;
            }
            if (withParts) {
                oven->liZi = Node("Heat", {0, 0}, g->transform())->AddComponent<ParticleSystem>();
                oven->effectWhenOpen = Node("Steam", {0, 0}, g->transform())->AddComponent<ParticleSystem>();
                oven->guang = Node("Glow", {0, 0}, g->transform())->transform();
            }
            oven->startWorkEvent.AddListener(Action<>([this] { ++started; }));
            oven->stopWorkEvent.AddListener(Action<>([this] { ++stopped; }));
        });
        t.Step(0.004f);
    }
    bool Shown(const Ref<Button>& b) const { return b->gameObject()->activeSelf(); }
    bool Looping() const { return AudioMiddleware::Get().IsSoundPlaying("烤箱运行Loop"); }
};

TEST(KaoXiangCtrl, TheDoorMovesOnItsButtonsAndTheListenerMayOfferTheNextAtOnce) {
    Oven s(true);
    EXPECT_FALSE(s.Shown(s.oven->openBtn));
    EXPECT_FALSE(s.Shown(s.oven->closeBtn));
    EXPECT_FALSE(s.Shown(s.oven->startBtn));
    EXPECT_FALSE(s.oven->guang->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.oven->menClose.Get()), 1);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.oven->menOpen.Get()), 0);

    s.oven->doorChangeEvent.AddListener(Action<>([&] {
        ++s.doorMoves;
        // Only the first move offers the close button. Without the condition closing would offer
        // it again, and the later check that it is hidden would fail.
        if (s.doorMoves == 1) s.oven->StandByClose();
    }));
    s.oven->StandByOpen();
    EXPECT_TRUE(s.Shown(s.oven->openBtn));
    s.oven->openBtn->onClick.Invoke();
    EXPECT_EQ(s.doorMoves, 1);
    EXPECT_FALSE(s.Shown(s.oven->openBtn));
    // This holds only if the clicked button is put away before the event is raised; hiding the
    // buttons afterwards would undo the listener's offer.
    EXPECT_TRUE(s.Shown(s.oven->closeBtn));  // offered by the listener
    // StandByOpen opens without steam; the effect belongs to StandByOpenWithEffect, tested below.
    EXPECT_FALSE(s.oven->effectWhenOpen->isPlaying());
    EXPECT_EQ(s.t.LogCount("play sound:冰箱门"), 1u);
    s.Game(0.3f);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.oven->menOpen.Get()), 1);
    s.oven->closeBtn->onClick.Invoke();
    EXPECT_FALSE(s.Shown(s.oven->closeBtn));
    s.Game(0.3f);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.oven->menClose.Get()), 1);

    s.oven->StandByOpenWithEffect();
    s.oven->openBtn->onClick.Invoke();
    EXPECT_TRUE(s.oven->effectWhenOpen->isPlaying());
    // Open, close and open again: each click reports one move.
    EXPECT_EQ(s.doorMoves, 3);
}

TEST(KaoXiangCtrl, WorkingPlaysTheSwitchAndTheLoopAQuarterSecondLater) {
    Oven s(true);
    s.oven->StandbyStartWork();
    EXPECT_TRUE(s.Shown(s.oven->startBtn));
    s.oven->startBtn->onClick.Invoke();
    EXPECT_FALSE(s.Shown(s.oven->startBtn));
    EXPECT_EQ(s.t.LogCount("play sound:烤箱开关"), 1u);
    EXPECT_TRUE(s.oven->liZi->isPlaying());
    EXPECT_TRUE(s.oven->guang->gameObject()->activeSelf());
    EXPECT_EQ(s.started, 1);
    s.Game(0.2f);
    EXPECT_FALSE(s.Looping());
    // 0.3 s after the start, past the quarter second; the check at 0.2 s was before it.
    s.Game(0.1f);
    EXPECT_TRUE(s.Looping());
    // Stopping is offered on the same start button, which now ends the work.
    s.oven->StandbyStopWork();
    s.oven->startBtn->onClick.Invoke();
    EXPECT_FALSE(s.Looping());
    EXPECT_FALSE(s.oven->liZi->isPlaying());
    EXPECT_FALSE(s.oven->guang->gameObject()->activeSelf());
    EXPECT_EQ(s.t.LogCount("play sound:烤箱开关"), 2u);
    EXPECT_EQ(s.stopped, 1);

    // Stopped 0.1 s after the start: the loop never starts.
    s.oven->StartWork();
    s.Game(0.1f);
    s.oven->StopWork();
    // 0.6 s after the start, well past the moment the loop was due, so a start still pending would
    // be heard by now.
    s.Game(0.5f);
    EXPECT_FALSE(s.Looping());
}

TEST(KaoXiangCtrl, WithoutGlowOrParticlesItReportsTheMissingParticlesAndStillStops) {
    Oven s(false);
    s.oven->StartWork();
    EXPECT_TRUE(s.t.LogContains("缺失粒子", LogLevel::Error));
    // No glow and no heat exist here, and stopping must still get through to its event.
    s.oven->StopWork();
    EXPECT_EQ(s.started, 1);
    EXPECT_EQ(s.stopped, 1);
    s.oven->StandByOpenWithEffect();
    s.oven->DoorOpen(true);
    // Starting to work has no heat to play and opening has no steam; the whole run leaves exactly
    // two errors.
    EXPECT_EQ(s.t.LogCount("缺失粒子", LogLevel::Error), 2u);
}

}  // namespace
