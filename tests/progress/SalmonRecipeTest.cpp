// The lemon salmon's steps: the smoke over the fish swap, the steaks and the lemon; the bean board's
// portions; the vegetables' knife; boiling against the clock (and without one); the blender's switch;
// the frying beats and its fire sound.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/boxes/ItemFlyInOut.h"
#include "interaction/containers/ItemDrag2InventoryType2.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "minigames/clock/ClockCtrl.h"
#include "progress/restaurant/SmokeOcclude.h"
#include "progress/restaurant/cooking/Lv3CanDouAnim.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiAnim.h"
#include "progress/restaurant/salmon/Lv3SanWenYuDouZiGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuJianGuoGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuLiaoLiJiGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuQieGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuShuCaiGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuZhuGame.h"
#include "tests/minigames/PlayroomFixture.h"
#include "ui/items/ItemDisplayAnim.h"

using namespace engine;

namespace {

// Makes a draggable picture under a home node of its own at x -700. Ask for the view when the step
// shows or hides the item. The tests do not drag it: they invoke finEvent as if the drag had
// succeeded.
DragItem* Item(PlayroomScene& s, const std::string& name, Transform* parent = nullptr, bool withView = false) {
    GameObject* g = s.Pic(name, {0, 0}, s.Node(name + "Home", {-700, 0}, parent)->transform());
    g->AddComponent<ItemActionTrigger>();
    if (withView) s.View(g);
    return g->AddComponent<DragItem>();
}

// A chain with two arrows, at x 500 and 650. The tests leave the arrows alone and call Finish() on
// the chain, so the positions matter little to the results.
ArrowOrbitBtn* Chain(PlayroomScene& s, const std::string& name, Transform* parent = nullptr) {
    GameObject* c = s.Node(name, {300, 0}, parent);
    auto* chain = c->AddComponent<ArrowOrbitBtn>();
    Transform* arrows = s.Node("Arrows", {0, 0}, c->transform())->transform();
    for (int n = 0; n < 2; ++n) s.Pic("Arrow" + std::to_string(n), {500.0f + 150 * n, 400}, arrows);
    chain->btnParent = arrows;
    return chain;
}

// Tells whether a step is now waiting for this part. Steps subscribe when a part's turn comes, so
// the change from false to true marks that moment, and a test that checks it first knows its
// Invoke() will reach somebody.
bool Listening(Event<>& e) { return e.RuntimeListenerCount() > 0; }

TEST(SalmonCutting, SmokeCoversTheSwapThenSteaksSaltAndLemonOnTime) {
    PlayroomScene s;
    Lv3SanWenYuQieGame* cut = nullptr;
    SmokeOcclude* smoke = nullptr;
    s.t.Build([&] {
        s.Bar();
        smoke = s.Pic("Smoke", {0, 0})->AddComponent<SmokeOcclude>();
        GameObject* g = s.Node("QieGame", {0, 0});
        cut = g->AddComponent<Lv3SanWenYuQieGame>();
        cut->smokeOcclude = smoke;
        cut->before = s.Pic("WholeFish", {0, 0}, g->transform())->transform();
        cut->after = s.Pic("Steaks", {0, 0}, g->transform())->transform();
        // The steaks start transparent, so the swap is visible as two alphas changing places:
        // before from 1 to 0, after from 0 to 1.
        MyUGUI::FadeImmediate(cut->after.Get(), 0);
        cut->panZi = s.Pic("Plate", {400, 0}, g->transform())->transform();
        cut->panZiPos1 = s.Node("PlateAt1", {200, 0}, g->transform())->transform();
        cut->panZiPos2 = s.Node("PlateAt2", {0, 0}, g->transform())->transform();
        cut->caiBan = s.Pic("Board", {-400, 0}, g->transform())->transform();
        cut->caiBanPos2 = s.Node("BoardAt2", {-200, 0}, g->transform())->transform();
        cut->caiBanPos0 = s.Node("BoardAt0", {-900, 0}, g->transform())->transform();
        // Each pass fills the fields of one steak; the conditional picks the field itself, so the
        // assignment goes to yuPai1 in the first pass and yuPai2 in the second.
        for (int k = 0; k < 2; ++k) {
            DragItem* steak = Item(s, "Steak" + std::to_string(k + 1), g->transform());
            auto* drop = steak->gameObject()->AddComponent<DragItemTrigger1Time>();
            drop->triggerPos = s.Node("SteakSpot", {200, 0}, g->transform())->transform();
            (k == 0 ? cut->yuPai1 : cut->yuPai2) = drop;
            (k == 0 ? cut->yuPanDisplay1 : cut->yuPanDisplay2) =
                s.Pic("SteakOnPlate" + std::to_string(k + 1), {200, 0}, g->transform())->AddComponent<ItemDisplayAnim>();
        }
        cut->yan = Item(s, "Salt", g->transform());
        cut->ningMeng = s.View(s.Pic("Lemon", {0, 200}, g->transform()));
        cut->ningMengBtn = s.Pic("SqueezeBtn", {0, -300}, g->transform())->AddComponent<Button>();
        cut->ningMengJi = s.Pic("LemonHalf", {0, 0}, cut->ningMeng->transform())->transform();
        cut->ningMengLiZi = s.Node("Juice", {0, 0}, g->transform())->AddComponent<ParticleSystem>();
        cut->ningMengDisplay = s.Pic("JuiceOnFish", {0, 0}, g->transform())->transform();
        MyUGUI::FadeImmediate(cut->ningMengDisplay.Get(), 0);
    });
    // Lets start-up run while moving the clock by only 4 ms, so the times below can be counted
    // from the call that starts the step.
    s.t.Step(0.004f);
    // The button was built active and the smoke opaque, so these two checks show that start-up
    // itself puts them away.
    EXPECT_FALSE(cut->ningMengBtn->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(smoke->transform()), 0);

    cut->AnimStart();
    // One moment of the cut: seconds since AnimStart(), the three alphas expected then, and the
    // number of chop sounds heard so far, not since the row before.
    struct Row {
        float at;
        float smoke, before, after;
        size_t chops;
    };
    // Game() takes a duration while the rows hold absolute times, so each pass advances by the
    // difference: from 0.02 to 0.45 that is 0.43 s.
    float now = 0;
    // The fish changes at 0.5 s, between the second and third rows, while the smoke is fully
    // opaque; the smoke is gone just after 1 s. If the swap drifted out of that span, the player
    // would see it happen.
    for (Row r : {Row{0.02f, 1, 1, 0, 1}, Row{0.45f, 1, 1, 0, 2}, Row{0.55f, 1, 0, 1, 2}, Row{0.95f, 1, 0, 1, 3},
                  Row{1.05f, 0, 0, 1, 3}}) {
        s.Game(r.at - now);
        now = r.at;
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(smoke->transform()), r.smoke) << r.at;
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(cut->before.Get()), r.before) << r.at;
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(cut->after.Get()), r.after) << r.at;
        EXPECT_EQ(s.t.LogCount("play sound:切"), r.chops) << r.at;
    }
    // The first steak 0.5 s after the plate and board start moving (at 1 s).
    s.Game(0.4f);
    // The clock is 1.45 s after AnimStart() here and 1.55 s at the next check, around the 1.5 s at
    // which the first steak can be dragged.
    EXPECT_FALSE(cut->yuPai1->dragItem()->isActive);
    s.Game(0.1f);
    EXPECT_TRUE(cut->yuPai1->dragItem()->isActive);
    // Stands for dropping the steak on its spot. The second steak must wait for it: still inactive
    // after 0.45 s, active after 0.55 s.
    cut->yuPai1->triggerEvent.Invoke();
    s.Game(0.45f);
    EXPECT_FALSE(cut->yuPai2->dragItem()->isActive);
    s.Game(0.1f);
    EXPECT_TRUE(cut->yuPai2->dragItem()->isActive);
    cut->yuPai2->triggerEvent.Invoke();
    s.Game(0.55f);  // SaYan at 0.5 s; the salt 0.5 s after that
    EXPECT_FALSE(Listening(cut->yan->finEvent));
    s.Game(0.5f);
    EXPECT_TRUE(Listening(cut->yan->finEvent));
    cut->yan->finEvent.Invoke();
    // The lemon shows in the same call that ends the salt, but its button needs the next 0.55 s,
    // so an early tap finds nothing to press.
    EXPECT_TRUE(cut->ningMeng->isShowing());
    s.Game(0.55f);
    ASSERT_TRUE(cut->ningMengBtn->gameObject()->activeSelf());
    int finished = 0;
    cut->finEvent.AddListener(Action<>([&] { ++finished; }));
    cut->ningMengBtn->onClick.Invoke();
    // The button goes away in the same call as the tap, so one lemon cannot be squeezed twice.
    EXPECT_FALSE(cut->ningMengBtn->gameObject()->activeSelf());
    // Times from the squeeze: the lemon half is pressed to half height by 0.26 s, the juice is
    // visible at 0.55 s, the lemon is hidden by 1.55 s, and the step ends between 1.55 and 2.02 s.
    s.Game(0.26f);
    EXPECT_NEAR(cut->ningMengJi->localScale().y, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(cut->ningMengDisplay.Get()), 0);
    s.Game(0.29f);
    EXPECT_GT(PlayroomScene::Alpha(cut->ningMengDisplay.Get()), 0);  // the juice shows from 0.5 s
    s.Game(1.0f);
    EXPECT_FALSE(cut->ningMeng->isShowing());
    EXPECT_EQ(finished, 0);
    s.Game(0.47f);
    EXPECT_EQ(finished, 1);  // 2 s after the squeeze
}

