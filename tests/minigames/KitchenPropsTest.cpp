// The kitchen props: dough rolling, the flour sieve, the egg, the pouring bottle, the stirring bowl,
// the blender, the knife and the clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/effects/ParticleSystem.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "minigames/kitchen/BeatEggsAnim.h"
#include "minigames/kitchen/BlenderAnim.h"
#include "minigames/kitchen/ClockCtrl2.h"
#include "minigames/kitchen/FlourSieveGame.h"
#include "minigames/kitchen/GanMianAnim.h"
#include "minigames/kitchen/GanMianCtrl.h"
#include "minigames/kitchen/JiaoBanCtrl.h"
#include "minigames/kitchen/JiaoBanJiAnimWithDragItem.h"
#include "minigames/kitchen/KnifeAnim.h"
#include "minigames/kitchen/LinYuShuiZhuAnim.h"
#include "minigames/kitchen/ShaLaJiangAnim.h"
#include "tests/minigames/PlayroomFixture.h"
#include "ui/display/DisplayComponents.h"

using namespace engine;

namespace {

// Plays each kitchen prop in a small scene of its own and checks when its steps happen. A test
// builds the prop, lets it take its starting state and, where needed, starts it by a direct call
// or by firing the event a drag would fire. It then steps time to just before and just after a
// limit and reads opacity, positions, counters and the sound log, whose counts add up over the
// whole test. Angles are read as signed degrees from -180 to 180, so a hand at 300 reads -60.
float Z(Transform* t) { return Mathf::DeltaAngle(0, t->localEulerAngles().z); }

DragItem* Item(PlayroomScene& s, const std::string& name, Vector2 at) {
    GameObject* g = s.Pic(name, at);
    g->AddComponent<ItemActionTrigger>();
    return g->AddComponent<DragItem>();
}

// A rolling station with the given number of dough pictures. A change from one picture to the next
// takes one stroke of the pin, so three pictures need two strokes and one needs none.
struct Dough : PlayroomScene {
    GanMianCtrl* ctrl = nullptr;
    int finished = 0;

    explicit Dough(int pictures) {
        t.Build([&] {
            GameObject* g = Pic("Dough", {0, 0});
            ctrl = g->AddComponent<GanMianCtrl>();
            ctrl->ganMianZhang = Pic("Pin", {0, 0})->transform();
            ctrl->UpPos = Node("Up", {0, 300})->transform();
            ctrl->BottomPos = Node("Bottom", {0, -300})->transform();
            for (int i = 0; i < pictures; ++i)
                ctrl->displayArray.emplace_back(Pic("Dough" + std::to_string(i), {0, 0}, g->transform())->transform());
            for (const char* name : {"ToUp", "ToBottom"}) {
                // Each chain template stands outside the station and carries its own node for the
                // arrows, so a search under the station finds only the chains the controller has
                // put there.
                GameObject* chain = Node(name, {500, 0});
                chain->AddComponent<ArrowOrbitBtn>()->btnParent =
                    Node("Arrows", {0, 0}, chain->transform())->transform();
                (std::string(name) == "ToUp" ? ctrl->ToUpBtnPrefab : ctrl->ToBottomBtnPrefab) = chain;
            }
            ctrl->finEvent.AddListener(Action<>([this] { ++finished; }));
        });
        t.Step(0.004f);
    }
    ArrowOrbitBtn* Chain() const {
        // The last chain found is taken as the newest, which matters while a finished one is still
        // under the station; null when there is no chain.
        auto chains = ctrl->gameObject()->GetComponentsInChildren<ArrowOrbitBtn>();
        return chains.empty() ? nullptr : chains.back();
    }
};

TEST(GanMianCtrl, ThreePicturesRollDownThenUpAndFinishAfterTheSecondChange) {
    {
        Dough s(3);
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.ctrl->displayArray[0].Get()), 1);
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.ctrl->displayArray[1].Get()), 0);
        EXPECT_EQ(s.ctrl->ganMianZhang->position(), s.ctrl->UpPos->position());
        s.ctrl->Play();
        for (int stroke = 0; stroke < 2; ++stroke) {
            ArrowOrbitBtn* chain = s.Chain();
            ASSERT_TRUE(chain) << stroke;
            EXPECT_EQ(chain->gameObject()->name, stroke == 0 ? "ToBottom" : "ToUp");
            s.Game(0.2f);
            // Stands for the player finishing the arrows; the station then waits 1 s before the
            // next picture.
            chain->finishEvent.Invoke();
            s.Game(0.95f);
            EXPECT_EQ(s.t.LogCount("play sound:小成功"), static_cast<size_t>(stroke)) << stroke;
            s.Game(0.1f);  // 1 s after the chain: the next picture with its burst
            EXPECT_EQ(s.t.LogCount("play sound:小成功"), static_cast<size_t>(stroke + 1)) << stroke;
            EXPECT_EQ(s.ctrl->ganMianZhang->position(), (stroke == 0 ? s.ctrl->BottomPos : s.ctrl->UpPos)->position());
            // Even the last picture does not end the game at once: finEvent comes within the next
            // half second.
            EXPECT_EQ(s.finished, 0);
            s.Game(0.5f);
            if (stroke == 0) Destroy(chain->gameObject());
        }
        EXPECT_EQ(s.finished, 1);
        EXPECT_EQ(s.ctrl->index, 2);
    }
    // One picture: nothing to roll.
    Dough one(1);
    // With nothing to roll, Play ends the game inside the call, without a frame.
    one.ctrl->Play();
    EXPECT_EQ(one.finished, 1);
}

