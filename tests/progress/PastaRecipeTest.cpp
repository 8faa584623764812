// The tomato pasta recipe played whole by the recipe player: its steps' times, the pacing calls, the
// kitchen's finish; and the pieces of its three steps.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/containers/ItemDrag2InventoryType2.h"
#include "progress/restaurant/cooking/Lv3LiaoLiJiAnim.h"
#include "progress/restaurant/cuts/Lv3QieFanQieAnim.h"
#include "progress/restaurant/pasta/Lv3ChaoFanQieGame.h"
#include "progress/restaurant/pasta/Lv3FanQieJiangGame.h"
#include "progress/restaurant/pasta/Lv3FanQieYiMianGame.h"
#include "progress/restaurant/pasta/Lv3ZhuYiMianGame.h"
#include "services/MyADManager.h"
#include "tests/minigames/PlayroomFixture.h"
#include "tests/support/RecipePlayer.h"

using namespace engine;

namespace {

// Playroom scene with the whole recipe built by hand: a root holding the three cooking steps and
// the plated dish, each step wired to the parts it needs. The raw pointers only refer to
// components the scene owns, so one must not be used again after its object is destroyed. Every
// test, and every row of a table of cases, makes its own Pasta, because a run uses up the steps
// and cannot be repeated on the same scene.
struct Pasta : PlayroomScene {
    MyADManager* ads = nullptr;
    Lv3FanQieYiMianGame* recipe = nullptr;
    Lv3FanQieJiangGame* sauce = nullptr;
    Lv3ZhuYiMianGame* boil = nullptr;
    Lv3ChaoFanQieGame* fry = nullptr;
    DragItemWithArrowBtn* knife = nullptr;
    ArrowOrbitBtn* chain = nullptr;

    // With a view it starts hidden and comes with its show animation; without, it is on the table.
    DragItem* Ingredient(const std::string& name, Transform* parent, bool withView = true) {
        // Each ingredient gets a home node of its own, 700 units left of the step's origin, so no
        // two ingredients share a parent.
        GameObject* g = Pic(name, {0, 0}, Node(name + "Home", {-700, 0}, parent)->transform());
        g->AddComponent<ItemActionTrigger>();
        if (withView) View(g);
        return g->AddComponent<DragItem>();
    }