TEST(SalmonBeans, EachPortionSlidesInOnXOnlyAndTheStepEndsAfterTheThird) {
    PlayroomScene s;
    Lv3SanWenYuDouZiGame* beans = nullptr;
    ArrowOrbitBtn* chains[3] = {};
    s.t.Build([&] {
        GameObject* g = s.Node("DouZi", {0, 0});
        beans = g->AddComponent<Lv3SanWenYuDouZiGame>();
        // The heights differ on purpose of the check: 0 and 300 for the outer points, -300 for the
        // inner one, 200 for the board. A slide that copied a target's y as well as its x would
        // fail the comparisons with start.y.
        beans->outScreenPos1 = s.Node("Out1", {-1500, 0}, g->transform())->transform();
        beans->outScreenPos2 = s.Node("Out2", {1500, 300}, g->transform())->transform();
        beans->inScreenPos = s.Node("In", {0, -300}, g->transform())->transform();
        beans->canDouAnim = s.Pic("BeanBoard", {0, 200}, g->transform())->AddComponent<Lv3CanDouAnim>();
        for (int k = 0; k < 3; ++k) chains[k] = Chain(s, "BeanChain" + std::to_string(k + 1), g->transform());
        beans->arrowOrbitBtn1 = chains[0];
        beans->arrowOrbitBtn2 = chains[1];
        beans->arrowOrbitBtn3 = chains[2];
        beans->canDou1 = s.Pic("Dish1", {0, 0}, g->transform())->transform();
        beans->canDou2 = s.Pic("Dish2", {0, 0}, g->transform())->transform();
        beans->canDou3 = s.Pic("Dish3", {0, 0}, g->transform())->transform();
        // The portions begin transparent, so an alpha above 0 later means that the step itself has
        // shown them.
        for (auto* d : {&beans->canDou1, &beans->canDou2, &beans->canDou3}) MyUGUI::FadeImmediate(d->Get(), 0);
    });
    s.t.Step(0.004f);
    Transform* board = beans->canDouAnim->transform();
    EXPECT_FALSE(board->gameObject()->activeSelf());
    // Taken before Play(), since the slides change x; y and z must equal these values at every
    // later check.
    const Vector3 start = board->position();
    int finished = 0;
    beans->finEvent.AddListener(Action<>([&] { ++finished; }));
    beans->Play();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(board->gameObject()->activeSelf());
        // Only the first portion can be caught exactly at the outer point. For the later ones the
        // clock is already 0.05 s into the slide when the pass begins.
        if (k == 0) {
            EXPECT_NEAR(board->position().x, beans->outScreenPos1->position().x, 1e-3f);
        }
        s.Game(k == 0 ? 0.45f : 0.4f);  // later portions start 0.05 s before this point
        EXPECT_FALSE(Listening(chains[k]->finishEvent));
        EXPECT_EQ(board->position().y, start.y);
        EXPECT_EQ(board->position().z, start.z);
        s.Game(0.1f);
        EXPECT_NEAR(board->position().x, beans->inScreenPos->position().x, 1e-3f);
        EXPECT_TRUE(Listening(chains[k]->finishEvent));  // 0.5 s after the board starts in
        // Ends the arrow chain by hand, which starts the 2 s until the portion appears in its
        // dish.
        chains[k]->Finish();
        s.Game(1.95f);
        Transform* dish[] = {beans->canDou1.Get(), beans->canDou2.Get(), beans->canDou3.Get()};
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(dish[k]), 0);
        s.Game(0.1f);  // 2 s after the drop: the portion shows, the next takes the board
        EXPECT_GT(PlayroomScene::Alpha(dish[k]), 0);
        EXPECT_EQ(board->position().y, start.y);
    }
    // Only the last board leaves: it slides out on x alone.
    s.Game(0.6f);
    EXPECT_NEAR(board->position().x, beans->outScreenPos2->position().x, 1e-3f);
    EXPECT_EQ(board->position().y, start.y);
    EXPECT_EQ(finished, 0);
    // Brings the time since the third portion to 1.45 s, and the next call to 1.55 s, either side
    // of the end at 1.5 s.
    s.Game(0.8f);
    EXPECT_EQ(finished, 0);
    s.Game(0.1f);
    EXPECT_EQ(finished, 1);  // 1.5 s after the third portion shows
}