TEST(FlourSieveGame, TheSieveCanBeDraggedOnlyPointEightSecondsAfterItsMove) {
    PlayroomScene s;
    FlourSieveGame* game = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Pic("Station", {0, 0});
        game = g->AddComponent<FlourSieveGame>();
        game->mianFenShaiView = s.View(g);
        game->mianFenPanDragItem = Item(s, "Bowl", {-400, 0});
        s.View(game->mianFenPanDragItem->gameObject());
        game->mianFenShaiDragItem = Item(s, "Sieve", {400, 0});
        // The sieve is the same object as its drag item, so moving it into place also moves what
        // the player will pick up.
        game->mianFenShai = game->mianFenShaiDragItem->transform();
        game->mianFenShaiPos2 = s.Node("SievePlace", {0, 200})->transform();
    });
    int finished = 0;
    game->finEvent.AddListener(Action<>([&finished] { ++finished; }));
    s.t.Step(0.004f);
    game->Play();
    s.Game(1.55f);
    EXPECT_FALSE(game->mianFenPanDragItem->isActive);
    s.Game(0.1f);
    EXPECT_TRUE(game->mianFenPanDragItem->isActive);
    game->mianFenPanDragItem->finEvent.Invoke();
    s.Game(0.5f);
    EXPECT_NEAR((game->mianFenShai->position() - game->mianFenShaiPos2->position()).Magnitude(), 0, 1e-3f);
    // Time since the bowl's drag is now 0.5 + 0.75 = 1.25 s. The move takes half a second and the
    // lock 0.8 s more, 1.3 s in all, so the sieve opens between this check and the next at 1.35 s.
    s.Game(0.75f);
    EXPECT_FALSE(game->mianFenShaiDragItem->isActive);
    s.Game(0.1f);
    EXPECT_TRUE(game->mianFenShaiDragItem->isActive);
    game->mianFenShaiDragItem->finEvent.Invoke();
    s.Game(0.45f);
    EXPECT_EQ(finished, 0);
    s.Game(0.1f);
    EXPECT_EQ(finished, 1);
}

