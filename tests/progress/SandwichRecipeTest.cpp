// The cabbage sandwich played whole by the recipe player: the oven's door handlers in turn, the knobs,
// the grating, seasoning and stirring, the assembly's cut, the pacing calls and the kitchen's finish.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/containers/ItemDrag2InventoryType2.h"
#include "minigames/mix/MixGame.h"
#include "minigames/mix/MixStarItem.h"
#include "minigames/oven/KaoXiangCtrl.h"
#include "minigames/rubbing/RubbingGame.h"
#include "progress/restaurant/cooking/Lv3PaoSiAnim.h"
#include "progress/restaurant/cuts/Lv3QieMianBaoAnim.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiGame.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiHeChengGame.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiJiaoBanGame.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiKaoXiangGame.h"
#include "services/MyADManager.h"
#include "tests/minigames/PlayroomFixture.h"
#include "tests/support/RecipePlayer.h"
#include "ui/display/DisplayComponents.h"

using namespace engine;

namespace {

// Builds a three-stage recipe scene in code, lets a scripted player work through it in simulated
// time, and checks the times at which things happened. The constructor creates the oven, dressing
// and assembly stages under one root and hands them to the recipe, and the pointers kept here let
// the test look into each stage while it runs. The test must attach its listeners, frame hook and
// extra actions before it calls Play. From then on button presses, drops, traced chains, sounds
// and pacing marks land in the player's table, and the checks read their order and spacing from
// it.
struct Sandwich : PlayroomScene {
    MyADManager* ads = nullptr;
    Lv3SanMingZhiGame* recipe = nullptr;
    Lv3SanMingZhiKaoXiangGame* toast = nullptr;
    Lv3SanMingZhiJiaoBanGame* dress = nullptr;
    Lv3SanMingZhiHeChengGame* build = nullptr;
    KaoXiangCtrl* oven = nullptr;
    ArrowOrbitBtn* lastChain = nullptr;

    // The picture sits at zero inside its own home node, so the item's resting place is the home
    // at x -700, not the stage's origin. Passing false for withView leaves out the view component;
    // the oven's slice is the one item built that way.
    DragItem* Ingredient(const std::string& name, Transform* parent, bool withView = true) {
        GameObject* g = Pic(name, {0, 0}, Node(name + "Home", {-700, 0}, parent)->transform());
        g->AddComponent<ItemActionTrigger>();
        if (withView) View(g);
        return g->AddComponent<DragItem>();
    }
    // Both arrows hang under a separate node that becomes btnParent, at x 500 and 650 (500 + 150 *
    // a). With hidden set, the chain starts at alpha 0 but stays active, so its stage has to fade
    // it in before it can be seen.
    ArrowOrbitBtn* Chain(const std::string& name, Transform* parent, bool hidden) {
        GameObject* c = Pic(name, {0, 0}, parent);
        auto* chain = c->AddComponent<ArrowOrbitBtn>();
        Transform* arrows = Node("Arrows", {0, 0}, c->transform())->transform();
        for (int a = 0; a < 2; ++a) Pic("Arrow" + std::to_string(a), {500.0f + 150 * a, 400}, arrows);
        chain->btnParent = arrows;
        if (hidden) MyUGUI::FadeImmediate(c, 0);
        return chain;
    }
    // Leaves btn unset. The knife gets its single chain from the constructor, while the grater's
    // three chains are handed to the rubbing game instead.
    DragItemWithArrowBtn* Tool(const std::string& name, Transform* parent) {
        GameObject* k = Pic(name, {0, 0}, Node(name + "Home", {-600, 0}, parent)->transform());
        k->AddComponent<ItemActionTrigger>();
        View(k);
        auto* tool = k->AddComponent<DragItemWithArrowBtn>();
        tool->playForever = true;
        return tool;
    }
    Button* Btn(const std::string& name, Transform* parent) {
        return Pic(name, {0, -400}, parent)->AddComponent<Button>();
    }