TEST(SalmonVegetables, TheKnifeIsAwayDuringEachCutAndBackAtItsEnd) {
    PlayroomScene s;
    Lv3SanWenYuShuCaiGame* veg = nullptr;
    DragItemWithArrowBtn* knife = nullptr;
    Lv3QieShuCaiAnim* cuts[2] = {};
    s.t.Build([&] {
        GameObject* g = s.Node("ShuCai", {0, 0});
        veg = g->AddComponent<Lv3SanWenYuShuCaiGame>();
        // One knife serves both cuts: it is the step's dragItem and also the dao of each cutting
        // animation, so the step has to hand it from one chain to the other.
        GameObject* k = s.Pic("Knife", {0, 0}, s.Node("KnifeHome", {-600, 0}, g->transform())->transform());
        k->AddComponent<ItemActionTrigger>();
        s.View(k);
        knife = k->AddComponent<DragItemWithArrowBtn>();
        knife->playForever = true;
        veg->dragItem = knife;
        for (int v = 0; v < 2; ++v) {
            GameObject* a = s.Pic("Cut" + std::to_string(v + 1), {0, 0}, g->transform());
            s.View(a);
            cuts[v] = a->AddComponent<Lv3QieShuCaiAnim>();
            cuts[v]->dao = k->transform();
        }
        veg->qieAnim1 = cuts[0];
        veg->qieAnim2 = cuts[1];
        veg->arrowOrbitBtn1 = Chain(s, "VegChain1", g->transform());
        veg->arrowOrbitBtn2 = Chain(s, "VegChain2", g->transform());
    });
    s.t.Step(0.004f);
    int finished = 0;
    veg->finEvent.AddListener(Action<>([&] { ++finished; }));
    veg->Play();
    EXPECT_TRUE(cuts[0]->GetComponent<ViewItemDisplay>()->isShowing());
    // Only the first chain needs this wait. The second must be attached in the same call that ends
    // the first cut, as the loop moves on without advancing the clock.
    s.Game(0.55f);
    for (int v = 0; v < 2; ++v) {
        SCOPED_TRACE(v);
        ArrowOrbitBtn* chain = v == 0 ? veg->arrowOrbitBtn1.Get() : veg->arrowOrbitBtn2.Get();
        // Checked before the chain is finished: if the knife still held the first chain in the
        // second pass, ending the second chain would not prove that the knife had been handed
        // over.
        ASSERT_EQ(knife->btn.Get(), chain);
        chain->Finish();
        EXPECT_FALSE(knife->gameObject()->activeSelf());
        // Ends the cut directly instead of waiting for the animation. The knife is off from the
        // chain's end up to this call and must be back as soon as it returns.
        cuts[v]->Finish();  // the cut's end
        EXPECT_TRUE(knife->gameObject()->activeSelf());
    }
    // The second cut stays in view as the step ends, and the end comes with that cut's Finish(),
    // without a further delay.
    EXPECT_TRUE(cuts[1]->GetComponent<ViewItemDisplay>()->isShowing());
    EXPECT_EQ(finished, 1);
}

