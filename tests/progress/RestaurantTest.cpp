// The restaurant kitchen: locks by level, the one choice of a visit, the recipe contract on a recipe of
// counting steps, and the eating scene with the end of the place.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "progress/restaurant/Lv3ChiShiWuAnim.h"
#include "progress/restaurant/Lv3GameManager.h"
#include "progress/restaurant/Lv3RecipeGame.h"
#include "progress/restaurant/Lv3RecipeStep.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "services/MyADManager.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// A step that counts its plays.
class CountingStep : public Lv3RecipeStep {
    // The base is the real recipe step, so Finish() and the chain behind it are the game's own;
    // only Play() is replaced. A step therefore ends exactly when a test calls Finish().
    ENGINE_COMPONENT(CountingStep, Lv3RecipeStep)
public:
    // Zero means the step has not begun, and a value above one would mean the chain started it
    // twice, which the tests catch by comparing with exact counts.
    int plays = 0;
    void Play() override { ++plays; }
    static void Reflect(TypeBuilder<CountingStep>&) {}
};

// The pointers are filled by Build() and name objects of this fixture's own scene, so they are of
// use only after it. Build() appends to arms and stories, so one Kitchen takes one Build(); the
// tests make a new Kitchen for each level or variant.
struct Kitchen : ProgressFixture {
    Lv3GameManager* kitchen = nullptr;
    std::array<Button*, 7> buttons{};
    std::array<GameObject*, 7> locks{};
    std::array<GameObject*, 7> dishes{};
    GameObject* pack = nullptr;
    Button* skip = nullptr;
    ParticleSystem* burst = nullptr;
    Transform* slot = nullptr;
    Lv3ChiShiWuAnim* eating = nullptr;
    std::vector<SkeletonAnimation*> arms;
    Transform* bone = nullptr;
    Transform* table = nullptr;
    Transform* dishPack = nullptr;
    ProgressBar* bar = nullptr;
    ViewItemDisplay* coach = nullptr;
    // The index follows the wiring in Build(): entry 4 goes to zhaoXiangGuanView, which is why the
    // end-of-place test reads nextViews[4].
    std::array<ViewItemDisplay*, 6> nextViews{};
    std::vector<PlotDialogueDisplayCreater*> stories;
    MyADManager* ads = nullptr;

    static GameObject* Node(const std::string& name, Transform* parent = nullptr) { return GameObject::CreateUI(name, parent); }

    // A recipe of three counting steps, with or without a final dish.
    void RegisterRecipe(const std::string& path, bool withDish) {
        // The factory runs later, when the path is asked for, so it captures withDish by value; a
        // reference to the parameter would be dead by then. The path must match the kitchen's own
        // string exactly, number and name included.
        t.engine().RegisterResource(path, [withDish] {
            GameObject* root = Node("Recipe");
            auto* top = root->AddComponent<Lv3RecipeGame>();
            for (int k = 1; k <= 3; ++k) {
                // StepOf() finds the steps by these names, counted from 1, while the list holds
                // them from 0: Step1 is steps[0]. The order of the list is the order in which the
                // chain plays them.
                GameObject* step = Node("Step" + std::to_string(k), root->transform());
                step->AddComponent<CountingStep>();
                top->steps.emplace_back(step);
            }
            // Without a dish the field stays empty, which is the other branch of the recipe's
            // ending: it then finishes at once, with no last cover.
            if (withDish) top->finalDish = Node("FinalDish", root->transform());
            return root;
        });
    }

