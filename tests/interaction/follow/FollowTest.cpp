/*
 * Drives the follow, one-time drag, path and shadow steps through a real sequence, with a
 * simulated pointer and a clock the tests advance. A scene first builds the item and its targets,
 * then a two-step sequence whose first step the test configures; playing it starts that step. From
 * there pointer moves and elapsed time act on the item, and the tests read its transform, the
 * time-stamped calls by name, the log, the sounds and the sequence's current index. Positions
 * given to nodes are canvas units, while pointer positions and transform readings are world units,
 * 100 canvas units to one.
 */
#include <gtest/gtest.h>

#include "../DragFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenPath.h"
#include "engine/ui/GraphicRaycaster.h"
#include "interaction/drop/UIDragFSM.h"
#include "interaction/follow/DragOneTime.h"
#include "interaction/follow/FollowMouse.h"
#include "interaction/follow/PathMove.h"
#include "interaction/triggers/TriggerActivation.h"
#include "ui/steps/DelayOneTime.h"
#include "ui/steps/UIInteractiveItemShadow.h"
#include "ui/steps/UIInteractiveManager.h"

using namespace engine;

// Counts the calls by name it receives.
class CallCounter : public Behaviour {
    ENGINE_COMPONENT(CallCounter, Behaviour)
public:
    // Holds the time of a call rather than a bare count, so a test can check both how many calls
    // came and how far apart they were.
    std::vector<float> times;
    void Count() { times.push_back(Time::time()); }
    // Registers the method under the text "Count", which has to stay equal to the name used in
    // Message(), or the calls by name find nothing here.
    static void Reflect(TypeBuilder<CallCounter>& t) { t.Method("Count", &CallCounter::Count); }
};

namespace {

// Tolerance for world positions and scales: 0.001 world units is a tenth of a canvas unit.
constexpr float kEps = 1e-3f;

// A sequence "Seq" whose first step is the step under test, acting on the item "Sponge" (100 x 100,
// with an own canvas), and whose second step waits long, so currentIndex 1 means "the step ended".
struct FollowScene : DragScene {
    // Stays null until Sequence() has run, so a test has to call that before it plays anything.
    // The item and the counter are ready once the constructor returns.
    UIInteractiveManager* seq = nullptr;
    GameObject* item = nullptr;
    CallCounter* counter = nullptr;

