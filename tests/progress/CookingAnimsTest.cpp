// The cooking animations: grating rounds with their shreds and heaps, the blender's run, beans into
// the basket, the poured sprinkle and stir-frying by rubbing.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "minigames/sprinkle/SaGuoLiAnim.h"
#include "progress/restaurant/cooking/Lv3CanDouAnim.h"
#include "progress/restaurant/cooking/Lv3FanChaoAnim.h"
#include "progress/restaurant/cooking/Lv3LiaoLiJiAnim.h"
#include "progress/restaurant/cooking/Lv3PaoSiAnim.h"
#include "progress/restaurant/cooking/Lv3SaXiaRenAnim.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

// Steps frames for `seconds`, noting the time (since the call) of each new log line holding `text`.
std::vector<float> TimesOf(PlayroomScene& s, const std::string& text, float seconds) {
    // A line is noted with the time of the frame that has just run, so lines from the same frame
    // share one time. The last frame may end slightly past the window.
    std::vector<float> times;
    const double t0 = Time::timeAsDouble();
    // Counting starts from the lines already in the log, so only those written during this call
    // are reported.
    size_t seen = s.t.LogCount(text);
    while (Time::timeAsDouble() - t0 < seconds) {
        s.t.Step();
        // One frame can write several matching lines, and each gets its own entry.
        for (size_t n = s.t.LogCount(text); seen < n; ++seen) times.push_back(static_cast<float>(Time::timeAsDouble() - t0));
    }
    return times;
}

// Each round is followed on one clock: first shreds at 0.35 s, food raised by 1.66 s, heap shown
// and round ended between 1.96 and 2.06 s. The checks sit shortly before and after each change, so
// moving a time in the animation means moving the steps here.
TEST(Lv3PaoSiAnim, RoundsRaiseTheFoodAndHeapsAndEachStrokeDropsShortLivedShreds) {
    PlayroomScene s;
    Lv3PaoSiAnim* grater = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Grating", {0, 0});
        grater = g->AddComponent<Lv3PaoSiAnim>();
        grater->moveItem = s.Pic("Grater", {0, 0}, g->transform())->transform();
        grater->pos1 = s.Node("From", {0, 100}, g->transform())->transform();
        grater->pos2 = s.Node("To", {0, -100}, g->transform())->transform();
        GameObject* shred = s.Pic("Shred", {0, 0}, g->transform());
        // The pattern is inactive and lies outside the Shreds node, so the child counts below
        // cover only the copies.
        shred->SetActive(false);
        grater->shredPrefab = shred;
        grater->shredParent = s.Node("Shreds", {0, 0}, g->transform())->transform();
        grater->shuiGuo = s.Pic("Food", {0, -300}, g->transform())->transform();
        for (int i = 0; i < 3; ++i)
            grater->shuiGuoSiInWanArray.emplace_back(s.Pic("Heap" + std::to_string(i), {0, -300}, g->transform())->transform());
    });
    s.t.Step(0.004f);
    // Both were built visible; the animation itself has to hide them before its first round.
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(grater->moveItem.Get()), 0);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(grater->shuiGuo.Get()), 0);
    int fins = 0;
    grater->finEvent.AddListener(Action<>([&] { ++fins; }));
    // The food's alpha expected after each round, reaching full in the third.
    const float food[] = {0.33f, 0.66f, 1.0f};
    for (int round = 0; round < 3; ++round) {
        grater->Play();
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(grater->moveItem.Get()), 1) << round;
        s.Game(0.36f);  // first shreds
        EXPECT_EQ(grater->shredParent->childCount(), 10) << round;
        // A Ref reads as empty once its object is destroyed, which lets the test ask later whether
        // this very shred is gone. A plain pointer would dangle.
        Ref<Transform> firstShred(grater->shredParent->GetChild(0));
        s.Game(1.3f);  // 1.66 s
        EXPECT_NEAR(PlayroomScene::Alpha(grater->shuiGuo.Get()), food[round], 1e-4f) << round;
        EXPECT_EQ(grater->shredParent->childCount(), 20) << round;  // two strokes' shreds
        EXPECT_TRUE(firstShred.Get()) << round;
        s.Game(0.3f);  // 1.96 s: the heap not yet; the first shreds gone (born at 0.35 s)
        EXPECT_FALSE(firstShred.Get()) << round;
        // Ten shreds per stroke: 20 there, 10 more from the third stroke and 10 gone make 20
        // again. The count alone would not show the change, so the check on the first shred is
        // needed with it.
        EXPECT_EQ(grater->shredParent->childCount(), 20) << round;  // the third stroke's in, the first's out
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(grater->shuiGuoSiInWanArray[round].Get()), 0) << round;
        // The round has not ended yet at 1.96 s, but must have 0.1 s later.
        EXPECT_EQ(fins, round) << round;
        s.Game(0.1f);
        EXPECT_GT(PlayroomScene::Alpha(grater->shuiGuoSiInWanArray[round].Get()), 0) << round;
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(grater->moveItem.Get()), 0) << round;
        EXPECT_EQ(fins, round + 1) << round;
        // Lets the remaining shreds expire, so the next round starts from none and its count of 10
        // holds.
        s.Game(1.5f);
        EXPECT_EQ(grater->shredParent->childCount(), 0) << round;
    }
    // Three strokes in each of three rounds, one sound per stroke.
    EXPECT_EQ(s.t.LogCount("play sound:削洋葱"), 9u);
    // A round past the heaps: no heap, one line, the round still ends.
    grater->Play();
    s.Game(2.1f);
    EXPECT_EQ(fins, 4);
    EXPECT_EQ(s.t.LogCount("Lv3PaoSiAnim: no bowl heap", LogLevel::Warning), 1u);
    // The food had reached 1 in the third round and must be hidden again once the extra round is
    // over.
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(grater->shuiGuo.Get()), 0);
}