TEST(BeatEggsAnim, TheEggKnocksOpensLeavesAndASecondPlayStartsWhole) {
    PlayroomScene s;
    BeatEggsAnim* egg = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Pic("Eggs", {0, 0});
        egg = g->AddComponent<BeatEggsAnim>();
        egg->jiDanTran = s.Pic("Egg", {0, 0}, g->transform())->transform();
        egg->display1 = s.Pic("Whole", {0, 0}, egg->jiDanTran.Get())->transform();
        egg->display2 = s.Pic("Cracking", {0, 0}, egg->jiDanTran.Get())->transform();
        egg->display3 = s.Pic("Open", {0, 0}, egg->jiDanTran.Get())->transform();
        egg->jiDanYe = s.Pic("Yolk", {0, -100}, g->transform())->transform();
        egg->startPos = s.Node("Start", {0, 200})->transform();
        egg->Pos2 = s.Node("Rim", {0, 0})->transform();
        egg->outScreenPos = s.Node("Out", {1500, 200})->transform();
        egg->liZi = s.Node("Burst", {0, 0}, g->transform())->AddComponent<ParticleSystem>();
    });
    s.t.Step(0.004f);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(egg->transform()), 0);
    EXPECT_FALSE(egg->liZi->gameObject()->activeSelf());
    // The second round starts while the first is still running, which shows that Play drops the
    // pending steps and resets the pictures before it begins again.
    for (int round = 0; round < 2; ++round) {
        egg->Play();
        // No frame has passed since Play, so the whole egg, the open one and the yolk are set
        // inside the call.
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(egg->display1.Get()), 1);
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(egg->display3.Get()), 0);
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(egg->jiDanYe.Get()), 1);
        s.Game(0.52f);
        EXPECT_EQ(s.t.LogCount("play sound:敲鸡蛋"), static_cast<size_t>(round + 1));
        s.Game(0.5f);
        EXPECT_EQ(s.t.LogCount("play sound:开鸡蛋"), static_cast<size_t>(round + 1));
        if (round == 0) {
            s.Game(1.05f);
            EXPECT_TRUE(egg->liZi->gameObject()->activeSelf());
            EXPECT_FLOAT_EQ(PlayroomScene::Alpha(egg->display3.Get()), 1);
            continue;  // played again at 2.1 s
        }
        // This is 0.52 + 0.5 + 3.0 = 4.02 s into the second round. The first round would have
        // reached its own four seconds about 2 s earlier, so a single sound means that its steps
        // were dropped.
        s.Game(3.0f);  // 4 s after this Play
        EXPECT_EQ(s.t.LogCount("play sound:daojuchuxian"), 1u);
        s.Game(0.6f);
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(egg->transform()), 0);
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(egg->jiDanYe.Get()), 0);
    }
    s.Game(3);
    EXPECT_EQ(s.t.LogCount("play sound:daojuchuxian"), 1u);  // the first round's steps never ran
}

TEST(ShaLaJiangAnim, TheBottleStaysInTheHolderUntouchableForThreeAndAHalfSeconds) {
    PlayroomScene s;
    ShaLaJiangAnim* target = nullptr;
    DragItem* bottle = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Pic("Salad", {0, 0});
        target = g->AddComponent<ShaLaJiangAnim>();
        target->slot = s.Node("Holder", {0, 200}, g->transform())->transform();
        target->displayItem = s.Pic("Dressed", {0, 0}, g->transform())->transform();
        target->hideItem = s.Pic("Plain", {0, 0}, g->transform())->transform();
        bottle = Item(s, "Bottle", {-500, 0});
    });
    s.t.Step(0.004f);
    // Sets the starting state by hand, so that the full opacity read later must come from
    // AnimPlay.
    MyUGUI::FadeImmediate(target->displayItem.Get(), 0);
    target->AnimPlay(bottle->gameObject());
    EXPECT_EQ(bottle->transform()->parent(), target->slot.Get());
    // The bottle takes no taps at 3.4 s and takes them again at 3.55 s, either side of the 3.5 s
    // in the holder; by the first check the pictures have swapped.
    s.Game(3.4f);
    EXPECT_FALSE(bottle->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(s.t.LogCount("play sound:倒牛奶"), 1u);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(target->displayItem.Get()), 1);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(target->hideItem.Get()), 0);
    s.Game(0.15f);
    EXPECT_TRUE(bottle->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_FALSE(bottle->isInAction);
}

