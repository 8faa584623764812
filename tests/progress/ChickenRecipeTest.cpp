// The roast chicken-breast salad played whole by the recipe player: the four vegetables under one
// knife, the dressing and stirring, the chicken cut and seasoned, the oven's stages and knobs, the cut
// on the plate, the pacing calls and the kitchen's finish.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/boards/RepeatedlyDragItemToChange.h"
#include "interaction/knobs/OvenKnobCtrl.h"
#include "minigames/mix/MixGame.h"
#include "minigames/mix/MixStarItem.h"
#include "minigames/oven/KaoXiangCtrl.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouBaiPanGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouJiaoBanGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouKaoGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouQieCaiGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouQieRouGame.h"
#include "progress/restaurant/cuts/Lv3QieJiXiongRouAnim.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiAnim.h"
#include "services/MyADManager.h"
#include "tests/minigames/PlayroomFixture.h"
#include "tests/support/RecipePlayer.h"

using namespace engine;

namespace {

// Builds the five cooking steps and the finished salad under one recipe object, with small helpers
// for the parts that recur: ingredients, arrow chains, knives, cutting boards, oven knobs and the
// mixing bowl. Each helper returns the component, and the constructor wires it into the fields of
// its step. The test then starts only the recipe, which leads from step to step, and watches the
// kept pointers while the player works.
struct Chicken : PlayroomScene {
    MyADManager* ads = nullptr;
    ProgressBar* bar = nullptr;
    Lv3JiXiongRouGame* recipe = nullptr;
    Lv3JiXiongRouQieCaiGame* veg = nullptr;
    Lv3JiXiongRouJiaoBanGame* dress = nullptr;
    Lv3JiXiongRouQieRouGame* meat = nullptr;
    Lv3JiXiongRouKaoGame* bake = nullptr;
    Lv3JiXiongRouBaiPanGame* plate = nullptr;
    KaoXiangCtrl* oven = nullptr;
    std::vector<Lv3QieShuCaiAnim*> vegCuts;

