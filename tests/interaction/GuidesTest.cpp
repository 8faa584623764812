// The guide components that hint by themselves while their collaborator waits, and the spotlight
// masks with their holes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Unmask.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guides/BlackUnmaskCtrl.h"
#include "interaction/guides/BlackUnmaskCtrl2.h"
#include "interaction/guides/DragFloatGuide.h"
#include "interaction/guides/DragItemGuide.h"
#include "interaction/guides/DragItemGuide2.h"
#include "interaction/guides/InteractiveGuide.h"
#include "interaction/guides/InteractiveGuide2.h"
#include "interaction/pads/DragWithFloatValue2.h"
#include "tests/interaction/ControlsFixture.h"
#include "ui/relays/PointerDown.h"
#include "ui/steps/UIInteractiveItem.h"
#include "ui/steps/UIInteractiveManager.h"

using namespace engine;

namespace {

// Tolerance for world positions and scales. At 100 pixels a world unit it is a tenth of a pixel.
constexpr float kEps = 1e-3f;

// A node without a CanvasGroup counts as opaque. A result of 0 therefore also proves that a group
// is present.
float Alpha(Transform* node) {
    auto* group = node->gameObject()->GetComponent<CanvasGroup>();
    return group ? group->alpha() : 1;
}

// Steps frame by frame for the seconds; whether the node's scale left 1 (a spring) meanwhile.
bool Springs(DragScene& s, Transform* node, float seconds) {
    // The loop does not stop at the first movement. It runs the whole window, so consecutive calls
    // add up to a timeline that the tests can rely on.
    bool moved = false;
    const float end = Time::time() + seconds;
    while (Time::time() < end) {
        s.t.Step();
        // Only x is compared, and a deviation up to 0.001 counts as being at rest.
        moved = moved || std::fabs(node->localScale().x - 1) > 1e-3f;
    }
    return moved;
}

// Needs a guide whose hand is assigned; neither pointer is checked.
bool HandShown(Guide* guide) { return guide->hand->gameObject()->activeSelf(); }

TEST(DragItemGuide, AHeldItemShowsNoSpringAndTheNextComesOnItsOwnRhythm) {
    ControlsScene s;
    DragItem* item = s.Item({0, 0}, false, [](DragItem* d) {
        d->AutoPlay = true;
        d->playForever = true;
        d->gameObject()->AddComponent<DragItemGuide>();
    });
    Transform* node = item->transform();
    // The rhythm ticks about every 3 s, at 0, 3, 6 and 9 s. This window covers the first tick and
    // the next one the quiet time up to 2.6 s.
    EXPECT_TRUE(Springs(s, node, 1.1f));  // at once, and again 0.5 s later
    EXPECT_FALSE(Springs(s, node, 1.5f));
    s.Press(DragScene::Screen(0, 0));  // held from 2.6 s to 6.6 s, over two ticks of the rhythm
    // If the press had missed the item, the still window below would say nothing about held items.
    ASSERT_TRUE(item->isPickUp());
    EXPECT_FALSE(Springs(s, node, 4.0f));
    s.Release();
    // From 6.6 s to 8.9 s. A rhythm restarted by the release, or a hint made up for at once, would
    // show a spring in here.
    EXPECT_FALSE(Springs(s, node, 2.3f));  // the tick at about 9 s is the next
    EXPECT_TRUE(Springs(s, node, 0.3f));
}

TEST(DragItemGuide, NothingShowsInAnAnimationWhileInactiveOrWithoutADragItem) {
    ControlsScene s;
    DragItem* busy = s.Item({-300, 0}, false, [](DragItem* d) {
        d->AutoPlay = true;
        // The item is set to play but marked as in an action, so this flag is what has to suppress
        // the spring.
        d->isInAction = true;
        d->gameObject()->AddComponent<DragItemGuide>();
    });
    // AutoPlay is left alone here, and the item turns out inactive below.
    DragItem* idle = s.Item({300, 0}, false, [](DragItem* d) { d->gameObject()->AddComponent<DragItemGuide>(); });
    DragItemGuide* lonely = nullptr;
    s.t.Build([&] { lonely = s.Node("Lonely", {0, 300})->AddComponent<DragItemGuide>(); });
    // Four seconds reach past the ticks at 0 and about 3 s, so more than one chance to spring is
    // covered.
    EXPECT_FALSE(Springs(s, busy->transform(), 4));
    EXPECT_FALSE(idle->isActive);
    EXPECT_FALSE(Springs(s, idle->transform(), 1));
    EXPECT_FALSE(Springs(s, lonely->transform(), 1));
    EXPECT_FALSE(lonely->isActive);
    // The lonely guide has lived through several seconds of frames by now, yet it reported its
    // missing item once and not on each frame.
    EXPECT_EQ(s.t.LogCount("Dragitem is null", LogLevel::Error), 1u);
}

TEST(InteractiveGuide, SpringsItsDisplayNodeWhileTheSequencePlays) {
    // Runs once with displayTran left unset, where the component's own node has to spring, and
    // once with a separate node.
    for (bool ownNode : {true, false}) {
        ControlsScene s;
        UIInteractiveManager* steps = nullptr;
        Transform* shown = nullptr;
        s.t.Build([&] {
            GameObject* g = s.Node("Steps", {0, 0});
            steps = g->AddComponent<UIInteractiveManager>();
            // Keeps the sequence from starting by itself, so the time before Play can be checked
            // as well.
            steps->AutoPlayFirst = false;
            s.Node("Step", {0, 0}, g->transform())->AddComponent<UIInteractiveItem>();
            auto* guide = g->AddComponent<InteractiveGuide>();
            // Sets the guide's field and the local together, so the checks watch the very node the
            // guide was given.
            if (!ownNode) guide->displayTran = shown = s.Node("Shown", {0, 0}, g->transform())->transform();
        });
        Transform* sprung = ownNode ? steps->transform() : shown;
        EXPECT_FALSE(Springs(s, sprung, 0.5f)) << ownNode;  // not playing yet
        steps->Play();
        EXPECT_TRUE(Springs(s, sprung, 0.3f)) << ownNode;
        if (!ownNode) {
            // With a separate display node, the component's own node must keep still.
            EXPECT_FALSE(Springs(s, steps->transform(), 0.1f));
        }
    }
}

TEST(InteractiveGuide2, KeepsTheHandOnItsNodeWhileTheSequencePlaysAndTheButtonIsUp) {
    ControlsScene s;
    Guide* guide = s.Hints();
    UIInteractiveManager* steps = nullptr;
    s.t.Build([&] {
        // Offset from the centre so that the hand's x of 4 below cannot be a default position: 400
        // pixels are 4 world units.
        GameObject* g = s.Node("Steps", {400, 200});
        steps = g->AddComponent<UIInteractiveManager>();
        steps->AutoPlayFirst = false;
        s.Node("Step", {0, 0}, g->transform())->AddComponent<UIInteractiveItem>();
        g->AddComponent<InteractiveGuide2>();
    });
    s.t.Step();
    EXPECT_FALSE(HandShown(guide));
    steps->Play();
    s.t.Step();
    EXPECT_TRUE(HandShown(guide));
    EXPECT_NEAR(guide->hand->position().x, 4, kEps);
    // Takes down the hint that is already up. Whether a new one appears while the button is held
    // can then be seen.
    guide->End();
    // Far from the node at (4, 2), so the press is not a tap on the hinted place.
    s.Press(DragScene::Screen(-8, -4));
    s.t.Step();
    EXPECT_FALSE(HandShown(guide));
    s.Release();
    // No extra Step comes between: the hand has to be back by the time Release returns.
    EXPECT_TRUE(HandShown(guide));
}

TEST(InteractiveGuide2, WithoutAGuideInTheSceneOneLineAndNothingElse) {
    ControlsScene s;
    UIInteractiveManager* steps = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Steps", {0, 0});
        steps = g->AddComponent<UIInteractiveManager>();
        steps->AutoPlayFirst = false;
        s.Node("Step", {0, 0}, g->transform())->AddComponent<UIInteractiveItem>();
        g->AddComponent<InteractiveGuide2>();
    });
    s.t.Step();
    steps->Play();
    // Many frames pass while the sequence plays and the hint is wanted, and the warning must still
    // appear once.
    s.t.Advance(1);
    EXPECT_EQ(s.t.LogCount("this scene has no Guide", LogLevel::Warning), 1u);
    EXPECT_FALSE(s.t.LogContains("", LogLevel::Error));
}

