// The pass steps most running tweens on a short path of its own (no update callback, a built-in
// ease, within the current loop). These tests hold it to the full step: twin tweens, one of them
// kept on the full step by an (empty) update callback, must leave bit-identical values every frame,
// also when they are changed while running; and the short path must notice a destroyed target, an
// update callback set while running, and storage that grows under it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenSupport.h"
#include "engine/core/Objects.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using StraightStepTest = TweenFixture;

// One of the twins: every kind of target a shortcut writes.
struct Targets {
    GameObject* node = nullptr;
    Transform* tr = nullptr;
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;

    explicit Targets(const std::string& name) {
        // A turned and scaled parent, so that world moves and rotations differ from local ones.
        Transform* parent = GameObject::Create(name + " parent")->transform();
        parent->SetLocalPosition({1, 2, 0});
        parent->SetLocalEulerAngles({0, 0, 30});
        parent->SetLocalScale({2, 0.5f, 1});
        node = GameObject::Create(name, parent);
        tr = node->transform();
        GameObject* ui = GameObject::CreateUI(name + " ui");
        rect = static_cast<RectTransform*>(ui->transform());
        group = ui->AddComponent<CanvasGroup>();
        image = ui->AddComponent<Image>();
    }

    // Every value a tween of the table may write.
    std::vector<float> Values() const {
        const Vector3 p = tr->localPosition(), s = tr->localScale();
        const Quaternion q = tr->localRotation();
        const Vector2 a = rect->anchoredPosition();
        const Color c = image->color();
        return {p.x, p.y, p.z, s.x, s.y, s.z, q.x, q.y, q.z, q.w, a.x, a.y, group->alpha(), c.r, c.g, c.b, c.a};
    }
};

// Uneven frames, some longer than a loop, so that steps within a loop and across loop ends mix.
const float kFrames[] = {0.016f, 0.05f, 0.0333f, 0.11f, 0.007f, 0.2f, 0.016f, 0.45f, 0.021f, 0.09f};

struct TwinCase {
    const char* name;
    std::function<Tween(Targets&)> make;
};

const TwinCase kTwinCases[] = {
    {"local move, default ease, yoyo",
     [](Targets& g) { return Tweens::LocalMove(g.tr, {3, -2, 1}, 0.4f).SetLoops(-1, LoopType::Yoyo); }},
    {"world move under a turned parent, restart",
     [](Targets& g) { return Tweens::Move(g.tr, {5, 1, 0}, 0.3f).SetLoops(-1, LoopType::Restart); }},
    {"local move of a rectangle (its own position setter)",
     [](Targets& g) { return Tweens::LocalMove(g.rect, {40, 10, 0}, 0.35f).SetLoops(-1, LoopType::Yoyo); }},
    {"axis move, linear, incremental",
     [](Targets& g) { return Tweens::LocalMoveY(g.tr, 2, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental); }},
    {"scale, out-back with a large overshoot, incremental",
     [](Targets& g) { return Tweens::Scale(g.tr, 1.5f, 0.3f).SetEase(Ease::OutBack, 4).SetLoops(-1, LoopType::Incremental); }},
    {"local rotation, in-out-sine, incremental",
     [](Targets& g) {
         return Tweens::LocalRotate(g.tr, {0, 0, 170}, 0.3f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Incremental);
     }},
    {"world rotation beyond 360, out-bounce, yoyo",
     [](Targets& g) {
         return Tweens::Rotate(g.tr, {0, 0, 400}, 0.5f, RotateMode::FastBeyond360).SetEase(Ease::OutBounce).SetLoops(-1, LoopType::Yoyo);
     }},
    {"anchored move, out-elastic, speed factor",
     [](Targets& g) {
         return Tweens::AnchorMove(g.rect, {-30, 60}, 0.3f).SetEase(Ease::OutElastic).SetTimeScale(2.5f).SetLoops(-1, LoopType::Yoyo);
     }},
    {"group fade, unscaled time",
     [](Targets& g) { return Tweens::Fade(g.group, 0.1f, 0.45f).SetUpdate(true).SetLoops(-1, LoopType::Yoyo); }},
    {"graphic fade, in-expo",
     [](Targets& g) { return Tweens::Fade(g.image, 0.2f, 0.3f).SetEase(Ease::InExpo).SetLoops(-1, LoopType::Yoyo); }},
    {"colour, relative",
     [](Targets& g) { return Tweens::ColorTo(g.image, {-0.5f, 0, 0.25f, -0.5f}, 0.3f).SetRelative().SetLoops(-1, LoopType::Yoyo); }},
    {"delayed move with three loops, to its end",
     [](Targets& g) { return Tweens::LocalMove(g.tr, {1, 1, 1}, 0.2f).SetDelay(0.15f).SetLoops(3, LoopType::Yoyo); }},
};

TEST_F(StraightStepTest, EveryKindLeavesTheValuesOfTheFullStep) {
    for (const TwinCase& c : kTwinCases) {
        SCOPED_TRACE(c.name);
        Targets plain("plain"), watched("watched");
        Tween a = c.make(plain);
        Tween b = c.make(watched).OnUpdate([] {});
        for (int frame = 0; frame < 80; ++frame) {
            if (frame == 40) Time::SetTimeScale(0.5f);  // the unscaled tween keeps its pace
            t.Step(kFrames[frame % std::size(kFrames)]);
            ASSERT_EQ(plain.Values(), watched.Values()) << "frame " << frame;
            ASSERT_EQ(a.IsActive(), b.IsActive()) << "frame " << frame;
            ASSERT_EQ(a.Elapsed(), b.Elapsed()) << "frame " << frame;
        }
        Time::SetTimeScale(1);
        Tweens::KillAll();
    }
}

