// Carrying goods with a hand: the carrying and touching steps, the relay between sequences, the
// animated entry into an inventory and the finish checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Slider.h"
#include "interaction/carry/ItemCarry.h"
#include "interaction/carry/ItemDrag2Inventory.h"
#include "interaction/carry/ItemDrag2Trigger.h"
#include "interaction/carry/ItemEntersInventory.h"
#include "interaction/carry/ItemRelay.h"
#include "interaction/carry/ItemTrigger.h"
#include "interaction/triggers/TriggerActivation.h"
#include "tests/interaction/CallCounter.h"
#include "tests/interaction/DragFixture.h"
#include "ui/anims/UIScaleAnim.h"
#include "ui/progress/ProgressBar.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Absolute tolerance for positions, scales and slider values. It is far below the distances used
// here (goods stand 2 world units apart), so it only absorbs float rounding and cannot hide a
// wrong target.
constexpr float kEps = 1e-3f;

// Steps frames until `seconds` of game time have passed since `start`.
void StepTo(DragScene& s, float start, float seconds) {
    while (Time::time() < start + seconds - 1e-4f) s.t.Step();
}

// A carrying game: a sequence whose only step is the hand's, three goods in a row under "Goods"
// (world y 2, x -2, 0, 2), each with an image, a receiver and a trigger made by the step, and
// optionally an inventory at world (4, -2) with its opening and inside.
template <class Step>
struct CarryGame {
    DragScene s;
    UIInteractiveManager* manager = nullptr;
    Step* step = nullptr;
    Transform* hand = nullptr;  // follows the pointer: the step's This object
    CallCounter* handAnim = nullptr;
    Transform* goodsParent = nullptr;
    // Raw pointers that own nothing: an element dangles once its good is destroyed. A test that
    // needs to know whether a good is gone keeps a Ref, which reads false after the destruction.
    std::vector<Transform*> goods;
    GameObject* inventory = nullptr;
    ItemEntersInventory* entry = nullptr;

    // With ClickStart the sequence is started by Hold (a press first: a step that follows from a press
    // ends as soon as it sees the pointer up).
    explicit CarryGame(bool withInventory, FollowStartType follow = FollowStartType::AutoStart) {
        guide = s.Hints();
        s.t.Build([&] {
            GameObject* seq = s.Node("Sequence", {0, 0});
            manager = seq->AddComponent<UIInteractiveManager>();
            manager->ShakeWhenDisable2 = false;
            // With AutoStart the sequence plays by itself, so the step is already in its first
            // round when the constructor returns. With ClickStart it stays idle until Hold has
            // pressed and calls Play.
            manager->AutoPlayFirst = follow == FollowStartType::AutoStart;
            // World (-5, -3), away from the goods and the inventory, so nothing is touched before
            // a test moves the pointer. It also fixes which good is nearest: good 0 is about 5.8
            // away, good 1 about 7.1 and good 2 about 8.6.
            hand = s.Node("Hand", {-500, -300})->transform();
            handAnim = s.Node("HandAnim", {0, 0}, hand)->AddComponent<CallCounter>();
            step = s.Node("HandStep", {0, 0}, seq->transform())->template AddComponent<Step>();
            step->InteractiveItem = hand->gameObject();
            step->Hand = handAnim->gameObject();
            step->followStartType = follow;
            // The touch is tested at the hand that follows the pointer, not at its child HandAnim,
            // which a step may place elsewhere (see the offset in the ItemTrigger test).
            step->myTriggerCheck.checkPoint = hand;
            goodsParent = s.Node("Goods", {0, 0})->transform();
            for (int i = 0; i < 3; ++i) {
                GameObject* g = s.Node("Good" + std::to_string(i), {-200.0f + 200.0f * i, 200}, goodsParent);
                DragScene::Rect(g->transform())->SetSizeDelta({100, 100});
                g->AddComponent<Image>();
                g->AddComponent<CallCounter>();
                goods.push_back(g->transform());
                // Entries go in the same order as `goods`, so targetTriggers[i] belongs to
                // goods[i]. The inventory test relies on this when it looks at entry 1.
                step->myTriggerCheck.targetTriggers.emplace_back(g);
            }
            // The branch is discarded at compile time for other steps, so a Step type need not
            // have InventoryGO or myTriggerCheck2. For those steps `withInventory` has no effect.
            if constexpr (std::is_same_v<Step, ItemCarry>) {
                if (withInventory) {
                    inventory = s.Node("Inventory", {400, -200});
                    DragScene::Rect(inventory->transform())->SetSizeDelta({150, 150});
                    inventory->AddComponent<Image>();
                    entry = inventory->AddComponent<ItemEntersInventory>();
                    entry->Entranc = s.Node("Entranc", {0, 80}, inventory->transform())->transform();
                    entry->Inner = s.Node("Inner", {0, 0}, inventory->transform())->transform();
                    step->InventoryGO = inventory;
                    step->myTriggerCheck2.checkPoint = hand;
                    step->myTriggerCheck2.targetTriggers.emplace_back(inventory);
                }
            }
        });
        // One frame lets the new components start, so tests can check the first round (currentStep
        // 1, the arrow, the goods list) without stepping first.
        s.t.Step();
    }

