// The vegetable wrap played whole by the recipe player: the dough's ingredients and stirring, the
// dough landing, rolling, baking with its flip, filling, rolling up and cutting; the kitchen's finish
// at once after the last step; and the rolling pin's hint and bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/boards/RepeatedlyDragItemToChange_withGuide.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "minigames/mix/MixGame.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiJuanAnim.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanGanMianGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanHuoMianGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanJuanBingGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanLaoBingGame.h"
#include "services/MyADManager.h"
#include "tests/minigames/PlayroomFixture.h"
#include "tests/support/RecipePlayer.h"
#include "ui/items/ItemDisplayAnim.h"

using namespace engine;

namespace {

// Builds the whole wrap recipe from bare objects, four steps under one recipe, and lets a recipe
// player work through it while the test notes when each landmark happens. The frame hook notes
// what shows only as state, listeners note what is announced by an event, and extras make the
// moves that the test takes over from the player. After the run, the gaps between landmarks are
// compared with the pauses that the steps keep. Two smaller tests drive the rolling step alone,
// for its hint and for a missing bar.
struct Wrap : PlayroomScene {
    MyADManager* ads = nullptr;
    ProgressBar* bar = nullptr;
    Lv3ShuCaiJuanGame* recipe = nullptr;
    Lv3ShuCaiJuanHuoMianGame* dough = nullptr;
    Lv3ShuCaiJuanGanMianGame* rolling = nullptr;
    Lv3ShuCaiJuanLaoBingGame* baking = nullptr;
    Lv3ShuCaiJuanJuanBingGame* filling = nullptr;

    // The picture hangs under a home node of its own, away from the middle of the board. The
    // trigger and the optional view go on before DragItem, so both are present when it is added;
    // of the items made here, just the three ingredients ask for a view.
    DragItem* Item(const std::string& name, Transform* parent, bool withView) {
        GameObject* g = Pic(name, {0, 0}, Node(name + "Home", {-700, 0}, parent)->transform());
        g->AddComponent<ItemActionTrigger>();
        if (withView) View(g);
        return g->AddComponent<DragItem>();
    }
    // A drag item dropped once onto its spot; the test drops it (the player leaves it alone).
    DragItemTrigger1Time* DropOnce(const std::string& name, Transform* parent) {
        DragItem* item = Item(name, parent, false);
        item->playForever = true;
        auto* drop = item->gameObject()->AddComponent<DragItemTrigger1Time>();
        drop->triggerPos = Node(name + "Spot", {300, 0}, parent)->transform();
        return drop;
    }
    // Makes a chain of two arrows, at x 500 and 650 (500 + 150 * n), under a node of their own,
    // which the chain receives as btnParent.
    ArrowOrbitBtn* Chain(const std::string& name, Transform* parent) {
        GameObject* c = Node(name, {300, 0}, parent);
        auto* chain = c->AddComponent<ArrowOrbitBtn>();
        Transform* arrows = Node("Arrows", {0, 0}, c->transform())->transform();
        for (int n = 0; n < 2; ++n) Pic("Arrow" + std::to_string(n), {500.0f + 150 * n, 400}, arrows);
        chain->btnParent = arrows;
        return chain;
    }