    DragItem* Ingredient(const std::string& name, Transform* parent, bool withView = true) {
        GameObject* g = Pic(name, {0, 0}, Node(name + "Home", {-700, 0}, parent)->transform());
        g->AddComponent<ItemActionTrigger>();
        if (withView) View(g);
        return g->AddComponent<DragItem>();
    }
    // The chain starts faded out, so it is up to its step to show it. Its two arrows lie at x 500
    // and 650 under a node of their own, which the chain gets as btnParent.
    ArrowOrbitBtn* Chain(const std::string& name, Transform* parent) {
        GameObject* c = Pic(name, {0, 0}, parent);
        auto* chain = c->AddComponent<ArrowOrbitBtn>();
        Transform* arrows = Node("Arrows", {0, 0}, c->transform())->transform();
        for (int a = 0; a < 2; ++a) Pic("Arrow" + std::to_string(a), {500.0f + 150 * a, 400}, arrows);
        chain->btnParent = arrows;
        MyUGUI::FadeImmediate(c, 0);
        return chain;
    }
    // The caller sets btn when the knife has a single chain, as for the meat and the plate. The
    // vegetable knife gets none here, because its step holds four chains for the same knife.
    DragItemWithArrowBtn* Knife(const std::string& name, Transform* parent) {
        GameObject* k = Pic(name, {0, 0}, Node(name + "Home", {-600, 0}, parent)->transform());
        k->AddComponent<ItemActionTrigger>();
        View(k);
        auto* knife = k->AddComponent<DragItemWithArrowBtn>();
        // The same vegetable knife has to work again after each of the first three cuts.
        knife->playForever = true;
        return knife;
    }
    // A board with its cut; the cut strokes its own knife picture (the dragged knife is away meanwhile).
    template <class Cut>
    Cut* Board(const std::string& name, Transform* parent) {
        GameObject* b = Pic(name, {0, 0}, parent);
        auto* cut = b->AddComponent<Cut>();
        cut->dao = Pic("CutKnife", {0, 300}, b->transform())->transform();
        // The stroke's ends lie 200 apart, and MoveSlot starts at the height of the upper one.
        cut->startPos = Node("Top", {0, 200}, b->transform())->transform();
        cut->endPos = Node("Bottom", {0, 0}, b->transform())->transform();
        cut->moveSlot = Node("MoveSlot", {0, 200}, b->transform())->transform();
        // The slot is a child of moveSlot, so it travels along whenever that node moves.
        cut->slot = Node("Slot", {0, 0}, cut->moveSlot.Get())->transform();
        // Three cutting places at x 0, 50 and 100.
        for (int i = 0; i < 3; ++i)
            cut->hPosArray.emplace_back(Node("Place" + std::to_string(i), {i * 50.0f, 0}, b->transform())->transform());
        cut->displayItem = Pic("Cut", {0, 0}, b->transform())->transform();
        cut->hideItem = Pic("Whole", {0, 0}, b->transform())->transform();
        return cut;
    }
    // From and To lie at the same point with no turn between them. The test never turns the dial;
    // it ends a playing knob by calling Finish().
    OvenKnobCtrl* Knob(const std::string& name, Transform* parent) {
        GameObject* k = Node(name, {0, -300}, parent);
        auto* knob = k->AddComponent<OvenKnobCtrl>();
        knob->rotateSlot = Pic(name + "Dial", {0, 0}, k->transform())->transform();
        knob->startPos = Node("From", {0, 0}, k->transform())->transform();
        knob->endPos = Node("To", {0, 0}, k->transform())->transform();
        return knob;
    }
    MixGame* Mix(Transform* parent) {
        GameObject* bowl = Node("Bowl", {0, 0}, parent);
        auto* mix = bowl->AddComponent<MixGame>();
        GameObject* star = Pic("Star", {0, 0}, bowl->transform());
        star->AddComponent<MixStarItem>();
        // The star is only the pattern for the bowl's stars, so it is kept inactive and does not
        // show up as one itself.
        star->SetActive(false);
        mix->starPrefab = star;
        // The six star places run from x -500 to 500 in steps of 200.
        for (int i = 0; i < 6; ++i)
            mix->starPosArray.emplace_back(
                Node("Pos" + std::to_string(i), {i * 200.0f - 500, 0}, bowl->transform())->transform());
        GameObject* st = Pic("Stick", {0, 0}, Node("StickHome", {-700, -300}, parent)->transform());
        // The trigger and the drag item sit on the same stick, and the bowl is given both.
        mix->starActionTrigger = st->AddComponent<ItemActionTrigger>();
        mix->jiaoBanBang = st->AddComponent<DragItem>();
        mix->jiaoBanBang->playForever = true;
        return mix;
    }