    Guide* guide = nullptr;
    // Presses where the hand is now, then starts the sequence if it does not start by itself. The
    // press has to come before Play, and the isPlaying check keeps a second Hold from starting a
    // running sequence again.
    void Hold() {
        s.Press(DragScene::ScreenOf(hand));
        if (!manager->AutoPlayFirst && !manager->isPlaying()) manager->Play();
    }
    // The good must still exist: this goes through the raw pointer and expects its CallCounter to
    // be there.
    int Calls(int good, const std::string& name) const { return goods[good]->gameObject()->GetComponent<CallCounter>()->Count(name); }
    float Scale(int good) const { return goods[good]->localScale().x; }
    // An inactive arrow does not count even if it still stands on the node, so a hidden guide left
    // at its last place gives false.
    bool ArrowAt(Transform* node) const {
        Transform* arrow = guide->arrow.Get();
        return arrow->gameObject()->activeSelf() && Vector3::Distance(arrow->position(), node->position()) < kEps;
    }
};

TEST(ItemCarry, PicksUpTheTouchedGoodAndBringsItIntoTheInventory) {
    CarryGame<ItemCarry> g(true);
    ItemCarry* c = g.step;
    EXPECT_EQ(c->goodsList.size(), 3u);
    EXPECT_TRUE(c->isActive);
    EXPECT_EQ(c->currentStep, 1);
    EXPECT_TRUE(g.ArrowAt(g.goods[0])) << "the nearest good";
    // Only goods that still have a collider count for the arrow.
    DestroyImmediate(g.goods[0]->gameObject()->GetComponent<BoxCollider2D>());
    // The arrow's target is chosen when a round starts, so a new round is needed for the missing
    // collider to matter. Good 1 is then the nearest that remains.
    c->StartNewRound();
    EXPECT_TRUE(g.ArrowAt(g.goods[1]));
    // The count covers both rounds begun so far: the one at the start of the step and the one
    // started by hand just above.
    EXPECT_EQ(g.handAnim->Count("AnimStop"), 2);
    g.s.t.Advance(0.5f);
    // Good 0 is included although its collider is gone: losing it takes a good out of the arrow's
    // choice but does not stop its pulse.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(g.Scale(i), 1) << "pulsing";
        EXPECT_GE(g.Scale(i), 0.8f - kEps);
        EXPECT_LE(g.Scale(i), 1.2f + kEps);
    }

    g.Hold();
    g.s.MoveTo(0, 2);
    Transform* good = g.goods[1];
    // Taken while the good is alive, because the raw pointer may not be used after the inventory
    // removes the object at the end of the test.
    Ref<Transform> goodRef(good);
    EXPECT_EQ(good->parent(), g.hand);
    EXPECT_NEAR(good->localPosition().Magnitude(), 0, kEps);
    EXPECT_EQ(g.Calls(1, "PickUp"), 1);
    EXPECT_TRUE(g.s.t.LogContains("play sound:doudou"));
    EXPECT_EQ(g.handAnim->Count("AnimPlay"), 1);
    EXPECT_EQ(c->currentStep, 2);
    EXPECT_TRUE(c->isAction);
    EXPECT_TRUE(g.inventory->GetComponent<ViewItemDisplay>()->isShowing());
    EXPECT_TRUE(g.guide->hand->gameObject()->activeSelf()) << "the line guide to the inventory";
    // isAction is set at the touch and cleared within 0.12 s. The test waits for that before it
    // carries the good on, so the inventory is not reached during the pick-up action.
    g.s.t.Advance(0.12f);
    EXPECT_FALSE(c->isAction);
    g.s.t.Advance(1.1f);
    EXPECT_NEAR(g.Scale(0), 1, kEps) << "the goods stopped pulsing";

    g.s.MoveTo(4, -2);
    // Read after MoveTo, so the times below count from the frame in which the inventory has
    // already taken the good.
    const float entered = Time::time();
    EXPECT_EQ(good->parent(), g.inventory->transform());
    EXPECT_FALSE(c->goods);
    EXPECT_FALSE(c->myTriggerCheck.targetTriggers[1]) << "never found again";
    EXPECT_TRUE(g.s.t.LogContains("Step2"));
    EXPECT_EQ(c->currentStep, 3);
    // The pair 0.46 and 0.52 brackets the change of round at about 0.5 s. The gap leaves room for
    // whole frames, since StepTo stops at the first frame at or past the time asked for.
    StepTo(g.s, entered, 0.46f);
    EXPECT_EQ(c->currentStep, 3);
    StepTo(g.s, entered, 0.52f);
    EXPECT_EQ(c->currentStep, 1);
    EXPECT_FALSE(goodRef) << "gone into the inventory";
}

