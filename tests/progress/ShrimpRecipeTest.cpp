// The shrimp salad played whole by the recipe player: the shrimp cooked in the pan, the two
// vegetables grated in three passes each, the five ingredients one at a time, the stirring and the
// finish order; and a grater or an ingredient missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "minigames/mix/MixGame.h"
#include "progress/restaurant/cooking/Lv3PaoSiAnim.h"
#include "progress/restaurant/shrimp/Lv3XiaRenGame.h"
#include "progress/restaurant/shrimp/Lv3XiaRenGame1.h"
#include "progress/restaurant/shrimp/Lv3XiaRenGame2.h"
#include "services/MyADManager.h"
#include "tests/minigames/PlayroomFixture.h"
#include "tests/support/RecipePlayer.h"
#include "ui/moves/UIMoveAnim.h"

using namespace engine;

namespace {

// Sets up a two-stage recipe, cooking in the pan and then preparing the salad, and checks it both
// played to its end and with a part taken away. The constructor keeps graters, chains, gratings
// and ingredients in arrays, so the tests can loop over the same objects the stages hold. In the
// first test a frame hook records when visible state changes, and those times are compared with
// the drops and traced chains in the player's table. In the second, one object is destroyed before
// Play, and a single error line is expected in place of a finish.
struct Shrimp : PlayroomScene {
    MyADManager* ads = nullptr;
    Lv3XiaRenGame* recipe = nullptr;
    Lv3XiaRenGame1* pan = nullptr;
    Lv3XiaRenGame2* salad = nullptr;
    DragItemWithArrowBtn* graters[2] = {};
    // Indexed as v * 3 + pass, with v 0 for the zucchini and 1 for the carrot. Object names count
    // from 1, so chains[3] is Chain4, the carrot's first.
    ArrowOrbitBtn* chains[6] = {};
    Lv3PaoSiAnim* gratings[2] = {};
    DragItem* ingredients[5] = {};
    MixGame* mix = nullptr;

    DragItem* Ingredient(const std::string& name, Transform* parent) {
        GameObject* g = Pic(name, {0, 0}, Node(name + "Home", {-700, 0}, parent)->transform());
        g->AddComponent<ItemActionTrigger>();
        // The test reads this view to tell when an ingredient is offered and whether it has gone
        // at the end.
        View(g);
        return g->AddComponent<DragItem>();
    }

