// The screw animations: turning steps, completion, the arrow chain's end, the wrench swing, the
// loosening members' visibility and the chain of four.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/knobs/RotatingTouchControl.h"
#include "minigames/screws/BanShouLuoSiAnim.h"
#include "minigames/screws/BanShouLuoSiAnim2.h"
#include "minigames/screws/LuoSiDaoTotalCtrl.h"
#include "minigames/screws/Lv2ShuGuiLuoSiAnim.h"
#include "minigames/screws/Lv2ShuGuiLuoSiAnim2.h"
#include "tests/minigames/PlayroomFixture.h"
#include "ui/anims/UIFrameAnim.h"

using namespace engine;

namespace {

// Drives the screw and wrench animations without real circling: Report raises the touch control's
// ValueChangeEvent, and the tests read pictures, angles, sounds and finEvent. Screws holds the
// shared tool, and Screw<T> adds a fully wired screw of any member type to the running scene. A
// screw takes reports after AnimPlay has put the tool in place, and a value of 1 or more completes
// it. Angles are read between -180 and 180, so a swing to either side keeps its sign.
float Z(Transform* t) { return Mathf::DeltaAngle(0, t->localEulerAngles().z); }

struct Screws : PlayroomScene {
    DragItem* tool = nullptr;

    Screws() {
        t.Build([&] {
            GameObject* g = Pic("Screwdriver", {-600, 0});
            g->AddComponent<ItemActionTrigger>();
            tool = g->AddComponent<DragItem>();
        });
        t.Step(0.004f);
    }

    // T needs the slots and pictures set below. The integer behind finished is captured by pointer
    // and must live as long as the event can fire; null adds no listener.
    template <class T>
    T* Screw(const std::string& name, int* finished = nullptr) {
        T* made = nullptr;
        t.Build([&] {
            GameObject* g = Pic(name, {0, 0});
            View(g);
            made = g->AddComponent<T>();
            made->slot = Node("Slot", {0, 0}, g->transform())->transform();
            made->dragItemRotateSlot = Node("Swing", {0, 0}, g->transform())->transform();
            // Nested under the swing node, so a tool parked here turns with it.
            made->dragItemSlot = Node("WrenchSlot", {0, 0}, made->dragItemRotateSlot.Get())->transform();
            made->luoSiFuShi = Pic("Top", {0, 0}, g->transform())->transform();
            made->luoSiCeShi = Pic("Side", {0, 0}, g->transform())->transform();
            made->luoSiDao = Pic("Driver", {0, 0}, g->transform())->transform();
            GameObject* hand = Pic("Hand", {0, 0}, g->transform());
            made->luoSiDaoAnim = hand->AddComponent<UIFrameAnim>();
            // Without autoStart, isPlaying becomes true only through a turning step, which the
            // tests rely on.
            made->luoSiDaoAnim->autoStart = false;
            for (const char* frame : {"Frame1", "Frame2"})
                made->luoSiDaoAnim->imgs.emplace_back(Pic(frame, {0, 0}, hand->transform())->transform());
            GameObject* c = Pic("Control", {0, 0}, g->transform());
            made->rotatingTouchControl = c->AddComponent<RotatingTouchControl>();
            if (finished) made->finEvent.AddListener(Action<>([finished] { ++*finished; }));
        });
        t.Step();
        // View leaves the node hidden, so it is shown at once for the visibility checks. The word
        // template is needed because the type of made depends on T.
        made->template GetComponent<ViewItemDisplay>()->ShowImmediately();
        return made;
    }
    static void Report(LuoSiAnimBase* screw, float c) { screw->rotatingTouchControl->ValueChangeEvent.Invoke(c); }
    static bool Showing(LuoSiAnimBase* screw) { return screw->GetComponent<ViewItemDisplay>()->isShowing(); }
};

TEST(Lv2ShuGuiLuoSiAnim, TheScrewTurnsAtMostOnceAHalfSecondAndCompletesOnce) {
    Screws s;
    int finished = 0;
    auto* screw = s.Screw<Lv2ShuGuiLuoSiAnim>("Screw", &finished);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(screw->luoSiFuShi.Get()), 1);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(screw->luoSiCeShi.Get()), 0);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(screw->luoSiDao.Get()), 0);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(screw->rotatingTouchControl->transform()), 0);
    screw->AnimPlay(s.tool->gameObject());
    EXPECT_EQ(s.tool->transform()->parent(), screw->slot.Get());
    s.Game(0.25f);
    // The dragged tool fades out and the screw's own driver picture takes its place.
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.tool->transform()), 0);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(screw->luoSiDao.Get()), 1);
    s.Game(0.5f);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(screw->rotatingTouchControl->transform()), 1);
    // Fast circling: many reports, one step per half second.
    for (float c : {0.1f, 0.2f, 0.3f, 0.4f}) {
        Screws::Report(screw, c);
        s.t.Step();
    }
    EXPECT_EQ(s.t.LogCount("play sound:转螺丝"), 1u);
    EXPECT_TRUE(screw->luoSiDaoAnim->isPlaying);
    s.Game(0.5f);
    // One step is half a turn, which may read as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::fabs(Z(screw->luoSiFuShi.Get())), 180, 0.1f);
    EXPECT_FALSE(screw->luoSiDaoAnim->isPlaying);
    // The half second has passed, so this report is accepted as the second step.
    Screws::Report(screw, 0.5f);
    EXPECT_EQ(s.t.LogCount("play sound:转螺丝"), 2u);
    EXPECT_TRUE(Screws::Showing(screw));
    // The second step is still turning when the completion arrives, and completing must not wait
    // for it.
    Screws::Report(screw, 1);
    Screws::Report(screw, 1);  // once only
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 1u);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.tool->transform()), 1);
    s.Game(0.05f);
    // finEvent comes between 0.05 and 0.15 s after the completion.
    EXPECT_EQ(finished, 0);
    s.Game(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(s.t.LogCount("play sound:daojuchuxian"), 1u);
    EXPECT_FALSE(Screws::Showing(screw));
    s.Game(0.5f);
    // The screw ends showing its side picture instead of the top one it started with.
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(screw->luoSiFuShi.Get()), 0);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(screw->luoSiCeShi.Get()), 1);
}