    FollowScene() {
        for (const char* name : {"doudou", "擦"})
            AudioMiddleware::Get().RegisterGroup(name, {1.0f, {AudioClip::Create(name, 5.0f)}});
        t.Build([&] {
            item = Node("Sponge", {-600, 0});
            Rect(item->transform())->SetSizeDelta({100, 100});
            item->AddComponent<Image>();
            item->AddComponent<Canvas>();
            item->AddComponent<GraphicRaycaster>();  // the own canvas still takes presses
            counter = Node("Counter", {0, 0})->AddComponent<CallCounter>();
        });
    }
    MyMessage Message() const { return MyMessage(counter->gameObject(), "Count", "", nullptr); }
    // Builds a 100 x 100 node at a canvas position, so {600, 300} lies at world (6, 3). With
    // trigger set it also gets a collider of the same size and the component that reports hits.
    // Call it before Sequence() when the step's configuration refers to the node.
    GameObject* Target(const char* name, Vector2 at, bool trigger = false) {
        GameObject* g = nullptr;
        t.Build([&] {
            g = Node(name, at);
            Rect(g->transform())->SetSizeDelta({100, 100});
            if (trigger) {
                g->AddComponent<BoxCollider2D>()->SetSize({100, 100});
                g->AddComponent<TriggerActivation>();
            }
        });
        return g;
    }
    template <class T>
    T* Sequence(const std::function<void(T*)>& configure) {
        T* step = nullptr;
        t.Build([&] {
            GameObject* g = Node("Seq", {0, 0});
            seq = g->AddComponent<UIInteractiveManager>();
            // Leaves the start to the test, which often has to put the pointer down before the
            // step begins.
            seq->AutoPlayFirst = false;
            seq->ShakeWhenDisable2 = false;
            step = Node("Step", {0, 0}, g->transform())->AddComponent<T>();
            step->InteractiveItem = item;
            // The tests advance a few seconds at most, so this step's 100 s never run out and the
            // index cannot pass 1 through it.
            Node("After", {0, 0}, g->transform())->AddComponent<DelayOneTime>()->delayTime = 100;
            // Runs after both steps and the item reference exist but before the frame below, so
            // the step has its settings when that frame comes.
            configure(step);
        });
        t.Step();
        return step;
    }
    Canvas* ItemCanvas() const { return item->GetComponent<Canvas>(); }
};

// ---------------------------------------------------------------- start and release

TEST(FollowMouseStart, AutoStartFollowsAtOnceWithItsSoundAndPointsTheHintAfterATenth) {
    FollowScene s;
    Guide* guide = s.Hints();
    GameObject* target = s.Target("Target", {600, 300});
    auto* follow = s.Sequence<FollowMouse>([&](FollowMouse* f) { f->targetPosGO = target; });
    EXPECT_NEAR(follow->targetDistance, 1.0f, kEps);  // the target's width in world units
    // The pointer goes down at (-2, -1), well off the item at (-6, 0), and before Play. The item's
    // x of -2 further down therefore comes from following at once, not from being grabbed.
    s.Press(DragScene::Screen(-2, -1));
    s.seq->Play();
    EXPECT_TRUE(follow->isDraging);
    EXPECT_NEAR(s.item->transform()->position().x, -2, kEps);
    EXPECT_NEAR(s.item->transform()->localPosition().z, 0, kEps);
    EXPECT_TRUE(Audio::recorder()->Played("doudou"));
    EXPECT_FALSE(guide->hand->gameObject()->activeSelf());
    // The hint hand is still hidden right after Play. 0.12 s is just past the tenth of a second it
    // waits, and it then stands at x = 6, the target's 600 canvas units.
    s.t.Advance(0.12f);
    EXPECT_TRUE(guide->hand->gameObject()->activeSelf());
    EXPECT_NEAR(guide->hand->position().x, 6, 0.05f);
}

TEST(FollowMouseStart, ClickStartLetGoCancelsAndIgnoresPressesUntilEnabledAgain) {
    FollowScene s;
    auto* follow = s.Sequence<FollowMouse>([&](FollowMouse* f) {
        f->followStartType = FollowStartType::ClickStart;
        f->cancelMessage = s.Message();
    });
    int ends = 0;
    // The check below asks for at least one end event, so it does not fix how many times a
    // cancelled drag raises it.
    follow->dragEndEvent.AddListener(Action<>([&ends] { ++ends; }));
    s.seq->Play();
    EXPECT_FALSE(follow->isDraging);  // waits for a press
    s.Press(DragScene::ScreenOf(s.item->transform()));
    EXPECT_TRUE(follow->isDraging);
    s.MoveTo(-3, 1);
    s.Release();
    s.t.Step();
    EXPECT_FALSE(follow->isDraging);
    EXPECT_EQ(s.counter->times.size(), 1u);  // cancelMessage
    // Letting go disables the follower itself, which is why the next press on the item starts
    // nothing. Playing the sequence again enables it.
    EXPECT_FALSE(follow->enabled());
    EXPECT_GE(ends, 1);
    s.Press(DragScene::ScreenOf(s.item->transform()));
    EXPECT_FALSE(follow->isDraging);  // no longer listening
    s.Release();
    s.seq->Play();
    s.Press(DragScene::ScreenOf(s.item->transform()));
    EXPECT_TRUE(follow->isDraging);
}

TEST(FollowMouseStart, NotCancelLetGoReturnsToWaitingAndTheSortingFollowsThePress) {
    FollowScene s;
    auto* follow = s.Sequence<FollowMouse>([&](FollowMouse* f) {
        f->followStartType = FollowStartType::ClickStart;
        f->NotCancel = true;
        f->positionResetWhenUntouch = true;
        f->cancelMessage = s.Message();
    });
    s.seq->Play();
    s.Press(DragScene::ScreenOf(s.item->transform()));
    s.MoveTo(-3, 1);
    EXPECT_TRUE(s.ItemCanvas()->overrideSorting());
    // Order 80 with overriding on belongs to the held state; the override outlasts the release for
    // a short while, as the end of this test checks.
    EXPECT_EQ(s.ItemCanvas()->sortingOrder(), 80);
    s.Release();
    s.t.Step();
    EXPECT_TRUE(follow->enabled());
    EXPECT_TRUE(s.counter->times.empty());
    // The reset puts the item at the local origin, not back at the (-600, 0) where the scene built
    // it. The last press finds it there because it asks for the item's current place.
    EXPECT_EQ(s.item->transform()->localPosition(), Vector3(0, 0, 0));
    // Two readings bracket the 0.2 s delay: at about 0.15 s the override is still on, and at about
    // 0.25 s it is gone.
    s.t.Advance(0.15f);
    EXPECT_TRUE(s.ItemCanvas()->overrideSorting());
    s.t.Advance(0.1f);
    EXPECT_FALSE(s.ItemCanvas()->overrideSorting());  // 0.2 s after the release
    s.Press(DragScene::ScreenOf(s.item->transform()));
    EXPECT_TRUE(follow->isDraging);
}

// ---------------------------------------------------------------- target mode

TEST(FollowMouseTarget, OfTwoTargetsInReachTheFirstIsTakenAndTheStepEndsAfterTheMoveAndTheWait) {
    FollowScene s;
    GameObject* a = s.Target("A", {200, 0});
    GameObject* b = s.Target("B", {250, 0});
    auto* follow = s.Sequence<FollowMouse>([&](FollowMouse* f) {
        // The order of this array decides. The pointer ends at x = 2.3, which is 0.3 from A at 2
        // and 0.2 from B at 2.5, so picking the nearest there would give B.
        f->targetPosGOArray = {a->transform(), b->transform()};
        f->actionWaitTime = 1;
        f->actionMessage = s.Message();
    });
    s.Press(DragScene::Screen(-6, 0));
    s.seq->Play();
    s.MoveTo(2.3f, 0, 10);
    ASSERT_TRUE(follow->inAction);
    // The chosen entry of the array is written into the single-target field, so later readers see
    // which one was taken.
    EXPECT_EQ(follow->targetPosGO.Get(), a);
    EXPECT_EQ(s.counter->times.size(), 1u);  // actionMessage
    s.Move(DragScene::Screen(-4, 0));  // paused: the finger is not followed
    s.t.Advance(0.5f);
    EXPECT_NEAR(s.item->transform()->position().x, 2, kEps);  // on A after 0.5 s
    EXPECT_EQ(s.seq->currentIndex, 0);
    // The move onto A takes 0.5 s and the wait 1 s, so the step ends at 1.5 s. This reaches about
    // 1.4 s, still index 0, and the next 0.15 s passes the end.
    s.t.Advance(0.9f);
    EXPECT_EQ(s.seq->currentIndex, 0);
    s.t.Advance(0.15f);
    EXPECT_EQ(s.seq->currentIndex, 1);  // NextStep after actionWaitTime
}

TEST(FollowMouseTarget, OneTimeDestroyHidesTheItemAndMovesTheSequenceOnOnce) {
    FollowScene s;
    GameObject* target = s.Target("Target", {0, 0});
    s.Sequence<FollowMouse>([&](FollowMouse* f) {
        f->targetPosGO = target;
        f->actionOneTimeDestory = true;
    });
    s.Press(DragScene::Screen(-6, 0));
    s.seq->Play();
    s.MoveTo(0, 0, 10);
    // Keeps moving near the target after the hit. Were the target to count again, the sequence
    // could be moved on a second time and the index would leave 1.
    s.MoveTo(0.5f, 0.5f, 3);
    // The item is hidden through its group's alpha and still exists, so its components can be
    // read.
    EXPECT_EQ(s.item->GetComponent<CanvasGroup>()->alpha(), 0);
    EXPECT_EQ(s.seq->currentIndex, 1);
}

TEST(FollowMouseTarget, AHeldStillFollowerTestsNothingUntilItMovesMoreThanTheCheckDistance) {
    FollowScene s;
    GameObject* trigger = s.Target("Trigger", {0, 0}, true);
    auto* follow = s.Sequence<FollowMouse>([&](FollowMouse* f) {
        f->isTriggerCheck = true;
        f->targetTriggers = {trigger->transform()};
    });
    s.Press(DragScene::Screen(0, 0));
    s.seq->Play();
    s.t.StepFrames(2);
    // The log line stands for one trigger test. Two frames with a still pointer gave a single
    // line, the one from the first position.
    const size_t checks = Log::Count("TriggerCheck 1 Time");
    EXPECT_EQ(checks, 1u);
    s.Move(DragScene::Screen(0.15f, 0));  // 15 canvas units
    s.t.StepFrames(3);
    EXPECT_EQ(Log::Count("TriggerCheck 1 Time"), checks);
    // The distance is measured from the last tested place, not from the previous frame: this move
    // adds only 10 canvas units to the 15 before it, yet 25 from the tested place is enough. The
    // limit lies between 15 and 25.
    s.Move(DragScene::Screen(0.25f, 0));  // 25 from where it was tested
    EXPECT_EQ(Log::Count("TriggerCheck 1 Time"), checks + 1);
    EXPECT_NEAR(follow->lastPos.x, 0.25f, kEps);
}

TEST(FollowMouseTarget, ATargetDestroyedMeanwhileIsSkipped) {
    FollowScene s;
    GameObject* a = s.Target("A", {200, 0});
    GameObject* b = s.Target("B", {300, 0});
    auto* follow = s.Sequence<FollowMouse>([&](FollowMouse* f) { f->targetPosGOArray = {a->transform(), b->transform()}; });
    s.Press(DragScene::Screen(-6, 0));
    s.seq->Play();
    // A goes away while the step is running and still holds it in its array. The way to x = 3
    // leads across A's old place at x = 2, so a stale entry would show up there.
    Destroy(a);
    s.MoveTo(3, 0, 10);
    EXPECT_TRUE(follow->inAction);
    EXPECT_EQ(follow->targetPosGO.Get(), b);
}

// ---------------------------------------------------------------- trigger mode

struct RubScene : FollowScene {
    FollowMouse* follow = nullptr;
    GameObject* trigger = nullptr;
    // Points handed to the trigger's listener, one for a hit.
    std::vector<Vector3> hits;
    GameObject* effect = nullptr;