TEST(ItemCarry, WithoutAnInventoryTheGoodVanishesAndTheNextRoundFollows) {
    CarryGame<ItemCarry> g(false);
    Ref<Transform> good(g.goods[0]);
    g.Hold();
    g.s.MoveTo(-2, 2);
    const float touched = Time::time();
    // The good is gone one frame after the touch, well before the next round, and the step has to
    // let go of its own `goods` reference as well.
    g.s.t.Step();
    EXPECT_FALSE(good) << "destroyed";
    EXPECT_FALSE(g.step->goods);
    StepTo(g.s, touched, 0.12f);
    EXPECT_TRUE(g.s.t.LogContains("Step2"));
    EXPECT_EQ(g.step->currentStep, 3);
    // Here only the upper limit is checked: by 0.65 s after the touch the step has gone from 3
    // back to 1.
    StepTo(g.s, touched, 0.65f);
    EXPECT_EQ(g.step->currentStep, 1);
}

TEST(ItemCarry, AReleaseWithClickStartPutsTheGoodBackAndEndsTheStep) {
    CarryGame<ItemCarry> g(true, FollowStartType::ClickStart);
    g.Hold();
    g.s.MoveTo(2, 2);
    Transform* good = g.goods[2];
    ASSERT_EQ(good->parent(), g.hand);
    // Longer than the 0.12 s in which the pick-up action ends, so the release comes while the good
    // is simply being carried.
    g.s.t.Advance(0.15f);
    g.s.Release();
    g.s.t.Step();
    // The parent is restored within a frame of the release, but the way back to the old place
    // takes longer, so the position is checked only after another 0.52 s.
    EXPECT_EQ(good->parent(), g.goodsParent);
    EXPECT_EQ(g.Calls(2, "PickDown"), 1);
    EXPECT_FALSE(g.step->isActive);
    EXPECT_FALSE(g.step->enabled());
    EXPECT_TRUE(g.manager->isFinish) << "the step ended";
    // The hand goes to its parent's origin, not to (-500, -300) where it was built.
    EXPECT_NEAR(g.hand->localPosition().Magnitude(), 0, kEps);
    g.s.t.Advance(0.52f);
    // Good 2 was built at -200 + 200 * 2 = 200 along x and 200 along y, in its parent's units
    // rather than world units.
    EXPECT_NEAR(good->localPosition().x, 200, kEps);
    EXPECT_NEAR(good->localPosition().y, 200, kEps);
    EXPECT_FALSE(g.inventory->GetComponent<ViewItemDisplay>()->isShowing());
}