TEST_F(StraightStepTest, ChangesWhileRunningTakeEffectAsOnTheFullStep) {
    struct Change {
        const char* name;
        std::function<void(Tween&)> apply;  // at frame 12, while the tweens run
    };
    const Change changes[] = {
        {"another ease", [](Tween& tw) { tw.SetEase(Ease::InCubic); }},
        {"a back ease with its overshoot", [](Tween& tw) { tw.SetEase(Ease::InOutBack, 3); }},
        {"a curve", [](Tween& tw) { tw.SetEase(AnimationCurve::Linear(0, 0, 1, 2)); }},
        {"an ease function", [](Tween& tw) { tw.SetEase(std::function<float(float)>([](float x) { return x * x * x; })); }},
        {"a speed factor", [](Tween& tw) { tw.SetTimeScale(0.3f); }},
        {"unscaled time", [](Tween& tw) { tw.SetUpdate(true); }},
        {"a pause", [](Tween& tw) { tw.Pause(); }},
        {"a restart with its delay", [](Tween& tw) { tw.Restart(); }},
        {"a restart without its delay", [](Tween& tw) { tw.Restart(false); }},
        {"a jump in time, playing", [](Tween& tw) { tw.Goto(0.77f, true); }},
        {"a jump in time, paused, then play", [](Tween& tw) { tw.Goto(0.2f); tw.Play(); }},
    };
    Time::SetTimeScale(0.75f);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Targets plain("plain"), watched("watched");
        auto make = [](Targets& g) {
            return Tweens::LocalMove(g.tr, {2, 4, -1}, 0.5f).SetDelay(0.1f).SetLoops(-1, LoopType::Yoyo);
        };
        Tween a = make(plain);
        Tween b = make(watched).OnUpdate([] {});
        for (int frame = 0; frame < 60; ++frame) {
            if (frame == 12) {
                c.apply(a);
                c.apply(b);
            }
            t.Step(kFrames[frame % std::size(kFrames)]);
            ASSERT_EQ(plain.Values(), watched.Values()) << "frame " << frame;
            ASSERT_EQ(a.Elapsed(), b.Elapsed()) << "frame " << frame;
        }
        Tweens::KillAll();
    }
    Time::SetTimeScale(1);
}

TEST_F(StraightStepTest, AnUpdateCallbackSetWhileRunningIsCalledFromTheNextFrame) {
    Tween tw = Tweens::LocalMoveX(tr, 10, 1).SetLoops(-1, LoopType::Yoyo);
    t.StepFrames(5);
    int updates = 0;
    tw.OnUpdate([&updates] { ++updates; });
    t.Step();
    EXPECT_EQ(updates, 1);
    t.StepFrames(3);
    EXPECT_EQ(updates, 4);
}

TEST_F(StraightStepTest, ARunningTweenWhoseTargetIsDestroyedEndsWithItsEndCallbackAlone) {
    // Destroyed between frames, and destroyed during the pass by an earlier tween's loop end (its
    // target already looked at this frame by nothing but that earlier tween).
    GameObject* between = GameObject::Create("between");
    GameObject* during = GameObject::Create("during");
    auto watch = [this](Transform* x, const std::string& who) {
        return Tweens::LocalMoveX(x, 10, 1).SetLoops(-1, LoopType::Yoyo).OnKill(Note(who + " kill"))
            .OnComplete(Note(who + " complete")).OnStepComplete(Note(who + " step")).OnEnd(Note(who + " end"));
    };
    Tweens::LocalMoveX(tr, 1, 0.09f).OnStepComplete([during] { DestroyImmediate(during); });  // first in the pass
    Tween a = watch(between->transform(), "between");
    Tween b = watch(during->transform(), "during");
    t.StepFrames(3);  // all three running; the first ends in the sixth frame
    DestroyImmediate(between);
    t.StepFrames(6);
    EXPECT_EQ(events, "between end;during end;");
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
}

TEST_F(StraightStepTest, TweensMadeByCallbacksDuringThePassGrowTheStorageUnderIt) {
    // 300 tweens whose first loop end each makes two more: records are made well past the first
    // block while the pass holds the ones it is stepping. Every tween keeps its handle and value.
    std::vector<Transform*> nodes;
    std::vector<Tween> made;
    std::vector<Tween> first;
    for (int i = 0; i < 300; ++i) {
        Transform* x = GameObject::Create("n" + std::to_string(i))->transform();
        nodes.push_back(x);
        first.push_back(Tweens::LocalMoveX(x, 1, 0.05f).SetLoops(2).SetEase(Ease::Linear)
                            .OnStepComplete([x, &made, once = true]() mutable {
                                if (!once) return;  // the first loop end only
                                once = false;
                                made.push_back(Tweens::LocalMoveY(x, 2, 0.05f).SetEase(Ease::Linear));
                                made.push_back(Tweens::Scale(x, 3, 0.05f).SetEase(Ease::Linear));
                            }));
    }
    t.Step(0.06f);  // every first tween ends its first loop: 600 new tweens
    ASSERT_EQ(made.size(), 600u);
    for (const Tween& tw : first) EXPECT_TRUE(tw.IsActive());
    for (const Tween& tw : made) EXPECT_TRUE(tw.IsActive());
    EXPECT_EQ(Tweens::TotalActive(), 900);
    t.StepFrames(10);
    for (Transform* x : nodes) {
        EXPECT_EQ(x->localPosition(), (Vector3{1, 2, 0}));
        EXPECT_EQ(x->localScale(), (Vector3{3, 3, 3}));
    }
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

}  // namespace
}  // namespace engine