    // Presses and plays at its end, so the follower is already running when a test gets the scene.
    // Settings for the step have to come through the callback, which may be left empty.
    explicit RubScene(const std::function<void(FollowMouse*)>& configure = {}) {
        trigger = Target("Dirt", {0, 0}, true);
        Rect(trigger->transform())->SetSizeDelta({400, 400});
        trigger->GetComponent<BoxCollider2D>()->SetSize({400, 400});
        // The listener keeps a pointer to this scene, so the scene must stay where it was
        // constructed and not be copied or moved.
        trigger->GetComponent<TriggerActivation>()->OnTrigger.AddListener(
            Action<Vector3, GameObject*>([this](Vector3 p, GameObject*) { hits.push_back(p); }));
        t.Build([&] {
            effect = Node("Bubbles", {0, 0});
            // The template stays inactive; the tests look for its copies by the "(Clone)" name.
            effect->SetActive(false);
        });
        follow = Sequence<FollowMouse>([&](FollowMouse* f) {
            f->isTriggerCheck = true;
            f->InTriggerMessage = Message();
            f->triggerSound = "擦";
            f->triggerEffectPrefab = effect;
            f->triggerEffectLife = 1;
            // Called last, so a test can override the defaults set above. The check is needed
            // because calling an empty std::function throws.
            if (configure) configure(f);
        });
        Press(DragScene::Screen(-1, 0));
        seq->Play();
    }
    // One frame's rub: a move of 0.3 world units across the dirt, back and forth.
    void Rub(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Alternates between 0.3 and -0.3, so successive rubs are 0.6 world units or 60 canvas
            // units apart, beyond the distance a follower must move before it tests again. Both
            // ends lie well inside the dirt, which reaches from -2 to 2.
            const float x = (rubs_++ % 2 == 0) ? 0.3f : -0.3f;
            Move(DragScene::Screen(x, 0));
        }
    }

private:
    // Carries on across calls. If it restarted at zero, two calls of Rub(1) would both go to 0.3
    // and the second would not move the pointer at all.
    int rubs_ = 0;
};