    Shrimp() {
        t.Build([&] {
            Bar();
            ads = Node("ADManager", {0, 0})->AddComponent<MyADManager>();
            ads->targetADTime = 0;  // every pacing call shows, so lastADTime marks each
            GameObject* root = Node("1虾仁沙拉", {0, 0});
            recipe = root->AddComponent<Lv3XiaRenGame>();

            GameObject* s1 = Node("XiaRen1", {0, 0}, root->transform());
            pan = s1->AddComponent<Lv3XiaRenGame1>();
            pan->shengPanZi = Ingredient("RawPlate", s1->transform());
            GameObject* p = Pic("Pan", {0, 0}, s1->transform());
            auto* wobble = p->AddComponent<UIMoveAnim>();
            // The wobble must not run by itself when the scene starts; it is left to the pan
            // stage.
            wobble->AutoStart = false;
            pan->moveAnim = wobble;
            pan->sheng = Pic("Raw", {0, 0}, p->transform())->transform();
            pan->shu = Pic("Cooked", {0, 0}, p->transform())->transform();
            // Raw starts fully visible and cooked at alpha 0. The test relies on this: the first
            // drop of the raw picture's alpha marks the start of cooking.
            MyUGUI::FadeImmediate(pan->shu.Get(), 0);
            pan->shuPanZi = View(Pic("CleanPlate", {400, 0}, s1->transform()));
            // The handle has no view component, so the test recognises the offer by the drag
            // item's isActive flag.
            GameObject* tipper = Pic("PanHandle", {0, 0}, Node("PanHome", {-300, 0}, s1->transform())->transform());
            tipper->AddComponent<ItemActionTrigger>();
            pan->guo = tipper->AddComponent<DragItem>();

            GameObject* s2 = Node("XiaRen2", {0, 0}, root->transform());
            salad = s2->AddComponent<Lv3XiaRenGame2>();
            // Both vegetables get the same set: a view, a grater, a grating animation and three
            // chains. Only the fields they are assigned to differ.
            for (int v = 0; v < 2; ++v) {
                const std::string veg = v == 0 ? "Zucchini" : "Carrot";
                ViewItemDisplay* view = View(Pic(veg, {0, 0}, s2->transform()));
                GameObject* k = Pic(veg + "Grater", {0, 0}, Node(veg + "GraterHome", {-600, 0}, s2->transform())->transform());
                k->AddComponent<ItemActionTrigger>();
                View(k);
                graters[v] = k->AddComponent<DragItemWithArrowBtn>();
                // The same grater serves three passes, so it has to remain usable after the first
                // one.
                graters[v]->playForever = true;
                GameObject* a = Node(veg + "Grating", {0, 300}, s2->transform());
                gratings[v] = a->AddComponent<Lv3PaoSiAnim>();
                gratings[v]->moveItem = Pic(veg + "Moving", {0, 0}, a->transform())->transform();
                for (int i = 0; i < 3; ++i) {
                    GameObject* c = Node("Chain" + std::to_string(v * 3 + i + 1), {300, 0}, s2->transform());
                    ArrowOrbitBtn* chain = chains[v * 3 + i] = c->AddComponent<ArrowOrbitBtn>();
                    Transform* arrows = Node("Arrows", {0, 0}, c->transform())->transform();
                    for (int n = 0; n < 2; ++n) Pic("Arrow" + std::to_string(n), {500.0f + 150 * n, 400}, arrows);
                    chain->btnParent = arrows;
                    // Keeps a chain's object after it has been traced. The grater refers to these
                    // objects through btn, and the test reads their names from there.
                    chain->destoryWhenFinish = false;
                }
                graters[v]->btn = chains[v * 3];  // the first chain is the template's
                (v == 0 ? salad->xiHuLuView : salad->huLuoBoView) = view;
                (v == 0 ? salad->dragItem : salad->dragItem2) = graters[v];
                (v == 0 ? salad->paoSiAnim : salad->paoSiAnim2) = gratings[v];
            }
            salad->arrowBtn1 = chains[0];
            salad->arrowBtn2 = chains[1];
            salad->arrowBtn3 = chains[2];
            salad->arrowBtn4 = chains[3];
            salad->arrowBtn5 = chains[4];
            salad->arrowBtn6 = chains[5];
            // Index i holds the object named CaiLiao i + 1, an offset that the timing checks below
            // have to respect.
            for (int i = 0; i < 5; ++i) ingredients[i] = Ingredient("CaiLiao" + std::to_string(i + 1), s2->transform());
            salad->caiLiao1 = ingredients[0];
            salad->caiLiao2 = ingredients[1];
            salad->caiLiao3 = ingredients[2];
            salad->caiLiao4 = ingredients[3];
            salad->caiLiao5 = ingredients[4];
            GameObject* bowl = Node("Bowl", {0, 0}, s2->transform());
            mix = bowl->AddComponent<MixGame>();
            GameObject* star = Pic("Star", {0, 0}, bowl->transform());
            star->AddComponent<DragItemAnimLauncher>();
            star->SetActive(false);
            mix->starPrefab = star;
            mix->starPosArray.emplace_back(Node("StarPos", {200, 0}, bowl->transform())->transform());
            // One star and one place are enough here, because the test ends the stirring by
            // calling Finish and does not play it.
            mix->starCountMax = 1;
            GameObject* stick = Pic("Stick", {0, 0}, Node("StickHome", {-700, -300}, s2->transform())->transform());
            mix->starActionTrigger = stick->AddComponent<ItemActionTrigger>();
            mix->jiaoBanBang = stick->AddComponent<DragItem>();
            mix->jiaoBanBang->playForever = true;
            salad->mixGame = mix;

            recipe->xiaRenGame1 = pan;
            recipe->xiaRenGame2 = salad;
        });
        t.Step(0.004f);
    }
};

TEST(ShrimpRecipe, ThePlayerCooksItThroughOnTime) {
    Shrimp s;
    EXPECT_TRUE(s.pan->gameObject()->activeSelf());
    // Nothing in the fixture switches the second stage off, so the recipe must have put it away
    // during the first short step, before Play.
    EXPECT_FALSE(s.salad->gameObject()->activeSelf());

    RecipePlayer player(s.t);
    // The number strings are plain log lines used as milestones: 55555 and 666666 come at the end
    // of the zucchini's and the carrot's third pass, and 123 follows the fifth ingredient.
    player.watched = {"play sound:通关", "55555", "666666", "123", "xiaren end"};
    float lastAd = s.ads->lastADTime;
    bool cookedAtPlate = false;
    // Here -1 means not seen yet. Each value is written once, on the first frame that meets its
    // condition.
    float cookFrom = -1, cleanPlate = -1, panOffered = -1, cooked = -1;
    // Starts as true to match graters that are active in the fresh scene, so the first change
    // noted for each is an "away".
    bool graterBack[2] = {true, true};
    bool wrongListeners = false;
    bool ingredientsAtOnce = false;
    std::vector<float> offered(5, -1);
    player.onFrame = [&] {
        if (s.ads->lastADTime != lastAd) {
            lastAd = s.ads->lastADTime;
            player.Note("pacing");
        }
        // The fade is noticed only once a frame of it has passed, so that frame is taken off
        // again: seen at 5.017, it is stored as 5.000.
        if (cookFrom < 0 && PlayroomScene::Alpha(s.pan->sheng.Get()) < 1) cookFrom = player.Now() - 1.0f / 60;
        if (cooked < 0 && PlayroomScene::Alpha(s.pan->shu.Get()) >= 0.999f) cooked = player.Now();
        if (cleanPlate < 0 && s.pan->shuPanZi->isShowing()) {
            cleanPlate = player.Now();
            // Both alphas are captured on the very frame the clean plate appears. Checking them
            // after the run would not show whether cooking was complete by then.
            cookedAtPlate = PlayroomScene::Alpha(s.pan->shu.Get()) == 1 && PlayroomScene::Alpha(s.pan->sheng.Get()) == 0;
        }
        if (panOffered < 0 && s.pan->guo->isActive) panOffered = player.Now();
        for (int v = 0; v < 2; ++v) {
            const bool back = s.graters[v]->gameObject()->activeSelf();
            if (back != graterBack[v]) {
                graterBack[v] = back;
                // The entry includes the chain the grater returns on, such as "back 0 on Chain2",
                // so one lookup checks both the time and the right chain.
                player.Note(back ? "back " + std::to_string(v) + " on " + (s.graters[v]->btn ? s.graters[v]->btn->gameObject()->name : "none")
                                 : "away " + std::to_string(v));
            }
            // While a grater is away, its grating must have exactly one listener. One left over
            // from an earlier pass would make the end of the next pass be handled twice.
            if (!back && s.gratings[v]->finEvent.RuntimeListenerCount() != 1) wrongListeners = true;
        }
        int live = 0;
        for (int i = 0; i < 5; ++i) {
            DragItem* item = s.ingredients[i];
            if (offered[i] < 0 && item->GetComponent<ViewItemDisplay>()->isShowing()) offered[i] = player.Now();
            // Counts items that can be dragged and are not finished yet; more than one in any
            // frame breaks the one-at-a-time rule.
            live += item->isActive && !item->isFinish() ? 1 : 0;
        }
        if (live > 1) ingredientsAtOnce = true;
    };
    // Becomes ready once 123 has been logged, then ends the mixing game directly, so no stirring
    // time enters the measurements.
    player.extras.push_back({"stir", [&] { return Log::Count("123") > 0; }, [&] { s.mix->Finish(); }});
    std::vector<std::string> finishOrder;
    // Adds two words per call: whether the kitchen's sound was already logged, and whether the
    // closing line was. A second call would make four entries and fail the comparison at the end.
    s.recipe->finEvent.AddListener(Action<>([&] {
        finishOrder.push_back(Log::Count("play sound:通关") > 0 ? "kitchen" : "none");
        finishOrder.push_back(Log::Count("xiaren end") > 0 ? "logged" : "fin");
    }));
    s.recipe->Play();
    player.Note("play");
    player.Run(60);

    // Gives the first match only, or -1 if there is none.
    auto at = [&](const std::string& what) {
        std::vector<float> times = player.TimesOf(what);
        return times.empty() ? -1.0f : times.front();
    };
    constexpr float kFrame = 1.0f / 60 + 1e-3f;
    // The pan: the raw shrimp fade out over the 3 s of the bar, the clean plate at 3 s, the pan at 3.5 s.
    ASSERT_GT(cookFrom, 0);
    EXPECT_NEAR(cookFrom, at("item RawPlate"), kFrame);
    // Only a lower bound, as the threshold of 0.999 can be crossed slightly before the fade is
    // complete. It rules out a cooked picture that appears at once.
    EXPECT_GT(cooked - cookFrom, 2.5f);  // cooked over the 3 s of the bar
    EXPECT_TRUE(cookedAtPlate);
    EXPECT_NEAR(cleanPlate - cookFrom, 3, 2 * kFrame);
    EXPECT_NEAR(panOffered - cookFrom, 3.5f, 2 * kFrame);
    // One transition: the pacing reset at Play and one paced call 0.8 + 1 s after the pan's drop.
    const std::vector<float> pacing = player.TimesOf("pacing");
    // An assertion, because the second element is read next and must exist.
    ASSERT_EQ(pacing.size(), 2u);
    // That makes 1.8 s in all: a drop at 10.0 puts the mark at 11.8.
    EXPECT_NEAR(pacing[1], at("item PanHandle") + 0.8f + 1, 2 * kFrame);
    // Each grater is away from its chain's end to the grating's end (2 s), then back on the next chain;
    // after the third pass it stays away and the vegetable's view hides.
    for (int v = 0; v < 2; ++v) {
        const std::vector<float> away = player.TimesOf("away " + std::to_string(v));
        ASSERT_EQ(away.size(), 3u) << v;
        for (int k = 0; k < 3; ++k) {
            // For the carrot's first pass, v = 1 and k = 0 give Chain4, and the grater should
            // return on Chain5. For k = 2 there is no return, so the vegetable's log line marks
            // the end.
            const std::string chain = "Chain" + std::to_string(v * 3 + k + 1);
            const float traced = at("chain " + chain);
            EXPECT_NEAR(away[k], traced, kFrame) << chain;
            const std::string end = k < 2 ? "back " + std::to_string(v) + " on Chain" + std::to_string(v * 3 + k + 2)
                                          : (v == 0 ? "55555" : "666666");
            EXPECT_NEAR(at(end) - traced, 2, 2 * kFrame) << chain;  // the grating's round
        }
        // Three passes but two returns. The lookup matches the beginning of the entry, so the
        // chain's name can be left out.
        EXPECT_EQ(player.TimesOf("back " + std::to_string(v)).size(), 2u) << v;
    }
    const std::vector<std::string> order = {"55555", "chain Chain4", "666666", "123", "stir", "play sound:通关", "xiaren end"};
    // Equal times are allowed, because the last events may share a frame. A missing later event
    // reads as -1 and fails against the one before it.
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LE(at(order[i - 1]), at(order[i])) << order[i];
    EXPECT_EQ(player.TimesOf("55555").size(), 1u);
    EXPECT_EQ(player.TimesOf("xiaren end").size(), 1u);
    EXPECT_FALSE(wrongListeners);
    EXPECT_FALSE(s.salad->xiHuLuView->isShowing());
    EXPECT_FALSE(s.salad->huLuoBoView->isShowing());
    // The carrot 0.5 s after the zucchini; the ingredients one at a time, 0.5 s after the one before.
    EXPECT_NEAR(at("chain Chain4") - at("55555"), 0.5f + 0.5f + player.reactTime, 3 * kFrame);
    EXPECT_NEAR(offered[0] - at("666666"), 0.5f, 2 * kFrame);
    // CaiLiao i is the name of ingredients[i - 1], so this compares each offer with the previous
    // drop: CaiLiao1 dropped at 20.0 puts offered[1] at about 20.5.
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(offered[i] - at("item CaiLiao" + std::to_string(i)), 0.5f, 2 * kFrame) << i;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(s.ingredients[i]->GetComponent<ViewItemDisplay>()->isShowing()) << i;
    EXPECT_FALSE(ingredientsAtOnce);
    EXPECT_NEAR(at("123") - at("item CaiLiao5"), 0.5f, 2 * kFrame);
    // The stirring's end finishes the recipe at once: the kitchen first, then finEvent, then the line.
    EXPECT_NEAR(at("play sound:通关"), at("stir"), kFrame);
    EXPECT_EQ(finishOrder, (std::vector<std::string>{"kitchen", "fin"}));
    if (HasFailure())
        for (const auto& e : player.table) std::printf("%6.2f %s\n", e.time, e.what.c_str());
}

// Each case removes one object by index, with -1 leaving that group alone. Index 2 is reported as
// ingredient 3, since the message counts from 1.
TEST(ShrimpRecipe, AMissingGraterOrIngredientGivesOneLineAndNoCrash) {
    struct Case {
        const char* name;
        int grater;      // -1: none removed
        int ingredient;  // -1: none removed
        const char* line;
    };
    for (const Case& c : {Case{"zucchini grater", 0, -1, "Lv3XiaRenGame2: no grater for the zucchini"},
                          Case{"third ingredient", -1, 2, "Lv3XiaRenGame2: ingredient 3 is gone"}}) {
        // A new scene for each case, so the object destroyed in one is present again in the next.
        Shrimp s;
        // Destroyed immediately and before Play, so the object is already gone when the recipe
        // starts.
        if (c.grater >= 0) DestroyImmediate(s.graters[c.grater]->gameObject());
        if (c.ingredient >= 0) DestroyImmediate(s.ingredients[c.ingredient]->gameObject());
        RecipePlayer player(s.t);
        s.recipe->Play();
        player.Run(40);
        // Exactly one error: none would mean the gap went unreported, and more would mean it was
        // reported repeatedly during the 40 s run.
        EXPECT_EQ(s.t.LogCount(c.line, LogLevel::Error), 1u) << c.name;
        EXPECT_EQ(s.t.LogCount("xiaren end"), 0u) << c.name;
    }
}

}  // namespace