TEST(SalmonBoiling, TheBowlComesThreeSecondsAfterTheClockStartsWithOrWithoutAClock) {
    // The second pass leaves clockCtrl empty. All the times below stay the same, so the boiling
    // must keep its own time and not depend on the clock to end it.
    for (bool withClock : {true, false}) {
        SCOPED_TRACE(withClock);
        PlayroomScene s;
        Lv3SanWenYuZhuGame* boil = nullptr;
        ClockCtrl* clock = nullptr;
        s.t.Build([&] {
            GameObject* g = s.Node("Zhu", {0, 0});
            boil = g->AddComponent<Lv3SanWenYuZhuGame>();
            boil->dragItem1 = Item(s, "Bean", g->transform(), true);
            boil->dragItem2 = Item(s, "Carrot", g->transform(), true);
            boil->dragItem3 = Item(s, "Corn", g->transform(), true);
            if (withClock) {
                GameObject* c = s.Pic("Clock", {0, 300}, g->transform());
                s.View(c);
                clock = c->AddComponent<ClockCtrl>();
                // Deliberately not the 3 s of the boil: finding 3 in the check below shows that
                // the step sets the clock's duration itself.
                clock->duration = 5;
                boil->clockCtrl = clock;
            }
            boil->laoGame = s.Node("Scooping", {0, 0}, g->transform())->AddComponent<ItemDrag2InventoryType2>();
            boil->wan = s.View(s.Pic("Bowl", {300, 0}, g->transform()));
            boil->shaoZi = s.View(s.Pic("Ladle", {300, 100}, g->transform()));
            boil->guoView = s.View(s.Pic("Pot", {0, 0}, g->transform()));
        });
        s.t.Step(0.004f);
        // The pot has to be showing from the start, or the check that it is hidden at the end
        // would prove nothing.
        boil->guoView->ShowImmediately();
        int finished = 0;
        boil->finEvent.AddListener(Action<>([&] { ++finished; }));
        boil->Play();
        // The ingredients come strictly one after another: each is waited for within 0.6 s, and
        // its finEvent opens the turn of the next. The last one starts the boil, which is the zero
        // point for the times that follow.
        for (DragItem* item : {boil->dragItem1.Get(), boil->dragItem2.Get(), boil->dragItem3.Get()}) {
            s.Game(0.6f);
            EXPECT_TRUE(Listening(item->finEvent));
            item->finEvent.Invoke();
        }
        // A missing clock is reported once, and the step still goes on to its end.
        EXPECT_EQ(s.t.LogCount("Lv3SanWenYuZhuGame: no clock", LogLevel::Error), withClock ? 0u : 1u);
        if (clock) {
            EXPECT_FLOAT_EQ(clock->duration, 3);
            EXPECT_TRUE(clock->GetComponent<ViewItemDisplay>()->isShowing());
        }
        // From the last ingredient: nothing at 2.95 s, bowl and ladle at 3.05 s, scooping open at
        // 3.55 s.
        s.Game(2.95f);
        EXPECT_FALSE(boil->wan->isShowing());
        s.Game(0.1f);
        EXPECT_TRUE(boil->wan->isShowing());
        EXPECT_TRUE(boil->shaoZi->isShowing());
        if (clock) {
            EXPECT_FALSE(clock->GetComponent<ViewItemDisplay>()->isShowing());  // hidden at the same moment
        }
        EXPECT_FALSE(Listening(boil->laoGame->finEvent));
        s.Game(0.5f);
        ASSERT_TRUE(Listening(boil->laoGame->finEvent));  // scooping at 3.5 s
        boil->laoGame->finEvent.Invoke();
        // Scooping has its own ending: the pot is still there 1.45 s after it, and by 1.55 s it is
        // hidden and the step has finished.
        s.Game(1.45f);
        EXPECT_EQ(finished, 0);
        EXPECT_TRUE(boil->guoView->isShowing());
        s.Game(0.1f);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(boil->guoView->isShowing());
    }
}