TEST(Lv2ShuGuiLuoSiAnim, ACompletionWithoutAStepFinishesAndTheArrowEndTurnsTwiceWithoutFinEvent) {
    Screws s;
    int finished = 0;
    auto* first = s.Screw<Lv2ShuGuiLuoSiAnim>("First", &finished);
    first->AnimPlay(s.tool->gameObject());
    s.Game(0.3f);
    // A first report above 1 completes the screw at once, with no turn and so no turning sound.
    Screws::Report(first, 1.2f);
    s.Game(0.15f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(s.t.LogCount("play sound:转螺丝"), 0u);

    // Shares the counter of the first screw, so it must still read 1 at the end if the arrow route
    // raises no finEvent.
    auto* arrow = s.Screw<Lv2ShuGuiLuoSiAnim>("Arrow", &finished);
    arrow->ArrowOrbitBtnEnd();
    s.Game(0.9f);
    // Steps start every half second: two by 0.9 s and four by 2.05 s. Four half turns make 720
    // degrees, so the screw reads 0 again.
    EXPECT_EQ(s.t.LogCount("play sound:转螺丝"), 2u);
    EXPECT_TRUE(Screws::Showing(arrow));
    s.Game(1.15f);
    EXPECT_EQ(s.t.LogCount("play sound:转螺丝"), 4u);
    EXPECT_NEAR(Z(arrow->luoSiFuShi.Get()), 0, 0.1f);  // 720 degrees round
    // This one sound is from the first screw; the second comes 0.1 s later, when this screw hides.
    EXPECT_EQ(s.t.LogCount("play sound:daojuchuxian"), 1u);
    s.Game(0.1f);
    EXPECT_EQ(s.t.LogCount("play sound:daojuchuxian"), 2u);
    EXPECT_FALSE(Screws::Showing(arrow));
    EXPECT_EQ(finished, 1);
}

TEST(BanShouLuoSiAnim, AWrenchStepSwingsAQuarterOutAHalfAcrossAndAQuarterBack) {
    Screws s;
    int finished = 0;
    auto* screw = s.Screw<BanShouLuoSiAnim>("Bolt", &finished);
    screw->AnimPlay(s.tool->gameObject());
    // A wrench goes to the slot inside the swing node, not to the plain slot a screwdriver uses.
    EXPECT_EQ(s.tool->transform()->parent(), screw->dragItemSlot.Get());
    s.Game(0.3f);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(s.tool->transform()), 1);  // the wrench stays visible
    Screws::Report(screw, 0.1f);
    Transform* swing = screw->dragItemRotateSlot.Get();
    struct Row {
        float at, angle;
    };
    float now = 0;
    // The swing keeps 200 degrees a second: 25 out in 0.125 s, 50 across in 0.25 s, 25 back in
    // 0.125 s. The tolerance of 2.5 degrees is 0.0125 s of that movement.
    for (Row r : {Row{0.125f, 25}, Row{0.375f, -25}, Row{0.5f, 0}}) {
        s.Game(r.at - now);
        now = r.at;
        EXPECT_NEAR(Z(swing), r.angle, 2.5f) << r.at;
    }
    // The bolt still makes the usual half turn while the wrench only swings.
    EXPECT_NEAR(std::fabs(Z(screw->luoSiFuShi.Get())), 180, 0.1f);
    Screws::Report(screw, 1);
    s.Game(0.15f);
    EXPECT_EQ(finished, 0);  // wrenches fire no finEvent
    EXPECT_FALSE(Screws::Showing(screw));
}

