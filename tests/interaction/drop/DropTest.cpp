/*
 * Checks components that act when something is dropped on or dragged over a trigger object. The
 * first tests drag an element over a Spot, which records each hit. The later ones use DropScene or
 * DisplayScene, which build an item with its action trigger, give it a target and call Play before
 * the item is carried. Once the trigger reaches the spot, the drop component moves the item there,
 * fires its events and then sends the item home, hides it or destroys it. Time is advanced to just
 * before or after each delay, so the sample times depend on the delays.
 */
#include <gtest/gtest.h>

#include "../DragFixture.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "interaction/drop/DragItemTrigger1Time_Display.h"
#include "interaction/drop/DragToTrigger.h"
#include "interaction/drop/UIDragAbility.h"
#include "interaction/drop/UIDragFSM.h"
#include "interaction/triggers/TriggerActivation.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-3f;

// A trigger object: a 100 x 100 box at a canvas point, recording where and by whom it was hit.
struct Spot {
    TriggerActivation* trigger = nullptr;
    // hits and by grow together: entry i of both describes the same hit.
    std::vector<Vector3> hits;
    std::vector<GameObject*> by;
};

// The caller owns the returned Spot and has to keep it for as long as the trigger can fire,
// because the listener writes through the raw pointer.
Spot* MakeSpot(DragScene& s, const char* name, Vector2 at) {
    auto* spot = new Spot();
    s.t.Build([&] {
        GameObject* g = s.Node(name, at);
        g->AddComponent<BoxCollider2D>()->SetSize({100, 100});
        spot->trigger = g->AddComponent<TriggerActivation>();
    });
    spot->trigger->OnTrigger.AddListener(Action<Vector3, GameObject*>([spot](Vector3 p, GameObject* g) {
        spot->hits.push_back(p);
        spot->by.push_back(g);
    }));
    return spot;
}

// ---------------------------------------------------------------- UIDragFSM

TEST(UIDragFSMTest, TestsTheDropWhereItWasReleasedBeforeGoingHome) {
    DragScene s;
    std::unique_ptr<Spot> spot(MakeSpot(s, "Spot", {300, 0}));
    UIDragFSM* drag = nullptr;
    GameObject* reported = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Element", {-300, 0});
        DragScene::Rect(g->transform())->SetSizeDelta({80, 80});
        g->AddComponent<Image>();
        drag = g->AddComponent<UIDragFSM>();
        drag->ResetPosWhenDragEnd = true;
        drag->UseStartPos = true;
        drag->isTriggerWithDragEnd = true;
        reported = s.Node("Reported", {0, 0});
        // The hit then names this object as its cause instead of the dragged element.
        drag->mainGO = reported;
    });
    s.t.Step();
    // The start position is kept in canvas units, as an anchored position: -300 here, where the
    // pointer positions below use -3.
    EXPECT_EQ(drag->defaultPos, Vector3(-300, 0, 0));
    s.t.Drag(DragScene::Screen(-3, 0), DragScene::Screen(3, 0));
    ASSERT_EQ(spot->hits.size(), 1u);
    // The spot is at canvas 300, or world 3. Had the element gone home first, the test would have
    // been made at -3 and found nothing.
    EXPECT_NEAR(spot->hits[0].x, 3, kEps);
    EXPECT_EQ(spot->by[0], reported);
    // The drop point outlives the reset, so it can still be read when the element is back at its
    // start.
    EXPECT_NEAR(drag->dropPoint().x, 3, kEps);
    EXPECT_EQ(DragScene::Rect(drag->transform())->anchoredPosition(), Vector2(-300, 0));
    EXPECT_FALSE(drag->isDraging);
}

TEST(UIDragFSMTest, HoverTestsEachDraggedFrameAndFollowingEndsWithTheButton) {
    DragScene s;
    std::unique_ptr<Spot> spot(MakeSpot(s, "Spot", {0, 0}));
    UIDragFSM* drag = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Element", {-300, 0});
        DragScene::Rect(g->transform())->SetSizeDelta({80, 80});
        g->AddComponent<Image>();
        drag = g->AddComponent<UIDragFSM>();
        drag->isTriggerWithHover = true;
        drag->TopLayerWhenDrag = true;
    });
    s.t.Step();
    s.Press(DragScene::Screen(-3, 0));
    s.MoveTo(0, 0, 5);
    EXPECT_EQ(drag->transform()->parent(), s.canvas->transform());  // lifted to its canvas
    const size_t during = spot->hits.size();
    // How many frames fall on the spot depends on the path there, so only a lower bound is
    // checked; the frames held still afterwards can be counted exactly.
    EXPECT_GE(during, 1u);
    s.t.StepFrames(3);  // held still on the spot: tested every frame
    EXPECT_EQ(spot->hits.size(), during + 3);
    s.Release();
    // The release puts the element back under the parent it had before it was lifted.
    EXPECT_EQ(drag->transform()->parent(), s.panel);

    // Starts following without a press on the element. It then goes to the pointer on the next
    // frame, and letting go of the button ends it.
    drag->FollowMouseStart();
    s.Press(DragScene::Screen(0.1f, 0.2f));
    s.t.Step();
    EXPECT_NEAR(drag->transform()->position().x, 0.1f, kEps);
    s.Release();
    EXPECT_FALSE(drag->followMouse);
}