TEST(DragItemGuide2, PointsAtItsNodeUntilTheTriggerHasNoTargetLeft) {
    ControlsScene s;
    Guide* guide = s.Hints();
    Transform* target = nullptr;
    DragItem* item = s.Item({-400, 0}, false, [&](DragItem* d) {
        d->AutoPlay = true;
        // Placed opposite the item, so the hand's x tells which of the two is pointed at: -4 is
        // the item, 4 would be the target.
        target = s.Node("Target", {400, 0})->transform();
        d->GetComponent<ItemActionTrigger>()->targetTrans = {target};
        auto* hint = d->gameObject()->AddComponent<DragItemGuide2>();
        // Both flags are set inside the set-up callback, because the trigger receives them during
        // set-up and is checked right after it.
        hint->guideTypeIsHand = false;
        hint->ShowGuide = false;
    });
    auto* trigger = item->GetComponent<ItemActionTrigger>();
    EXPECT_FALSE(trigger->isShowGuide);  // told at set-up
    EXPECT_FALSE(trigger->guideTypeIsHand);
    s.t.Step();
    EXPECT_TRUE(HandShown(guide));
    EXPECT_NEAR(guide->hand->position().x, -4, kEps);
    // End clears the hint on screen and the emptied list removes the reason for a new one. Three
    // frames would be enough for a guide that still hinted to show the hand again.
    guide->End();
    trigger->targetTrans.clear();
    s.t.StepFrames(3);
    EXPECT_FALSE(HandShown(guide));
}