    Sandwich() {
        // Both loops are registered before Build, so the groups already exist when the scene's
        // components come to life.
        for (const char* loop : {"烤箱运行Loop", "搅拌机Loop"})
            AudioMiddleware::Get().RegisterGroup(loop, {1.0f, {AudioClip::Create(loop, 30)}});
        t.Build([&] {
            Bar();
            ads = Node("ADManager", {0, 0})->AddComponent<MyADManager>();
            // With a target of 0 every pacing call goes through and moves lastADTime, which is the
            // only trace of the call that the test watches.
            ads->targetADTime = 0;
            GameObject* root = Node("4卷心菜三明治", {0, 0});
            recipe = root->AddComponent<Lv3SanMingZhiGame>();

            GameObject* s1 = Node("KaoXiang", {0, 0}, root->transform());
            toast = s1->AddComponent<Lv3SanMingZhiKaoXiangGame>();
            toast->panZiView = View(Pic("Plate", {400, 0}, s1->transform()));
            toast->tuSiDragItem = Ingredient("Slice", s1->transform(), false);
            GameObject* o = Node("Oven", {0, 0}, s1->transform());
            oven = o->AddComponent<KaoXiangCtrl>();
            oven->menClose = Pic("DoorClosed", {0, 0}, o->transform())->transform();
            oven->menOpen = Pic("DoorOpen", {0, 0}, o->transform())->transform();
            oven->openBtn = Btn("OpenBtn", o->transform());
            oven->closeBtn = Btn("CloseBtn", o->transform());
            oven->liZi = Node("Heat", {0, 0}, o->transform())->AddComponent<ParticleSystem>();
            oven->effectWhenOpen = Node("Steam", {0, 0}, o->transform())->AddComponent<ParticleSystem>();
            toast->kaoXiang = oven;
            // The two knob chains start invisible; the test expects the first to be traced only
            // after the door has been closed.
            toast->arrowOrbitBtn1 = Chain("KnobChain1", s1->transform(), true);
            toast->arrowOrbitBtn2 = Chain("KnobChain2", s1->transform(), true);
            toast->xuanNiu1 = Pic("Knob1", {-200, -300}, s1->transform())->transform();
            toast->xuanNiu2 = Pic("Knob2", {200, -300}, s1->transform())->transform();
            toast->tuSiSheng = Pic("BreadRaw", {0, 0}, s1->transform())->transform();
            toast->tuSiShu = Pic("BreadToasted", {0, 0}, s1->transform())->transform();
            toast->panZiSlot = Node("PlateSlot", {400, 0}, s1->transform())->transform();

            GameObject* s2 = Node("JiaoBan", {0, 0}, root->transform());
            dress = s2->AddComponent<Lv3SanMingZhiJiaoBanGame>();
            GameObject* rg = Node("Grating", {0, 0}, s2->transform());
            auto* rubbing = rg->AddComponent<RubbingGame>();
            rubbing->caiView = View(Pic("Cabbage", {0, 0}, rg->transform()));
            rubbing->dragItem = Tool("Grater", rg->transform());
            GameObject* pa = Node("GratingAnim", {0, 300}, rg->transform());
            auto* paoSi = pa->AddComponent<Lv3PaoSiAnim>();
            paoSi->moveItem = Pic("GraterMoving", {0, 0}, pa->transform())->transform();
            rubbing->paoSiAnim = paoSi;
            // One chain for each grating pass. The shared prefix GrateChain lets the test count
            // the passes with a single lookup.
            rubbing->arrowBtn1 = Chain("GrateChain1", rg->transform(), true);
            rubbing->arrowBtn2 = Chain("GrateChain2", rg->transform(), true);
            rubbing->arrowBtn3 = Chain("GrateChain3", rg->transform(), true);
            dress->rubbingGame = rubbing;
            dress->you = Ingredient("Oil", s2->transform());
            dress->huJiao = Ingredient("Pepper", s2->transform());
            dress->yan = Ingredient("Salt", s2->transform());
            GameObject* bowl = Node("Bowl", {0, 0}, s2->transform());
            auto* mix = bowl->AddComponent<MixGame>();
            GameObject* star = Pic("Star", {0, 0}, bowl->transform());
            star->AddComponent<MixStarItem>();
            // The star is a template, so it is switched off and does not show up in the bowl as a
            // star of its own.
            star->SetActive(false);
            mix->starPrefab = star;
            // Six places in a row, 200 apart and centred on the bowl: i = 0 gives x -500 and i = 5
            // gives x 500. The test expects 20 stars, so places have to be used more than once.
            for (int i = 0; i < 6; ++i)
                mix->starPosArray.emplace_back(
                    Node("Pos" + std::to_string(i), {i * 200.0f - 500, 0}, bowl->transform())->transform());
            GameObject* st = Pic("Stick", {0, 0}, Node("StickHome", {-700, -300}, s2->transform())->transform());
            mix->starActionTrigger = st->AddComponent<ItemActionTrigger>();
            mix->jiaoBanBang = st->AddComponent<DragItem>();
            mix->jiaoBanBang->playForever = true;
            dress->mixGame = mix;

            GameObject* s3 = Node("HeCheng", {0, 0}, root->transform());
            build = s3->AddComponent<Lv3SanMingZhiHeChengGame>();
            build->shaLaJiang = Ingredient("Dressing", s3->transform());
            // The carrying game gets a view but no items to carry. The test ends it by raising its
            // finEvent.
            GameObject* carry = Node("Carrying", {0, 0}, s3->transform());
            View(carry);
            build->banYunGame = carry->AddComponent<ItemDrag2InventoryType2>();
            build->tuSi2 = Ingredient("Slice2", s3->transform());
            DragItemWithArrowBtn* knife = Tool("Knife", s3->transform());
            // The knife and the fixture share the same chain object. Tracing it is the moment from
            // which the test measures the assembly's end.
            knife->btn = lastChain = Chain("KnifeChain", s3->transform(), true);
            build->dao = knife;
            build->scaleController1 = Pic("Zoom1", {0, 0}, s3->transform())->AddComponent<ScaleController>();
            build->scaleController2 = Pic("Zoom2", {0, 0}, s3->transform())->AddComponent<ScaleController>();
            GameObject* cutNode = Node("BreadCut", {0, 0}, s3->transform());
            auto* cut = cutNode->AddComponent<Lv3QieMianBaoAnim>();
            cut->dragItem = knife->transform();
            cut->startPos = Node("Top", {0, 200}, cutNode->transform())->transform();
            cut->endPos = Node("Bottom", {0, 0}, cutNode->transform())->transform();
            cut->moveSlot = Node("MoveSlot", {0, 200}, cutNode->transform())->transform();
            // The slot is a child of moveSlot and travels with it. Start and moveSlot both sit at
            // y 200 and the end at y 0, so a full stroke covers 200 units.
            cut->slot = Node("Slot", {0, 0}, cut->moveSlot.Get())->transform();
            cut->displayItem = Pic("CutLook", {0, 0}, cutNode->transform())->transform();
            cut->hideItem = Pic("WholeLook", {0, 0}, cutNode->transform())->transform();
            build->qieFanQieAnim = cut;
            build->qieQian = Pic("Before", {0, 0}, s3->transform())->transform();
            build->qieHou = Pic("After", {0, 0}, s3->transform())->transform();

            recipe->game1 = toast;
            recipe->game2 = dress;
            recipe->game3 = build;
            // The finished sandwich is a plain picture, not a stage with steps; the test only asks
            // that it is active at the end.
            recipe->game4 = Pic("Sandwich", {0, 0}, root->transform());
        });
        // One step of 0.004 s, much shorter than a 1/60 s frame, lets the scene start up before
        // the test touches it and hardly moves the clock.
        t.Step(0.004f);
    }
};

// Euler angles may be reported as 0 to 360, so the angle is folded into the signed half turn: 210
// reads as -150 and 181 as -179. Without this the comparisons with negative angles would fail.
float Z(const Ref<Transform>& t) { return Mathf::DeltaAngle(0, t->localEulerAngles().z); }

TEST(SandwichRecipe, ThePlayerMakesItThroughWithTheOvenKnobsAndCutOnTime) {
    Sandwich s;
    RecipePlayer player(s.t);
    // Sounds are observed through their log lines. Each watched line enters the table with its
    // time, so it can be compared with presses and drops.
    player.watched = {"play sound:通关", "play sound:转螺丝", "play sound:冰箱门"};
    // Taken after the scene has started, so the initial value is not mistaken for a pacing call.
    float lastAd = s.ads->lastADTime;
    bool knob2Long = false;
    int recipeFin = 0;
    bool finAfterKitchen = false;
    // Looks at the log at the moment finEvent fires: the kitchen's sound must already be there
    // exactly once. The counter also catches a finish that is raised twice.
    s.recipe->finEvent.AddListener(Action<>([&] {
        ++recipeFin;
        finAfterKitchen = s.t.LogCount("play sound:通关") == 1;
    }));
    player.onFrame = [&] {
        // Polls for a change instead of listening, so two calls within one frame would be noted as
        // one mark.
        if (s.ads->lastADTime != lastAd) {
            lastAd = s.ads->lastADTime;
            player.Note("pacing");
        }
        // The second knob never passes the half turn: -179 and back to 0 the short way.
        if (std::abs(Z(s.toast->xuanNiu2)) > 179.5f) knob2Long = true;
        // The close button must stay hidden until the slice has been dropped in. Any frame that
        // breaks this leaves an entry, and the test later requires that there is none.
        if (s.oven->closeBtn->gameObject()->activeSelf() && player.TimesOf("item Slice").empty())
            player.Note("close too early");
    };
    // An extra has a name, a readiness check and an action. This one waits until the carrying game
    // is active and at least partly visible, then reports it finished, so the assembly moves on
    // without any dragging.
    player.extras.push_back({"carry",
                             [&] {
                                 return s.build->banYunGame->gameObject()->activeInHierarchy() &&
                                        PlayroomScene::Alpha(s.build->banYunGame->transform()) > 0;
                             },
                             [&] { s.build->banYunGame->finEvent.Invoke(); }});
    player.extras.push_back(RecipePlayer::StirringStars(s.dress->mixGame.Get()));
    // The player's delay before it acts on something offered. Expected times that end in a player
    // action have to include these 0.2 s.
    player.reactTime = 0.2f;
    s.recipe->Play();
    player.Run(90);
    // A door move after the toasting's last stage offers nothing again.
    s.oven->DoorOpen(true);
    // Gives the player two seconds to act on anything the extra door move might offer; a third
    // slice drop would then show up in the count.
    player.Run(2);

    // Returns the time of the i-th matching entry, counted from 0, or -1 if there are too few. An
    // absent event on the later side of an order check therefore makes it fail.
    auto at = [&](const std::string& what, size_t i = 0) {
        std::vector<float> times = player.TimesOf(what);
        return i < times.size() ? times[i] : -1.0f;
    };
    // One frame at 60 Hz plus a millisecond for float rounding, about 0.018 s. Intervals bounded
    // by two sampled events get twice that.
    constexpr float kFrame = 1.0f / 60 + 1e-3f;
    // Oven: open, slice in, close, knob 1 (-150), knob 2 (-179), 3 s of baking, open again, slice out.
    EXPECT_LT(at("button OpenBtn"), at("item Slice"));
    EXPECT_LT(at("item Slice"), at("button CloseBtn"));
    EXPECT_LT(at("button CloseBtn"), at("chain KnobChain1"));
    EXPECT_TRUE(player.TimesOf("close too early").empty());
    EXPECT_EQ(player.TimesOf("play sound:转螺丝").size(), 2u);
    EXPECT_NEAR(Z(s.toast->xuanNiu1), -150, 0.01f);
    EXPECT_NEAR(Z(s.toast->xuanNiu2), 0, 0.01f);
    EXPECT_FALSE(knob2Long);
    // Baking counts from 0.5 s after the second knob's sound. With that sound at 10.0, baking
    // starts at 10.5 and the door is offered at 13.5; the player presses at 13.7, and taking off
    // reactTime gives 13.5 again.
    const float bakeStart = at("play sound:转螺丝", 1) + 0.5f;
    EXPECT_NEAR(at("button OpenBtn", 1) - player.reactTime, bakeStart + 3, 2 * kFrame);
    EXPECT_EQ(player.TimesOf("play sound:冰箱门").size(), 4u);  // open, close, open, and the extra move
    // Compares the whole name, because TimesOf also matches longer names that begin the same way
    // and would count the assembly's Slice2 as well.
    EXPECT_EQ(std::count_if(player.table.begin(), player.table.end(),
                            [](const RecipePlayer::Entry& e) { return e.what == "item Slice"; }),
              2);
    EXPECT_LT(at("button OpenBtn", 1), at("item Slice", 1));
    // Dressing: three grating passes, oil, pepper, salt, 20 stars.
    EXPECT_EQ(player.TimesOf("chain GrateChain").size(), 3u);
    EXPECT_LT(at("chain GrateChain", 2), at("item Oil"));
    // The gap adds up to 1.2 s, of which the last 0.2 s is the player's reaction.
    EXPECT_NEAR(at("item Pepper") - at("item Oil"), 0.5f + 0.5f + player.reactTime, 2 * kFrame);
    EXPECT_EQ(player.TimesOf("star").size(), 20u);
    // Assembly: 2.1 s from the knife's chain to the step's end, the next mark 1 s later.
    const std::vector<float> pacing = player.TimesOf("pacing");
    EXPECT_EQ(pacing.size(), 4u);
    // EXPECT_EQ does not stop the test, so an empty list can get here, and calling back() on it
    // would be undefined.
    const float last = pacing.empty() ? -1 : pacing.back();
    // The mark is due 3.1 s after the chain: traced at 60.0, it falls at 63.1.
    EXPECT_NEAR(last, at("chain KnifeChain") + 2.1f + 1, 2 * kFrame);
    EXPECT_EQ(player.TimesOf("play sound:通关").size(), 1u);
    // The kitchen's finish belongs to the same moment as the last pacing mark, hence a tolerance
    // of a single frame.
    EXPECT_NEAR(at("play sound:通关"), last, kFrame);
    EXPECT_EQ(recipeFin, 1);
    EXPECT_TRUE(finAfterKitchen);
    EXPECT_TRUE(s.recipe->game4->activeSelf());
    // On failure the whole table is printed, since one late step shifts all the later ones and the
    // first wrong time is the useful one.
    if (HasFailure())
        for (const auto& e : player.table) std::printf("%6.2f %s\n", e.time, e.what.c_str());
}

}  // namespace