    Pasta() {
        // The fire loop is given a real group with a 30 s clip, so that the check at the end of
        // the run, that the loop no longer plays, asks about a sound the middleware knows.
        AudioMiddleware::Get().RegisterGroup("火烧声音Loop", {1.0f, {AudioClip::Create("火烧声音Loop", 30)}});
        t.Build([&] {
            Bar();
            ads = Node("ADManager", {0, 0})->AddComponent<MyADManager>();
            ads->targetADTime = 0;  // every pacing call shows, so lastADTime marks each
            GameObject* root = Node("3番茄意面", {0, 0});
            recipe = root->AddComponent<Lv3FanQieYiMianGame>();

            GameObject* s1 = Node("FanQieJiang", {0, 0}, root->transform());
            sauce = s1->AddComponent<Lv3FanQieJiangGame>();
            sauce->caiBanView = View(Pic("Board", {0, 0}, s1->transform()));
            GameObject* k = Pic("Knife", {0, 0}, Node("KnifeHome", {-600, 0}, s1->transform())->transform());
            k->AddComponent<ItemActionTrigger>();
            View(k);
            knife = k->AddComponent<DragItemWithArrowBtn>();
            knife->playForever = true;
            GameObject* c = Node("KnifeChain", {0, 0}, s1->transform());
            chain = c->AddComponent<ArrowOrbitBtn>();
            Transform* arrows = Node("Arrows", {0, 0}, c->transform())->transform();
            // The two arrows stand side by side at x 500 and 650, both at height 400.
            for (int a = 0; a < 2; ++a) Pic("Arrow" + std::to_string(a), {500.0f + 150 * a, 400}, arrows);
            chain->btnParent = arrows;
            // The step reaches the chain through the knife: the step holds the knife, the knife
            // holds the chain, and the chain finds its arrows under btnParent. Taking away either
            // the knife or the chain breaks the step, which the second test relies on.
            knife->btn = chain;
            sauce->dao = knife;
            GameObject* cutNode = Node("TomatoCut", {0, 0}, s1->transform());
            auto* cut = cutNode->AddComponent<Lv3QieFanQieAnim>();
            cut->dragItem = k->transform();
            cut->startPos = Node("Top", {0, 200}, cutNode->transform())->transform();
            cut->endPos = Node("Bottom", {0, 0}, cutNode->transform())->transform();
            cut->moveSlot = Node("MoveSlot", {0, 200}, cutNode->transform())->transform();
            // The slot is a child of the moving slot, so it follows when that moves; the moving
            // slot starts at the same place as the top of the cut.
            cut->slot = Node("Slot", {0, 0}, cut->moveSlot.Get())->transform();
            cut->displayItem = Pic("TomatoCutLook", {0, 0}, cutNode->transform())->transform();
            cut->hideItem = Pic("TomatoWhole", {0, 0}, cutNode->transform())->transform();
            sauce->qieFanQieAnim = cut;
            for (const char* name : {"Piece1", "Piece2"}) sauce->fanQieKuaiArray.emplace_back(Ingredient(name, s1->transform(), false));
            GameObject* blender = Pic("Blender", {600, 0}, s1->transform());
            sauce->liaoLiJiView = View(blender);
            sauce->liaoLiJiAnim = blender->AddComponent<Lv3LiaoLiJiAnim>();
            sauce->liaoLiJiPos = Node("BlenderPlace", {0, 0}, s1->transform())->transform();

            GameObject* s2 = Node("ZhuYiMian", {0, 0}, root->transform());
            boil = s2->AddComponent<Lv3ZhuYiMianGame>();
            boil->btn = Pic("StoveSwitch", {0, -300}, s2->transform())->AddComponent<Button>();
            boil->sheng = Pic("RawPasta", {0, 0}, s2->transform())->transform();
            boil->shu = Pic("CookedPasta", {0, 0}, s2->transform())->transform();
            boil->yanWu = Pic("SteamCloud", {0, 100}, s2->transform())->transform();
            boil->ZhengQi = Node("Steam", {0, 100}, s2->transform())->AddComponent<ParticleSystem>();
            boil->panZiView = View(Pic("Plate", {400, 0}, s2->transform()));
            // The scooping has only its component here, with no spoon or pasta to drag. It cannot
            // be completed by play, so the first test raises its finish event by hand.
            boil->shaoZiGame = Node("Scooping", {0, 0}, s2->transform())->AddComponent<ItemDrag2InventoryType2>();

            GameObject* s3 = Node("ChaoFanQie", {0, 0}, root->transform());
            fry = s3->AddComponent<Lv3ChaoFanQieGame>();
            fry->huo = Pic("Flame", {0, -200}, s3->transform())->transform();
            fry->liZiBtn = Pic("FireBtn", {0, -400}, s3->transform())->AddComponent<Button>();
            fry->zhengQi = Node("PanSteam", {0, 0}, s3->transform())->AddComponent<ParticleSystem>();
            fry->you = Ingredient("Oil", s3->transform());
            fry->yangCong = Ingredient("Onion", s3->transform());
            fry->guoChan = Ingredient("Spatula1", s3->transform());
            fry->yan = Ingredient("Salt", s3->transform());
            fry->hujiao = Ingredient("Pepper", s3->transform());
            fry->xiangCao = Ingredient("Herbs", s3->transform());
            fry->daSuan = Ingredient("Garlic", s3->transform());
            fry->fanQieZhi = Ingredient("Sauce", s3->transform());
            fry->guoChan2 = Ingredient("Spatula2", s3->transform());

            recipe->game1 = sauce;
            recipe->game2 = boil;
            recipe->game3 = fry;
            recipe->game4 = Pic("PlatedPasta", {0, 0}, root->transform());
        });
        // A step of 4 ms gives the new objects a first frame while using almost no game time. The
        // first test reads which steps are active straight after it.
        t.Step(0.004f);
    }
};

TEST(PastaRecipe, ThePlayerCooksItThroughWithTheStepsPacingAndFinishOnTime) {
    Pasta s;
    EXPECT_TRUE(s.sauce->gameObject()->activeSelf());
    EXPECT_FALSE(s.boil->gameObject()->activeSelf());
    EXPECT_FALSE(s.recipe->game4->activeSelf());

    RecipePlayer player(s.t);
    player.watched = {"play sound:通关", "play sound:切水果", "ZhuYiMian end"};
    // Taken before Play, so that the reset Play makes is itself seen as a change and becomes the
    // first pacing entry.
    float lastAd = s.ads->lastADTime;
    float boilShown = -1;
    bool switchShownEarly = false;
    player.onFrame = [&] {
        // The switch stays hidden while the boiling step shows before its Play.
        if (s.boil->gameObject()->activeInHierarchy()) {
            if (boilShown < 0) boilShown = player.Now();
            // It shows 0.5 s before its Play (the cover's two marks).
            if (player.Now() > boilShown + 0.2f && player.Now() < boilShown + 0.45f && s.boil->btn->gameObject()->activeSelf())
                switchShownEarly = true;
        }
        // Pacing calls leave no other trace here than a new lastADTime, so a change between two
        // frames is noted as one call.
        if (s.ads->lastADTime != lastAd) {
            lastAd = s.ads->lastADTime;
            player.Note("pacing");
        }
    };
    // An extra is a name, a condition and an action. This one waits until the plate is active and
    // has begun to fade in, then ends the scooping.
    player.extras.push_back({"scoop", [&] {
                                 return s.boil->panZiView->gameObject()->activeInHierarchy() &&
                                        PlayroomScene::Alpha(s.boil->panZiView->transform()) > 0;
                             },
                             [&] { s.boil->shaoZiGame->finEvent.Invoke(); }});
    s.recipe->Play();
    player.Note("play");
    player.Run(60);

    // Gives the first time of an entry, or -1 if it never came, which is why the times are
    // asserted to be above 0 before they are used.
    auto at = [&](const std::string& what) {
        std::vector<float> times = player.TimesOf(what);
        return times.empty() ? -1.0f : times.front();
    };
    // One frame at 60 per second plus 1 ms for float rounding, about 0.0177 s.
    constexpr float kFrame = 1.0f / 60 + 1e-3f;
    // The pacing reset at Play, then one paced call at each transition's 1 s mark.
    const std::vector<float> pacing = player.TimesOf("pacing");
    // The name is only the common start of Piece1 and Piece2, so both entries are found. The count
    // must be asserted before back() is called, which is undefined on an empty vector.
    const std::vector<float> pieces = player.TimesOf("item Piece");
    ASSERT_EQ(pieces.size(), 2u);
    const float piece2 = pieces.back();
    const float switchPress = at("button StoveSwitch");
    // This time includes the player's reaction, so the plate itself came reactTime earlier.
    const float scoop = at("scoop");
    const float stir2 = at("item Spatula2");
    const float done = at("play sound:通关");
    ASSERT_GT(piece2, 0);
    ASSERT_GT(done, 0);
    EXPECT_EQ(player.TimesOf("play sound:通关").size(), 1u);
    // Tomato: the second piece to the step's end 4.5 s, the next step 1 s later.
    ASSERT_EQ(pacing.size(), 4u);
    EXPECT_LT(pacing[0], 0.05f);
    // With the second piece at 6 s, the step ends at 10.5 s and the paced call falls at 11.5 s.
    EXPECT_NEAR(pacing[1], piece2 + 4.5f + 1, kFrame);
    // Pasta: scooping 3 s after the press, "ZhuYiMian end" 1 s after the scoop.
    EXPECT_NEAR(scoop - player.reactTime, switchPress + 3, kFrame + 0.02f);
    EXPECT_NEAR(at("ZhuYiMian end"), scoop + 1, kFrame);
    // Fire: salt at once after the first spatula; the others 0.8 s after the one before.
    const float stir1 = at("item Spatula1");
    const std::vector<std::string> order = {"item Oil", "item Onion", "item Spatula1", "item Salt", "item Pepper",
                                            "item Herbs", "item Garlic", "item Sauce", "item Spatula2"};
    // Comparing neighbours is enough to prove the whole order of the nine items.
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i];
    EXPECT_NEAR(at("item Salt") - stir1, 0.5f + player.reactTime, 2 * kFrame);  // its show animation, then live
    // Pepper follows salt by the 0.8 s wait, its 0.5 s show animation and the player's reaction:
    // 1.3 s plus reactTime. Two frames are allowed because several waits in a row can each end on
    // a later frame.
    EXPECT_NEAR(at("item Pepper") - at("item Salt"), 0.8f + 0.5f + player.reactTime, 2 * kFrame);
    // Last stir to the kitchen's finish: 2 s.
    EXPECT_NEAR(done - stir2, 2.0f, kFrame);
    // The last paced call belongs to the finish, so it falls together with the finish sound.
    EXPECT_NEAR(pacing[3], done, kFrame);
    EXPECT_TRUE(s.recipe->game4->activeSelf());
    EXPECT_GT(boilShown, 0);
    EXPECT_FALSE(switchShownEarly);
    EXPECT_FALSE(s.boil->btn->gameObject()->activeSelf());  // gone at the press
    EXPECT_FALSE(AudioMiddleware::Get().IsSoundPlaying("火烧声音Loop"));
    // The table of timed entries is printed only when a check failed, to show which wait was off.
    if (HasFailure())
        for (const auto& e : player.table) std::printf("%6.2f %s\n", e.time, e.what.c_str());
}

}  // namespace