TEST(SalmonBlender, TheSwitchComesOnlyAfterTheMilkAndTheBlendTakesThreeSeconds) {
    PlayroomScene s;
    // The clip lasts 30 s, far longer than the 3 s blend, so when the sound is found silent the
    // step must have stopped it; it cannot have run out by itself.
    AudioMiddleware::Get().RegisterGroup("搅拌机Loop", {1.0f, {AudioClip::Create("搅拌机Loop", 30)}});
    Lv3SanWenYuLiaoLiJiGame* blender = nullptr;
    s.t.Build([&] {
        s.Bar();
        GameObject* g = s.Node("LiaoLiJi", {0, 0});
        blender = g->AddComponent<Lv3SanWenYuLiaoLiJiGame>();
        GameObject* view = s.Pic("Blender", {0, 0}, g->transform());
        blender->liaoLiJiView = s.View(view);
        blender->jiaoBanLiZi = s.Node("Blending", {0, 0}, view->transform())->AddComponent<ParticleSystem>();
        blender->wan = Item(s, "IngredientBowl", g->transform(), true);
        blender->niuNai = Item(s, "Milk", g->transform(), true);
        blender->kaiGuan = s.Pic("Switch", {0, -300}, g->transform())->AddComponent<Button>();
        blender->caiLiao = s.Pic("InJar", {0, 0}, view->transform())->transform();
        blender->jiang = s.Pic("Sauce", {0, 0}, view->transform())->transform();
        // The sauce starts transparent inside the jar, while the ingredients start visible;
        // caiLiao is the one whose alpha is followed through the blend.
        MyUGUI::FadeImmediate(blender->jiang.Get(), 0);
        blender->beiZi = Item(s, "Cup", g->transform());
        blender->wan2 = s.View(s.Pic("ServingBowl", {300, 0}, g->transform()));
    });
    s.t.Step(0.004f);
    EXPECT_FALSE(blender->kaiGuan->gameObject()->activeSelf());
    blender->Play();
    s.Game(0.6f);
    // The bowl of ingredients only opens the milk's turn. The switch must stay hidden until the
    // milk is in, even after another 0.6 s.
    blender->wan->finEvent.Invoke();
    s.Game(0.6f);
    EXPECT_FALSE(blender->kaiGuan->gameObject()->activeSelf());  // not before the milk
    blender->niuNai->finEvent.Invoke();
    ASSERT_TRUE(blender->kaiGuan->gameObject()->activeSelf());
    // Starts the 3 s blend and hides the switch in the same call, so the blend cannot be started
    // again while it runs.
    blender->kaiGuan->onClick.Invoke();
    EXPECT_FALSE(blender->kaiGuan->gameObject()->activeSelf());
    s.Game(0.1f);
    EXPECT_TRUE(AudioMiddleware::Get().IsSoundPlaying("搅拌机Loop"));
    // Brings the time since the tap to 2.95 s, the next call to 3.05 s. Between them the
    // ingredients vanish, the sound stops and the serving bowl appears.
    s.Game(2.85f);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(blender->caiLiao.Get()), 1);
    s.Game(0.1f);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(blender->caiLiao.Get()), 0);
    EXPECT_FALSE(AudioMiddleware::Get().IsSoundPlaying("搅拌机Loop"));
    EXPECT_TRUE(blender->wan2->isShowing());
    // The cup is not ready together with the bowl; its turn has come by 3.55 s, and the step then
    // ends directly with the cup's finEvent.
    s.Game(0.5f);
    ASSERT_TRUE(Listening(blender->beiZi->finEvent));
    int finished = 0;
    blender->finEvent.AddListener(Action<>([&] { ++finished; }));
    blender->beiZi->finEvent.Invoke();
    EXPECT_EQ(finished, 1);
}