TEST(LuoSiAnimBase, LooseningMembersStayVisibleWithoutHideWhenFinish) {
    struct Row {
        int member;
        bool hideWhenFinish;
        bool visibleAfter;
    };
    // All four pairs of member and flag are tried; the screw stays visible exactly when the flag
    // is off.
    for (Row r : {Row{0, true, false}, Row{0, false, true}, Row{1, false, true}, Row{1, true, false}}) {
        Screws s;
        int finished = 0;
        // The two branches return different pointer types, so one is cast to the base and the
        // other then converts to it.
        LuoSiAnimBase* screw = r.member == 0
                                   ? static_cast<LuoSiAnimBase*>(s.Screw<Lv2ShuGuiLuoSiAnim2>("Loose", &finished))
                                   : s.Screw<BanShouLuoSiAnim2>("LooseBolt", &finished);
        if (r.member == 0) {
            // The loosening screw starts enlarged and shrinks from 1.2 to 1, while the loosening
            // bolt starts with its top picture hidden.
            EXPECT_FLOAT_EQ(screw->luoSiFuShi->localScale().x, 1.2f);
        } else {
            EXPECT_FLOAT_EQ(PlayroomScene::Alpha(screw->luoSiFuShi.Get()), 0);
        }
        screw->HideWhenFinish = r.hideWhenFinish;
        screw->AnimPlay(s.tool->gameObject());
        s.Game(0.3f);
        Screws::Report(screw, 1);
        s.Game(0.6f);
        EXPECT_EQ(Screws::Showing(screw), r.visibleAfter) << r.member << r.hideWhenFinish;
        // The wrench member raises no finEvent here either.
        EXPECT_EQ(finished, r.member == 0 ? 1 : 0) << r.member;
        if (r.member == 0) {
            EXPECT_NEAR(screw->luoSiFuShi->localScale().x, 1, 1e-3f);
        }
    }
}

TEST(LuoSiDaoTotalCtrl, FourScrewsOnOneDropFollowEachOtherAndAWrenchStopsTheChain) {
    for (bool withWrench : {false, true}) {
        Screws s;
        LuoSiDaoTotalCtrl* chain = nullptr;
        LuoSiAnimBase* members[4] = {};
        for (int i = 0; i < 4; ++i) {
            // The wrench stands third, so two screws must pass the turn on before the chain
            // reaches it.
            if (withWrench && i == 2)
                members[i] = s.Screw<BanShouLuoSiAnim>("Bolt");
            else
                members[i] = s.Screw<Lv2ShuGuiLuoSiAnim>("Screw" + std::to_string(i));
        }
        int finished = 0;
        s.t.Build([&] {
            chain = s.Node("Chain", {0, 0})->AddComponent<LuoSiDaoTotalCtrl>();
            chain->anim1 = members[0];
            chain->anim2 = members[1];
            chain->anim3 = members[2];
            chain->anim4 = members[3];
            chain->finEvent.AddListener(Action<>([&finished] { ++finished; }));
        });
        s.t.Step();
        chain->AnimPlay(s.tool->gameObject());
        // The chain takes the dropped tool away at once, and the single drop serves all four
        // members.
        EXPECT_FALSE(s.tool->gameObject()->activeSelf());
        for (int i = 0; i < 4; ++i) {
            s.Game(0.3f);
            // Completes the member whose turn it is; the 1.45 s below leave time for the next one
            // to begin.
            Screws::Report(members[i], 1);
            s.Game(0.1f);  // the member's finEvent
            s.Game(1.45f);
            // The chain moves on by finEvent, which a wrench does not raise, so the fourth screw
            // never gets its turn.
            if (withWrench && i == 2) break;
        }
        s.Game(0.2f);
        EXPECT_EQ(finished, withWrench ? 0 : 1) << withWrench;
        // The tool comes back only when the chain has run to its end.
        EXPECT_EQ(s.tool->gameObject()->activeSelf(), !withWrench) << withWrench;
    }
}

}  // namespace