TEST(FollowMouseTrigger, EffectsEveryHalfSecondMessagesEveryTenthAndTheTenthMessageEndsTheStep) {
    RubScene s([](FollowMouse* f) { f->useTriggerValue = true; });
    s.Rub(1);
    EXPECT_TRUE(s.t.LogContains("TriggerCheck 1 Time"));
    EXPECT_FALSE(s.hits.empty());
    s.Rub(80);  // 1.3 s of rubbing at 60 frames a second
    const auto& sent = s.counter->times;
    // The small allowance covers rounding when two float times are subtracted.
    for (size_t i = 1; i < sent.size(); ++i) EXPECT_GE(sent[i] - sent[i - 1], 0.1f - 1e-4f);
    EXPECT_EQ(s.follow->triggerValue > 1.0f, true);  // ten steps of 0.1 in float go past 1
    EXPECT_EQ(sent.size(), 10u);  // the tenth ended the step
    EXPECT_EQ(s.seq->currentIndex, 1);
    const size_t effects = Log::Count("Create Effect");
    EXPECT_GE(effects, 1u);
    // With half a second between effects, about 1.35 s of rubbing has room for those at 0, 0.5 and
    // 1 s and no fourth.
    EXPECT_LE(effects, 3u);  // at most one per 0.5 s
    EXPECT_TRUE(Audio::recorder()->Played("擦"));
    // Each effect is a copy of the template under the item's parent, removed after its life.
    size_t copies = 0;
    for (Transform* c : s.panel->Children()) copies += c->gameObject()->name == "Bubbles(Clone)";
    EXPECT_EQ(copies, effects);
    // Longer than the effect life of 1 s, so even a copy made in the last frame of rubbing is gone
    // by the second count.
    s.t.Advance(1.1f);
    copies = 0;
    for (Transform* c : s.panel->Children()) copies += c->gameObject()->name == "Bubbles(Clone)";
    EXPECT_EQ(copies, 0u);
}