TEST(ItemCarry, AGoodDestroyedWhileCarriedIsDroppedWithoutAnError) {
    CarryGame<ItemCarry> g(true, FollowStartType::ClickStart);
    g.Hold();
    g.s.MoveTo(0, 2);
    DestroyImmediate(g.goods[1]->gameObject());
    g.s.t.Advance(0.8f);  // the inventory's view has shown (its colliders are on again)
    g.s.MoveTo(4, -2);  // the inventory: nothing enters
    // The step still moves on to 3 with nothing in the hand, so a lost good does not leave the
    // round stuck at the inventory.
    EXPECT_EQ(g.step->currentStep, 3);
    g.s.Release();
    // Gives delayed work from the touch and the release time to run, so an error raised there is
    // in the log before the count.
    g.s.t.Advance(0.6f);
    EXPECT_EQ(g.s.t.LogCount("", LogLevel::Error), 0u);
}

TEST(ItemTrigger, TheHandAnimatesAtTheGoodThenTheGoodAnimatesAndBecomesInert) {
    CarryGame<ItemTrigger> g(false);
    ItemTrigger* c = g.step;
    // The step has already started its first round in the constructor. These settings and the
    // shorter goods list are therefore followed by StartNewRound, which begins a round with them
    // in place.
    c->autoCloseToTrigger = true;
    c->sendTrigger2Hand = true;
    // In canvas units, 100 to a world unit: the offset is (0.5, -1) in the world, which puts the
    // animated hand at (0.5, 1) for the good at (0, 2).
    c->triggerPosOffset = {50, -100, 0};
    GameObject* checker = GameObject::Create("Checker");
    auto* checks = checker->AddComponent<CallCounter>();
    c->finishCheckMsg = MyMessage(checker, "Play", "", nullptr);
    c->goodsList = {g.goods[0]->gameObject(), g.goods[1]->gameObject()};
    c->StartNewRound();
    EXPECT_TRUE(g.guide->arrow->gameObject()->activeSelf());

    g.Hold();
    g.s.MoveTo(0, 2);
    const float touched = Time::time();
    Transform* good = g.goods[1];
    EXPECT_EQ(c->currentStep, 2);
    EXPECT_EQ(g.handAnim->Count("AnimPlay"), 1);
    EXPECT_EQ(g.handAnim->animPlayArgument.Get(), good->gameObject()) << "the good goes with AnimPlay";
    EXPECT_EQ(g.Calls(1, "PickUp"), 0) << "no pick-up here";
    // The animated hand was put on the good plus the offset in world units.
    EXPECT_NEAR(g.handAnim->transform()->position().x, 0.5f, kEps);
    EXPECT_NEAR(g.handAnim->transform()->position().y, 1, kEps);
    EXPECT_TRUE(c->isAction);
    // Brackets the good's own animation at about 0.2 s after the touch. Until then it keeps its
    // collider; afterwards both collider and trigger are gone, so it cannot be touched again, and
    // the finish check has been called once.
    StepTo(g.s, touched, 0.15f);
    EXPECT_TRUE(good->gameObject()->GetComponent<BoxCollider2D>());
    StepTo(g.s, touched, 0.22f);
    EXPECT_EQ(g.Calls(1, "AnimPlay"), 1);
    EXPECT_FALSE(good->gameObject()->GetComponent<BoxCollider2D>());
    EXPECT_FALSE(good->gameObject()->GetComponent<TriggerActivation>());
    EXPECT_EQ(checks->Count("Play"), 1);
    g.s.t.Step();
    EXPECT_EQ(c->currentStep, 1);
}