namespace {

// Both cases must end in a single error line and an unchanged score, whether the part is missing
// from the start or vanishes while the step runs.
TEST(PastaRecipe, AKnifeOrChainGoneMidStepGivesOneLineAndNoCrash) {
    struct Case {
        const char* name;
        bool destroyKnife;
        const char* line;
    };
    for (const Case& c : {Case{"chain gone before Play", false, "Lv3FanQieJiangGame: no knife or no chain"},
                          Case{"knife gone before its chain ends", true, "Lv3FanQieJiangGame: the knife is gone"}}) {
        Pasta s;
        // DestroyImmediate acts at once, so the chain is already gone when Play looks for it.
        if (!c.destroyKnife) DestroyImmediate(s.chain->gameObject());
        s.recipe->Play();
        s.Game(0.6f);
        if (c.destroyKnife) {
            DestroyImmediate(s.knife->gameObject());
            // Ends the chain by hand in place of the arrow taps. It sits on its own object, so it
            // outlives the knife, and its end reaches the step when there is no knife left to use.
            s.chain->Finish();
        }
        // Four more seconds give a repeated error line or a late score time to appear before the
        // count is taken.
        s.Game(4.0f);
        EXPECT_EQ(s.t.LogCount(c.line, LogLevel::Error), 1u) << c.name;
        EXPECT_EQ(s.sauce->score, 0) << c.name;
    }
}

}  // namespace