// ---------------------------------------------------------------- UIDragAbility

TEST(UIDragAbilityTest, SortsAtTwoWhileDraggedAndStopsOnReleaseOrWhenSwitchedOff) {
    DragScene s;
    UIDragAbility* drag = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Element", {0, 0});
        DragScene::Rect(g->transform())->SetSizeDelta({80, 80});
        g->AddComponent<Image>();
        drag = g->AddComponent<UIDragAbility>();
    });
    s.t.Step();
    auto* canvas = drag->GetComponent<Canvas>();
    // The test adds no Canvas itself, so the component has to bring its own.
    ASSERT_TRUE(canvas);
    s.Press(DragScene::Screen(0, 0));
    EXPECT_TRUE(drag->isDraging());
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 2);
    s.MoveTo(1, 1);
    EXPECT_NEAR(drag->transform()->position().x, 1, kEps);
    // Following the pointer changes x and y but must leave the element in its parent's plane.
    EXPECT_NEAR(drag->transform()->localPosition().z, 0, kEps);
    s.Release();
    EXPECT_FALSE(drag->isDraging());
    EXPECT_FALSE(canvas->overrideSorting());

    s.Press(DragScene::ScreenOf(drag->transform()));
    // Switching off in the middle of a drag ends it at once, without waiting for the button. The
    // release that follows lets the next press count as a new one.
    drag->SetEnable(false);
    EXPECT_FALSE(drag->isDraging());
    s.Release();
    s.Press(DragScene::ScreenOf(drag->transform()));
    EXPECT_FALSE(drag->isDraging());  // presses refused while off
}

TEST(DragToTriggerTest, TestsNothing) {
    DragScene s;
    std::unique_ptr<Spot> spot(MakeSpot(s, "Spot", {0, 0}));
    DragToTrigger* drag = nullptr;
    s.t.Build([&] {
        drag = s.Node("Element", {0, 0})->AddComponent<DragToTrigger>();
        drag->Point = drag->transform();
        // The element sits on the spot with its point set and its dragging flag on, yet neither
        // the passing frames nor a direct call to TriggerCheck may record a hit.
        drag->isDraging = true;
    });
    s.t.StepFrames(3);
    drag->TriggerCheck({0, 0, 0});
    EXPECT_TRUE(spot->hits.empty());
}

// ---------------------------------------------------------------- one-shot drops

struct DropScene : DragScene {
    DragItem* item = nullptr;
    DragItemTrigger1Time* drop = nullptr;
    GameObject* spot = nullptr;
    int triggerEvents = 0;

    // triggerTime is the number of drops until the finish. configure runs last inside the build,
    // so it can override the values set here.
    explicit DropScene(int triggerTime, float fadeTime = 0, const std::function<void(DragItemTrigger1Time*)>& configure = {}) {
        t.Build([&] { spot = Node("Spot", {400, 0}); });
        item = Item({-400, 0}, false, [&](DragItem* d) {
            // The check point sits 0.5 world units right of the item's node.
            d->GetItemActionTrigger()->checkPoint = Node("CheckPoint", {50, 0}, d->transform())->transform();
            drop = d->gameObject()->AddComponent<DragItemTrigger1Time>();
            drop->triggerTime = triggerTime;
            drop->fadeTime = fadeTime;
            if (configure) configure(drop);
        });
        drop->triggerEvent.AddListener(Action<>([this] { ++triggerEvents; }));
        // The target is set before Play, so the trigger knows the spot when the item becomes ready
        // to drag.
        drop->ChangeTarget(spot);
        drop->Play();
    }
    // Carries the item's check point near the spot and holds it there.
    void Carry() {
        // Presses wherever the item is now, so a test can carry it a second time once it has come
        // home.
        Press(ScreenOf(item->transform()));
        MoveTo(4, 0);
    }
};

