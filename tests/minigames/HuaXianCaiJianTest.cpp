// Cutting along dotted lines: a whole cut, a short lift and a long one, the clips of the skeletal
// variant and the hidden scissors of the path variant.
#include <gtest/gtest.h>

#include "engine/effects/SkeletonAnimation.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "minigames/cutting/HuaXianCaiJianAnim.h"
#include "minigames/cutting/HuaXianCaiJianCtrl.h"
#include "minigames/cutting/HuaXianCaiJianCtrl2.h"
#include "tests/minigames/PlayroomFixture.h"
#include "ui/moves/UIMovePath.h"

using namespace engine;

namespace {

// Builds a one-line cutting step and plays it with a pressed pointer, from picking up the scissors
// to the end of the step. Carrying the scissors to the line starts it: they are parked in the
// line's slot and the same press goes on to drag the handle. Reaching the end fires the line's
// animEvent, on which the controller plays a clip, waits animTime and ends the step when no line
// is left. The later tests skip the drag and fire animEvent themselves to see only what the
// controllers do with it.
struct Cutting : PlayroomScene {
    HuaXianCaiJianCtrl* ctrl = nullptr;
    HuaXianCaiJianAnim* line = nullptr;
    DragItem* scissors = nullptr;
    SkeletonAnimation* armature = nullptr;
    int cuts = 0, finished = 0;

    Cutting() {
        t.Build([&] {
            GameObject* step = Pic("Cutting", {0, 0});
            ctrl = step->AddComponent<HuaXianCaiJianCtrl>();
            GameObject* s = Pic("Scissors", {-600, 0});
            s->AddComponent<ItemActionTrigger>();
            scissors = s->AddComponent<DragItem>();
            ctrl->dragItem = scissors;
            armature = Node("Armature", {0, 0}, step->transform())->AddComponent<SkeletonAnimation>();
            ctrl->anim = armature;
            GameObject* l = Node("Line0", {0, 0}, step->transform());
            line = l->AddComponent<HuaXianCaiJianAnim>();
            line->slot = Pic("Slot", {0, 0}, l->transform())->transform();
            // The dots and the cut lie at 200, halfway between the handle's start at 0 and its end
            // at 400.
            line->line = Pic("Dots", {200, 0}, l->transform())->transform();
            line->displayImg = Pic("Cut", {200, 0}, l->transform())->transform();
            Transform* end = Node("End", {400, 0}, l->transform())->transform();
            GameObject* h = Pic("Handle", {0, 0}, l->transform());
            h->AddComponent<ItemActionTrigger>()->targetTrans = {Ref<Transform>(end)};
            auto* handle = h->AddComponent<DragItem>();
            h->AddComponent<DragItemTrigger1Time>()->triggerPos = end;
            line->dragItem2 = handle;
            ctrl->huaXianCaiJianAnims.emplace_back(line);
            line->animEvent.AddListener(Action<>([this] { ++cuts; }));
            ctrl->finEvent.AddListener(Action<>([this] { ++finished; }));
        });
        t.Step(0.004f);
        ctrl->Play();
        t.Step();
    }
    // Presses on the scissors and carries them to the line's start, still pressed.
    void ToLine() {
        Press(ScreenOf(scissors->transform()));
        // MoveTo counts in hundreds of canvas units: (0, 0) is the handle's start, and (4, 0) in
        // the first test is the end at 400.
        MoveTo(0, 0, 8);
        Game(0.05f);
    }
};

TEST(HuaXianCaiJian, ACutParksTheScissorsDragsTheHandleAndGoesOnAfterTheAnimation) {
    Cutting s;
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.line->line.Get()), 0);
    EXPECT_FALSE(s.armature->isPlaying());
    s.ToLine();
    EXPECT_TRUE(s.line->isPlaying);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.line->line.Get()), 1);
    EXPECT_EQ(s.scissors->transform()->parent(), s.line->slot.Get());
    // No second press was made: the pointer that carried the scissors now holds the handle.
    EXPECT_TRUE(s.line->dragItem2->isPickUp());
    s.MoveTo(4, 0, 8);
    s.Game(0.3f);
    EXPECT_EQ(s.cuts, 1);
    EXPECT_FALSE(s.line->isPlaying);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.line->displayImg.Get()), 1);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.line->line.Get()), 0);
    // The fixture sets no clip names, so this one comes from the controller's own list.
    EXPECT_EQ(s.armature->currentClip(), "kouzhao_1_1_animation");
    EXPECT_TRUE(s.armature->isPlaying());
    s.Release();
    // The second is counted from the cut, not from the release, and these two waits lie on either
    // side of it.
    s.Game(0.9f);
    EXPECT_EQ(s.finished, 0);
    s.Game(0.2f);  // animTime after the cut: no line left, the step ends
    EXPECT_EQ(s.finished, 1);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.ctrl->transform()), 0);
}