TEST(SalmonFrying, ThreeBeatsOfTwoSecondsUnderTheFireSound) {
    PlayroomScene s;
    // The 30 s clip outlasts the three beats, about 6 s in all, so the fire can only fall silent
    // because the step stops it.
    AudioMiddleware::Get().RegisterGroup("点火燃烧Loop", {1.0f, {AudioClip::Create("点火燃烧Loop", 30)}});
    Lv3SanWenYuJianGuoGame* fry = nullptr;
    std::vector<ItemFlyInOut*> flown;
    s.t.Build([&] {
        s.Bar();
        GameObject* g = s.Node("JianGuo", {0, 0});
        fry = g->AddComponent<Lv3SanWenYuJianGuoGame>();
        // This order gives the indexes used below: 0 oil, 1 fish, 2 and 3 the vegetables.
        for (const char* name : {"Oil", "Fish", "Veg1", "Veg2"})
            flown.push_back(s.Node(name, {0, 0}, g->transform())->AddComponent<ItemFlyInOut>());
        fry->you = flown[0];
        fry->yu = flown[1];
        fry->shuCai1 = flown[2];
        fry->shuCai2 = flown[3];
        fry->youBefore = s.Pic("OilRaw", {0, 0}, g->transform())->transform();
        fry->youAfter = s.Pic("OilHot", {0, 0}, g->transform())->transform();
        fry->yuBefore = s.Pic("FishRaw", {0, 0}, g->transform())->transform();
        fry->yuAfter = s.Pic("FishFried", {0, 0}, g->transform())->transform();
    });
    s.t.Step(0.004f);
    // Read inside the finEvent listener, because the order of ending and silence shows only there;
    // the frame after, the sound is gone either way.
    bool soundAtFin = false;
    int finished = 0;
    fry->finEvent.AddListener(Action<>([&] {
        ++finished;
        soundAtFin = AudioMiddleware::Get().IsSoundPlaying("点火燃烧Loop");
    }));
    fry->Play();
    s.t.Step();
    EXPECT_TRUE(AudioMiddleware::Get().IsSoundPlaying("点火燃烧Loop"));
    // Each arrival: the next part (or the end) 2 s later.
    for (int part = 0; part < 3; ++part) {
        SCOPED_TRACE(part);
        ItemFlyInOut* arriving = part == 2 ? flown[3] : flown[part];
        if (part == 2) {
            flown[2]->finEvent.Invoke();
            EXPECT_TRUE(Listening(flown[3]->finEvent));  // the second vegetable follows the first
        }
        arriving->finEvent.Invoke();
        // Counted after the arrival, so only a sound later in the beat adds to it: still the same
        // at 1.45 s, exactly one more at 1.55 s.
        const size_t bursts = s.t.LogCount("play sound:小成功");
        s.Game(1.45f);
        EXPECT_EQ(s.t.LogCount("play sound:小成功"), bursts);
        s.Game(0.1f);
        EXPECT_EQ(s.t.LogCount("play sound:小成功"), bursts + 1);
        // Takes the beat to 1.95 s, where the next part must not be waited for yet; the last 0.1 s
        // crosses the 2 s mark.
        s.Game(0.4f);
        if (part < 2) {
            EXPECT_FALSE(Listening(flown[part + 1]->finEvent));
        }
        EXPECT_EQ(finished, 0);
        s.Game(0.1f);
        // For the last part there is no next item, so the end is read from finished after the
        // loop.
        if (part < 2) {
            EXPECT_TRUE(Listening(flown[part + 1]->finEvent));
        }
    }
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(soundAtFin);  // finEvent comes before the fire stops
    s.t.Step();
    EXPECT_FALSE(AudioMiddleware::Get().IsSoundPlaying("点火燃烧Loop"));
    EXPECT_NEAR(PlayroomScene::Alpha(fry->yuAfter.Get()), 1, 1e-3f);
}