TEST(DragItemTrigger1TimeTest, WithoutFadeTheItemIsHomeAtTheSchedulersPassAfterTheMove) {
    DropScene s(1);
    s.Carry();
    ASSERT_TRUE(s.item->isPickUp());
    const float reached = Time::time();
    // 0.2 s is still within the move of 0.25 s, so the item must remain held.
    s.t.Advance(0.2f);
    EXPECT_TRUE(s.item->isPickUp());
    while (Time::time() < reached + 0.25f) s.t.Step();
    EXPECT_EQ(s.triggerEvents, 0);  // the fade of 0 s runs in this pass, the drop in the next one
    // The check point is 0.5 to the right of the item, so the item stops at 3.5 to bring it onto
    // the spot at 4. An offset taken twice would leave the item at 3.
    EXPECT_NEAR(s.item->transform()->position().x, 3.5f, 0.01f);  // the check point on the spot, offset once
    s.t.Step();
    EXPECT_EQ(s.triggerEvents, 1);
    // The drop ends the hold by itself: the pointer is still down at this point and is released
    // only at the end.
    EXPECT_FALSE(s.item->isPickUp());
    EXPECT_EQ(s.item->transform()->parent(), s.panel);
    EXPECT_TRUE(s.item->isFinish());
    s.Release();
}

TEST(DragItemTrigger1TimeTest, TwoDropsThenTheFinishByTheFlags) {
    struct Case {
        const char* name;
        bool destroy, hide;
    };
    for (const Case& c : {Case{"destroyed", true, false}, Case{"hidden", false, true}, Case{"faded back", false, false}}) {
        SCOPED_TRACE(c.name);
        DropScene s(2, 0.3f, [&](DragItemTrigger1Time* d) {
            d->IsDestoryWhenFinish = c.destroy;
            d->IsHideWhenFinish = c.hide;
        });
        // Reads as false once the object is destroyed, whereas the raw pointer in s.item would
        // dangle in the destroyed case.
        Ref<GameObject> itemObject(s.item->gameObject());
        s.Carry();
        // The move of 0.25 s, the fade of 0.3 s and a margin of 0.05 s for frame steps.
        s.t.Advance(0.25f + 0.3f + 0.05f);
        EXPECT_EQ(s.triggerEvents, 1);
        EXPECT_FALSE(s.item->isFinish());
        // The trigger needs its target back for the second drop. One entry shows that it was
        // restored and not added twice.
        ASSERT_EQ(s.item->targetTrans()->size(), 1u);  // the spot again
        EXPECT_EQ(s.item->targetTrans()->front().Get(), s.spot->transform());
        s.t.Advance(0.35f);
        EXPECT_NEAR(s.item->GetComponent<CanvasGroup>()->alpha(), 1, kEps);  // faded back in
        // The pointer is still down from the first carry and must be let go before the next press.
        s.Release();
        s.t.Advance(0.3f);

        s.Carry();
        s.t.Advance(0.25f + 0.3f + 0.05f);
        EXPECT_EQ(s.triggerEvents, 2);
        // At the second drop the object has to exist still, as its destruction comes 0.1 s later;
        // the step of 0.12 s below passes that moment.
        ASSERT_TRUE(itemObject);
        EXPECT_TRUE(s.item->isFinish());
        s.t.Advance(0.12f);
        if (c.destroy) {
            EXPECT_FALSE(itemObject);  // 0.1 s later
        } else if (c.hide) {
            EXPECT_EQ(s.item->GetComponent<CanvasGroup>()->alpha(), 0);
            // Hidden means more than an alpha of 0: the item must also stop catching the pointer.
            EXPECT_FALSE(DragScene::BlocksHits(s.item));
        } else {
            s.t.Advance(0.3f);
            EXPECT_NEAR(s.item->GetComponent<CanvasGroup>()->alpha(), 1, kEps);
        }
        // In the destroyed case no item is left to receive this release, which must pass without
        // harm all the same.
        s.Release();
        s.t.Advance(0.5f);
    }
}

// One drop is already past a limit of zero, so the item finishes just as it would with a limit of
// one.
TEST(DragItemTrigger1TimeTest, ATriggerTimeOfZeroFinishesAtTheFirstDrop) {
    DropScene s(0);
    s.Carry();
    s.t.Advance(0.3f);
    EXPECT_EQ(s.triggerEvents, 1);
    EXPECT_TRUE(s.item->isFinish());
    s.Release();
}