TEST(JiaoBan, TheBowlFollowsTheProgressAndTheBlenderStopSilencesItsLoop) {
    PlayroomScene s;
    // The last check asks the audio layer itself whether the loop is playing, not just the log, so
    // the group is registered with a clip.
    AudioMiddleware::Get().RegisterGroup("搅拌机Loop", {1.0f, {AudioClip::Create("搅拌机Loop", 30)}});
    JiaoBanCtrl* bowl = nullptr;
    JiaoBanJiAnimWithDragItem* blender = nullptr;
    BlenderAnim* stick = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Pic("Bowl", {0, 0});
        bowl = g->AddComponent<JiaoBanCtrl>();
        bowl->displayImgArray.emplace_back(s.Pic("Batter", {0, 0}, g->transform())->transform());
        bowl->hideImgArray.emplace_back(s.Pic("Flour", {0, 0}, g->transform())->transform());
        stick = s.Node("Stick", {0, 0})->AddComponent<BlenderAnim>();
        stick->UnRotateSlot = s.Node("Handle", {0, 0}, stick->transform())->transform();
        bowl->jiaoBanBangView = stick;
        GameObject* b = s.Node("Blender", {0, 0});
        blender = b->AddComponent<JiaoBanJiAnimWithDragItem>();
        blender->dragItem = Item(s, "Whisk", {300, 0});
    });
    s.t.Step(0.004f);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(bowl->displayImgArray[0].Get()), 0);
    bowl->ValueChange(0.5f);
    s.Game(0.12f);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(bowl->displayImgArray[0].Get()), 0.5f);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(bowl->hideImgArray[0].Get()), 0.5f);
    // The stick's upright part stays upright however the stick turns.
    stick->transform()->SetLocalEulerAngles({0, 0, 40});
    // The upright part is set right during a frame: with the stick at 40 degrees its own local
    // angle has to become -40 for the world angle to be 0.
    s.t.Step();
    EXPECT_NEAR(Mathf::DeltaAngle(0, stick->UnRotateSlot->eulerAngles().z), 0, 1e-3f);
    DragItem* whisk = blender->dragItem.Get();
    whisk->ChildActionStartEvent.Invoke();
    whisk->ChildActionStartEvent.Invoke();  // a second start plays the loop again
    EXPECT_EQ(s.t.LogCount("play sound:搅拌机Loop"), 2u);
    EXPECT_TRUE(AudioMiddleware::Get().IsSoundPlaying("搅拌机Loop"));
    // One stop is enough after two starts; a loop left over from the first would go on sounding.
    whisk->ChildActionStopEvent.Invoke();
    EXPECT_FALSE(AudioMiddleware::Get().IsSoundPlaying("搅拌机Loop"));
}

TEST(KnifeAnim, StrokesCloserThanAQuarterSecondGiveOneSwish) {
    PlayroomScene s;
    KnifeAnim* knife = nullptr;
    s.t.Build([&] {
        knife = s.Node("Knife", {0, 0})->AddComponent<KnifeAnim>();
        knife->liZi = s.Node("Chips", {0, 0}, knife->transform())->AddComponent<ParticleSystem>();
    });
    s.t.Step(0.004f);
    EXPECT_FALSE(knife->liZi->gameObject()->activeSelf());
    knife->Play();
    s.Game(0.2f);
    // This stroke, 0.2 s after the first, is silent. The next comes 0.1 s after it but 0.3 s after
    // the first and sounds again, so the quarter second runs from the last stroke that was heard.
    knife->Play();
    EXPECT_EQ(s.t.LogCount("play sound:shua"), 1u);
    EXPECT_TRUE(knife->liZi->isPlaying());
    s.Game(0.1f);
    knife->Play();
    EXPECT_EQ(s.t.LogCount("play sound:shua"), 2u);
}

TEST(ClockCtrl2, AHiddenClockTurnsLaterAndShorterThanAShownOne) {
    struct Row {
        bool shown;
        float handsFrom, handsTo;
        size_t ticks;
    };
    // A hidden clock spends 0.8 s before its hands move, and in both rows they stop at 3 s: 2.2 s
    // of turning with four ticks against 3 s with six.
    for (Row r : {Row{false, 0.8f, 3, 4}, Row{true, 0, 3, 6}}) {
        PlayroomScene s;
        ClockCtrl2* clock = nullptr;
        s.t.Build([&] {
            GameObject* g = s.Pic("Clock", {0, 0});
            s.View(g);
            clock = g->AddComponent<ClockCtrl2>();
            clock->rotate1 = s.Node("Fast", {0, 0}, g->transform())->transform();
            clock->rotate2 = s.Node("Slow", {0, 0}, g->transform())->transform();
            clock->shakeTran = s.Node("Bell", {0, 0}, g->transform())->transform();
        });
        s.t.Step(0.004f);
        auto* view = clock->GetComponent<ViewItemDisplay>();
        if (r.shown) view->ShowImmediately();
        // Starts the hand off zero so that the reset made by Play can be seen.
        clock->rotate2->SetLocalEulerAngles({0, 0, 30});
        clock->Play();
        EXPECT_NEAR(Z(clock->rotate2.Get()), 0, 1e-3f);
        EXPECT_TRUE(view->isShowing());
        s.Game(r.handsFrom + 0.05f);
        EXPECT_LT(Z(clock->rotate2.Get()), -0.1f) << r.shown;  // on its way
        // This brings the time to 2.95 s in both rows: 0.85 + 2.1 hidden, 0.05 + 2.9 shown. The
        // bell must be still until the hands stop at 3 s.
        s.Game(r.handsTo - r.handsFrom - 0.1f);
        EXPECT_EQ(clock->shakeTran->localPosition(), Vector3(0, 0, 0)) << r.shown;
        s.Game(0.1f);
        EXPECT_NEAR(Z(clock->rotate2.Get()), -60, 0.1f) << r.shown;
        EXPECT_EQ(s.t.LogCount("play sound:钟表"), r.ticks) << r.shown;
        s.Game(0.5f);
        EXPECT_NE(clock->shakeTran->localPosition(), Vector3(0, 0, 0)) << r.shown;  // ringing
        EXPECT_TRUE(view->isShowing());
        s.Game(1.5f);
        EXPECT_FALSE(view->isShowing()) << r.shown;
    }
}

}  // namespace

