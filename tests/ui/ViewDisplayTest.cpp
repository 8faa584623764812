/*
 * Runs grouped views through shows and hides in a small canvas scene and checks, at chosen game
 * times, which objects have begun, ended or stayed put. A scene builder makes a panel with named
 * groups and counts finished shows and hides through the view's finishDelegate; the tests then
 * step time and read alpha, scale, position, colliders, particles and recorded sounds. Most
 * expected times come from two numbers: objects of one group start 0.25 s apart, and a preset runs
 * 0.7 s. The later tests drive the same panel through the static UIView calls and through
 * ViewController, and check the WaitView overlay.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/ui/ViewTestSupport.h"
#include "ui/views/UIView.h"
#include "ui/views/ViewController.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"
#include "ui/views/WaitView.h"

using namespace engine;

namespace {

// Text looked for in the log when a group has no tween. In a hide the message goes on with " :"
// and the object's name, so a change of wording has to be made here as well.
constexpr const char* kMissing = "tween 缺失，动画会中断执行，可能会影响之后的FSM运行";

// A grouped view "Panel" under the canvas with one child per entry of `groups` (name, number of
// objects); the objects are named <group>/<i>. `setup` runs before the view wakes.
struct GroupScene : ViewScene {
    GameObject* panel = nullptr;
    ViewDisplay* view = nullptr;
    std::vector<GameObject*> groups;
    std::vector<std::vector<GameObject*>> objects;
    int showEnds = 0;  // finishDelegate calls while the view is visible
    int hideEnds = 0;

    GroupScene(const std::vector<std::pair<std::string, int>>& layout,
               const std::function<void(ViewDisplay*)>& setup = {}, const std::string& name = "Panel") {
        // The children, the delegate and the changes made by `setup` all belong inside Build: the
        // view collects its groups when it wakes, so a group created afterwards would be missing
        // from viewItems.
        t.Build([&] {
            panel = UI(name, canvas->transform());
            for (const auto& [groupName, count] : layout) {
                groups.push_back(UI(groupName, panel->transform()));
                // A group with count 0 still gets its empty list, so groups[i] and objects[i] stay
                // the same group.
                objects.emplace_back();
                for (int i = 0; i < count; ++i)
                    objects.back().push_back(UI(groupName + "/" + std::to_string(i), groups.back()->transform()));
            }
            view = panel->AddComponent<ViewDisplay>();
            // The callback captures this scene by address, so a GroupScene must stay where it was
            // built; a copy would leave the counting to the first one.
            view->finishDelegate = ViewDisplay::FinishDelegate::Owned(view, [this] {
                // One delegate serves both directions. The panel's alpha is 1 when a show ends and
                // already 0 when a hide ends, so 0.5 tells them apart.
                if (Alpha(panel) > 0.5f)
                    ++showEnds;
                else
                    ++hideEnds;
            });
            if (setup) setup(view);
        });
    }
    GameObject* Obj(size_t group, size_t i) { return objects[group][i]; }
    // Game time from now until the object's group alpha turns 1 (its group begins).
    float TimeUntilShown(GameObject* g) {
        // Gives the seconds stepped by this call, so a caller adds what it stepped before: 0.2 s
        // plus about 0.3 s is a start at 0.5 s. Objects that scale or move have alpha 1 from their
        // first moment; for a fading object this would find the end of the fade instead.
        return StepUntil([&] { return Alpha(g) == 1; });
    }
};

// The name ending selects the preset without regard to case: "group_bMove" slides from the left,
// "group_emoveright" and "group_fspring" from the right, and "group_a", with no known ending,
// falls back to scaling.
TEST(ViewDisplayTest, GroupsAreFoundInChildOrderWithThePresetOfTheirNameEnding) {
    GroupScene s({{"group_a", 1}, {"group_bMove", 1}, {"group_cfade", 1}, {"group_dFadeFast", 1},
                  {"group_emoveright", 1}, {"group_fspring", 1}, {"other", 1}});
    // ASSERT and not EXPECT, since the loop below indexes six items.
    ASSERT_EQ(s.view->viewItems.size(), 6u) << "children not named group_ are no groups";
    struct Row {
        bool move, rotate, scale, fade;
        float duration;
        UIMoveDirection direction;
    };
    const Row rows[] = {
        {false, false, true, false, 0.7f, UIMoveDirection::Left}, {true, false, false, false, 0.7f, UIMoveDirection::Left},
        {false, false, false, true, 0.7f, UIMoveDirection::Left}, {false, false, false, true, 0.0f, UIMoveDirection::Left},
        {true, false, false, false, 0.7f, UIMoveDirection::Right}, {true, false, false, false, 0.7f, UIMoveDirection::Right},
    };
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(s.groups[i]->name);
        const ViewItem& item = s.view->viewItems[i];
        // The in and out records must enable the same parts, so that a group leaves in the way it
        // came.
        for (const UIAnimation* a : {&item.inAnim, &item.outAnim}) {
            EXPECT_EQ(a->move.enabled, rows[i].move);
            EXPECT_EQ(a->rotate.enabled, rows[i].rotate);
            EXPECT_EQ(a->scale.enabled, rows[i].scale);
            EXPECT_EQ(a->fade.enabled, rows[i].fade);
            // A direction means something for sliding groups alone, so the Left in the other rows
            // is a filler.
            if (rows[i].move) {
                EXPECT_EQ(a->move.moveDirection, rows[i].direction);
            }
        }
        EXPECT_EQ(item.inAnim.animationType(), UIAnimation::AnimationType::In);
        ASSERT_EQ(item.itemInfos.size(), 1u);
        EXPECT_EQ(item.itemInfos[0].go.Get(), s.Obj(i, 0));
    }
}

// Timeline of the show: group a's objects start at 0, 0.25 and 0.5 s. Group b starts with a's last
// object at 0.5 s, and as b has one object, c and the end step follow at nearly the same moment.
TEST(ViewDisplayTest, ShowBringsTheGroupsInOneAfterAnotherAndHideTakesThemOutInReverse) {
    GroupScene s({{"group_a", 3}, {"group_bmove", 1}, {"group_cfade", 1}});
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.Obj(0, 0)), 0) << "hidden at wake";
    s.view->Show();
    EXPECT_TRUE(ViewScene::Blocks(s.panel));
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.panel), 1);
    // Group a by scale, its objects 0.25 s apart.
    EXPECT_FLOAT_EQ(s.Obj(0, 0)->transform()->localScale().x, 0);
    // 0.2 s lies before the second object's start at 0.25 s, so exactly one object of group a has
    // grown.
    s.t.Step(0.2f);
    EXPECT_GT(s.Obj(0, 0)->transform()->localScale().x, 0);
    EXPECT_FLOAT_EQ(s.Obj(0, 1)->transform()->localScale().x, 0);
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.Obj(1, 0)), 0);
    // Group b begins when group a's last object begins, at 0.5 s, sliding in from the left.
    float begin = 0.2f + s.TimeUntilShown(s.Obj(1, 0));
    EXPECT_NEAR(begin, 0.5f, 0.03f);
    s.t.Step(0.1f);
    float x = ViewScene::Rect(s.Obj(1, 0))->anchoredPosition().x;
    EXPECT_LT(x, 0);
    // The slide starts at -(1920 + 200 * 0.5) = -2020, a canvas width plus the object's pivot
    // share, so a running slide lies between that and 0.
    EXPECT_GT(x, -2020);
    // Group c fades in.
    s.t.Step(0.1f);
    // About 0.2 s into a fade of 0.7 s, so alpha is strictly between its ends.
    float a = ViewScene::Alpha(s.Obj(2, 0));
    EXPECT_GT(a, 0);
    EXPECT_LT(a, 1);
    EXPECT_EQ(s.showEnds, 1) << "the end step comes when the last group's last object begins";
    // The end step came at the start of the last object, so the animations are still running; they
    // end at about 0.5 + 0.7 = 1.2 s, well within this wait.
    s.t.Advance(1.5f);
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.Obj(2, 0)), 1);
    EXPECT_NEAR(ViewScene::Rect(s.Obj(1, 0))->anchoredPosition().x, 0, 1e-3f);
    EXPECT_TRUE(s.view->isShowing());

    // Hide: c first, then b, then a.
    s.view->Hide();
    // A hide hands on when a group has finished, unlike this show, which hands on at a start. At
    // 0.3 s group c is still fading and b has not moved.
    s.t.Step(0.3f);
    EXPECT_LT(ViewScene::Alpha(s.Obj(2, 0)), 1);
    EXPECT_FLOAT_EQ(ViewScene::Rect(s.Obj(1, 0))->anchoredPosition().x, 0);
    s.StepUntil([&] { return ViewScene::Rect(s.Obj(1, 0))->anchoredPosition().x < 0; });
    EXPECT_FLOAT_EQ(s.Obj(0, 2)->transform()->localScale().x, 1) << "a waits for b";
    s.StepUntil([&] { return s.hideEnds == 1; });
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(s.Obj(0, i)->transform()->localScale().x, 0);
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.panel), 0);
    EXPECT_FALSE(ViewScene::Blocks(s.panel));
    EXPECT_FALSE(s.view->isShowing());
}

// Starts run backwards: object 2 at 0 s, object 1 at 0.25 s, object 0 at 0.5 s. The hide therefore
// ends at 0.5 + 0.7 = 1.2 s.
TEST(ViewDisplayTest, TheHideOfAGroupStartsItsObjectsLastFirstAQuarterSecondApart) {
    GroupScene s({{"group_a", 3}});
    s.view->Show();
    s.t.Advance(2);
    s.view->Hide();
    s.t.Step(0.1f);
    // Tests for a change and not for a smaller value, because an InBack curve first swings the
    // scale above 1 before it shrinks.
    EXPECT_NE(s.Obj(0, 2)->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(s.Obj(0, 1)->transform()->localScale().x, 1);
    s.t.Step(0.2f);  // 0.3 s
    EXPECT_NE(s.Obj(0, 1)->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(s.Obj(0, 0)->transform()->localScale().x, 1);
    float end = 0.3f + s.StepUntil([&] { return s.hideEnds == 1; });
    EXPECT_NEAR(end, 1.2f, 0.03f) << "the first object starts at 0.5 s and ends last";
}

// Group a's third object starts at 0.5 s and runs 0.7 s, so group b begins at 0.5 s by default and
// at 1.2 s with playNextGroupWhenFinish.
TEST(ViewDisplayTest, TheNextGroupStartsAtTheStartOrTheFinishOfThePreviousGroupsLastObject) {
    for (bool whenFinish : {false, true}) {
        SCOPED_TRACE(whenFinish);
        GroupScene s({{"group_a", 3}, {"group_b", 1}}, [&](ViewDisplay* v) { v->playNextGroupWhenFinish = whenFinish; });
        s.view->Show();
        EXPECT_NEAR(s.TimeUntilShown(s.Obj(1, 0)), whenFinish ? 1.2f : 0.5f, 0.03f);
        if (whenFinish) {
            // Group b has just begun here. With the flag set the end step also waits for the
            // finish of the last group, which is why the scale is already 1 when it comes.
            EXPECT_EQ(s.showEnds, 0);
            s.StepUntil([&] { return s.showEnds == 1; });
            EXPECT_NEAR(s.Obj(1, 0)->transform()->localScale().x, 1, 1e-3f) << "the end step after the last group ends";
        }
    }
}

// With no child named group_, the view makes one item of its direct children and takes the preset
// from the ending of its own name, falling back to scaling for plain "Panel".
TEST(ViewDisplayTest, AViewWithoutGroupsAnimatesItsChildrenAsOneGroupByItsOwnName) {
    struct Row {
        std::string name;
        bool scale, fade, move;
        float startX;  // of a moving object at the start of its show
    };
    const Row rows[] = {{"Panel", true, false, false, 0}, {"PanelFade", false, true, false, 0},
                        {"ListSpring", false, false, true, 2020}, {"MenuMove", false, false, true, -2020}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GroupScene s({{"a", 0}, {"b", 0}}, {}, r.name);
        ASSERT_EQ(s.view->viewItems.size(), 1u);
        const ViewItem& item = s.view->viewItems[0];
        EXPECT_EQ(item.itemInfos.size(), 2u);
        EXPECT_EQ(item.inAnim.scale.enabled, r.scale);
        EXPECT_EQ(item.inAnim.fade.enabled, r.fade);
        EXPECT_EQ(item.inAnim.move.enabled, r.move);
        s.view->Show();
        if (r.move) {
            // Read before a single step: Show itself puts the object at its start position, +2020
            // for the right side and -2020 for the left.
            EXPECT_FLOAT_EQ(ViewScene::Rect(s.groups[0])->anchoredPosition().x, r.startX);
        }
    }
}

// A first group without children falls back to the view's direct children, here group_a and
// group_b themselves. Group b's child is thus in its own item while its parent is in the first
// one.
TEST(ViewDisplayTest, AnEmptyFirstGroupTakesEveryChildOfTheView) {
    GroupScene s({{"group_a", 0}, {"group_b", 1}});
    ASSERT_EQ(s.view->viewItems.size(), 2u);
    EXPECT_EQ(s.view->viewItems[0].itemInfos.size(), 2u) << "both group objects";
    EXPECT_EQ(s.view->viewItems[1].itemInfos.size(), 1u);
}

TEST(ViewDisplayTest, AGroupThatLostAllItsObjectsStopsTheChainOneThatLostSomeHandsOn) {
    {
        GroupScene s({{"group_a", 2}, {"group_b", 1}, {"group_c", 1}});
        Destroy(s.Obj(0, 0));
        // Destroy takes effect in the course of a frame, so the step is needed before Show can
        // find the object gone.
        s.t.Step();
        s.view->Show();
        s.t.Advance(2);
        EXPECT_FLOAT_EQ(ViewScene::Alpha(s.Obj(2, 0)), 1) << "a group that lost some objects hands on";
        EXPECT_EQ(s.showEnds, 1);
        EXPECT_EQ(s.view->viewItems[0].itemInfos.size(), 1u);
    }
    {
        GroupScene s({{"group_a", 1}, {"group_b", 1}, {"group_c", 1}});
        Destroy(s.Obj(1, 0));
        s.t.Step();
        s.view->Show();
        s.t.Advance(2);
        EXPECT_FLOAT_EQ(ViewScene::Alpha(s.Obj(2, 0)), 0) << "the show stops at the empty group";
        EXPECT_EQ(s.showEnds, 0);
        // The hide begins with the last group although the show never reached it, so c scales to
        // 0. It then meets the empty group b and stops, which leaves a at full scale.
        s.view->Hide();
        s.t.Advance(2);
        EXPECT_FLOAT_EQ(s.Obj(2, 0)->transform()->localScale().x, 0) << "the last group hides";
        EXPECT_FLOAT_EQ(s.Obj(0, 0)->transform()->localScale().x, 1) << "the hide stops at the empty group";
        EXPECT_EQ(s.hideEnds, 0);
    }
}

TEST(ViewDisplayTest, AnObjectDestroyedWhileTheChainWaitsOnItsTweenStillHandsOn) {
    struct Row {
        const char* name;
        bool hide;
        bool whenFinish;
        float before;  // seconds into the show or hide when the awaited object goes
    };
    // The chain waits on group a's last object in a show (at its start, or with
    // playNextGroupWhenFinish at its end) and on group b's first object in a hide.
    const Row rows[] = {
        {"show, destroyed during its delay", false, false, 0.1f},
        {"show when finished, destroyed mid-animation", false, true, 0.5f},
        {"hide, destroyed mid-animation", true, false, 0.3f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GroupScene s({{"group_a", 2}, {"group_b", 1}}, [&](ViewDisplay* v) { v->playNextGroupWhenFinish = r.whenFinish; });
        if (r.hide) {
            s.view->Show();
            s.t.Advance(3);
            ASSERT_EQ(s.showEnds, 1);
            s.view->Hide();
        } else {
            s.view->Show();
        }
        s.t.Step(r.before);
        // Picks the very object the chain waits on; destroying another one would prove nothing
        // about the handing on.
        Destroy(r.hide ? s.Obj(1, 0) : s.Obj(0, 1));
        s.t.Advance(3);
        if (r.hide) {
            EXPECT_EQ(s.hideEnds, 1);
            EXPECT_FLOAT_EQ(s.Obj(0, 0)->transform()->localScale().x, 0) << "group a hid";
        } else {
            EXPECT_EQ(s.showEnds, 1);
            EXPECT_NEAR(s.Obj(1, 0)->transform()->localScale().x, 1, 1e-3f) << "group b showed";
        }
    }
}

// With defaultAnimIndex at 2 the group left without a tween is group_bmove, as the hide's message
// shows, while group a still scales. A show ends its chain there, a hide passes over it.
TEST(ViewDisplayTest, AGroupWithoutTweenIsLoggedTheShowStopsTheHideGoesOn) {
    GroupScene s({{"group_a", 1}, {"group_bmove", 1}, {"group_c", 1}}, [](ViewDisplay* v) { v->defaultAnimIndex = 2; });
    s.view->Show();
    s.t.Advance(2);
    // Counted before the hide, which logs the same text again.
    EXPECT_EQ(s.t.LogCount(kMissing), 1u);
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.Obj(1, 0)), 1) << "its objects are made visible";
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.Obj(2, 0)), 0) << "no later group";
    EXPECT_EQ(s.showEnds, 0);

    s.view->Hide();
    s.t.Advance(3);
    EXPECT_TRUE(s.t.LogContains(std::string(kMissing) + " :group_bmove/0"));
    EXPECT_FLOAT_EQ(s.Obj(0, 0)->transform()->localScale().x, 0) << "the hide goes on";
    EXPECT_EQ(s.hideEnds, 1);
}

TEST(ViewDisplayTest, AShowDuringAHideOrAHideDuringAShowRestartsTheChain) {
    // Waiting for the finish is what keeps the chain open at 0.3 s. Without it both single-object
    // groups would start at once and the show's end step would be counted before the interruption.
    GroupScene s({{"group_a", 1}, {"group_b", 1}}, [](ViewDisplay* v) { v->playNextGroupWhenFinish = true; });
    s.view->Show();
    s.t.Advance(2);
    ASSERT_EQ(s.showEnds, 1);
    s.view->Hide();
    s.t.Step(0.3f);
    s.view->Show();  // group b is half way out
    EXPECT_EQ(s.view->currentIndex, 1);
    s.t.Advance(3);
    EXPECT_EQ(s.hideEnds, 0) << "the hide chain stopped";
    // One end from the first show and one from the restarted one; the interrupted hide adds
    // nothing.
    EXPECT_EQ(s.showEnds, 2);
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.panel), 1);
    for (size_t g = 0; g < 2; ++g) EXPECT_NEAR(s.Obj(g, 0)->transform()->localScale().x, 1, 1e-3f);

    s.view->Hide();
    s.t.Advance(3);
    EXPECT_EQ(s.hideEnds, 1);
    s.view->Show();
    s.t.Step(0.3f);
    s.view->Hide();  // group a is half way in
    s.t.Advance(3);
    EXPECT_EQ(s.showEnds, 2) << "the show chain stopped";
    EXPECT_EQ(s.hideEnds, 2);
    for (size_t g = 0; g < 2; ++g) EXPECT_FLOAT_EQ(s.Obj(g, 0)->transform()->localScale().x, 0);
}

TEST(ViewDisplayTest, HideImmediatelyHidesTheObjectsButKeepsTheViewsAlpha) {
    GroupScene s({{"group_a", 1}, {"group_b", 1}});
    // Both components are added after the wake, so the view must look for them later than that for
    // the checks below to hold.
    s.Obj(0, 0)->AddComponent<BoxCollider2D>();
    s.Obj(1, 0)->AddComponent<ParticleSystem>();
    s.view->Show();
    s.t.Advance(2);
    EXPECT_TRUE(s.Obj(0, 0)->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_TRUE(s.Obj(1, 0)->GetComponent<ParticleSystem>()->isPlaying());
    // Works on the objects and on the panel's blocking but not on the panel's alpha. Since
    // isShowing reads that alpha, it cannot be used to find out whether this call was made.
    s.view->HideImmediately();
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.Obj(0, 0)), 0);
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.Obj(1, 0)), 0);
    EXPECT_FALSE(s.Obj(0, 0)->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_FALSE(s.Obj(1, 0)->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(ViewScene::Blocks(s.panel));
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.panel), 1);
    EXPECT_TRUE(s.view->isShowing()) << "follows the view's own alpha";
    EXPECT_FLOAT_EQ(s.Obj(0, 0)->transform()->localScale().x, 1) << "placement untouched";
}

TEST(ViewDisplayTest, WakePlacesTheViewPlaysTheSoundAndTheEndStepsSwitchParticlesAndColliders) {
    for (bool useStartPos : {false, true}) {
        GroupScene placed({{"group_a", 1}}, [&](ViewDisplay* v) {
            v->UseStartPos = useStartPos;
            ViewScene::Rect(v->gameObject())->SetAnchoredPosition({300, 40});
        });
        // The wake moves the panel to x = 0 with UseStartPos and leaves it at the 300 set in the
        // scene without it.
        EXPECT_FLOAT_EQ(ViewScene::Rect(placed.panel)->anchoredPosition().x, useStartPos ? 0 : 300);
    }
    GroupScene s({{"group_a", 1}});
    s.panel->AddComponent<BoxCollider2D>();
    auto* sparks = s.Obj(0, 0)->AddComponent<ParticleSystem>();
    s.view->Show();
    s.t.Advance(1);
    std::vector<AudioRecord> plays = s.sounds().Plays("chuxian");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].voice.delay, 0.1f);
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_TRUE(s.panel->GetComponent<BoxCollider2D>()->enabled());
    s.view->Hide();
    EXPECT_FALSE(sparks->isPlaying()) << "stopped when the hide starts";
    s.t.Advance(2);
    EXPECT_FALSE(s.panel->GetComponent<BoxCollider2D>()->enabled());
}

// ---- UIView ----

TEST(UIViewTest, TheRegisteredViewShowsWithOneItemSoundPerChildOfItsFirstChild) {
    // The one group is the view's first child and its four children set the number of item sounds.
    GroupScene s({{"group_a", 4}});
    UIView* ui = s.panel->AddComponent<UIView>();
    ASSERT_EQ(UIView::Instance(), ui);
    float start = Time::unscaledTime();
    UIView::Show();
    EXPECT_TRUE(s.view->isShowing());
    s.t.Advance(1.5f);
    std::vector<AudioRecord> plays = s.sounds().Plays("daojuchuxian");
    ASSERT_EQ(plays.size(), 4u);
    // Adds the time of the request and the delay given with it, so it checks when a sound is
    // heard, however the wait is split. The four are due at 0.65, 0.75, 0.85 and 0.95 s after the
    // show.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(plays[i].voice.requestedAt + plays[i].voice.delay - start, 0.65f + 0.1f * static_cast<float>(i), 0.02f);
    UIView::Hide();
    s.t.Advance(2);
    EXPECT_EQ(s.hideEnds, 1);

    ui->isWithSound = false;
    // Drops the four plays recorded above, which would otherwise count for the silent show.
    s.sounds().Clear();
    UIView::Show();
    s.t.Advance(1.5f);
    EXPECT_FALSE(s.sounds().Played("daojuchuxian"));
}

TEST(UIViewTest, ALaterViewReplacesTheRegisteredOneAndAGoneViewIsIgnored) {
    GroupScene s({{"group_a", 1}});
    UIView* first = s.panel->AddComponent<UIView>();
    GameObject* other = ViewScene::UI("Other", s.canvas->transform());
    other->AddComponent<UIView>()->IsInstance = false;  // set after its wake: it registered
    EXPECT_NE(UIView::Instance(), first);
    // Inside Build the flag is cleared before the wake, so "Quiet" does not register. "Other" woke
    // as soon as it was added, and clearing its flag afterwards came too late to matter.
    s.t.Build([&] {
        GameObject* quiet = ViewScene::UI("Quiet", s.canvas->transform());
        quiet->AddComponent<UIView>()->IsInstance = false;
    });
    EXPECT_EQ(UIView::Instance()->gameObject(), other);
    Destroy(other);
    s.t.Step();
    // The first view still exists but does not come back as the instance; after the registered
    // view goes there is none.
    EXPECT_EQ(UIView::Instance(), nullptr);
    UIView::Show();  // nothing happens
    UIView::Hide();
    s.t.Advance(1);
    EXPECT_FALSE(s.sounds().Played("chuxian"));
}

// There is no first child to count, so the show has to get by without item sounds.
TEST(UIViewTest, AViewWithoutChildrenPlaysNoItemSound) {
    ViewScene s;
    s.t.Build([&] {
        GameObject* g = ViewScene::UI("Empty", s.canvas->transform());
        g->AddComponent<ViewDisplay>();
        g->AddComponent<UIView>();
    });
    UIView::Show();
    s.t.Advance(1.5f);
    EXPECT_FALSE(s.sounds().Played("daojuchuxian"));
}

// ---- ViewController, WaitView ----

TEST(ViewControllerTest, PlayShowsAndEndHidesTheGroupedView) {
    GroupScene s({{"group_a", 1}});
    ViewController* c = s.panel->AddComponent<ViewController>();
    // Sent by name, so Play must keep its name and stay reachable as a message.
    s.panel->SendMessage("Play");
    s.t.Advance(1.5f);
    EXPECT_EQ(s.showEnds, 1);
    c->End();
    s.t.Advance(1.5f);
    EXPECT_EQ(s.hideEnds, 1);

    GameObject* bare = ViewScene::UI("Bare", s.canvas->transform());
    bare->AddComponent<ViewController>()->Play();  // no grouped view: nothing
}

TEST(WaitViewTest, ShowAndHideSwitchTheOverlayAtOnce) {
    ViewScene s;
    // The scene holds no WaitView; this first call creates one under the singleton name. No time
    // is stepped in this test, so each state below must hold within the call itself.
    WaitView::Show();
    WaitView* w = WaitView::Instance();
    ASSERT_NE(w, nullptr);
    GameObject* g = w->gameObject();
    EXPECT_EQ(g->name, "(singleton) WaitView");
    auto* display = g->GetComponent<ViewItemDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isShowing());
    EXPECT_FLOAT_EQ(ViewScene::Alpha(g), 1);
    EXPECT_TRUE(ViewScene::Blocks(g));
    WaitView::Hide();
    EXPECT_FALSE(display->isShowing());
    EXPECT_FLOAT_EQ(ViewScene::Alpha(g), 0);
    EXPECT_FALSE(ViewScene::Blocks(g));
    // Hiding keeps the object, so a later Show finds the same instance.
    EXPECT_EQ(WaitView::Instance(), w);
}

}  // namespace