TEST(ItemTrigger, AReleaseCancelsThePendingStepThree) {
    CarryGame<ItemTrigger> g(false, FollowStartType::ClickStart);
    g.Hold();
    g.s.MoveTo(-2, 2);
    ASSERT_EQ(g.step->currentStep, 2);
    // The hand's animation ends early (it calls ActionEnd); the release is seen before step 3 is due.
    g.step->ActionEnd();
    g.s.Release();
    // Step 3 is due by 0.22 s after the touch, as the test above shows, so 0.3 s is enough for it
    // to appear if the release had not cancelled it.
    g.s.t.Advance(0.3f);
    EXPECT_EQ(g.Calls(0, "AnimPlay"), 0);
    EXPECT_TRUE(g.goods[0]->gameObject()->GetComponent<BoxCollider2D>());
    EXPECT_TRUE(g.manager->isFinish);
}

TEST(ItemRelay, FinishesOneSequenceAndPlaysAnotherOrLogsTheMissingManager) {
    DragScene s;
    UIInteractiveManager *relaying = nullptr, *ending = nullptr, *starting = nullptr;
    GameObject* plain = nullptr;
    ItemRelay* relay = nullptr;
    s.t.Build([&] {
        auto seq = [&](const std::string& name) {
            auto* m = s.Node(name, {0, 0})->AddComponent<UIInteractiveManager>();
            m->ShakeWhenDisable2 = false;
            // Nothing may play by itself, so that each change of state below comes from an
            // explicit Play or from the relay.
            m->AutoPlayFirst = false;
            return m;
        };
        relaying = seq("Relaying");
        relay = s.Node("Relay", {0, 0}, relaying->transform())->AddComponent<ItemRelay>();
        ending = seq("Ending");
        // A bare step that does not end by itself. It keeps the sequence playing until something
        // outside finishes it, so a finished `ending` can be put down to the relay.
        s.Node("Wait", {0, 0}, ending->transform())->AddComponent<UIInteractiveItem>();
        starting = seq("Starting");
        s.Node("Wait", {0, 0}, starting->transform())->AddComponent<UIInteractiveItem>();
        plain = s.Node("Plain", {0, 0});
    });
    s.t.Step();
    ending->Play();
    relay->endItem = ending->gameObject();
    relay->startItem = starting->gameObject();
    // The relay does its whole work inside Play: the results are checked without stepping a frame.
    relaying->Play();
    EXPECT_TRUE(ending->isFinish);
    EXPECT_TRUE(starting->isPlaying());
    EXPECT_TRUE(relaying->isFinish) << "the relay ended itself";
    EXPECT_TRUE(s.t.LogContains("ItemRelay finish"));

    // An object without a manager is reported for each end separately, and the relay still
    // finishes. Hence the total of 2 finish lines, one from each Play.
    relay->endItem = plain;
    relay->startItem = plain;
    relaying->Play();
    EXPECT_TRUE(s.t.LogContains("endItem don't have UIInteractiveManager"));
    EXPECT_TRUE(s.t.LogContains("startItem don't have UIInteractiveManager"));
    EXPECT_EQ(s.t.LogCount("ItemRelay finish"), 2u);
}

// An inventory at world (4, -2) with its opening 0.8 above and inside 0.5 below, and goods to enter.
struct InventoryScene {
    DragScene s;
    ItemEntersInventory* entry = nullptr;
    GameObject* effect = nullptr;
    int finished = 0;

    InventoryScene() {
        s.t.Build([&] {
            GameObject* inv = s.Node("Inventory", {400, -200});
            entry = inv->AddComponent<ItemEntersInventory>();
            entry->Entranc = s.Node("Entranc", {0, 80}, inv->transform())->transform();
            // The world places are (4, -1.2) for the opening and (4, -2.5) for the inside. They
            // differ, so reaching one cannot be mistaken for reaching the other.
            entry->Inner = s.Node("Inner", {0, -50}, inv->transform())->transform();
            entry->soundName = "入库";
            effect = s.Node("Effect", {0, 0});
            effect->SetActive(false);
            entry->effectPrafab = effect;
        });
        s.t.Step();
        // The listener captures `this`, so the scene must stay where it was constructed and must
        // not be copied or moved.
        entry->finishEvent.AddListener([this] { ++finished; });
    }
    // `x` is in canvas units and the height is fixed at 200: -300 gives a good at world (-3, 2).
    Transform* Good(const std::string& name, float x) {
        Transform* g = nullptr;
        s.t.Build([&] { g = s.Node(name, {x, 200})->transform(); });
        return g;
    }
};