namespace {

TEST(LinYuShuiZhuAnim, ADropShowsWaitsFallsFiftyUnitsAndTheNextComes) {
    for (int variants : {1, 3}) {
        PlayroomScene s;
        LinYuShuiZhuAnim* shower = nullptr;
        s.t.Build([&] {
            GameObject* g = s.Node("Shower", {0, 300});
            shower = g->AddComponent<LinYuShuiZhuAnim>();
            GameObject* drop = s.Pic("Drop", {0, 0}, g->transform());
            for (int i = 0; i < variants; ++i) s.Pic("Variant" + std::to_string(i), {0, 0}, drop->transform());
            shower->moveItem = drop->transform();
        });
        s.t.Step(0.004f);
        RectTransform* drop = DragScene::Rect(shower->moveItem.Get());
        for (int round = 0; round < 3; ++round) {
            int shown = 0;
            // However many variants a drop has, one is shown per fall, also when there is just one
            // to choose from.
            for (Transform* c : drop->Children()) shown += c->gameObject()->activeSelf() ? 1 : 0;
            EXPECT_EQ(shown, 1) << variants;
            EXPECT_NEAR(drop->anchoredPosition().y, 0, 1e-3f);
            s.Game(1.45f);  // waits at least 1.5 s
            EXPECT_NEAR(drop->anchoredPosition().y, 0, 1e-3f);
            // Falls within 3 to 5 s after at most 2.5 s, then starts again at the head.
            float lowest = 0;
            // The wait left is at most 2.5 - 1.45 = 1.05 s and the fall at most 5 s, 6.05 s in
            // all, so 6.1 s is enough. The loop ends early once the drop has been below -49 and is
            // back above -1, which marks the next drop.
            for (float waited = 0; waited < 6.1f && !(lowest < -49 && drop->anchoredPosition().y > -1);
                 waited += 0.05f) {
                // Steps of 0.05 s keep the start of the next round no more than that late, so its
                // first check after 1.45 s still falls within the 1.5 s wait.
                s.Game(0.05f);
                lowest = std::min(lowest, drop->anchoredPosition().y);
            }
            EXPECT_LT(lowest, -49) << variants;
        }
    }
}

TEST(GanMianAnim, EachRubShowsTheProgressWithTheSoundAndParticlesAtMostEveryHalfSecond) {
    PlayroomScene s;
    GanMianAnim* dough = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Pic("Dough", {0, 0});
        dough = g->AddComponent<GanMianAnim>();
        dough->liZi = s.Node("Flour", {0, 0}, g->transform())->AddComponent<ParticleSystem>();
        GameObject* pictures = s.Node("Pictures", {0, 0}, g->transform());
        for (int i = 0; i < 3; ++i) s.Pic("Dough" + std::to_string(i), {0, 0}, pictures->transform());
        dough->display = pictures->AddComponent<MultiPicGradientDisplay>();
    });
    DragItem* pin = Item(s, "Pin", {-400, 0});
    s.t.Step(0.004f);
    for (int i = 0; i < 7; ++i) {
        // The value goes in first, because Anim1Time shows the progress it finds there.
        dough->value = 0.1f * static_cast<float>(i + 1);
        dough->Anim1Time(pin);
        s.Game(0.1f);
    }
    // Seven rubs fall at 0 to 0.6 s; those at 0 and 0.5 s sound and the others are inside the half
    // second.
    EXPECT_EQ(s.t.LogCount("play sound:擀面杖"), 2u);
    EXPECT_TRUE(dough->liZi->isPlaying());
    s.Game(0.3f);
    // At 0.7 the last picture is on its way in.
    EXPECT_GT(PlayroomScene::Alpha(dough->display->tranArray[2].Get()), 0.1f);
}

}  // namespace