TEST(DragItemTrigger1TimeTest, MissingCollaboratorsAreLoggedAndNothingIsBound) {
    DragScene s;
    DragItemTrigger1Time* alone = nullptr;
    s.t.Build([&] {
        // This object lacks the DragItem, and the next one has a DragItem but no action trigger,
        // so each reaches a different error.
        alone = s.Node("Alone", {0, 0})->AddComponent<DragItemTrigger1Time>();
        GameObject* g = s.Node("NoTrigger", {100, 0});
        g->AddComponent<DragItem>();
        g->AddComponent<DragItemTrigger1Time>();
    });
    EXPECT_TRUE(s.t.LogContains("dragItem is null", LogLevel::Error));
    EXPECT_TRUE(s.t.LogContains("itemActionTrigger is null", LogLevel::Error));
    alone->ChangeTarget(s.panel->gameObject());
    EXPECT_TRUE(s.t.LogContains("Error"));
    // With nothing bound these calls must return quietly, and the second that follows gives any
    // delayed work time to run.
    alone->Action();
    alone->Play();
    s.t.Advance(1);
}

TEST(DragItemTrigger1TimeTest, AnItemDestroyedDuringTheDropIsSkipped) {
    // With a limit of two, the first drop would normally make the item ready again, which is the
    // work to be skipped here.
    DropScene s(2);
    s.Carry();
    s.t.Step();
    // Removes the DragItem component alone, at once. Its object and the drop component live on, so
    // the drop already under way still runs to its event.
    DestroyImmediate(s.item);
    s.t.Advance(0.5f);
    EXPECT_EQ(s.triggerEvents, 1);  // the drop is told, the gone item is left alone
    s.Release();
    s.t.Advance(0.5f);
}

struct DisplayScene : DragScene {
    DragItem* item = nullptr;
    DragItemTrigger1Time_Display* drop = nullptr;
    GameObject *result = nullptr, *old = nullptr, *guide = nullptr;
    ParticleSystem* sparkle = nullptr;
    int finEvents = 0;

    explicit DisplayScene(bool destroy) {
        GameObject* spot = nullptr;
        t.Build([&] {
            spot = Node("Spot", {400, 0});
            result = Node("Result", {400, 0});
            old = Node("Old", {400, 0});
            sparkle = Node("Sparkle", {400, 0})->AddComponent<ParticleSystem>();
            // Inactive at first, so that a playing sparkle can only come from the drop.
            sparkle->gameObject()->SetActive(false);
        });
        item = Item({-400, 0}, false, [&](DragItem* d) {
            guide = Node("Guide", {0, 80}, d->transform());
            drop = d->gameObject()->AddComponent<DragItemTrigger1Time_Display>();
            drop->IsDestoryWhenFinish = destroy;
            drop->guide = guide->transform();
            drop->goHide = old;
            drop->liZi = sparkle;
            drop->soundName = "变身音效";
            drop->goNew = result;  // hidden until the drop
            drop->triggerPos = spot->transform();
            // The target goes straight into the trigger's list. The call added below names its
            // method as text, so renaming Action would compile and yet break the link.
            d->GetItemActionTrigger()->targetTrans = {spot->transform()};
            // Scene data starts the drop when the item's trigger reaches the spot.
            d->GetItemActionTrigger()->triggerEvent.AddPersistentCall(drop, "Action");
        });
        drop->finEvent.AddListener(Action<>([this] { ++finEvents; }));
        // Comes after all fields and listeners are set; from here on the guide and the result are
        // hidden.
        drop->Play();
    }
};

TEST(DragItemTrigger1Time_DisplayTest, TheGuideShowsWhileHeldThenTheResultAndTheFinishASecondLater) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "kept");
        DisplayScene s(destroy);
        EXPECT_FALSE(s.guide->activeSelf());
        EXPECT_FALSE(s.result->activeSelf());
        s.Press(DragScene::ScreenOf(s.item->transform()));
        EXPECT_TRUE(s.guide->activeSelf());
        s.MoveTo(4, 0);
        s.t.Advance(0.3f);
        EXPECT_TRUE(s.result->activeSelf());
        EXPECT_FALSE(s.old->activeSelf());
        EXPECT_TRUE(s.sparkle->isPlaying());
        EXPECT_TRUE(s.t.LogContains("play sound:变身音效"));
        // The guide is a child of the item and can go with it, so its pointer is read only when
        // the item is kept.
        if (!destroy) {
            EXPECT_FALSE(s.guide->activeSelf());  // the item is home
        }
        EXPECT_EQ(s.finEvents, 0);
        // The finish follows the drop by a second: none after the first 0.3 s, exactly one after
        // 1.3 s.
        s.t.Advance(1.0f);
        EXPECT_EQ(s.finEvents, 1);
        s.Release();
    }
}

}  // namespace