TEST(FollowMouseTrigger, AWaitAfterEachHitPausesTheFollowerForIt) {
    RubScene s([](FollowMouse* f) { f->InTriggerWaitTime = 1; });
    s.Rub(1);
    ASSERT_EQ(s.hits.size(), 1u);
    EXPECT_TRUE(s.follow->inAction);
    const float x = s.item->transform()->position().x;
    s.Rub(50);  // the finger keeps moving for 0.83 s
    EXPECT_EQ(s.hits.size(), 1u);
    EXPECT_NEAR(s.item->transform()->position().x, x, kEps);
    // 0.83 s plus 0.2 s passes the wait of 1 s. The pointer's 50 rubs ended at 0.3, where the
    // first one had put it, so the next rub to -0.3 is a real move and brings the second hit.
    s.t.Advance(0.2f);
    s.Rub(1);
    EXPECT_EQ(s.hits.size(), 2u);
}

TEST(FollowMouseTrigger, LeavingTheTriggersStopsTheSoundHalfASecondLater) {
    // The message names no object, so leaving the dirt is judged by the sound alone.
    RubScene s([&](FollowMouse* f) { f->OutTriggerMessage = MyMessage(nullptr, "Count", "", nullptr); });
    s.t.Advance(0.6f);
    s.Rub(2);
    EXPECT_TRUE(AudioMiddleware::Get().IsSoundPlaying("擦"));
    s.Move(DragScene::Screen(5, 3));  // off the dirt
    // The sound is still playing 0.4 s after the pointer left and has stopped at 0.55 s, which
    // brackets the half second.
    s.t.Advance(0.4f);
    EXPECT_TRUE(AudioMiddleware::Get().IsSoundPlaying("擦"));
    s.t.Advance(0.15f);
    EXPECT_FALSE(AudioMiddleware::Get().IsSoundPlaying("擦"));
}