    // Sets up a whole visit at the given level and step 0. A storyCount of 0 leaves plotEndArray
    // empty, so the visit has no end story to play.
    void Build(int level, int storyCount = 0) {
        // The level is stored before any component exists, so whatever reads the progress during
        // start-up already finds it.
        Store(level, 0);
        t.Build([&] {
            Node("TotalGameManager")->AddComponent<TotalGameManager>();
            GameObject* adObject = Node("ADManager");
            ads = adObject->AddComponent<MyADManager>();
            ads->targetADTime = 0;  // every pacing call shows: lastADTime marks each
            pack = Node("Menu");
            pack->AddComponent<CanvasGroup>();
            // Button, lock and dish share one index per recipe. Buttons and locks sit inside the
            // menu pack, so hiding the pack takes them off the screen without touching their own
            // active flags.
            for (int i = 0; i < 7; ++i) {
                buttons[i] = Node("Recipe" + std::to_string(i), pack->transform())->AddComponent<Button>();
                locks[i] = Node("Lock" + std::to_string(i), pack->transform());
            }
            skip = Node("Skip")->AddComponent<Button>();
            burst = Node("Burst")->AddComponent<ParticleSystem>();
            slot = Node("Slot")->transform();

            GameObject* view = Node("EatingView");
            for (int i = 0; i < 2; ++i) {
                GameObject* armObject = Node("Arm" + std::to_string(i), view->transform());
                auto* arm = armObject->AddComponent<SkeletonAnimation>();
                // The two arms differ in both clip and looping, so a test can tell that each one
                // plays its own settings: "eat" repeats, "wave" runs once.
                arm->defaultClip = i == 0 ? "eat" : "wave";
                arm->defaultLoop = i == 0;
                arms.push_back(arm);
                // Only the first arm carries the bone, two levels down under hip. The table top
                // starts elsewhere, directly under the view, so finding it under this bone later
                // proves that it was moved.
                if (i == 0) bone = Node("zhuo_0", Node("hip", armObject->transform())->transform())->transform();
            }
            dishPack = Node("Dishes", view->transform())->transform();
            for (int i = 0; i < 7; ++i) dishes[i] = Node("Dish" + std::to_string(i), dishPack);
            table = Node("TableTop", view->transform())->transform();
            GameObject* barObject = Node("Bar", view->transform());
            barObject->AddComponent<ViewItemDisplay>();
            bar = barObject->AddComponent<ProgressBar>();
            bar->slider = barObject->AddComponent<Slider>();
            eating = view->AddComponent<Lv3ChiShiWuAnim>();
            eating->shiWuPack = dishPack;
            for (GameObject* d : dishes) eating->shiWuArray.emplace_back(d);
            eating->progressBar = bar;
            eating->zhuoZiPack = table;

            coach = Node("CoachView")->AddComponent<ViewItemDisplay>();
            GameObject* nextRoot = Node("NextPlaceButtons");
            for (int p = 0; p < 6; ++p) nextViews[p] = Node("Next" + std::to_string(p), nextRoot->transform())->AddComponent<ViewItemDisplay>();
            auto* next = nextRoot->AddComponent<YeMianTiaoZhuanBtnCtrl>();
            next->tiJianView = nextViews[0];
            next->jianShenView = nextViews[1];
            next->canTingView = nextViews[2];
            next->huaZhuangView = nextViews[3];
            next->zhaoXiangGuanView = nextViews[4];
            next->jiangBeiGuanView = nextViews[5];
            GameObject* victory = Node("VictoryView");
            victory->AddComponent<ViewDisplay>();
            victory->AddComponent<VictoryView>();
            // The names count from 1 like the levels, the list from 0: the story of level 1 is
            // PlotEnd1 at stories[0].
            for (int l = 1; l <= storyCount; ++l) stories.push_back(Node("PlotEnd" + std::to_string(l))->AddComponent<PlotDialogueDisplayCreater>());

            // The manager comes last, when every object it is wired to has been made.
            kitchen = Node("Lv3GameManager")->AddComponent<Lv3GameManager>();
            kitchen->skipBtn = skip;
            kitchen->btnPack = pack;
            for (int i = 0; i < 7; ++i) {
                kitchen->btns.emplace_back(buttons[i]);
                kitchen->lockImageArray.emplace_back(locks[i]->transform());
            }
            kitchen->gameSlot = slot;
            kitchen->jieSuoLiZi = burst;
            kitchen->chiShiWuAnim = eating;
            for (PlotDialogueDisplayCreater* s : stories) kitchen->plotEndArray.emplace_back(s);
            kitchen->jiaoLianView = coach;
        });
        // One frame after the build; the tests read locks, buttons and views right after Build()
        // and rely on start-up having run.
        t.Step();
    }