TEST(ItemEntersInventory, SpinsToTheOpeningGoesInsideAndIsRemovedWithItsEvent) {
    InventoryScene v;
    Transform* good = v.Good("Good", -300);
    Ref<Transform> goodRef(good);
    // A start angle other than zero makes sure the spin is added to the good's own rotation
    // instead of replacing it.
    good->SetLocalEulerAngles({0, 0, 40});
    const float start = Time::time();
    v.entry->Enter(good);
    EXPECT_EQ(good->parent(), v.entry->transform());
    StepTo(v.s, start, 0.1f);
    EXPECT_NEAR(Vector3::Distance(good->position(), v.entry->Entranc->position()), 0, kEps);
    // Kept as the reference for the second half of the way. The angle at 0.2 s is compared with
    // this one, not with the 40 degrees at the start.
    const float halfTurn = good->localEulerAngles().z;
    EXPECT_TRUE(v.s.t.LogContains("play sound:入库"));
    EXPECT_EQ(good->parent(), v.entry->Inner.Get());
    // Entranc, Inner and one effect are direct children. The good and the inner effect hang under
    // Inner and are not counted.
    EXPECT_EQ(v.entry->transform()->childCount(), 3) << "the effect beside the opening and inside";
    StepTo(v.s, start, 0.2f);
    EXPECT_NEAR(good->localPosition().Magnitude(), 0, kEps);
    // DeltaAngle gives the shortest signed turn, and at half a turn rounding decides the sign:
    // from 220 to 40 may read 180 or just above -180. The absolute value accepts both.
    EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(halfTurn, good->localEulerAngles().z)), 180, 0.01f)
        << "half a turn in each 0.1 s";
    EXPECT_FALSE(v.entry->GetComponent<ViewItemDisplay>()->isShowing());
    // The good rests inside from 0.2 s on but is removed, with its event, only at about 0.5 s
    // after Enter.
    StepTo(v.s, start, 0.48f);
    EXPECT_TRUE(goodRef);
    EXPECT_EQ(v.finished, 0);
    StepTo(v.s, start, 0.52f);
    EXPECT_FALSE(goodRef);
    EXPECT_EQ(v.finished, 1);
}

TEST(ItemEntersInventory, AGoodReplacedEarlyFinishesOnceAndItsLateRemovalRaisesNothing) {
    // The second good comes while the first is on its way (0.05 s) or inside (0.3 s).
    for (float replaceAt : {0.05f, 0.3f}) {
        InventoryScene v;
        Ref<Transform> first(v.Good("First", -300));
        Ref<Transform> second(v.Good("Second", 300));
        const float start = Time::time();
        v.entry->Enter(first.Get());
        StepTo(v.s, start, replaceAt);
        // Entering a second good completes the first on the spot: it is destroyed and its event
        // raised before Enter returns.
        v.entry->Enter(second.Get());
        EXPECT_FALSE(first) << replaceAt;
        EXPECT_EQ(v.finished, 1) << replaceAt;
        // Runs past the time at which the first good's own removal was due. The total must be 2,
        // one for each good; a late event from the first would make it 3.
        v.s.t.Advance(1.0f);
        EXPECT_FALSE(second) << replaceAt;
        EXPECT_EQ(v.finished, 2) << replaceAt;
    }
    // A good destroyed from outside on its way counts as entered, once.
    InventoryScene v;
    Transform* good = v.Good("Good", -300);
    v.entry->Enter(good);
    // One frame puts the good on its way, so the destruction hits a running movement.
    v.s.t.Step();
    DestroyImmediate(good->gameObject());
    v.s.t.Advance(1.0f);
    EXPECT_EQ(v.finished, 1);
    EXPECT_EQ(v.s.t.LogCount("", LogLevel::Error), 0u);
}

// Goods under a parent, each with a trigger; the start and hand sequences; the checks.
struct FinishScene {
    DragScene s;
    Transform* goodsParent = nullptr;
    std::vector<GameObject*> goods;
    UIInteractiveManager *start = nullptr, *hand = nullptr;
    CallCounter* finTarget = nullptr;