TEST(FollowMouseTrigger, ListedTriggersOnlyAndOneTriggerAtATime) {
    FollowScene s;
    GameObject* listed = s.Target("Listed", {0, 0}, true);
    GameObject* other = s.Target("Other", {0, 0}, true);
    GameObject* bare = s.Target("Bare", {0, 0});
    s.t.Build([&] { bare->AddComponent<BoxCollider2D>()->SetSize({100, 100}); });  // a collider, no trigger
    int listedHits = 0, otherHits = 0;
    listed->GetComponent<TriggerActivation>()->OnTrigger.AddListener(Action<Vector3, GameObject*>([&](Vector3, GameObject*) { ++listedHits; }));
    other->GetComponent<TriggerActivation>()->OnTrigger.AddListener(Action<Vector3, GameObject*>([&](Vector3, GameObject*) { ++otherHits; }));
    auto* follow = s.Sequence<FollowMouse>([&](FollowMouse* f) {
        f->isTriggerCheck = true;
        // The node without a trigger component comes first in the list, so the check has to pass
        // over it and still reach the listed trigger.
        f->targetTriggers = {bare->transform(), listed->transform()};
    });
    // Called directly, without playing the sequence, so the point tested is exactly the origin,
    // where all three nodes overlap.
    follow->TriggerCheck({0, 0, 0});
    EXPECT_EQ(listedHits, 1);
    EXPECT_EQ(otherHits, 0);
    // With an empty list other triggers count too. Both overlap here, so one more hit in total, 1
    // + 1 = 2, shows that the check stopped after one. Which of them it was is left open.
    follow->targetTriggers.clear();
    follow->oneTriggerOneTime = true;
    follow->TriggerCheck({0, 0, 0});
    EXPECT_EQ(listedHits + otherHits, 2);  // the first trigger found only
}

// ---------------------------------------------------------------- one-time drags and paths

TEST(DragOneTimeTest, ATargetInReachEndsAtTheFirstDraggedFrame) {
    FollowScene s;
    GameObject* target = s.Target("Target", {-550, 0});
    auto* drag = s.Sequence<DragOneTime>([&](DragOneTime* d) { d->targetPosGO = target; });
    s.seq->Play();
    EXPECT_EQ(s.item->transform()->localScale(), Vector3(0, 0, 0));  // pops in
    // The item grows from scale zero, where it has no area to press, so the drag has to wait until
    // it is full size.
    s.t.Advance(0.55f);
    EXPECT_NEAR(s.item->transform()->localScale().x, 1, kEps);
    s.Press(DragScene::ScreenOf(s.item->transform()));
    s.MoveTo(-5.8f, 0, 3);  // past the drag threshold
    EXPECT_TRUE(s.t.LogContains("InArea"));
    EXPECT_EQ(Log::Count("InArea"), 1u);
    // Both are switched off while the pointer is still down, so the release that follows cannot
    // end the drag a second time.
    EXPECT_FALSE(drag->CanUsed);
    EXPECT_FALSE(drag->dragFSM->enabled());
    s.Release();
    s.t.Advance(0.55f);
    // The item settles on the target at -550 canvas units, not at -5.8 where the pointer let go.
    EXPECT_NEAR(s.item->transform()->position().x, -5.5f, kEps);
    EXPECT_EQ(s.seq->currentIndex, 1);
}