    // One digit per recipe, in button order: "1100000" means recipes 0 and 1 can be chosen. It
    // reads each button's own flag, so the result does not depend on whether the menu around it is
    // shown.
    std::string Available() const {
        std::string s;
        for (Button* b : buttons) s += b->gameObject()->activeSelf() ? '1' : '0';
        return s;
    }
    // The same reading for the dishes. Since it looks at a dish's own flag, it already gives
    // "0000010" after choice 5 while the eating view around the dishes is still hidden.
    std::string Dish() const {
        std::string s;
        for (GameObject* d : dishes) s += d->activeSelf() ? '1' : '0';
        return s;
    }
    // Null while the slot is empty. It looks at the first child only, so a test that cares about a
    // second recipe has to check childCount() as well.
    GameObject* Recipe() const { return slot->childCount() ? slot->GetChild(0)->gameObject() : nullptr; }
    // Needs a recipe in the slot, since Recipe() is used unchecked; tests assert it first. It
    // finds steps that are switched off too, which lets a test look at step 2 before its turn.
    CountingStep* StepOf(int k) const {
        return Recipe()->transform()->Find("Step" + std::to_string(k))->GetComponent<CountingStep>();
    }
    // Moves the clock half a frame against the whole frames before it and returns the new time,
    // which the tests then use as the zero point for StepTo().
    float OffGrid() {
        t.Step(0.5f * TestEngine::kFrame);
        return now();
    }
    // The target is measured from a fixed start, so overshoot does not add up over several calls,
    // and a target already passed takes no step. It stops on the first frame at or after the
    // target. Checks at 0.45 and 0.55 s around an event at 0.5 s therefore need a frame shorter
    // than that margin.
    void StepTo(float start, float seconds) {
        while (now() < start + seconds) t.Step();
    }
};

// A recipe that is new at the current level is staged: unlockIndex names it, but its button stays
// off until Play() has run the unlock. At level 4 recipes 0 and 1 are on and 2 is staged; at level
// 5 recipe 2 is simply on and the index is -1.
TEST(Restaurant, RecipesUnlockByLevelAndTheSkipShowsFromLevelThirteen) {
    struct Row {
        int level;
        const char* available;
        int staged;
        bool skip;
    };
    for (Row r : {Row{1, "0000000", 0, false}, Row{4, "1100000", 2, false}, Row{5, "1110000", -1, false},
                  Row{12, "1111110", 6, false}, Row{13, "1111111", -1, true}, Row{16, "1111111", -1, true}}) {
        Kitchen f;
        f.Build(r.level);
        EXPECT_EQ(f.Available(), r.available) << r.level;
        EXPECT_EQ(f.kitchen->unlockIndex, r.staged) << r.level;
        EXPECT_EQ(f.skip->gameObject()->activeSelf(), r.skip) << r.level;
        EXPECT_FALSE(f.eating->gameObject()->activeSelf());
    }
    Kitchen f;
    f.Build(1);
    const float start = f.OffGrid();
    f.kitchen->Play();
    // Sound and burst come first, the button later: at 0.55 s recipe 0 is still locked, by 0.8 s
    // its button is on and its lock is off.
    f.StepTo(start, 0.55f);
    EXPECT_EQ(f.t.LogCount("play sound:解锁"), 1u);
    EXPECT_TRUE(f.burst->isPlaying());
    EXPECT_EQ(f.Available(), "0000000");
    f.StepTo(start, 0.8f);
    EXPECT_EQ(f.Available(), "1000000");
    EXPECT_FALSE(f.locks[0]->activeSelf());
}