// A step that meets an empty field must report it and carry on or stop without using it. Each case
// leaves out what its step needs, then runs past the moment of need.
TEST(SalmonSteps, AMissingCoverChainOrFlownItemGivesOneLineAndNoCrash) {
    // run builds and plays a scene of its own choosing in the PlayroomScene it is given; line is
    // the error text expected from it.
    struct Case {
        const char* name;
        std::function<void(PlayroomScene&)> run;
        const char* line;
    };
    const Case cases[] = {
        {"cover",
         [](PlayroomScene& s) {
             Lv3SanWenYuQieGame* cut = nullptr;
             s.t.Build([&] { cut = s.Node("QieGame", {0, 0})->AddComponent<Lv3SanWenYuQieGame>(); });
             s.t.Step(0.004f);
             // The step is quite bare here: besides the cover, the fish, plate and board are empty
             // too. The 1.2 s pass both the swap at 0.5 s and the end of the smoke at 1 s, and
             // still only the cover may be reported.
             cut->AnimStart();
             s.Game(1.2f);
         },
         "Lv3SanWenYuQieGame: no smoke cover"},
        {"bean chain",
         [](PlayroomScene& s) {
             Lv3SanWenYuDouZiGame* beans = nullptr;
             s.t.Build([&] {
                 GameObject* g = s.Node("DouZi", {0, 0});
                 beans = g->AddComponent<Lv3SanWenYuDouZiGame>();
                 // The board is set and the chains are not, so the run gets past the first half of
                 // the condition; 1 s is well beyond the 0.5 s at which a chain would be taken up.
                 beans->canDouAnim = s.Pic("BeanBoard", {0, 0}, g->transform())->AddComponent<Lv3CanDouAnim>();
             });
             s.t.Step(0.004f);
             beans->Play();
             s.Game(1.0f);
         },
         "Lv3SanWenYuDouZiGame: no board of beans or no chain"},
        {"flown fish",
         [](PlayroomScene& s) {
             Lv3SanWenYuJianGuoGame* fry = nullptr;
             s.t.Build([&] {
                 GameObject* g = s.Node("JianGuo", {0, 0});
                 fry = g->AddComponent<Lv3SanWenYuJianGuoGame>();
                 fry->you = s.Node("Oil", {0, 0}, g->transform())->AddComponent<ItemFlyInOut>();
             });
             s.t.Step(0.004f);
             fry->Play();
             // The oil is present, so the first beat runs normally; the missing fish is needed
             // only 2 s later, which the 2.2 s cover.
             fry->you->finEvent.Invoke();
             s.Game(2.2f);
         },
         "Lv3SanWenYuJianGuoGame: no fish to fly in"},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so the count of one belongs to that case alone. Exactly one
        // is required: none would hide the problem, and more would mean a message repeated while
        // the step runs.
        PlayroomScene s;
        c.run(s);
        EXPECT_EQ(s.t.LogCount(c.line, LogLevel::Error), 1u) << c.name;
    }
}

}  // namespace