TEST(HuaXianCaiJian, ALiftOfAFifthOfASecondKeepsTheCutAndOneOfThreeTenthsCancelsIt) {
    Cutting s;
    s.ToLine();
    s.Release();
    s.Game(0.2f);
    // The press lands on the handle at the line's start inside the grace time, which lies between
    // 0.2 and 0.3 s. The 0.5 s hold after it gives any count left from the first lift time to run
    // out before the second lift.
    s.Press(DragScene::Screen(0, 0));
    EXPECT_TRUE(s.line->isPlaying);
    s.Game(0.5f);
    s.Release();
    s.Game(0.3f);
    EXPECT_FALSE(s.line->isPlaying);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.line->line.Get()), 0);
    // A cancelled line no longer takes presses on its handle, and the scissors have the line as
    // their target again, which lets them start it once more.
    EXPECT_EQ(s.line->dragItem2->GetComponent<CanvasGroup>()->blocksRaycasts(), false);
    auto* targets = s.scissors->targetTrans();
    ASSERT_TRUE(targets);
    ASSERT_FALSE(targets->empty());
    EXPECT_EQ((*targets)[0].Get(), s.line->transform());
    s.Game(0.5f);
    EXPECT_NE(s.scissors->transform()->parent(), s.line->slot.Get());
    // The scissors can be carried to the line again.
    s.ToLine();
    EXPECT_TRUE(s.line->isPlaying);
}

TEST(HuaXianCaiJianCtrl, LinesWithoutAClipGoOnAtOnce) {
    Cutting s;
    HuaXianCaiJianAnim* more[2] = {};
    s.t.Build([&] {
        for (int i = 0; i < 2; ++i) {
            // These lines have no slot, handle or pictures; that is enough here, because the test
            // fires animEvent without a drag.
            GameObject* g = s.Node("Line" + std::to_string(i + 1), {0, -300}, s.ctrl->transform());
            more[i] = g->AddComponent<HuaXianCaiJianAnim>();
        }
    });
    // A fresh step whose names list has one clip and one empty name; the third line is past it.
    HuaXianCaiJianCtrl* ctrl = nullptr;
    s.t.Build([&] {
        ctrl = s.Node("Step2", {0, 0})->AddComponent<HuaXianCaiJianCtrl>();
        ctrl->anim = s.armature;
        ctrl->animNameArray = {"clip0", ""};
        ctrl->huaXianCaiJianAnims = {Ref<HuaXianCaiJianAnim>(s.line), Ref<HuaXianCaiJianAnim>(more[0]),
                                     Ref<HuaXianCaiJianAnim>(more[1])};
    });
    s.t.Step();
    for (HuaXianCaiJianAnim* l : more) l->animEvent.Invoke();
    // Both lines lead to a wait of zero: index 1 has an empty clip name and index 2 is past the
    // two-entry list. Waiting the usual second would hold up the step with no clip playing.
    EXPECT_FLOAT_EQ(more[0]->animTime, 0);
    EXPECT_FLOAT_EQ(more[1]->animTime, 0);
    EXPECT_NE(s.armature->currentClip(), "clip0");
    s.line->animEvent.Invoke();
    EXPECT_EQ(s.armature->currentClip(), "clip0");
    EXPECT_FLOAT_EQ(s.line->animTime, 1);
}

TEST(HuaXianCaiJianCtrl2, EachCutMovesItsPathWhileTheScissorsHideForASecond) {
    PlayroomScene s;
    HuaXianCaiJianCtrl2* ctrl = nullptr;
    HuaXianCaiJianAnim* line = nullptr;
    UIMovePath* path = nullptr;
    DragItem* scissors = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Pic("Cutting2", {0, 0});
        ctrl = g->AddComponent<HuaXianCaiJianCtrl2>();
        line = s.Node("Line", {0, 0}, g->transform())->AddComponent<HuaXianCaiJianAnim>();
        GameObject* p = s.Pic("Piece", {0, 0}, g->transform());
        path = p->AddComponent<UIMovePath>();
        path->posArray = {Ref<Transform>(s.Node("P1", {300, 0}, g->transform())->transform())};
        // Times pair with positions by index: one move to x 300 taking 1 s.
        path->timeArray = {1};
        GameObject* sc = s.Pic("Scissors", {-600, 0});
        sc->AddComponent<ItemActionTrigger>();
        scissors = sc->AddComponent<DragItem>();
        ctrl->huaXianCaiJianAnims = {Ref<HuaXianCaiJianAnim>(line)};
        ctrl->uIMovePaths = {Ref<UIMovePath>(path)};
        ctrl->dragItem = scissors;
    });
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(ctrl->transform()), 0);
    s.t.Step(0.004f);
    EXPECT_FALSE(path->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(line->animTime, 1);
    ctrl->Play();
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(ctrl->transform()), 1);
    line->animEvent.Invoke();
    EXPECT_TRUE(path->gameObject()->activeSelf());
    EXPECT_FALSE(scissors->gameObject()->activeSelf());
    // 0.95 s and 1.05 s after the cut lie around the one second for which the scissors are gone;
    // the piece's own 1 s move is over by the later check too.
    s.Game(0.95f);
    EXPECT_FALSE(scissors->gameObject()->activeSelf());
    s.Game(0.1f);
    EXPECT_TRUE(scissors->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(scissors->transform()), 1);
    EXPECT_FALSE(path->gameObject()->activeSelf());
}

}  // namespace