TEST(Restaurant, AChosenRecipeIsMadeUnderTheCoverAndPlayedAndItsDishWaitsInTheEatingView) {
    Kitchen f;
    // The number in the path is the button's index plus one, so button 5 asks for the path that
    // begins with 6.
    f.RegisterRecipe("Lv3/6烤鸡胸蔬菜沙拉", false);
    // At level 16 all seven recipes are open and none is staged, so no unlock stands between
    // Play() and the choice.
    f.Build(16);
    f.kitchen->Play();
    f.t.Advance(0.2f);
    const float chosen = f.OffGrid();
    f.buttons[5]->onClick.Invoke();
    f.buttons[2]->onClick.Invoke();  // a second choice: ignored
    // Skipping counts as a choice too, so together with the second button it gives the two ignored
    // lines. The dish stays that of button 5.
    f.kitchen->Skip();
    EXPECT_EQ(f.t.LogCount("after the visit's choice, ignored"), 2u);
    EXPECT_EQ(f.Dish(), "0000010");
    EXPECT_TRUE(GameObject::Find("BlackView"));
    // The cover is darkest 0.5 s after the choice. The recipe is made and the menu hidden at that
    // moment, between the checks at 0.45 and 0.55 s; step 1 plays only when the cover ends at 1 s.
    f.StepTo(chosen, 0.45f);
    EXPECT_FALSE(f.Recipe());
    EXPECT_TRUE(f.pack->activeSelf());
    f.StepTo(chosen, 0.55f);
    ASSERT_TRUE(f.Recipe());
    EXPECT_EQ(f.slot->childCount(), 1);
    EXPECT_FALSE(f.pack->activeSelf());
    EXPECT_EQ(f.StepOf(1)->plays, 0);
    f.StepTo(chosen, 0.95f);
    EXPECT_EQ(f.StepOf(1)->plays, 0);
    f.StepTo(chosen, 1.05f);
    EXPECT_EQ(f.StepOf(1)->plays, 1);
    EXPECT_FALSE(f.eating->gameObject()->activeSelf());
}

TEST(Restaurant, ARecipeThatCannotBeMadeBringsTheMenuBack) {
    Kitchen f;
    f.RegisterRecipe("Lv3/1虾仁沙拉", false);
    f.Build(16);
    f.kitchen->Play();
    // Index 7 lies past the seven recipes, so the path has no name and no recipe is registered
    // under it.
    f.kitchen->Click(7);  // "Lv3/" alone
    f.t.Advance(0.6f);
    EXPECT_TRUE(f.t.LogContains("Lv3/ cannot be made", LogLevel::Error));
    // The failure falls at the cover's middle, so by 0.6 s the menu must be visible and take taps
    // again. The next tap also shows that the failed attempt did not use up the visit's one
    // choice.
    EXPECT_TRUE(f.pack->activeSelf());
    EXPECT_TRUE(f.pack->GetComponent<CanvasGroup>()->blocksRaycasts());
    f.buttons[0]->onClick.Invoke();
    f.t.Advance(1.1f);
    ASSERT_TRUE(f.Recipe());
    EXPECT_EQ(f.StepOf(1)->plays, 1);
}