TEST(DragFloatGuide, PointsAtTheValueDragsStepsOneAndAHalfSecondsAfterEachTick) {
    ControlsScene s;
    Guide* guide = s.Hints();
    DragWithFloatValue2* drag = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Fill", {0, 0});
        drag = g->AddComponent<DragWithFloatValue2>();
        // Away from the component's own node at the origin, so a hand at x = -5 shows that the UI
        // node is the one pointed at.
        drag->UI = s.Node("UI", {-500, 300})->transform();
        g->AddComponent<DragFloatGuide>();
    });
    s.t.Step();
    s.t.Advance(2);
    EXPECT_FALSE(HandShown(guide));  // not playing
    // Set after two seconds of waiting without a hint. The hand then has to come between 1.4 and
    // 1.6 s later, which brackets the delay of 1.5 s.
    drag->isPlaying = true;
    s.t.Advance(1.4f);
    EXPECT_FALSE(HandShown(guide));
    s.t.Advance(0.2f);
    EXPECT_TRUE(HandShown(guide));
    EXPECT_NEAR(guide->hand->position().x, -5, kEps);
}

// A spotlight over two buttons: "Inside" under the hole in the middle, "Outside" beside it.
struct SpotScene : ControlsScene {
    // Both pointers stay null until Spot has run.
    GameObject* overlay = nullptr;
    Transform* hole = nullptr;
    // Raised by listeners that hold a pointer to this scene, so the scene must stay in place while
    // presses are sent.
    int inside = 0, outside = 0;

    // Builds the same layout for either controller type. The hole is not assigned here, because
    // the controllers keep it in differently named fields, one of them a list; each test does that
    // after the call.
    template <class Ctrl>
    Ctrl* Spot() {
        Ctrl* ctrl = nullptr;
        t.Build([&] {
            Area("Inside", {0, 0})->AddComponent<PointerDown>()->trigger.AddListener([this] { ++inside; });
            Area("Outside", {600, 0})->AddComponent<PointerDown>()->trigger.AddListener([this] { ++outside; });
            overlay = Node("Overlay", {0, 0});
            // As large as the screen, so it lies over both buttons and only the hole or a hidden
            // overlay can let a press through.
            Rect(overlay->transform())->SetSizeDelta({1920, 1080});
            auto* dark = overlay->AddComponent<engine::Image>();
            dark->SetColor({0, 0, 0, 0.8f});
            GameObject* h = Node("Hole", {0, 0}, overlay->transform());
            Rect(h->transform())->SetSizeDelta({200, 200});
            // Ties the hole to the dark image, the graphic it is cut from.
            h->AddComponent<engine::Unmask>()->overlay = dark;
            hole = h->transform();
            ctrl = overlay->AddComponent<Ctrl>();
        });
        t.Step();
        return ctrl;
    }
    void Tap(Vector2 screen) {
        Press(screen);
        Release();
    }
};