    FinishScene() {
        s.t.Build([&] {
            goodsParent = s.Node("Goods", {0, 0})->transform();
            goodsParent->gameObject()->AddComponent<TriggerActivation>();
            DestroyImmediate(goodsParent->gameObject()->GetComponent<TriggerActivation>());
            for (int i = 0; i < 4; ++i) {
                GameObject* g = s.Node("Good" + std::to_string(i), {0, 0}, goodsParent);
                // Each good carries both parts because the checks read different ones:
                // ItemDrag2Nothing finishes once the triggers are gone though the colliders
                // remain, while ItemDrag2Trigger counts goods whose collider is gone though the
                // trigger remains.
                g->AddComponent<TriggerActivation>();
                g->AddComponent<BoxCollider2D>();
                goods.push_back(g);
            }
            auto seq = [&](const std::string& name) {
                auto* m = s.Node(name, {0, 0})->AddComponent<UIInteractiveManager>();
                m->ShakeWhenDisable2 = false;
                // With two steps a single advance shows as currentIndex going from 0 to 1 while
                // the sequence still has a step to stand on.
                s.Node("Wait1", {0, 0}, m->transform())->AddComponent<UIInteractiveItem>();
                s.Node("Wait2", {0, 0}, m->transform())->AddComponent<UIInteractiveItem>();
                return m;
            };
            start = seq("StartBtn");
            hand = seq("HandSeq");
            finTarget = GameObject::Create("FinTarget")->AddComponent<CallCounter>();
        });
        s.t.Step();
    }
    // A template because the check types are only required to have fields of the same names. The
    // tests call it inside Build, so the fields are set before the frame that starts the check.
    template <class T>
    void Wire(T* check) {
        check->StartBtn = start->transform();
        check->Hand = hand->transform();
        check->finMsg = MyMessage(finTarget->gameObject(), "Play", "", nullptr);
    }
};

TEST(ItemDrag2Inventory, FinishesOnceWhenNoTriggerIsLeftOnAnActiveGood) {
    FinishScene f;
    ItemDrag2Inventory* check = nullptr;
    ItemEntersInventory* entry = nullptr;
    f.s.t.Build([&] {
        GameObject* inv = f.s.Node("Inventory", {0, 0});
        entry = inv->AddComponent<ItemEntersInventory>();
        check = f.s.Node("Check", {0, 0})->AddComponent<ItemDrag2Inventory>();
        check->GoodsParent = f.goodsParent;
        check->Inventory = inv->transform();
        f.Wire(check);
    });
    f.s.t.Step();
    int finished = 0;
    check->finEvent.AddListener([&] { ++finished; });
    // Raised by hand in place of a good really entering. The check runs in answer to the event,
    // and with four triggers still under the parent it must not finish.
    entry->finishEvent.Invoke();
    EXPECT_EQ(finished, 0);
    // Two picked up (gone from the parent), one switched off, one destroyed: none counts.
    f.goods[0]->transform()->SetParent(nullptr);
    f.goods[1]->transform()->SetParent(nullptr);
    f.goods[2]->SetActive(false);
    DestroyImmediate(f.goods[3]);
    entry->finishEvent.Invoke();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(f.start->currentIndex, 1);
    EXPECT_EQ(f.hand->currentIndex, 1);
    EXPECT_EQ(f.finTarget->Count("Play"), 1);
    EXPECT_TRUE(f.s.t.LogContains("play sound:hecai"));
    // Both ways into the check are tried after the finish, the event and the direct call. Neither
    // may move the sequences or send the message again.
    entry->finishEvent.Invoke();
    check->FinishCheck();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(f.start->currentIndex, 1) << "once";
    EXPECT_EQ(f.finTarget->Count("Play"), 1);
}