TEST(Restaurant, TheRecipeContractChainsItsStepsThroughTheCoverAndFinishesOnce) {
    for (bool withDish : {false, true}) {
        Kitchen f;
        f.RegisterRecipe("Lv3/1虾仁沙拉", withDish);
        f.Build(1);
        f.kitchen->Play();
        // Recipe 0 is still staged at level 1; this second lets its unlock end before it is
        // chosen.
        f.t.Advance(1);
        const float chosen = f.OffGrid();
        f.kitchen->Click(0);
        // A moment between the making at 0.5 s and the first Play at 1 s, when the recipe's
        // starting state can be read.
        f.StepTo(chosen, 0.75f);
        ASSERT_TRUE(f.Recipe());
        // Only step 1 shows from the start.
        EXPECT_TRUE(f.StepOf(1)->gameObject()->activeSelf());
        EXPECT_FALSE(f.StepOf(2)->gameObject()->activeSelf());
        GameObject* dish = withDish ? f.Recipe()->transform()->Find("FinalDish")->gameObject() : nullptr;
        if (dish) {
            EXPECT_FALSE(dish->activeSelf());
        }
        f.StepTo(chosen, 1.05f);
        EXPECT_NEAR(f.ads->lastADTime, chosen + 1, 0.02f);  // the pacing reset at Play
        for (int k = 1; k <= 2; ++k) {
            // Puts the Finish clearly after the last pacing mark, so the later check that
            // lastADTime is still below done has a real gap to measure.
            f.t.Advance(0.3f);
            const float done = f.OffGrid();
            f.StepOf(k)->Finish();
            f.StepTo(done, 0.45f);
            EXPECT_TRUE(f.StepOf(k)->gameObject()->activeSelf()) << k;
            EXPECT_FALSE(f.StepOf(k + 1)->gameObject()->activeSelf()) << k;
            f.StepTo(done, 0.55f);
            EXPECT_FALSE(f.StepOf(k)->gameObject()->activeSelf()) << k;
            EXPECT_TRUE(f.StepOf(k + 1)->gameObject()->activeSelf()) << k;
            f.StepTo(done, 0.95f);
            EXPECT_EQ(f.StepOf(k + 1)->plays, 0) << k;
            // No pacing call has come since the step finished; the next one belongs to the moment
            // the following step plays, 1 s after done.
            EXPECT_LT(f.ads->lastADTime, done) << k;
            f.StepTo(done, 1.05f);
            EXPECT_EQ(f.StepOf(k + 1)->plays, 1) << k;
            EXPECT_NEAR(f.ads->lastADTime, done + 1, 0.02f) << k;  // a paced interstitial may show first
        }
        const float last = f.OffGrid();
        f.StepOf(3)->Finish();
        // The second call must change nothing: the completion sound is still expected exactly
        // once.
        f.StepOf(3)->Finish();
        // With a final dish the last step goes through one more cover: dish in and step 3 out at
        // 0.5 s, completion at 1 s. Without one, completion comes in the same call as Finish().
        if (withDish) {
            EXPECT_EQ(f.t.LogCount("play sound:通关"), 0u);
            f.StepTo(last, 0.55f);
            EXPECT_TRUE(dish->activeSelf());
            EXPECT_FALSE(f.StepOf(3)->gameObject()->activeSelf());
            f.StepTo(last, 1.05f);
        }
        EXPECT_EQ(f.t.LogCount("play sound:通关"), 1u) << withDish;
        f.Recipe()->GetComponent<Lv3RecipeGame>()->Finish();
        f.kitchen->Finish();
        // Long enough for the whole eating scene, which ends about 7 s after the finish, so a
        // second run started by the extra Finish() calls would show in the counts.
        f.t.Advance(8);
        EXPECT_EQ(f.t.LogCount("play sound:通关"), 1u) << withDish;
        EXPECT_EQ(f.t.LogCount("play sound:吃东西"), 1u) << withDish;
    }
}