TEST(DragOneTimeTest, WithoutATargetItSaysSoAndNeverEnds) {
    FollowScene s;
    s.Sequence<DragOneTime>([](DragOneTime*) {});
    // Logged before Play, while the step is being set up.
    EXPECT_TRUE(s.t.LogContains("trigger is null"));
    s.seq->Play();
    s.t.Advance(0.6f);
    s.t.Drag(DragScene::ScreenOf(s.item->transform()), DragScene::Screen(3, 3));
    s.t.Advance(1);
    EXPECT_EQ(s.seq->currentIndex, 0);
    // Asserts rather than expects, because the next line would dereference a null pointer.
    ASSERT_TRUE(s.item->GetComponent<UIDragFSM>());
    EXPECT_TRUE(s.item->GetComponent<UIDragFSM>()->ResetPosWhenDragEnd);
}

TEST(PathMoveTest, TheSequenceMovesOnOnceWhicheverEndsFirst) {
    struct Case {
        const char* name;
        // Seconds: the path's own length, the step's duration, and when the sequence should move
        // on. A step time of -1 leaves the end to the path.
        float pathTime, stepTime, endsAt;
    };
    // The expected end is the earlier of the two: 1 of (1, 2), 1 of (2, 1), and 1.5 where the step
    // has no time of its own.
    for (const Case& c : {Case{"the path first", 1, 2, 1}, Case{"the named call first", 2, 1, 1}, Case{"the path's own time", 1.5f, -1, 1.5f}}) {
        SCOPED_TRACE(c.name);
        FollowScene s;
        TweenPath* path = nullptr;
        s.t.Build([&] {
            path = s.item->AddComponent<TweenPath>();
            path->waypoints = {{0, 0, 0}, {0, 2, 0}};
            path->duration = c.pathTime;
        });
        s.Sequence<PathMove>([&](PathMove* p) { p->duration = c.stepTime; });
        s.seq->Play();
        // Stops 0.05 s short of the expected end, and the next advance goes 0.05 s past it.
        s.t.Advance(c.endsAt - 0.05f);
        EXPECT_EQ(s.seq->currentIndex, 0);
        s.t.Advance(0.1f);
        EXPECT_EQ(s.seq->currentIndex, 1);
        // Long enough for the later end, at most 2 s after Play, to pass as well. It also lets a
        // path outlast its step: in the second case the item still reaches the last waypoint at 2
        // s.
        s.t.Advance(2.5f);
        EXPECT_EQ(s.seq->currentIndex, 1);  // the other end did not move it again
        EXPECT_EQ(s.t.LogContains("dopath finish"), true);
        EXPECT_EQ(s.item->transform()->position(), Vector3(0, 2, 0));
    }
}

// ---------------------------------------------------------------- the shadow

TEST(UIInteractiveItemShadowTest, HidesWhileTheFollowerDragsAndShowsAfter) {
    FollowScene s;
    GameObject* shadow = nullptr;
    auto* follow = s.Sequence<FollowMouse>([&](FollowMouse* f) {
        f->followStartType = FollowStartType::ClickStart;
        f->NotCancel = true;
        // Created beside the step under the same sequence node and in the same build.
        shadow = s.Node("Shadow", {0, 0}, f->transform()->parent());
        shadow->AddComponent<UIInteractiveItemShadow>();  // finds the follower under its parent
    });
    EXPECT_EQ(shadow->GetComponent<UIInteractiveItemShadow>()->followMouse.Get(), follow);
    s.seq->Play();
    s.Press(DragScene::ScreenOf(s.item->transform()));
    // Hidden through alpha with the object left active. Since NotCancel keeps the follower enabled
    // after the release, the shadow's return follows from the drag ending, not from the follower
    // being disabled.
    EXPECT_EQ(shadow->GetComponent<CanvasGroup>()->alpha(), 0);
    s.Release();
    s.t.Step();
    EXPECT_EQ(shadow->GetComponent<CanvasGroup>()->alpha(), 1);
}

}  // namespace