TEST(ItemDrag2Nothing, FinishesOnceWhenCalledWithNoTriggerLeft) {
    FinishScene f;
    ItemDrag2Nothing* check = nullptr;
    f.s.t.Build([&] {
        check = f.s.Node("Check", {0, 0})->AddComponent<ItemDrag2Nothing>();
        check->GoodsParent = f.goodsParent;
        f.Wire(check);
    });
    f.s.t.Step();
    f.hand->Finish();  // not playing: only the start sequence moves on
    check->FinishCheck();
    EXPECT_EQ(f.start->currentIndex, 0);
    // Only the triggers go. The goods stay active under their parent with their colliders, and
    // that is enough to finish.
    for (GameObject* g : f.goods) DestroyImmediate(g->GetComponent<TriggerActivation>());
    check->FinishCheck();
    check->FinishCheck();
    EXPECT_EQ(f.start->currentIndex, 1);
    EXPECT_EQ(f.finTarget->Count("Play"), 1);
    EXPECT_EQ(f.s.t.LogCount("play sound:hecai"), 1u);
}

TEST(ItemDrag2Trigger, ReportsTheShareOfGoodsDoneAndFinishesOnce) {
    FinishScene f;
    ItemDrag2Trigger* check = nullptr;
    ProgressBar* bar = nullptr;
    f.s.t.Build([&] {
        check = f.s.Node("Check", {0, 0})->AddComponent<ItemDrag2Trigger>();
        for (GameObject* g : f.goods) check->GoodsArray.emplace_back(g);
        f.Wire(check);
        GameObject* b = f.s.Node("Bar", {0, 0});
        bar = b->AddComponent<ProgressBar>();
        // The check is given no reference to this bar; marking it as the instance is what lets the
        // progress reach it.
        bar->IsInstance = true;
        b->AddComponent<ViewItemDisplay>();
        bar->slider = f.s.Node("Slider", {0, 0}, b->transform())->AddComponent<Slider>();
    });
    f.s.t.Step();
    std::vector<float> reported;
    check->CompletionChangeEvent.AddListener([&](float v) { reported.push_back(v); });
    DestroyImmediate(f.goods[0]->GetComponent<BoxCollider2D>());
    DestroyImmediate(f.goods[1]);
    // Two of four goods are done, one without its collider and one destroyed altogether: 2 / 4 =
    // 0.5.
    check->FinishCheck();
    EXPECT_FLOAT_EQ(check->completion, 0.5f);
    EXPECT_TRUE(bar->isShowing);
    // The slider is read after 0.25 s, not straight after the check, which leaves it time to reach
    // the new value.
    f.s.t.Advance(0.25f);
    EXPECT_NEAR(bar->slider->value(), 0.5f, kEps);
    EXPECT_EQ(f.start->currentIndex, 0);
    // Good 1 is destroyed and its pointer dangles, so only 2 and 3 are touched. With them done the
    // share is 4 / 4 = 1.
    for (int i : {2, 3}) DestroyImmediate(f.goods[i]->GetComponent<BoxCollider2D>());
    check->FinishCheck();
    EXPECT_FALSE(bar->isShowing) << "hidden at the finish";
    check->FinishCheck();  // progress again, no second finish
    EXPECT_TRUE(bar->isShowing);
    // Each check reports, even when the share has not changed, which gives the second 1. Comparing
    // floats exactly is fine here, as 0.5 and 1 have exact binary forms.
    EXPECT_EQ(reported, (std::vector<float>{0.5f, 1, 1}));
    EXPECT_EQ(f.start->currentIndex, 1) << "once";
    EXPECT_EQ(f.hand->currentIndex, 1);
    EXPECT_EQ(f.finTarget->Count("Play"), 1);
}

TEST(ItemDrag2Trigger, WithNoGoodsReadsOneAndFinishesAtTheFirstCheck) {
    FinishScene e;
    ItemDrag2Trigger* empty = nullptr;
    e.s.t.Build([&] {
        empty = e.s.Node("Check", {0, 0})->AddComponent<ItemDrag2Trigger>();
        e.Wire(empty);
    });
    e.s.t.Step();
    // An empty list counts as complete instead of dividing zero by zero. The scene has no progress
    // bar either, and the check finishes without one.
    empty->FinishCheck();
    EXPECT_FLOAT_EQ(empty->completion, 1);
    EXPECT_EQ(e.start->currentIndex, 1);
}

}  // namespace