TEST(Restaurant, FinishLeadsThroughTheEatingSceneToTheEndOfThePlace) {
    // (level, stories in plotEndArray): the coach's view then the next place; the end story; the
    // level-complete view.
    for (int variant = 0; variant < 3; ++variant) {
        Kitchen f;
        const int level = variant == 2 ? 16 : 1;
        f.Build(level, variant == 1 ? 15 : 0);
        f.kitchen->Play();
        f.t.Advance(1);
        f.kitchen->Click(0);  // no template: the menu comes back; the dish waits in the view
        f.t.Advance(1);
        const float finished = f.OffGrid();
        f.kitchen->Finish();
        EXPECT_EQ(f.t.LogCount("play sound:通关"), 1u);
        f.StepTo(finished, 1.95f);
        EXPECT_FALSE(GameObject::Find("BlackView") && f.eating->gameObject()->activeSelf());
        f.StepTo(finished, 2.55f);  // the cover's middle
        EXPECT_TRUE(f.eating->gameObject()->activeSelf());
        EXPECT_EQ(f.table->parent(), f.bone);  // the table top follows the bone
        EXPECT_FALSE(f.arms[0]->isPlaying());
        f.StepTo(finished, 3.05f);  // eating from 1 s of the cover
        EXPECT_TRUE(f.arms[0]->isPlaying());
        EXPECT_EQ(f.arms[0]->currentClip(), "eat");
        EXPECT_TRUE(f.arms[0]->loop());
        EXPECT_EQ(f.arms[1]->currentClip(), "wave");
        EXPECT_FALSE(f.arms[1]->loop());
        EXPECT_TRUE(f.bar->isShowing);
        EXPECT_EQ(f.t.LogCount("play sound:吃东西"), 1u);
        // Eating has its own zero point: 2 s from the finish to the cover, then 1 s of cover.
        const float eat = finished + 3;
        f.StepTo(eat, 1.45f);
        // The dishes may have no CanvasGroup until the fade needs one; a missing group is read as
        // fully opaque. The fade is still at 1 at 1.45 s, under way at 2.3 s and done at 3.05 s.
        EXPECT_EQ(f.dishPack->GetComponent<CanvasGroup>() ? f.dishPack->GetComponent<CanvasGroup>()->alpha() : 1.0f, 1.0f);
        f.StepTo(eat, 2.3f);
        const float mid = f.dishPack->GetComponent<CanvasGroup>()->alpha();
        EXPECT_GT(mid, 0.1f);
        EXPECT_LT(mid, 0.9f);
        f.StepTo(eat, 2.95f);
        EXPECT_TRUE(f.arms[0]->isPlaying());
        f.StepTo(eat, 3.05f);
        EXPECT_FALSE(f.arms[0]->isPlaying());
        EXPECT_FALSE(f.bar->isShowing);
        EXPECT_NEAR(f.dishPack->GetComponent<CanvasGroup>()->alpha(), 0, 1e-3f);
        f.StepTo(eat, 3.95f);
        EXPECT_FALSE(f.coach->isShowing());
        EXPECT_EQ(f.t.LogCount("play sound:成功通关"), 0u);
        f.StepTo(eat, 4.05f);
        // Each ending begins 4 s after eating starts. The coach's view brings the next place 0.5 s
        // later, while the story brings it directly from its finEvent.
        switch (variant) {
            case 0:
                EXPECT_TRUE(f.coach->isShowing());
                f.StepTo(eat, 4.45f);
                EXPECT_FALSE(f.nextViews[4]->isShowing());
                f.StepTo(eat, 4.55f);
                EXPECT_TRUE(f.nextViews[4]->isShowing());  // the place after step 0 of level 1: the photo studio
                break;
            case 1:
                EXPECT_FALSE(f.coach->isShowing());
                EXPECT_TRUE(f.stories[0]->isPlaying);
                f.stories[0]->finEvent.Invoke();
                EXPECT_TRUE(f.nextViews[4]->isShowing());
                break;
            default:
                EXPECT_FALSE(f.coach->isShowing());
                EXPECT_EQ(f.t.LogCount("play sound:成功通关"), 1u);
        }
    }
}

TEST(Restaurant, TheSkipEatsASeededRandomDishAndEndsAboutFiveSecondsLater) {
    std::string dish;
    for (int run = 0; run < 2; ++run) {
        Kitchen f;
        f.Build(13);
        f.kitchen->Play();
        f.t.Advance(1);
        // Seeded right before the skip, so random numbers drawn during start-up or the opening
        // cannot change which dish is picked.
        Random::InitState(7);
        const float skipped = f.OffGrid();
        f.skip->onClick.Invoke();
        f.buttons[0]->onClick.Invoke();  // after the skip: ignored
        f.StepTo(skipped, 0.6f);
        EXPECT_TRUE(f.eating->gameObject()->activeSelf());
        const std::string shown = f.Dish();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '1'), 1);
        if (run == 0) dish = f.Dish();
        // The first run compares the dish with itself; the second compares it with the dish kept
        // from the first, which is why the string lives outside the loop.
        EXPECT_EQ(f.Dish(), dish);  // the same seed, the same dish
        // The skip leaves out the 2 s wait after a finished recipe: cover from 0 s, eating from 1
        // to 4 s, coach at 5 s.
        f.StepTo(skipped, 4.95f);
        EXPECT_FALSE(f.coach->isShowing());
        f.StepTo(skipped, 5.05f);
        EXPECT_TRUE(f.coach->isShowing());
        EXPECT_FALSE(f.Recipe());
    }
}

}  // namespace
