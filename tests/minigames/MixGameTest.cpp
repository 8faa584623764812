// The stirring game: stars reached by the held stick, the ring of places, the end with and without
// the stick's view, replays and broken scene data; the flipping bowl.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "minigames/mix/MixGame.h"
#include "minigames/mix/MixStarItem.h"
#include "minigames/mix/MixTurnBottomAnim.h"
#include "tests/minigames/PlayroomFixture.h"
#include "ui/display/DisplayComponents.h"

using namespace engine;

namespace {

// Plays the stirring game with simulated touches on a bowl, a ring of places and a stick. The game
// offers a star by adding it to the stick's trigger, so the helpers read the back of that target
// list to learn where to go next. A test presses the stick once and calls ReachStar for each star;
// every call also lets 0.25 s pass, which the finish timings have to count in. finEvent is
// recorded together with whether the burst was already in the log, which gives the order of the
// two.
struct Stirring : PlayroomScene {
    MixGame* game = nullptr;
    DragItem* stick = nullptr;
    ItemActionTrigger* trigger = nullptr;
    ProgressBar* bar = nullptr;
    GameObject* mixture = nullptr;
    std::vector<std::string> events;  // "fin" and "burst" in the order seen

    Stirring(int places, int stars, bool stickView) {
        t.Build([&] {
            bar = Bar();
            GameObject* g = Node("Bowl", {0, 0});
            game = g->AddComponent<MixGame>();
            GameObject* star = Pic("Star", {0, 0}, g->transform());
            star->AddComponent<MixStarItem>()->flyPos = Node("Fly", {0, 450})->transform();
            // The template stays inactive under the bowl, so it isn't taken for an offered star,
            // yet it counts among the bowl's children.
            star->SetActive(false);
            game->starPrefab = star;
            // Places lie 200 apart from -500 on, so six of them span -500 to 500 and no two
            // coincide. PlaceOfNewest depends on that.
            for (int i = 0; i < places; ++i)
                game->starPosArray.emplace_back(Node("Pos" + std::to_string(i), {i * 200.0f - 500, 0}, g->transform())->transform());
            game->starCountMax = stars;
            GameObject* s = Pic("Stick", {0, 0}, Node("StickHome", {-700, -300})->transform());
            trigger = s->AddComponent<ItemActionTrigger>();
            stick = s->AddComponent<DragItem>();
            if (stickView) View(s);
            game->jiaoBanBang = stick;
            game->starActionTrigger = trigger;
            mixture = Pic("Mixture", {0, -200});
            mixture->AddComponent<SinglePicGradientDisplay>();
            game->mianHuDisplay = mixture;
            game->guide = Node("Hint", {0, 100});
            game->finEvent.AddListener(Action<>([this] {
                events.push_back(Log::Contains("BigSuccess burst") ? "burst, fin" : "fin");
            }));
        });
        t.Step(0.004f);
    }
    // Gives null when no star is offered or the last target has been destroyed.
    MixStarItem* NewestStar() const {
        if (trigger->targetTrans.empty()) return nullptr;
        Transform* t = trigger->targetTrans.back().Get();
        return t ? t->gameObject()->GetComponent<MixStarItem>() : nullptr;
    }
    // With the stick held, carries it onto the star now offered.
    void ReachStar() {
        MixStarItem* star = NewestStar();
        // A failed ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(star);
        const Vector3 p = star->transform()->position();
        MoveTo(p.x, p.y, 3);
        Game(0.25f);
    }
    // Needs a star on offer, as the result of NewestStar is used unchecked. Gives -1 when the star
    // stands on none of the places.
    int PlaceOfNewest() const {
        Transform* star = NewestStar()->transform();
        for (size_t i = 0; i < game->starPosArray.size(); ++i)
            if (Vector3::Distance(game->starPosArray[i]->position(), star->position()) < 1e-4f) return static_cast<int>(i);
        return -1;
    }
};

TEST(MixGame, EachStarFillsTheBarAndTheTwentiethEndsTheGameWithTheStickHeldThroughout) {
    Stirring s(6, 20, false);
    EXPECT_FALSE(s.game->guide->activeSelf());
    s.game->Play();
    EXPECT_TRUE(s.game->guide->activeSelf());
    EXPECT_TRUE(s.stick->isActive);  // no view: playable at once
    s.Press(DragScene::ScreenOf(s.stick->transform()));
    std::vector<int> places;
    for (int i = 0; i < 20; ++i) {
        // Read before the star is reached, because afterwards the newest star is already the next
        // one.
        places.push_back(s.PlaceOfNewest());
        const float before = s.bar->slider->value();
        s.ReachStar();
        EXPECT_EQ(s.stick->isPickUp(), i < 19) << i;  // the last star sends it home
        // Twenty stars are worth 0.05 each, so the third brings the value to 0.15.
        EXPECT_NEAR(s.game->value, 0.05f * (i + 1), 1e-5f) << i;
        if (i < 19) {
            EXPECT_NEAR(s.bar->slider->value(), s.game->value, 1e-4f) << i;
            EXPECT_NEAR(PlayroomScene::Alpha(s.mixture->transform()), s.game->value, 1e-4f) << i;
            EXPECT_GT(s.bar->slider->value(), before) << i;
        }
    }
    // The ring starts at place 3 and wraps after 5: the twentieth star is at (3 + 19) % 6 = 4.
    EXPECT_EQ(places, (std::vector<int>{3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4}));
    EXPECT_TRUE(s.trigger->targetTrans.empty());
    EXPECT_EQ(s.game->starCount, 20);
    EXPECT_EQ(s.t.LogCount("play sound:4气球碰撞"), 20u);
    // The last star was reached 0.25 s ago: the finish comes 0.5 s after it.
    EXPECT_TRUE(s.events.empty());
    s.Game(0.2f);
    EXPECT_TRUE(s.events.empty());
    // The check before was at 0.45 s after the last star, this one is at 0.55 s, on either side of
    // the 0.5 s.
    s.Game(0.1f);
    EXPECT_EQ(s.events, (std::vector<std::string>{"fin"}));  // before the burst
    EXPECT_TRUE(s.t.LogContains("BigSuccess burst"));
    EXPECT_FALSE(s.game->guide->activeSelf());
    EXPECT_FALSE(s.bar->isShowing);
    s.Release();
    s.Game(2.0f);
    EXPECT_EQ(s.game->transform()->childCount(), 1 + 6);  // template and ring; every star gone

    // A second Play is a whole game.
    s.events.clear();
    s.game->Play();
    // A new press is needed, since the last star sent the stick home and the finger was lifted.
    s.Press(DragScene::ScreenOf(s.stick->transform()));
    for (int i = 0; i < 20; ++i) s.ReachStar();
    s.Game(0.3f);
    // Only the number of events is compared: the text depends on the log, where the first game's
    // burst was noted as well.
    EXPECT_EQ(s.events.size(), 1u);
}

TEST(MixGame, TwelveStarsEndTheGameAndAStickViewAddsItsHideTime) {
    Stirring s(4, 12, true);
    s.game->Play();
    EXPECT_FALSE(s.stick->isActive);  // the view's show first
    s.Game(0.85f);
    EXPECT_TRUE(s.stick->isActive);
    s.Press(DragScene::ScreenOf(s.stick->transform()));
    for (int i = 0; i < 12; ++i) s.ReachStar();
    EXPECT_EQ(s.game->starCount, 12);
    EXPECT_TRUE(s.trigger->targetTrans.empty());  // no thirteenth
    s.Game(0.95f);  // 1.2 s after the last star
    EXPECT_TRUE(s.events.empty());
    // Now 1.3 s after the last star. The view's hide thus adds between 0.7 and 0.8 s to the 0.5 s
    // that the game takes without one.
    s.Game(0.1f);
    EXPECT_EQ(s.events.size(), 1u);
}

TEST(MixGame, BrokenSceneDataEndsTheGameAtOnceWithOneError) {
    struct Case {
        const char* name;
        int places, stars;
        bool dropLauncher;
    };
    for (const Case& c : {Case{"no ring", 0, 20, false}, Case{"no stars", 6, 0, false},
                          Case{"star without launcher", 6, 20, true}}) {
        Stirring s(c.places, c.stars, false);
        if (c.dropLauncher) {
            // Removed at once rather than at some later point, because Play follows in the same
            // frame and must already find the template without it.
            DestroyImmediate(s.game->starPrefab->GetComponent<MixStarItem>());
        }
        s.game->Play();
        // No time passes between Play and this check, so the end has to be raised inside Play
        // itself.
        EXPECT_EQ(s.events.size(), 1u) << c.name;
        EXPECT_EQ(s.t.LogCount("MixGame:", LogLevel::Error), 1u) << c.name;
        EXPECT_TRUE(s.trigger->targetTrans.empty()) << c.name;
        s.Game(0.5f);
        EXPECT_FALSE(s.bar->isShowing) << c.name;
    }
}

TEST(MixTurnBottomAnim, RubsFlipThePictureAtMostEveryTenthOfASecondAndNeverComplete) {
    PlayroomScene s;
    MixTurnBottomAnim* anim = nullptr;
    ProgressBar* bar = nullptr;
    s.t.Build([&] {
        bar = s.Bar();
        GameObject* g = s.Pic("Bowl", {0, 0});
        anim = g->AddComponent<MixTurnBottomAnim>();
        anim->target = s.Pic("Bottom", {0, 0}, g->transform())->transform();
    });
    s.t.Step(0.004f);
    // DeltaAngle folds the angle into -180 to 180, so 190 becomes -170 and still counts as
    // flipped, while 359 becomes -1 and doesn't.
    auto flipped = [&] { return std::abs(Mathf::DeltaAngle(0, anim->target->localEulerAngles().y)) > 90; };
    EXPECT_FALSE(anim->Action1Time(nullptr));
    EXPECT_TRUE(flipped());
    EXPECT_FALSE(anim->Action1Time(nullptr));
    EXPECT_TRUE(flipped());  // too soon
    // Together with the rub before, this is more than a tenth of a second, so the next rub counts
    // and turns the picture back.
    s.Game(0.12f);
    EXPECT_FALSE(anim->Action1Time(nullptr));
    EXPECT_FALSE(flipped());
    EXPECT_FLOAT_EQ(anim->value, 0);
    EXPECT_FALSE(bar->isShowing);
}

}  // namespace