// The four animations share a scene and a clock but are started one after another, so each block
// counts its times from its own start.
TEST(CookingAnims, TheBlenderBeansPourAndFryKeepTheirTimes) {
    PlayroomScene s;
    // The clip lasts 30 s, far longer than the run, so silence after 3 s means that the blender
    // stopped it and not that the clip ran out.
    AudioMiddleware::Get().RegisterGroup("搅拌机Loop", {1.0f, {AudioClip::Create("搅拌机Loop", 30)}});
    Lv3LiaoLiJiAnim* blender = nullptr;
    Lv3CanDouAnim* beans = nullptr;
    Lv3SaXiaRenAnim* pour = nullptr;
    Lv3FanChaoAnim* pan = nullptr;
    DragItem* shaker = nullptr;
    ProgressBar* bar = nullptr;
    s.t.Build([&] {
        bar = s.Bar();
        GameObject* b = s.Pic("Blender", {0, 0});
        blender = b->AddComponent<Lv3LiaoLiJiAnim>();
        blender->displayItem = s.Pic("Blended", {0, 0}, b->transform())->transform();
        blender->hideItem = s.Pic("Unblended", {0, 0}, b->transform())->transform();
        blender->liZi = s.Node("Spray", {0, 0}, b->transform())->AddComponent<ParticleSystem>();
        GameObject* board = s.Node("Beans", {300, 0});
        beans = board->AddComponent<Lv3CanDouAnim>();
        // The two lists are matched by index: bean i on the board and bean i in the basket.
        for (int i = 0; i < 4; ++i) {
            beans->itemArray1.emplace_back(s.Pic("Board" + std::to_string(i), {0, 0}, board->transform())->transform());
            beans->itemArray2.emplace_back(s.Pic("Basket" + std::to_string(i), {0, 0}, board->transform())->transform());
        }
        GameObject* dish = s.Pic("Dish", {0, -300});
        pour = dish->AddComponent<Lv3SaXiaRenAnim>();
        GameObject* sprinkle = s.Node("Sprinkle", {0, -300});
        auto* sg = sprinkle->AddComponent<SaGuoLiAnim>();
        GameObject* tmpl = s.Pic("Crumb", {0, 0}, sprinkle->transform());
        sg->prefabs.emplace_back(tmpl);
        // The crumbs get a parent of their own apart from the pattern, so its child count is
        // exactly the number poured.
        sg->entityParent = s.Node("Crumbs", {0, 0}, sprinkle->transform())->transform();
        sg->centerPos = sprinkle->transform();
        sg->outPos = s.Node("Edge", {100, 0}, sprinkle->transform())->transform();
        pour->saGuoLiAnim = sg;
        pour->slot = s.Node("Slot", {0, -200})->transform();
        pour->displayItem = s.Pic("Dressed", {0, 0}, dish->transform())->transform();
        pour->soundName = "撒";
        GameObject* k = s.Pic("Shaker", {0, 0}, s.Node("ShakerHome", {-600, 0})->transform());
        k->AddComponent<ItemActionTrigger>();
        shaker = k->AddComponent<DragItem>();
        GameObject* wok = s.Pic("Wok", {600, 0});
        pan = wok->AddComponent<Lv3FanChaoAnim>();
        pan->displayItem = s.Pic("Fried", {0, 0}, wok->transform())->transform();
        pan->hideItem = s.Pic("Raw", {0, 0}, wok->transform())->transform();
    });
    s.t.Step(0.004f);

    // Blender: 3 s of loop, then none.
    blender->Play();
    EXPECT_TRUE(bar->isShowing);
    // Checked at 2.95 s and again at 3.05 s, which pins the end of the loop to within 0.1 s.
    s.Game(2.95f);
    EXPECT_TRUE(AudioMiddleware::Get().IsSoundPlaying("搅拌机Loop"));
    s.Game(0.1f);
    EXPECT_FALSE(AudioMiddleware::Get().IsSoundPlaying("搅拌机Loop"));
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(blender->displayItem.Get()), 1);

    // Beans at 0, 0.25, 0.5, 0.75 s, a sound each.
    beans->Init();
    beans->Play();
    // This sound comes from Play() itself, before a frame has run. TimesOf starts after it and
    // therefore reports only the other three, at 0.25, 0.5 and 0.75 s.
    EXPECT_EQ(s.t.LogCount("play sound:入篮子"), 1u);  // the first bean at once
    const std::vector<float> times = TimesOf(s, "play sound:入篮子", 1.5f);
    ASSERT_EQ(times.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(times[i], 0.25f * (i + 1), 1.0f / 60 + 1e-3f) << i;
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(beans->itemArray1[3].Get()), 0);

    // Pour: the shaker is held, and let go to its own control 1.7 s after its arrival.
    shaker->Play();
    // The pour is handed the shaker's object and takes hold of it; isInAction shows for how long.
    pour->AnimPlay(shaker->gameObject());
    EXPECT_TRUE(shaker->isInAction);
    s.Game(0.25f);
    EXPECT_EQ(pour->saGuoLiAnim->entityParent->childCount(), 15);
    EXPECT_EQ(s.t.LogCount("play sound:撒"), 1u);
    // Now 1.65 s in: the shaker is still held and the dressed look is practically full. The next
    // 0.1 s crosses the 1.7 s mark.
    s.Game(1.4f);
    EXPECT_TRUE(shaker->isInAction);
    EXPECT_GT(PlayroomScene::Alpha(pour->displayItem.Get()), 0.99f);
    s.Game(0.1f);
    EXPECT_FALSE(shaker->isInAction);

    // Frying: the looks follow the rubbed value; the sizzle at most once a second.
    pan->value = 0.4f;
    // Two calls in the same frame, and a third half a second later, must give one sizzle between
    // them.
    pan->Anim1Time(nullptr);
    pan->Anim1Time(nullptr);
    s.Game(0.5f);
    pan->Anim1Time(nullptr);
    s.Game(0.15f);
    // The two looks add up to 1: a value of 0.4 shows the fried one at 0.4 and leaves the raw one
    // at 0.6.
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(pan->displayItem.Get()), 0.4f);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(pan->hideItem.Get()), 0.6f);
    EXPECT_EQ(s.t.LogCount("play sound:锅热菜"), 1u);
    // Brings the clock to 1.05 s after the first sizzle, so the next call sounds again. The silent
    // call at 0.5 s must not restart the wait, or only 0.55 s would have passed.
    s.Game(0.4f);
    pan->Anim1Time(nullptr);
    EXPECT_EQ(s.t.LogCount("play sound:锅热菜"), 2u);
}

}  // namespace