TEST(BlackUnmaskCtrl, ShowShrinksTheHoleHideGrowsItAndTakesTheOverlayAway) {
    SpotScene s;
    auto* spot = s.Spot<BlackUnmaskCtrl>();
    spot->unmaskImage = s.hole;
    // The overlay starts hidden, before any call to Show or Hide.
    EXPECT_FLOAT_EQ(Alpha(s.overlay->transform()), 0);
    spot->Show();
    EXPECT_FLOAT_EQ(Alpha(s.overlay->transform()), 1);
    // The opacity jumps to 1 at once and the size is what animates. At scale 10 the 200-pixel hole
    // is 2000 pixels wide, more than the 1920 x 1080 screen, so the darkness closes in from the
    // edges.
    EXPECT_NEAR(s.hole->localScale().x, 10, kEps);
    // Halfway through the one-second change. The limits 1.5 and 9.5 are loose, so they hold for
    // many easing curves but not for a jump.
    s.t.Advance(0.5f);
    EXPECT_GT(s.hole->localScale().x, 1.5f);
    EXPECT_LT(s.hole->localScale().x, 9.5f);
    s.t.Advance(0.55f);
    EXPECT_NEAR(s.hole->localScale().x, 1, kEps);
    spot->Hide();
    // Just before the end the overlay must still be opaque; it may vanish only when the hole has
    // grown, or the motion would be cut off.
    s.t.Advance(0.9f);
    EXPECT_FLOAT_EQ(Alpha(s.overlay->transform()), 1);
    s.t.Advance(0.15f);
    EXPECT_NEAR(s.hole->localScale().x, 10, kEps);
    EXPECT_FLOAT_EQ(Alpha(s.overlay->transform()), 0);
    // A transparent group could still swallow presses, so its blocking is checked apart from its
    // alpha.
    EXPECT_FALSE(s.overlay->GetComponent<CanvasGroup>()->blocksRaycasts());
}

TEST(BlackUnmaskCtrl, BlocksPressesOutsideTheHoleOnly) {
    SpotScene s;
    auto* spot = s.Spot<BlackUnmaskCtrl>();
    spot->unmaskImage = s.hole;
    // World x = 6 is the "Outside" button, placed at 600 pixels.
    s.Tap(DragScene::Screen(6, 0));
    EXPECT_EQ(s.outside, 1);  // hidden: blocks nothing
    spot->ShowImmediate();
    s.Tap(DragScene::Screen(6, 0));
    // The count is unchanged, so the visible overlay took this press.
    EXPECT_EQ(s.outside, 1);
    // 50 pixels from the centre each way, within the 100 pixels the hole reaches at scale 1.
    s.Tap(DragScene::Screen(0.5f, 0.5f));
    EXPECT_EQ(s.inside, 1);
    spot->HideImmediate();
    // No time passes after HideImmediate, so the block has to be gone at once.
    s.Tap(DragScene::Screen(6, 0));
    EXPECT_EQ(s.outside, 2);
}

TEST(BlackUnmaskCtrl, TheBlockAndTheHandFollowTheHole) {
    SpotScene s;
    auto* spot = s.Spot<BlackUnmaskCtrl>();
    Transform* block = s.Node("Block", {0, 0})->transform();
    Transform* hand = s.Node("Hand", {0, 0})->transform();
    spot->unmaskImage = s.hole;
    spot->blockImg = block;
    spot->withHand = true;
    spot->handTran = hand;
    // Keeps the hole's own z, so the spotlight moves only within its plane.
    spot->Show({3, 2, s.hole->position().z});
    EXPECT_NEAR(block->position().x, 3, kEps);
    EXPECT_NEAR(hand->position().y, 2, kEps);
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    spot->Hide();
    // Past the one-second hide, after which the hand must have faded too.
    s.t.Advance(1.1f);
    EXPECT_FLOAT_EQ(Alpha(hand), 0);
}

TEST(BlackUnmaskCtrl2, ShowsItsHolesAndBlocksNothing) {
    SpotScene s;
    auto* spot = s.Spot<BlackUnmaskCtrl2>();
    // This controller takes a list of holes; the test gives it one.
    spot->unmaskImageArrat = {s.hole};
    spot->Show();
    EXPECT_FLOAT_EQ(Alpha(s.overlay->transform()), 1);
    EXPECT_NEAR(s.hole->localScale().x, 10, kEps);
    s.t.Advance(1.05f);
    EXPECT_NEAR(s.hole->localScale().x, 1, kEps);
    // The overlay is fully shown here and the press is outside the hole, yet it reaches the
    // button. BlackUnmaskCtrl would have stopped it.
    s.Tap(DragScene::Screen(6, 0));
    EXPECT_EQ(s.outside, 1);
    spot->Hide();
    s.t.Advance(1.05f);
    EXPECT_FLOAT_EQ(Alpha(s.overlay->transform()), 0);
}

}  // namespace