    Wrap() {
        // The run times the steam by asking whether this sound is playing, so the group is
        // registered before the baking step can start it.
        AudioMiddleware::Get().RegisterGroup("蒸汽Loop", {1.0f, {AudioClip::Create("蒸汽Loop", 30)}});
        // All steps and their references are set inside one Build, so nothing runs against a
        // half-wired recipe before the first step of the clock.
        t.Build([&] {
            bar = Bar();
            ads = Node("ADManager", {0, 0})->AddComponent<MyADManager>();
            ads->targetADTime = 0;
            GameObject* root = Node("5蔬菜卷饼", {0, 0});
            recipe = root->AddComponent<Lv3ShuCaiJuanGame>();

            Transform* s1 = Node("HuoMian", {0, 0}, root->transform())->transform();
            dough = s1->gameObject()->AddComponent<Lv3ShuCaiJuanHuoMianGame>();
            dough->wan = View(Pic("Bowl", {0, 0}, s1));
            // The bowl starts on show, so finding it hidden after the run proves that the dough
            // step put it away.
            dough->wan->ShowImmediately();
            dough->mianFen = Item("Flour", s1, true);
            dough->shui = Item("Water", s1, true);
            dough->you = Item("Oil", s1, true);
            GameObject* bowl = Node("Stirring", {0, 0}, s1);
            MixGame* mix = bowl->AddComponent<MixGame>();
            dough->mixGame = mix;
            GameObject* star = Pic("Star", {0, 0}, bowl->transform());
            star->AddComponent<DragItemAnimLauncher>();
            star->SetActive(false);
            mix->starPrefab = star;
            mix->starPosArray.emplace_back(Node("StarPos", {200, 0}, bowl->transform())->transform());
            mix->starCountMax = 1;
            DragItem* stick = Item("Stick", s1, false);
            stick->playForever = true;
            mix->jiaoBanBang = stick;
            mix->starActionTrigger = stick->GetComponent<ItemActionTrigger>();
            dough->mianTuan = DropOnce("DoughBall", s1);
            // Starts at (150, 80), so the check for local position zero after the run can pass
            // only if the landing moved it there.
            GameObject* onBoard = Pic("DoughOnBoard", {150, 80}, s1);
            dough->mianTuanDisplay = onBoard->AddComponent<ItemDisplayAnim>();

            Transform* s2 = Node("GanMian", {0, 0}, root->transform())->transform();
            rolling = s2->gameObject()->AddComponent<Lv3ShuCaiJuanGanMianGame>();
            rolling->dragItem = Item("Pin", s2, false);
            rolling->dragItemGuide = Pic("PinHint", {0, 100}, s2)->transform();

            Transform* s3 = Node("LaoBing", {0, 0}, root->transform())->transform();
            baking = s3->gameObject()->AddComponent<Lv3ShuCaiJuanLaoBingGame>();
            baking->dragItem = DropOnce("Sheet", s3);
            baking->mianBingInGuo = Pic("PancakeInPan", {0, 0}, s3)->AddComponent<ItemDisplayAnim>();
            baking->zhengQiLiZi = Node("Steam", {0, 0}, s3)->AddComponent<ParticleSystem>();
            // Both sides of the pancake hang under this one node, so turning it turns them
            // together; its x angle is what the run reads during the flip.
            Transform* slot = Node("Turner", {0, 0}, s3)->transform();
            baking->rotateSlot = slot;
            baking->sheng = Pic("RawSide", {0, 0}, slot)->transform();
            baking->shu = Pic("BakedSide", {0, 0}, slot)->transform();
            // The baked side starts invisible because the run takes its first alpha above 0 as the
            // moment when the sides swap.
            MyUGUI::FadeImmediate(baking->shu.Get(), 0);
            baking->arrowOrbitBtn = Chain("FlipChain", s3);

            Transform* s4 = Node("JuanBing", {0, 0}, root->transform())->transform();
            filling = s4->gameObject()->AddComponent<Lv3ShuCaiJuanJuanBingGame>();
            filling->uiView = View(Pic("FillingView", {0, 0}, s4));
            filling->repeatedlyDragItemToChange =
                Node("FillingGame", {0, 0}, s4)->AddComponent<RepeatedlyDragItemToChange_withGuide>();
            // The three stages of the wrap lie on the same spot and only the first is visible at
            // the start; the conditional below hands them to item1, item2 and item3 in turn.
            for (int i = 1; i <= 3; ++i) {
                Transform* stage = Pic("Stage" + std::to_string(i), {0, 0}, s4)->transform();
                if (i > 1) MyUGUI::FadeImmediate(stage, 0);
                (i == 1 ? filling->item1 : i == 2 ? filling->item2 : filling->item3) = stage;
            }
            filling->arrowOrbitBtn1 = Chain("RollChain1", s4);
            filling->arrowOrbitBtn2 = Chain("RollChain2", s4);
            filling->xuXian = Pic("CutLine", {0, 0}, s4)->transform();
            // Hidden at first for the same reason as the baked side: its first visible frame is
            // noted as a landmark.
            MyUGUI::FadeImmediate(filling->xuXian.Get(), 0);
            GameObject* k = Pic("Knife", {0, 0}, Node("KnifeHome", {-600, 0}, s4)->transform());
            k->AddComponent<ItemActionTrigger>();
            View(k);
            auto* knife = k->AddComponent<DragItemWithArrowBtn>();
            filling->dao = knife;
            knife->playForever = true;
            knife->btn = Chain("KnifeChain", s4);
            GameObject* cutNode = Node("WrapCut", {0, 0}, s4);
            auto* cut = cutNode->AddComponent<Lv3QieShuCaiJuanAnim>();
            filling->qieShuCaiJuanAnim = cut;
            cut->dragItem = k->transform();
            // The cut goes from y 200 down to 0. The moving slot starts level with the top, and
            // the inner slot is its child, so it travels along.
            cut->startPos = Node("Top", {0, 200}, cutNode->transform())->transform();
            cut->endPos = Node("Bottom", {0, 0}, cutNode->transform())->transform();
            cut->moveSlot = Node("MoveSlot", {0, 200}, cutNode->transform())->transform();
            cut->slot = Node("Slot", {0, 0}, cut->moveSlot.Get())->transform();
            cut->displayItem = Pic("WrapCutLook", {0, 0}, cutNode->transform())->transform();
            cut->hideItem = Pic("WrapWhole", {0, 0}, cutNode->transform())->transform();

            recipe->game1 = dough;
            recipe->game2 = rolling;
            recipe->game3 = baking;
            recipe->game4 = filling;
        });
        t.Step(0.004f);
    }
};

TEST(WrapRecipe, ThePlayerMakesItThroughOnTime) {
    Wrap s;
    RecipePlayer player(s.t);
    // The kitchen's finish is recognised by this sound line in the log, so its time can be
    // compared with the end of the last step.
    player.watched = {"play sound:通关"};
    float lastAd = s.ads->lastADTime;
    std::vector<std::string> noted;
    // Notes a condition only in the first frame in which it holds. Later frames, or a second time
    // round, add nothing, so the noted time is the start of that state.
    auto once = [&](const std::string& what, bool now) {
        if (now && std::find(noted.begin(), noted.end(), what) == noted.end()) {
            noted.push_back(what);
            player.Note(what);
        }
    };
    bool sidesSwappedOffEdge = false;
    player.onFrame = [&] {
        // The test sees a paced call only as a change of lastADTime, so the value from the frame
        // before is kept for comparison.
        if (s.ads->lastADTime != lastAd) {
            lastAd = s.ads->lastADTime;
            player.Note("pacing");
        }
        once("stirring", s.dough->mixGame->jiaoBanBang->isActive);
        once("sheet offered", s.baking->dragItem->dragItem()->isActive);
        once("knife offered", s.filling->dao->isActive);
        once("cut line", PlayroomScene::Alpha(s.filling->xuXian.Get()) > 0);
        once("baked side", PlayroomScene::Alpha(s.baking->shu.Get()) > 0);
        once("steam", AudioMiddleware::Get().IsSoundPlaying("蒸汽Loop"));
        // True only in the very frame in which the baked side is first seen; in later frames the
        // turner has moved on and its angle would say nothing about the swap.
        if (!noted.empty() && noted.back() == "baked side" && player.TimesOf("baked side").front() == player.Now()) {
            // DeltaAngle brings the angle into -180 to 180, so edge-on counts in either direction:
            // 270 becomes -90, and its absolute value is 90. Readings from 84 to 96 pass, which
            // leaves room for the turn made within a frame.
            const float x = Mathf::DeltaAngle(0, s.baking->rotateSlot->localEulerAngles().x);
            if (std::abs(std::abs(x) - 90) > 6) sidesSwappedOffEdge = true;
        }
        // Silence counts only once the steam has been heard; without that condition the quiet
        // before baking would be noted as its end.
        once("steam off", !noted.empty() && std::find(noted.begin(), noted.end(), "steam") != noted.end() &&
                              !AudioMiddleware::Get().IsSoundPlaying("蒸汽Loop"));
    };
    // Drops the item as soon as it is live and not already in an action, by calling Action
    // directly instead of dragging.
    auto dropWhenLive = [&](const char* name, DragItemTrigger1Time* drop) {
        player.extras.push_back({name, [drop] { return drop->dragItem()->isActive && !drop->dragItem()->isInAction; },
                                 [drop] { drop->Action(); }});
    };
    // Stirring is not played out: it is finished as soon as the stick goes live, so the gaps
    // around it do not depend on how long a player stirs.
    player.extras.push_back({"stir", [&] { return s.dough->mixGame->jiaoBanBang->isActive; },
                             [&] { s.dough->mixGame->Finish(); }});
    dropWhenLive("dough drop", s.dough->mianTuan.Get());
    dropWhenLive("sheet drop", s.baking->dragItem.Get());
    // The filling game has no items of its own here. A listener on its finish event shows that the
    // step is waiting for it; fired earlier, the event would reach nobody.
    player.extras.push_back({"filling",
                             [&] { return s.filling->repeatedlyDragItemToChange->GetFinEvent().RuntimeListenerCount() > 0; },
                             [&] { s.filling->repeatedlyDragItemToChange->GetFinEvent().Invoke(); }});
    for (auto* step : std::vector<Lv3RecipeStep*>{s.dough, s.rolling, s.baking, s.filling}) {
        std::string name = step->gameObject()->name;
        // The name is captured by value because the local string is gone when the loop moves on,
        // long before the step ends.
        step->finEvent.AddListener(Action<>([&player, name] { player.Note("end " + name); }));
    }
    s.dough->mianTuan->triggerEvent.AddListener(Action<>([&] { player.Note("dough landed"); }));
    s.baking->dragItem->triggerEvent.AddListener(Action<>([&] { player.Note("sheet landed"); }));
    // Play comes after all hooks, extras and listeners are in place, so no early landmark can be
    // missed.
    s.recipe->Play();
    player.Run(80);

    // A landmark that never came gives -1, a time no real one can have. That is why water and oil
    // are required to be above 0 before the stirring gap is trusted.
    auto at = [&](const std::string& what) {
        std::vector<float> times = player.TimesOf(what);
        return times.empty() ? -1.0f : times.front();
    };
    // One frame plus a millisecond for rounding. Both ends of a gap are noted on whole frames, so
    // most gaps below are allowed two of these, about 0.035 s.
    constexpr float kFrame = 1.0f / 60 + 1e-3f;
    // Flour, water, oil: each 0.8 s after the one before landed; stirring 0.8 s after the oil.
    EXPECT_NEAR(at("item Water") - at("item Flour"), 0.8f + player.reactTime, 0.6f);
    const float water = at("item Water"), oil = at("item Oil");
    ASSERT_GT(water, 0);
    ASSERT_GT(oil, 0);
    EXPECT_NEAR(at("stirring") - oil, 0.8f, 2 * kFrame);
    // The dough's landing to the step's end: 1.5 s.
    EXPECT_NEAR(at("end HuoMian") - at("dough landed"), 1.5f, 2 * kFrame);
    EXPECT_NEAR(Vector3::Distance(s.dough->mianTuanDisplay->transform()->localPosition(), {0, 0, 0}), 0, 1e-3f);
    EXPECT_FALSE(s.dough->wan->isShowing());
    // Rolling: the shared bar kept; the step's end 1 s after the pin.
    EXPECT_EQ(s.rolling->progressBar.Get(), s.bar);
    EXPECT_NEAR(at("end GanMian") - at("item Pin"), 1, 2 * kFrame);
    // Baking: 0.5 + 3 s to the flip chain, then 0.5 + 0.5 + 3 + 1 s; the baked side at edge-on.
    const float landed = at("sheet landed");
    // The steam starts half a second after the sheet lands, before the three seconds of baking
    // that lead to the flip chain.
    EXPECT_NEAR(at("steam") - landed, 0.5f, 2 * kFrame);
    EXPECT_NEAR(at("baked side") - at("chain FlipChain"), 0.5f, 2 * kFrame);
    EXPECT_FALSE(sidesSwappedOffEdge);
    // This adds up to 5 s. The steam stops at 4 s, so the step ends one second after the pan has
    // gone quiet.
    EXPECT_NEAR(at("end LaoBing") - at("chain FlipChain"), 0.5f + 0.5f + 3 + 1, 2 * kFrame);
    EXPECT_NEAR(at("steam off") - at("chain FlipChain"), 0.5f + 0.5f + 3, 2 * kFrame);
    // Filling: the second rolling chain 1 s after the first; the knife 0.5 s after the line; the end 1.5 s after the cut.
    EXPECT_NEAR(at("chain RollChain2") - at("chain RollChain1"), 1 + player.reactTime + 0.1f, 0.1f);  // its arrows fade in
    EXPECT_NEAR(at("knife offered") - at("cut line"), 0.5f, 2 * kFrame);
    EXPECT_NEAR(at("end JuanBing") - at("chain KnifeChain"), 1.5f, 2 * kFrame);
    EXPECT_FALSE(s.filling->dao->GetComponent<ViewItemDisplay>()->isShowing());
    // The kitchen's finish at once after step 4, with no cover and no paced call: four pacing marks
    // (the reset and three transitions).
    EXPECT_NEAR(at("play sound:通关"), at("end JuanBing"), kFrame);
    EXPECT_EQ(player.TimesOf("play sound:通关").size(), 1u);
    EXPECT_EQ(player.TimesOf("pacing").size(), 4u);
    // A wrong gap alone does not tell which of its two landmarks moved, so a failure prints the
    // whole timetable along with the logged warnings and errors.
    if (HasFailure()) {
        for (const auto& e : player.table) std::printf("%6.2f %s\n", e.time, e.what.c_str());
        for (const auto& l : Log::Lines())
            if (l.level >= LogLevel::Warning) std::printf("log: %s\n", std::string(l.text).c_str());
    }
}

TEST(WrapRecipe, ThePinsHintShowsExactlyWhileThePinIsNotHeld) {
    Wrap s;
    // The recipe is not played in this test, so the rolling step is switched on by hand before it
    // is used.
    s.rolling->gameObject()->SetActive(true);
    s.Game(0.05f);
    Transform* hint = s.rolling->dragItemGuide.Get();
    // The hint was built visible, so alpha 0 before Play shows that the step hides it by itself.
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(hint), 0);
    s.rolling->Play();
    EXPECT_EQ(s.rolling->progressBar.Get(), s.bar);
    struct Row {
        const char* event;
        float alpha;
    };
    // Going through pick up and release twice shows that the hint follows the pin each time and
    // not just the first.
    for (Row r : {Row{"pick up", 0}, Row{"release", 1}, Row{"pick up", 0}, Row{"release", 1}}) {
        DragItem* pin = s.rolling->dragItem.Get();
        (std::string(r.event) == "pick up" ? pin->ChildActionStartEvent : pin->ChildActionStopEvent).Invoke();
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(hint), r.alpha) << r.event;
    }
    // Once the pin is done the hint's object is switched off, not merely faded, so a late release
    // that raises its alpha could not make it visible again.
    s.rolling->dragItem->PlayNext();
    EXPECT_FALSE(hint->gameObject()->activeSelf());
}

TEST(WrapRecipe, RollingWithNoBarAtAllLogsAndStillEndsWithThePin) {
    // Uses the plain playroom because Wrap builds a bar in its constructor. The hint is left unset
    // too, so the step has to run without either.
    PlayroomScene s;
    Lv3ShuCaiJuanGanMianGame* rolling = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("GanMian", {0, 0});
        rolling = g->AddComponent<Lv3ShuCaiJuanGanMianGame>();
        GameObject* pin = s.Pic("Pin", {0, 0}, g->transform());
        pin->AddComponent<ItemActionTrigger>();
        rolling->dragItem = pin->AddComponent<DragItem>();
    });
    s.t.Step(0.004f);
    int finished = 0;
    rolling->finEvent.AddListener(Action<>([&] { ++finished; }));
    rolling->Play();
    // The missing bar is reported exactly once and Play carries on, which lets the pin still lead
    // to the end.
    EXPECT_EQ(s.t.LogCount("Lv3ShuCaiJuanGanMianGame: no progress bar", LogLevel::Error), 1u);
    rolling->dragItem->PlayNext();
    // The step ends one second after the pin is done, so 1.05 s is just enough for a single
    // finish.
    s.Game(1.05f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
