// The wiping game: the shared bar follows the spots' mean cleanness, a spot is clean once, and the
// game ends with the bar full.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Slider.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/pads/MyTouchPad.h"
#include "minigames/mabu/MaBuCaAnim2.h"
#include "minigames/mabu/MaBuGame.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Puts a rag, a shared bar and a ring of spots into one scene and starts the game, so a test
// begins in the playing state. Tests don't drag the rag: they hand it to a spot with AnimPlay and
// then call ValueAdd once for each pad event. From there the game is expected to average the spots
// and move the bar by itself. The pointers don't own anything, since the objects belong to the
// scene in t.
struct Wipe {
    TestEngine t;
    MaBuGame* game = nullptr;
    DragItem* tool = nullptr;
    ProgressBar* bar = nullptr;
    std::vector<MaBuCaAnim2*> spots;
    int finished = 0;

    // spotCount may be 0, which leaves the rag without targets. A longer durationTime makes one
    // pad event clean less.
    Wipe(int spotCount, float durationTime) {
        t.Build([&] {
            GameObject* canvas = GameObject::CreateUI("Canvas");
            GameObject* barObject = GameObject::CreateUI("Bar", canvas->transform());
            bar = barObject->AddComponent<ProgressBar>();
            bar->IsInstance = true;
            barObject->AddComponent<ViewItemDisplay>();
            bar->slider = barObject->AddComponent<Slider>();
            GameObject* root = GameObject::CreateUI("Game", canvas->transform());
            game = root->AddComponent<MaBuGame>();
            std::vector<Ref<Transform>> targets;
            for (int i = 0; i < spotCount; ++i) {
                GameObject* spot = GameObject::CreateUI("Spot" + std::to_string(i), root->transform());
                auto* rub = spot->AddComponent<MaBuCaAnim2>();
                rub->durationTime = durationTime;
                rub->slot = GameObject::CreateUI("Slot", spot->transform())->transform();
                rub->touchPad = spot->AddComponent<MyTouchPad>();
                // The listener keeps the fixture's address, so a Wipe must stay where it was
                // built. All spots share this one counter.
                rub->finEvent.AddListener(Action<>([this] { ++finished; }));
                spots.push_back(rub);
                targets.emplace_back(spot->transform());
            }
            GameObject* rag = GameObject::CreateUI("Rag", canvas->transform());
            rag->AddComponent<ItemActionTrigger>()->targetTrans = targets;
            tool = rag->AddComponent<DragItem>();
            game->maBu = tool;
        });
        t.Step();
        game->Play();
    }
    float Bar() const { return bar->slider->value(); }
};

}  // namespace

TEST(MaBuGame, TheBarMovesOnlyWhenTheMeanChangesByMoreThanAHundredth) {
    Wipe w(2, 10);  // each pad event cleans a spot by 0.01, the mean by 0.005
    w.spots[0]->AnimPlay(w.tool->gameObject());
    w.t.Advance(0.3f);
    struct Row {
        int rubs;
        float bar;
    } rows[] = {{1, 0}, {1, 0}, {1, 0.015f}, {2, 0.015f}, {1, 0.03f}};
    // The mean goes 0.005, 0.01, 0.015, 0.025, 0.03. At 0.01 the bar still stands at 0 and at
    // 0.025 it stands at 0.015; both differ by just 0.01, which is not enough to move it.
    for (const Row& r : rows) {
        for (int i = 0; i < r.rubs; ++i) w.spots[0]->ValueAdd();
        w.t.Advance(0.25f);
        EXPECT_NEAR(w.Bar(), r.bar, 1e-4) << "after " << w.spots[0]->value;
    }
}

TEST(MaBuGame, ASpotIsCleanOnceEvenWhenRubbingGoesOn) {
    Wipe w(1, 3);
    w.spots[0]->AnimPlay(w.tool->gameObject());
    w.t.Advance(0.3f);
    EXPECT_EQ(w.tool->transform()->parent(), w.spots[0]->slot.Get());  // parked in the slot
    // 35 events are more than the spot needs, so the later ones prove that finEvent isn't raised
    // again.
    for (int i = 0; i < 35; ++i) {
        w.spots[0]->ValueAdd();
        w.t.Step();
    }
    EXPECT_GT(w.spots[0]->value, 1.0f);  // it may pass 1 a little
    EXPECT_EQ(w.finished, 1);
    EXPECT_GT(w.game->Mean(), 1.0f);
}

// Without spots the mean is 0; the end still fills the bar.
TEST(MaBuGame, WithoutSpotsTheBarStaysAtZeroAndTheEndFillsIt) {
    Wipe none(0, 3);
    none.t.Advance(0.5f);
    // An exact compare also fails on the NaN that dividing by zero spots would give.
    EXPECT_EQ(none.game->Mean(), 0);
    EXPECT_EQ(none.Bar(), 0);
    int ended = 0;
    none.game->finEvent.AddListener(Action<>([&] { ++ended; }));
    // Called directly, because no spot exists that could bring the end about.
    none.game->Finish();
    none.t.Advance(0.25f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(none.game->isPlaying);
    EXPECT_NEAR(none.Bar(), 1, 1e-4);
    EXPECT_FALSE(none.bar->isShowing);  // hidden once full
}
