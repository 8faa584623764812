/*
 * Checks how the trigger components on a drag item find their targets and what a hit sets off. A
 * press arms the trigger, movement brings it within reach of a target, and the hit raises
 * triggerEvent and normally takes the target off the list. A launcher on the target then freezes
 * the item for a second, after which the trigger is armed again or, with an empty list, the item
 * goes home and finishes. Continuous targets collect progress from rubbing instead, and the
 * numbered trigger kinds vary what counts as a hit and what follows it. Items built by hand need
 * Build and one Step before Play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/drag/DragItemContinuousAnim.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/drag/ItemActionTrigger2.h"
#include "interaction/drag/ItemActionTrigger3.h"
#include "interaction/drag/ItemActionTrigger4.h"
#include "interaction/triggers/TriggerActivation.h"
#include "engine/ui/Slider.h"
#include "ui/progress/ProgressBar.h"
#include "tests/interaction/DragFixture.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-3f;

// Counts the calls by name it receives.
class DragTargetReceiver : public Behaviour {
    ENGINE_COMPONENT(DragTargetReceiver, Behaviour)
public:
    int plays = 0, guides = 0;
    void Play() { ++plays; }
    void ShowGuide() { ++guides; }
    // Calls by name find a method through these strings. "Play" has to match the name given to
    // finMsg, and "ShowGuide" the call that the repeating kind sends to its target.
    static void Reflect(TypeBuilder<DragTargetReceiver>& t) { t.Method("Play", &DragTargetReceiver::Play).Method("ShowGuide", &DragTargetReceiver::ShowGuide); }
};

// A target node with the default launcher at a world point.
Transform* Target(DragScene& s, const std::string& name, float x, float y, bool launcher = true) {
    // Takes world units and converts them to canvas units: (3, 0) places the node at {300, 0}.
    // With launcher set to false, the node can still be reached but does not freeze the item.
    GameObject* g = s.Node(name, {x * 100, y * 100});
    if (launcher) g->AddComponent<DragItemAnimLauncher>();
    return g->transform();
}

// An entry whose object is gone appears as "?", so a list that should have been cleaned fails the
// comparison with a readable text and no null access.
std::vector<std::string> Names(const std::vector<Ref<Transform>>& list) {
    std::vector<std::string> out;
    for (auto& t : list) out.push_back(t ? t->gameObject()->name : "?");
    return out;
}

TEST(ItemActionTrigger, ReachRadiusByModeAndKind) {
    // Distance 50: one-time 0.925 world units, continuous 0.5, the repeating kind 0.5, the
    // stand-alone kind 0.75.
    struct Case {
        const char* kind;
        bool continuous;
        float inside, outside;
    };
    // Each pair encloses its radius closely, for example 0.92 and 0.93 around 0.925, so even a
    // small change of a radius makes a case fail.
    for (const Case& c : {Case{"one-time", false, 0.92f, 0.93f}, Case{"continuous", true, 0.49f, 0.51f},
                          Case{"2", false, 0.49f, 0.51f}, Case{"4", false, 0.74f, 0.76f}}) {
        for (bool reach : {true, false}) {
            DragScene s;
            const std::string kind = c.kind;
            Transform* target = nullptr;
            DragItem* item = nullptr;
            s.t.Build([&] {
                GameObject* g = s.Node("Item", {0, 0});
                DragScene::Rect(g->transform())->SetSizeDelta({100, 100});
                g->AddComponent<Image>();
                if (kind == "2") g->AddComponent<ItemActionTrigger2>();
                else if (kind == "4") g->AddComponent<ItemActionTrigger4>();
                else g->AddComponent<ItemActionTrigger>()->is1Time1Target = !c.continuous;
                item = g->AddComponent<DragItem>();
                target = Target(s, "Target", 3, 0);
                if (c.continuous) target->gameObject()->AddComponent<DragItemContinuousAnim>()->durationTime = 1;
                // The stand-alone kind is looked up by its own type and has its own target list
                // and event, so it needs a separate branch here and again for the listener.
                if (auto* t4 = g->GetComponent<ItemActionTrigger4>()) t4->targetTrans.emplace_back(target);
                else g->GetComponent<ItemActionTrigger>()->targetTrans.emplace_back(target);
            });
            s.t.Step();
            item->Play();
            int hits = 0;
            if (auto* t4 = item->GetComponent<ItemActionTrigger4>()) t4->triggerEvent.AddListener([&](GameObject*) { ++hits; });
            else item->GetItemActionTrigger()->triggerEvent.AddListener([&](GameObject*) { ++hits; });
            s.Press(DragScene::Screen(0, 0));
            // Approaches from the left and stops short of the target at x = 3. For the one-time
            // kind that is x = 2.08 inside the radius and 2.07 outside it.
            s.MoveTo(3 - (reach ? c.inside : c.outside), 0, 10);
            // A continuous target advances on movement within the radius, not on mere presence.
            // The sideways shift of 0.02 hardly changes the distance: 0.49 becomes about 0.4904,
            // still below 0.5.
            s.MoveTo(3 - (reach ? c.inside : c.outside), 0.02f, 1);  // a small rub there
            float value = c.continuous ? target->gameObject()->GetComponent<DragItemContinuousAnim>()->value : 0;
            bool reached = c.continuous ? value > 0 : hits > 0;
            EXPECT_EQ(reached, reach) << kind;
        }
    }
}

TEST(ItemActionTrigger, DefaultAnimationFreezesForOneSecondThenGoesOnOrHome) {
    DragScene s;
    s.Stars();
    GameObject* receiver = GameObject::Create("DragTargetReceiver");
    receiver->AddComponent<DragTargetReceiver>();
    DragItem* item = s.Item({-500, 0}, false, [&](DragItem* d) {
        d->MarkWhenFinish = true;
        s.Node("Mark", {0, 80}, d->transform());
    });
    Transform* first = Target(s, "First", 0, 2);
    Transform* second = Target(s, "Second", 4, -2);
    ItemActionTrigger* trigger = item->GetItemActionTrigger();
    trigger->targetTrans = {first, second};
    // finMsg is a call by name that goes out when the list becomes empty. The receiver's counter
    // shows when it arrives compared with finEvent.
    trigger->finMsg = MyMessage(receiver, "Play", "", nullptr);
    std::vector<std::string> reached;
    trigger->triggerEvent.AddListener([&](GameObject* g) { reached.push_back(g->name); });
    int finished = 0;
    item->finEvent.AddListener([&] { ++finished; });
    item->Play();

    s.Press(DragScene::Screen(-5, 0));
    s.MoveTo(0, 2);
    EXPECT_EQ(reached, std::vector<std::string>{"First"});
    EXPECT_TRUE(item->isInAction);
    // The trigger is disarmed during the animation, so passing over another target in that time
    // cannot cause a second hit.
    EXPECT_FALSE(trigger->isActive);
    EXPECT_FALSE(DragScene::BlocksHits(item));
    // The reached target leaves the list at the hit, not at the end of its animation.
    EXPECT_EQ(Names(trigger->targetTrans), std::vector<std::string>{"Second"});
    // Frozen: the pointer moves, the item stays; a release waits for the end of the animation.
    s.MoveTo(1, 1);
    EXPECT_NEAR(item->transform()->position().x, 0, kEps);
    s.t.Advance(0.85f);
    EXPECT_TRUE(item->isInAction);
    s.t.Advance(0.15f);
    EXPECT_FALSE(item->isInAction);
    EXPECT_TRUE(trigger->isActive);
    // The item is still held, yet it blocks hits again: the end of the animation restores
    // blocking, unlike a plain pick-up, which keeps it off until the release.
    EXPECT_TRUE(DragScene::BlocksHits(item));
    EXPECT_TRUE(item->isPickUp());

    // The second target empties the list: finMsg at once, home and the finish after its animation.
    s.MoveTo(4, -2);
    EXPECT_EQ(reached, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(receiver->GetComponent<DragTargetReceiver>()->plays, 1);
    // The last hit has already sent finMsg, while finEvent waits for the one-second animation.
    // Code that reacts to finMsg therefore runs while the item is still frozen.
    EXPECT_EQ(finished, 0);
    s.t.Advance(1.05f);
    EXPECT_TRUE(s.t.LogContains("count = 0"));
    EXPECT_EQ(finished, 1);
    // No release has been simulated. The empty list alone ends the drag and puts the item back
    // under its panel.
    EXPECT_EQ(item->transform()->parent(), s.panel);
    s.t.Advance(0.3f);
    EXPECT_NEAR(item->transform()->position().x, -5, kEps);
    EXPECT_TRUE(s.t.LogContains("play sound:daojuchuxian"));
}

TEST(ItemActionTrigger, TargetsInOrder) {
    DragScene s;
    DragItem* item = s.Item({-500, 0});
    Transform* a = Target(s, "A", 3, 0);
    Transform* b = Target(s, "B", 0, 2);
    ItemActionTrigger* trigger = item->GetItemActionTrigger();
    trigger->targetTrans = {a, b};
    // In this mode just the front entry can be reached. At (0, 2) the item lies right on B, but A
    // is about 3.6 away, so nothing happens until A has been visited.
    trigger->IsTriggerInOrder = true;
    item->Play();
    s.Press(DragScene::Screen(-5, 0));
    s.MoveTo(0, 2);  // over B first: not reachable before A
    EXPECT_FALSE(item->isInAction);
    EXPECT_EQ(trigger->targetTrans.size(), 2u);
    s.MoveTo(3, 0);
    EXPECT_TRUE(item->isInAction);
    EXPECT_EQ(Names(trigger->targetTrans), std::vector<std::string>{"B"});
}

TEST(ItemActionTrigger, TriggerTimeCountsHitsOfTheWholeList) {
    struct Case {
        int triggerTime;
        std::vector<size_t> sizesAfterHits;  // list length after each of four hits
    };
    // The count belongs to the trigger and is not reset for the next target. With 3, the first two
    // hits remove nothing, then the third and fourth remove one target each: 4, 4, 3, 2. Both 0
    // and 1 remove on the first hit, and -1 keeps the list whole.
    for (const Case& c : {Case{1, {3, 2, 1, 0}}, Case{3, {4, 4, 3, 2}}, Case{0, {3, 2, 1, 0}}, Case{-1, {4, 4, 4, 4}}}) {
        DragScene s;
        DragItem* item = s.Item({-500, 0});
        ItemActionTrigger* trigger = item->GetItemActionTrigger();
        // The targets lie exactly on the resting item and carry no launcher, so a hit needs no
        // pointer movement and causes no freeze that would delay the next one.
        for (int i = 0; i < 4; ++i) trigger->targetTrans.emplace_back(Target(s, "T" + std::to_string(i), -5, 0, false));
        trigger->triggerTime = c.triggerTime;
        std::vector<size_t> sizes;
        for (int hit = 0; hit < 4; ++hit) {
            // Armed by hand, because no press does it in this test.
            trigger->isActive = true;
            trigger->IsTriggerInOrder = true;  // one hit a frame
            s.t.Step();
            sizes.push_back(trigger->targetTrans.size());
        }
        EXPECT_EQ(sizes, c.sizesAfterHits) << c.triggerTime;
    }
}

TEST(ItemActionTrigger, ContinuousTargetAdvancesOneStepPerTenthOfASecond) {
    DragScene s;
    DragItem* item = s.Item({-500, 0}, false, [](DragItem* d) { d->GetComponent<ItemActionTrigger>()->is1Time1Target = false; });
    Transform* target = Target(s, "Rub", 0, 0, false);
    auto* anim = target->gameObject()->AddComponent<DragItemContinuousAnim>();
    // One accepted rub adds 0.1 divided by this duration, so a duration of 1 needs ten rubs.
    anim->durationTime = 1;
    std::vector<float> values, stepTimes;
    // Refused rubs report the unchanged value as well. The time is therefore noted just when the
    // value differs from the last one, while values collects every report.
    anim->valueChangeEvent.AddListener([&](float v) {
        if (values.empty() || v != values.back()) stepTimes.push_back(Time::time());
        values.push_back(v);
    });
    ItemActionTrigger* trigger = item->GetItemActionTrigger();
    trigger->targetTrans = {target};
    item->Play();
    s.Press(DragScene::Screen(-5, 0));
    s.MoveTo(0, 0);
    // Holding still inside the radius does not advance.
    float held = anim->value;
    s.t.Advance(0.5f);
    EXPECT_EQ(anim->value, held);

    // Rubbing every frame: at most one accepted step each 0.1 s, 0.1 each, summed in floats.
    float x = 0;
    int frames = 0;
    // The frame limit ends the loop if the target never completes; the assertion after it then
    // reports the failure.
    while (!trigger->targetTrans.empty() && frames < 600) {
        // Jumps between x = -0.05 and 0.05, which gives movement in each frame while staying well
        // inside the radius of 0.5.
        x = x > 0 ? -0.05f : 0.05f;
        s.Move(DragScene::Screen(x, 0));
        ++frames;
    }
    ASSERT_TRUE(trigger->targetTrans.empty());
    // The expected value is summed in the same way as the real one, since adding 0.1f ten times
    // gives slightly more than 1 in single precision. Had it come out below 1, an eleventh rub
    // would be needed.
    float sum = 0;
    for (int i = 0; i < 10; ++i) sum += 0.1f;
    EXPECT_EQ(anim->value, sum);  // ten steps of 0.1 reach 1 in single precision
    EXPECT_GE(anim->value, 1.0f);
    ASSERT_EQ(stepTimes.size(), 10u);
    // The small allowance absorbs rounding in the difference of two float times.
    for (size_t i = 1; i < stepTimes.size(); ++i) EXPECT_GT(stepTimes[i] - stepTimes[i - 1], 0.1f - 1e-4f);
    EXPECT_GT(values.size(), 10u);  // refused rubs report the value too
    // The last target done: home at once.
    EXPECT_FALSE(item->isPickUp());
    EXPECT_TRUE(item->isFinish());
}

TEST(ItemActionTrigger, DefaultDurationNeedsThirtySteps) {
    TestEngine t;
    GameObject* g = GameObject::Create("Rub");
    auto* anim = g->AddComponent<DragItemContinuousAnimBase>();
    int steps = 0;
    // Action1Time returns true on the call that completes the action. The 0.11 s between calls
    // exceeds the 0.1 s limit, so no call is refused for coming too early.
    while (!anim->Action1Time(nullptr) && steps < 100) {
        ++steps;
        t.Advance(0.11f);
    }
    // The loop counts the calls that returned false, so the completing call is added: 29 + 1 = 30.
    // This fits a duration of 3 at 0.1 per rub.
    EXPECT_EQ(steps + 1, 30);
}

TEST(ItemActionTrigger, RubbedTargetDrivesTheScenesProgressBar) {
    DragScene s;
    ProgressBar* bar = nullptr;
    Slider* slider = nullptr;
    DragItemContinuousAnim* anim = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Bar", {0, 400});
        bar = g->AddComponent<ProgressBar>();
        // Marks this bar as the one for the scene. The continuous action picks it up by itself
        // during the first step, as the assertion below confirms.
        bar->IsInstance = true;
        slider = s.Node("Slider", {0, 0}, g->transform())->AddComponent<Slider>();
        bar->slider = slider;
        anim = s.Node("Rub", {0, 0})->AddComponent<DragItemContinuousAnim>();
        anim->durationTime = 1;
    });
    s.t.Step();
    ASSERT_EQ(anim->progressBar.Get(), bar);
    // Leaves an old value on the slider, so that the first rub has something to reset.
    slider->SetValue(0.6f);

    // The first rub shows the bar at zero, then each accepted rub tweens it to the value in 0.2 s.
    EXPECT_FALSE(anim->Action1Time(nullptr));
    EXPECT_TRUE(bar->isShowing);
    s.t.Advance(0.25f);
    // The first rub counted, so the value is 0.1 with a duration of 1, and 0.25 s is enough for
    // the 0.2 s tween to arrive there.
    EXPECT_NEAR(slider->value(), 0.1f, kEps);
    while (!anim->Action1Time(nullptr)) s.t.Advance(0.11f);
    // Time does not advance after the completing call, so the wait starts at zero here: the bar is
    // still visible after 0.15 s and hidden after 0.25 s.
    s.t.Advance(0.15f);
    EXPECT_TRUE(bar->isShowing);
    s.t.Advance(0.1f);
    EXPECT_FALSE(bar->isShowing);  // hidden 0.2 s after the value reached 1
}

TEST(ItemActionTrigger, FailuresAndMissingCollaborators) {
    DragScene s;
    // A rubbed target without the continuous action: an error each rubbed frame, never removed.
    DragItem* item = s.Item({-500, 0}, false, [](DragItem* d) { d->GetComponent<ItemActionTrigger>()->is1Time1Target = false; });
    ItemActionTrigger* trigger = item->GetItemActionTrigger();
    trigger->targetTrans = {Target(s, "Plain", 0, 0, false)};
    item->Play();
    s.Press(DragScene::Screen(-5, 0));
    s.MoveTo(0, 0.1f, 3);
    s.MoveTo(0, -0.1f, 3);
    EXPECT_GE(s.t.LogCount("不存在 DragItemContinuousAnim", LogLevel::Error), 3u);
    EXPECT_EQ(trigger->targetTrans.size(), 1u);
    s.Release();

    // A one-time target without a launcher is reached and removed, but the item is not frozen.
    trigger->is1Time1Target = true;
    // Lets the item get home after the release, so that the next press finds it at x = -5. The
    // same trigger is then used in one-time mode.
    s.t.Advance(0.3f);
    s.Press(DragScene::Screen(-5, 0));
    s.MoveTo(0, 0);
    EXPECT_TRUE(trigger->targetTrans.empty());
    EXPECT_FALSE(item->isInAction);
    // Without a launcher nothing holds the item in place, so it keeps following the pointer after
    // the hit.
    s.MoveTo(1, 1);
    EXPECT_NEAR(item->transform()->position().x, 1, kEps);

    // ContinueCtrl with nothing left sends the item home.
    trigger->ContinueCtrl();
    // The same line is logged when a launcher's animation ends with an empty list. Here nobody
    // plays an animation, so the test makes the call itself.
    EXPECT_TRUE(s.t.LogContains("count = 0"));
    EXPECT_TRUE(item->isFinish());

    // A trigger beside no drag item binds to nothing and says so once.
    s.t.Build([&] { s.Node("Lonely", {0, 0})->AddComponent<ItemActionTrigger>(); });
    // Several frames pass before counting, to show that the message is not repeated on each
    // update.
    s.t.StepFrames(3);
    EXPECT_EQ(s.t.LogCount("dragItem is null"), 1u);
}

TEST(ItemActionTrigger, ArmingDropsMissingTargetsAndHints) {
    DragScene s;
    Guide* guide = s.Hints();
    DragItem* item = s.Item({-500, 0});
    ItemActionTrigger* trigger = item->GetItemActionTrigger();
    GameObject* gone = s.Node("Gone", {0, 0});
    Transform* far = Target(s, "Far", 4, -3);
    // Seen from the item at (-5, 0), this target is about 2.2 away and the other about 9.5. It
    // comes last in the list, so a hint that took the first entry would point to the wrong place.
    Transform* near = Target(s, "Near", -3, 1);
    trigger->targetTrans = {gone->transform(), far, near};
    DestroyImmediate(gone);

    // Armed: missing entries go, and the arrow points at the target nearest to the trigger.
    trigger->SetActive();
    EXPECT_EQ(Names(trigger->targetTrans), (std::vector<std::string>{"Far", "Near"}));
    ASSERT_TRUE(guide->arrow->gameObject()->activeSelf());
    EXPECT_NEAR(guide->arrow->position().x, -3, kEps);
    EXPECT_NEAR(guide->arrow->position().y, 1, kEps);

    // In order the hint is the first entry; with the hand it is the point hint.
    trigger->IsTriggerInOrder = true;
    trigger->guideTypeIsHand = true;
    trigger->SetActive();
    ASSERT_TRUE(guide->hand->gameObject()->activeSelf());
    // Far is the first entry once the missing one is gone, so the hint moves from the nearest
    // target to x = 4 although Near is closer.
    EXPECT_NEAR(guide->hand->position().x, 4, kEps);

    // The default target animation ends the hint.
    far->gameObject()->GetComponent<DragItemAnimLauncher>()->AnimPlay(item->gameObject());
    // The launcher is called directly, without a hit. It hides both hint forms, the hand shown
    // last as well as the arrow from the earlier arming.
    EXPECT_FALSE(guide->hand->gameObject()->activeSelf());
    EXPECT_FALSE(guide->arrow->gameObject()->activeSelf());
}

TEST(ItemActionTrigger, HintWithoutGuideIsIgnoredWithAWarning) {
    DragScene bare;
    DragItem* lone = bare.Item({-500, 0});
    lone->GetItemActionTrigger()->targetTrans = {Target(bare, "T", 1, 1)};
    // No s.Hints() was called for this scene, so the request has no guide to go to; it ends in a
    // warning and the item is otherwise unaffected.
    lone->ShowGuide();
    EXPECT_TRUE(bare.t.LogContains("this scene has no Guide", LogLevel::Warning));
}

TEST(ItemActionTrigger, RepeatingKindKeepsItsTargetsAndAsksThemForHints) {
    DragScene s;
    DragItem* item = nullptr;
    Transform* target = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Item", {-500, 0});
        DragScene::Rect(g->transform())->SetSizeDelta({100, 100});
        g->AddComponent<Image>();
        auto* t2 = g->AddComponent<ItemActionTrigger2>();
        item = g->AddComponent<DragItem>();
        target = Target(s, "Pot", 0, 0);
        // The receiver sits on the target itself, because this kind sends "ShowGuide" by name to
        // its target when the press arms it.
        target->gameObject()->AddComponent<DragTargetReceiver>();
        t2->targetTrans = {target};
    });
    s.t.Step();
    item->Play();
    s.Press(DragScene::Screen(-5, 0));
    EXPECT_EQ(target->gameObject()->GetComponent<DragTargetReceiver>()->guides, 1);
    s.MoveTo(0, 0);
    EXPECT_TRUE(item->isInAction);
    EXPECT_TRUE(s.t.LogContains("distance:"));
    // The hit has happened, yet the target is still listed. An item with this kind therefore does
    // not finish by using up its targets.
    EXPECT_EQ(item->GetItemActionTrigger()->targetTrans.size(), 1u);
    // After the animation it re-arms on the same target and hits it again.
    s.t.Advance(1.05f);
    // The pointer has not moved since the first hit. The freeze ended after one second, and as the
    // item still lies within reach, the next hit froze it again at once.
    EXPECT_TRUE(item->isInAction);
}

TEST(ItemActionTrigger, ColliderKindRaisesInAndOut) {
    DragScene s;
    ItemActionTrigger3* t3 = nullptr;
    DragItem* item = nullptr;
    GameObject* marker = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Item", {-500, 0});
        DragScene::Rect(g->transform())->SetSizeDelta({100, 100});
        g->AddComponent<Image>();
        t3 = g->AddComponent<ItemActionTrigger3>();
        item = g->AddComponent<DragItem>();
        // The marker is created in the world and not under the canvas, so its position and size
        // are in world units: it covers x from 1.5 to 2.5.
        marker = GameObject::Create("Bin");
        marker->transform()->SetPosition({2, 0, 0});
        marker->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        marker->AddComponent<TriggerActivation>();
    });
    s.t.Step();
    std::vector<std::string> ins;
    int outs = 0;
    t3->InTriggerEvent.AddListener([&](Vector3, GameObject* g) { ins.push_back(g->name); });
    t3->OutTriggerEvent.AddListener([&] { ++outs; });
    item->Play();
    s.Press(DragScene::Screen(-5, 0));
    s.t.StepFrames(2);
    // The out event is raised in each armed frame that finds no marker and not once on leaving, so
    // a listener has to cope with repeated calls.
    EXPECT_GE(outs, 3);  // every armed frame without a marker
    s.MoveTo(2, 0, 1);
    EXPECT_EQ(ins, std::vector<std::string>{"Bin"});
    const int outsBefore = outs;
    s.t.Step();
    // The item now rests on the marker, so the stream of out events stops.
    EXPECT_EQ(outs, outsBefore);
    EXPECT_FALSE(item->isInAction);  // no launcher, nothing removed
}

TEST(ItemActionTrigger, StandAloneKindFreezesAndRemovesWithoutLauncher) {
    DragScene s;
    ItemActionTrigger4* t4 = nullptr;
    DragItem* item = nullptr;
    Transform* target = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Item", {-500, 0});
        DragScene::Rect(g->transform())->SetSizeDelta({100, 100});
        g->AddComponent<Image>();
        t4 = g->AddComponent<ItemActionTrigger4>();
        item = g->AddComponent<DragItem>();
        // This target does carry the default launcher, unlike the plain nodes used elsewhere. The
        // freeze checked below comes from the trigger kind itself, which disarms, removes the
        // target and marks the item as in action.
        target = Target(s, "Bowl", 0, 0);
        t4->targetTrans = {target};
    });
    s.t.Step();
    item->Play();
    s.Press(DragScene::Screen(-5, 0));
    s.MoveTo(0, 0);
    EXPECT_TRUE(t4->targetTrans.empty());
    EXPECT_FALSE(t4->isActive);
    EXPECT_TRUE(item->isInAction);
    EXPECT_TRUE(s.t.LogContains("targetName:Bowl"));
    // The launcher did not play: nothing releases the item after 1 s.
    s.t.Advance(1.1f);
    EXPECT_TRUE(item->isInAction);
}

}  // namespace