    Chicken() {
        // Registered before the scene is built, so the loop's name has a clip by the time the oven
        // runs.
        for (const char* loop : {"烤箱运行Loop"})
            AudioMiddleware::Get().RegisterGroup(loop, {1.0f, {AudioClip::Create(loop, 30)}});
        t.Build([&] {
            bar = Bar();
            ads = Node("ADManager", {0, 0})->AddComponent<MyADManager>();
            ads->targetADTime = 0;
            GameObject* root = Node("6烤鸡胸蔬菜沙拉", {0, 0});
            recipe = root->AddComponent<Lv3JiXiongRouGame>();

            GameObject* s1 = Node("QieCai", {0, 0}, root->transform());
            veg = s1->AddComponent<Lv3JiXiongRouQieCaiGame>();
            veg->dragItem1 = Knife("Knife", s1->transform());
            // These arrays hold the addresses of the step's numbered fields, so one loop can fill
            // them. Index 0 fills arrowOrbitBtn1 and qieShuCaiAnim1, index 3 the fields ending in
            // 4.
            Ref<ArrowOrbitBtn>* chains[] = {&veg->arrowOrbitBtn1, &veg->arrowOrbitBtn2, &veg->arrowOrbitBtn3,
                                            &veg->arrowOrbitBtn4};
            Ref<Lv3QieShuCaiAnim>* cuts[] = {&veg->qieShuCaiAnim1, &veg->qieShuCaiAnim2, &veg->qieShuCaiAnim3,
                                             &veg->qieShuCaiAnim4};
            for (int i = 0; i < 4; ++i) {
                *chains[i] = Chain("VegChain" + std::to_string(i + 1), s1->transform());
                auto* cut = Board<Lv3QieShuCaiAnim>("VegBoard" + std::to_string(i + 1), s1->transform());
                // The four vegetable boards take turns in one step and get a view each; the meat
                // and plate boards are made without one.
                View(cut->gameObject());
                *cuts[i] = cut;
                // Kept in cutting order so that the test can listen to the end of each cut.
                vegCuts.push_back(cut);
            }

            GameObject* s2 = Node("JiaoBan", {0, 0}, root->transform());
            dress = s2->AddComponent<Lv3JiXiongRouJiaoBanGame>();
            dress->yangCong = Ingredient("Onion", s2->transform());
            dress->moGu = Ingredient("Mushroom", s2->transform());
            dress->you = Ingredient("Oil", s2->transform());
            dress->yan = Ingredient("Salt", s2->transform());
            dress->mixGame = Mix(s2->transform());

            GameObject* s3 = Node("QieRou", {0, 0}, root->transform());
            meat = s3->AddComponent<Lv3JiXiongRouQieRouGame>();
            meat->dragItem = Knife("MeatKnife", s3->transform());
            meat->dragItem->btn = Chain("MeatChain", s3->transform());
            meat->qieAnim = Board<Lv3QieJiXiongRouAnim>("MeatBoard", s3->transform());
            meat->yangCong = Ingredient("Onion2", s3->transform());
            // The meat step has two chains: this one is separate from the knife's and gathers the
            // cut meat before the seasoning.
            meat->heBingBtn = Chain("GatherChain", s3->transform());
            meat->jiXiongRou1 = Pic("MeatWhole", {0, 0}, s3->transform())->transform();
            meat->jiXiongRou2 = Pic("MeatCut", {0, 0}, s3->transform())->transform();
            meat->jiXiongRou3 = Pic("MeatGathered", {0, 0}, s3->transform())->transform();
            meat->yanDragItem = Ingredient("Salt2", s3->transform(), false);
            meat->huJiaoDragItem = Ingredient("Pepper2", s3->transform(), false);

            GameObject* s4 = Node("Kao", {0, 0}, root->transform());
            bake = s4->AddComponent<Lv3JiXiongRouKaoGame>();
            GameObject* o = Pic("Oven", {0, 0}, s4->transform());
            bake->kaoXiangView = View(o);
            oven = o->AddComponent<KaoXiangCtrl>();
            oven->menClose = Pic("DoorClosed", {0, 0}, o->transform())->transform();
            oven->menOpen = Pic("DoorOpen", {0, 0}, o->transform())->transform();
            // The open and close buttons share one place, and the test tells from the open
            // button's active state whether opening is offered.
            oven->openBtn = Pic("OpenBtn", {0, -400}, o->transform())->AddComponent<Button>();
            oven->closeBtn = Pic("CloseBtn", {0, -400}, o->transform())->AddComponent<Button>();
            oven->liZi = Node("Heat", {0, 0}, o->transform())->AddComponent<ParticleSystem>();
            oven->effectWhenOpen = Node("Steam", {0, 0}, o->transform())->AddComponent<ParticleSystem>();
            bake->kaoXiang = oven;
            bake->ovenKnobCtrl1 = Knob("Knob1", s4->transform());
            bake->ovenKnobCtrl2 = Knob("Knob2", s4->transform());
            bake->ganLanYou = Ingredient("OliveOil", s4->transform());
            // Nothing to drag is assigned to this part, so the test reports its end by invoking
            // the finish event itself.
            bake->baiPan = Node("Laying", {0, 0}, s4->transform())->AddComponent<RepeatedlyDragItemToChange>();
            bake->panZi = Ingredient("Tray", s4->transform(), false)->transform();
            bake->panZiPos2 = Node("TrayPlace", {0, -100}, s4->transform())->transform();

            GameObject* s5 = Node("BaiPan", {0, 0}, root->transform());
            plate = s5->AddComponent<Lv3JiXiongRouBaiPanGame>();
            plate->dao = Knife("PlateKnife", s5->transform());
            plate->dao->btn = Chain("PlateChain", s5->transform());
            plate->qieAnim = Board<Lv3QieShuCaiAnim>("PlateBoard", s5->transform());

            recipe->game1 = veg;
            recipe->game2 = dress;
            recipe->game3 = meat;
            recipe->game4 = bake;
            recipe->game5 = plate;
            // The last entry is a plain picture and not a step; the test expects it to be active
            // at the end.
            recipe->game6 = Pic("Salad", {0, 0}, root->transform());
        });
        t.Step(0.004f);
    }
};

TEST(ChickenRecipe, ThePlayerCooksItThroughWithOneKnifeForFourVegetablesAndTheOvenStages) {
    Chicken s;
    RecipePlayer player(s.t);
    // This delay enters the timing checks below: a cut of 2.2 s puts two chain ends 2.4 s apart.
    player.reactTime = 0.2f;
    player.watched = {"play sound:通关", "play sound:冰箱门"};
    float lastAd = s.ads->lastADTime;
    int cutsDone = 0, bakeFins = 0, recipeFins = 0;
    bool knifeShownDuringCut = false, finAfterKitchen = false;
    float barAtOffer = -1;
    bool offered = false;
    for (Lv3QieShuCaiAnim* cut : s.vegCuts) cut->finEvent.AddListener(Action<>([&] { ++cutsDone; }));
    s.bake->finEvent.AddListener(Action<>([&] { ++bakeFins; }));
    s.recipe->finEvent.AddListener(Action<>([&] {
        ++recipeFins;
        // Read at the moment the recipe reports its end, so it is true only if the kitchen's
        // finish sound has already been played, and exactly once.
        finAfterKitchen = s.t.LogCount("play sound:通关") == 1;
    }));
    player.onFrame = [&] {
        if (s.ads->lastADTime != lastAd) {
            lastAd = s.ads->lastADTime;
            player.Note("pacing");
        }
        // Between a vegetable's chain end and its cut's end the knife is away.
        if (player.TimesOf("chain VegChain").size() > static_cast<size_t>(cutsDone) &&
            s.veg->dragItem1->gameObject()->activeSelf())
            knifeShownDuringCut = true;
        // Looks for the moment the open button appears, not for its being there. The door is also
        // offered before baking, so only an appearance after knob 2 counts, and the bar is read in
        // that same frame.
        const bool openShown = s.oven->openBtn->gameObject()->activeSelf();
        if (openShown && !offered && !player.TimesOf("knob2").empty()) {
            barAtOffer = s.bar->slider->value();
            player.Note("door offered after baking");
        }
        // Must come after the check above, or no appearance would ever be seen. It is also updated
        // before knob 2, so a button already showing then is not taken for a new offer.
        offered = openShown;
    };
    // The oil stays finished once it is done, so without this flag the tray's condition would hold
    // again and again and its finish event would fire repeatedly. The flag is set before the event
    // is invoked, so it already holds while the listeners run.
    bool trayDone = false;
    player.extras.push_back({"tray laid", [&] { return s.bake->ganLanYou->isFinish() && !trayDone; },
                             [&] {
                                 trayDone = true;
                                 s.bake->baiPan->GetFinEvent().Invoke();
                             }});
    // An extra is a name, a condition and an action. The name also lands in the player's table,
    // which is how the times of both knobs are found later.
    player.extras.push_back(
        {"knob1", [&] { return s.bake->ovenKnobCtrl1->isPlaying; }, [&] { s.bake->ovenKnobCtrl1->Finish(); }});
    player.extras.push_back(
        {"knob2", [&] { return s.bake->ovenKnobCtrl2->isPlaying; }, [&] { s.bake->ovenKnobCtrl2->Finish(); }});
    // The stirring stars are worked by a ready-made extra, whose entries are counted below under
    // the name star.
    player.extras.push_back(RecipePlayer::StirringStars(s.dress->mixGame.Get()));
    s.recipe->Play();
    player.Run(120);
    // One more door move after the oven's last stage ends nothing a second time.
    s.oven->DoorOpen(false);
    // Two more seconds let a wrongly repeated finish show up in the counters before they are read.
    player.Run(2);

    // Gives the time of the i-th matching event, counted from 0, or -1 if there were fewer.
    auto at = [&](const std::string& what, size_t i = 0) {
        std::vector<float> times = player.TimesOf(what);
        return i < times.size() ? times[i] : -1.0f;
    };
    constexpr float kFrame = 1.0f / 60 + 1e-3f;
    EXPECT_EQ(player.TimesOf("chain VegChain").size(), 4u);
    EXPECT_EQ(cutsDone, 4);
    // The knife must be away between a chain's end and the end of its cut. During that time more
    // chains than cuts have ended, for example 2 chains and 1 cut.
    EXPECT_FALSE(knifeShownDuringCut);
    // With the reaction time added, neighbouring chain ends are 2.4 s apart, give or take about
    // 0.053 s. The loop starts at 1 because each is measured from the one before.
    for (int i = 1; i < 4; ++i)  // the knife back, still live, for the next vegetable at the cut's end (2.2 s)
        EXPECT_NEAR(at("chain VegChain", i) - at("chain VegChain", i - 1), 2.2f + player.reactTime, 3 * kFrame) << i;
    EXPECT_EQ(player.TimesOf("star").size(), 20u);
    // A missing salt or pepper reads as -1 and fails the comparison with the event before it, so
    // these two lines also prove that both were used.
    EXPECT_LT(at("chain GatherChain"), at("item Salt2"));
    EXPECT_LT(at("item Salt2"), at("item Pepper2"));
    // The oven: knob 2 to the door's offer 3 s, the bar full then.
    EXPECT_NEAR(at("door offered after baking") - at("knob2"), 3, 2 * kFrame);
    EXPECT_GT(barAtOffer, 0.99f);
    // Still one after the extra door move above, so a door that moves after the last stage must
    // not end the baking again.
    EXPECT_EQ(bakeFins, 1);
    EXPECT_EQ(player.TimesOf("play sound:冰箱门").size(), 4u);  // open, close, open, and the extra move
    const std::vector<float> pacing = player.TimesOf("pacing");
    EXPECT_EQ(pacing.size(), 6u);
    EXPECT_EQ(player.TimesOf("play sound:通关").size(), 1u);
    // The last pacing call and the finish sound must fall within a frame of each other. The empty
    // list is handled first because back() needs an entry.
    EXPECT_NEAR(at("play sound:通关"), pacing.empty() ? -1 : pacing.back(), kFrame);
    EXPECT_EQ(recipeFins, 1);
    EXPECT_TRUE(finAfterKitchen);
    EXPECT_TRUE(s.recipe->game6->activeSelf());
    // On a failure the table is printed without its star entries, which would bury the steps.
    if (HasFailure())
        for (const auto& e : player.table)
            if (e.what != "star") std::printf("%6.2f %s\n", e.time, e.what.c_str());
}

}  // namespace
