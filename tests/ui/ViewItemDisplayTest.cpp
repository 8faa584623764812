/*
 * Checks the single animated view from its preset records up to its request queue. The records say
 * which parts (move, rotate, scale, fade) run and how; the animator turns one record and a start
 * value into a tween or an instant jump; the view gathers those tweens, raises finishDelegate when
 * a request has ended and then takes the latest queued request. A scene builder records isShowing
 * at each finish, so the tests can compare whole sequences of shows and hides. The last test
 * covers the Init and Play order of UIAnimBase.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/ViewTestSupport.h"
#include "ui/views/DefaultUIAnim.h"
#include "ui/views/UIAnimBase.h"
#include "ui/views/UIAnimatorSample.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

struct ItemViewScene : ViewScene {
    GameObject* obj = nullptr;
    ViewItemDisplay* view = nullptr;
    std::vector<bool> finishes;  // isShowing at each finishDelegate

    // A view on a 200 x 100 object under the canvas; `setup` runs before it wakes.
    explicit ItemViewScene(const std::function<void(GameObject*, ViewItemDisplay*)>& setup = {}) {
        // The view wakes after `setup` has run, so flags and start values set there count for the
        // wake.
        t.Build([&] {
            obj = UI("View", canvas->transform());
            view = obj->AddComponent<ViewItemDisplay>();
            if (setup) setup(obj, view);
        });
        // Added once the view is awake, so the list starts with the first request a test makes.
        view->finishDelegate.AddListener([this] { finishes.push_back(view->isShowing()); });
    }
    float ShowTime() {
        // The count is taken before the request because a request without tweens finishes inside
        // the call; counted afterwards, the wait would be for a second finish that never comes.
        size_t n = finishes.size();
        view->Show();
        return StepUntil([&] { return finishes.size() > n; });
    }
    float HideTime() {
        // Taken before the call for the same reason as in ShowTime.
        size_t n = finishes.size();
        view->Hide();
        return StepUntil([&] { return finishes.size() > n; });
    }
};

// Compares each component by itself, so the vectors may differ by up to eps on all three axes at
// once.
bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

// ---- the preset records ----

struct PresetRow {
    const char* name;
    // Returns a reference, which lets the test compare addresses and see that two calls give the
    // same record.
    const UIAnimation& (*get)();
    UIAnimation::AnimationType kind;
    bool move, rotate, scale, fade;
    UIMoveDirection direction;
    Ease ease;        // of the enabled move, scale or fade part
    float duration;   // of that part
    Ease rotateEase;  // turning presets only
};

TEST(DefaultUIAnimTest, SixteenPresetsHoldTheirPartsEasesAndDurations) {
    using K = UIAnimation::AnimationType;
    using D = UIMoveDirection;
    // The ease and duration columns describe one part per preset. The two turning presets also
    // have a rotate part, with its own ease in the last column and 1.4 s, twice as long as the
    // slide.
    const PresetRow rows[] = {
        {"ScaleInAnim", DefaultUIAnim::ScaleInAnim, K::In, false, false, true, false, D::Left, Ease::OutBack, 0.7f, Ease::Linear},
        {"ScaleOutAnim", DefaultUIAnim::ScaleOutAnim, K::Out, false, false, true, false, D::Left, Ease::InBack, 0.7f, Ease::Linear},
        {"MoveInAnim", DefaultUIAnim::MoveInAnim, K::In, true, true, false, false, D::Left, Ease::OutSine, 0.7f, Ease::OutBack},
        {"MoveInAnim2", DefaultUIAnim::MoveInAnim2, K::In, true, false, false, false, D::Left, Ease::OutBack, 0.7f, Ease::Linear},
        {"MoveOutAnim", DefaultUIAnim::MoveOutAnim, K::Out, true, true, false, false, D::Left, Ease::InQuart, 0.7f, Ease::Linear},
        {"MoveOutAnim2", DefaultUIAnim::MoveOutAnim2, K::Out, true, false, false, false, D::Left, Ease::OutExpo, 0.7f, Ease::Linear},
        {"ListMoveInRightAnim", DefaultUIAnim::ListMoveInRightAnim, K::In, true, false, false, false, D::Right, Ease::OutCubic, 0.7f, Ease::Linear},
        {"ListMoveOutRightAnim", DefaultUIAnim::ListMoveOutRightAnim, K::Out, true, false, false, false, D::Right, Ease::InQuart, 0.7f, Ease::Linear},
        {"MoveUpInAnim", DefaultUIAnim::MoveUpInAnim, K::In, true, false, false, false, D::Top, Ease::OutCubic, 0.7f, Ease::Linear},
        {"MoveUpOutAnim", DefaultUIAnim::MoveUpOutAnim, K::Out, true, false, false, false, D::Top, Ease::InQuart, 0.7f, Ease::Linear},
        {"MoveDownInAnim", DefaultUIAnim::MoveDownInAnim, K::In, true, false, false, false, D::Bottom, Ease::OutCubic, 0.7f, Ease::Linear},
        {"MoveDownOutAnim", DefaultUIAnim::MoveDownOutAnim, K::Out, true, false, false, false, D::Bottom, Ease::InQuart, 0.7f, Ease::Linear},
        {"FadeInAnim", DefaultUIAnim::FadeInAnim, K::In, false, false, false, true, D::Left, Ease::Linear, 0.7f, Ease::Linear},
        {"FadeOutAnim", DefaultUIAnim::FadeOutAnim, K::Out, false, false, false, true, D::Left, Ease::Linear, 0.7f, Ease::Linear},
        {"FadeFastInAnim", DefaultUIAnim::FadeFastInAnim, K::In, false, false, false, true, D::Left, Ease::Linear, 0.0f, Ease::Linear},
        {"FadeFastOutAnim", DefaultUIAnim::FadeFastOutAnim, K::Out, false, false, false, true, D::Left, Ease::Linear, 0.0f, Ease::Linear},
    };
    for (const PresetRow& r : rows) {
        SCOPED_TRACE(r.name);
        const UIAnimation& a = r.get();
        // Since the record is shared, a change made through it would reach its other users; a view
        // that wants its own values has to work on a copy.
        EXPECT_EQ(&a, &r.get()) << "made once and shared";
        EXPECT_EQ(a.animationType(), r.kind);
        EXPECT_EQ(a.move.enabled, r.move);
        EXPECT_EQ(a.rotate.enabled, r.rotate);
        EXPECT_EQ(a.scale.enabled, r.scale);
        EXPECT_EQ(a.fade.enabled, r.fade);
        // A turning preset has two enabled parts and its row describes the slide, so move is asked
        // first. The casts are needed because the parts have different types and the conditional
        // operator needs a common one.
        const UIAnimationPart& main = r.move ? static_cast<const UIAnimationPart&>(a.move)
                                      : r.scale ? static_cast<const UIAnimationPart&>(a.scale)
                                                : static_cast<const UIAnimationPart&>(a.fade);
        EXPECT_EQ(main.ease, r.ease);
        EXPECT_FLOAT_EQ(main.duration, r.duration);
        // Disabled parts are checked too: no preset carries a delay of its own, so the delays seen
        // in a view come from the view.
        for (const UIAnimationPart* p : {static_cast<const UIAnimationPart*>(&a.move), static_cast<const UIAnimationPart*>(&a.rotate),
                                         static_cast<const UIAnimationPart*>(&a.scale), static_cast<const UIAnimationPart*>(&a.fade)})
            EXPECT_EQ(p->startDelay, 0);
        if (r.move) {
            EXPECT_EQ(a.move.moveDirection, r.direction);
        }
        if (r.scale) {
            EXPECT_TRUE(Near(a.scale.scale, {0, 0, 0}));
        }
        if (r.rotate) {
            EXPECT_TRUE(Near(a.rotate.rotation, {180, 0, 0}));
            EXPECT_EQ(a.rotate.ease, r.rotateEase);
            EXPECT_FLOAT_EQ(a.rotate.duration, 1.4f);
        }
    }
}

// The default duration of 0.5 s differs from the presets' 0.7 s, so a record made by hand and only
// switched on runs shorter than a preset.
TEST(DefaultUIAnimTest, ANewRecordHasEveryPartOffWithTheDefaults) {
    UIAnimation a(UIAnimation::AnimationType::State);
    EXPECT_EQ(a.animationType(), UIAnimation::AnimationType::State);
    for (const UIAnimationPart* p : {static_cast<const UIAnimationPart*>(&a.move), static_cast<const UIAnimationPart*>(&a.rotate),
                                     static_cast<const UIAnimationPart*>(&a.scale), static_cast<const UIAnimationPart*>(&a.fade)}) {
        EXPECT_FALSE(p->enabled);
        EXPECT_EQ(p->easeType, UIAnimationEaseType::Ease);
        EXPECT_EQ(p->ease, Ease::Linear);
        EXPECT_EQ(p->startDelay, 0);
        EXPECT_FLOAT_EQ(p->duration, 0.5f);
    }
    EXPECT_EQ(a.move.moveDirection, UIMoveDirection::Left);
    EXPECT_EQ(a.rotate.rotateMode, RotateMode::FastBeyond360);
    EXPECT_FLOAT_EQ(a.fade.alpha, 1);
    EXPECT_TRUE(Near(a.scale.scale, {0, 0, 0}));
}

// ---- the animator ----

TEST(UIAnimatorSampleTest, TargetPositionsReachAWholeCanvasPlusThePivotShareBeyondTheStart) {
    ViewScene s;
    GameObject* g = nullptr;
    s.t.Build([&] { g = ViewScene::UI("Item", s.canvas->transform()); });
    ViewScene::Rect(g)->SetPivot({0.25f, 0.5f});  // A = 1920 + 200 * 0.25, B = 1080 + 100 * 0.5
    const float A = 1970, B = 1130;
    // Three different non-zero values, so that a kept axis can be told from one set to 0.
    const Vector3 start{10, 20, 3};
    struct Row {
        UIMoveDirection d;
        Vector3 expected;
    };
    // z comes from the start except in the last two rows: a custom position is taken whole, and a
    // value outside the listed directions gives the zero vector.
    const Row rows[] = {
        {UIMoveDirection::Left, {-A, 20, 3}},       {UIMoveDirection::Right, {A, 20, 3}},
        {UIMoveDirection::Top, {10, B, 3}},         {UIMoveDirection::Bottom, {10, -B, 3}},
        {UIMoveDirection::TopLeft, {-A, B, 3}},     {UIMoveDirection::TopCenter, {0, B, 3}},
        {UIMoveDirection::TopRight, {A, B, 3}},     {UIMoveDirection::MiddleLeft, {-A, 0, 3}},
        {UIMoveDirection::MiddleCenter, {0, 0, 3}}, {UIMoveDirection::MiddleRight, {A, 0, 3}},
        {UIMoveDirection::BottomLeft, {-A, -B, 3}}, {UIMoveDirection::BottomCenter, {0, -B, 3}},
        {UIMoveDirection::BottomRight, {A, -B, 3}}, {UIMoveDirection::CustomPosition, {7, 8, 9}},
        {static_cast<UIMoveDirection>(14), {0, 0, 0}},
    };
    UIAnimation a(UIAnimation::AnimationType::In);
    a.move.customPosition = {7, 8, 9};
    for (const Row& r : rows) {
        a.move.moveDirection = r.d;
        SCOPED_TRACE(static_cast<int>(r.d));
        EXPECT_TRUE(Near(UIAnimatorSample::GetTargetPosition(ViewScene::Rect(g), start, a), r.expected));
    }
}

TEST(UIAnimatorSampleTest, KindsSetTheStartAndEndValuesAndTheInstantFlagJumpsToTheEnd) {
    ViewScene s;
    GameObject* g = nullptr;
    s.t.Build([&] { g = ViewScene::UI("Item", s.canvas->transform()); });
    RectTransform* rect = ViewScene::Rect(g);
    // Looked up anew at each use, because the item has no CanvasGroup until the first enabled fade
    // adds one.
    auto group = [&] { return g->GetComponent<CanvasGroup>(); };
    using K = UIAnimation::AnimationType;

    // A disabled part touches nothing.
    UIAnimation off(K::In);
    // The returned tween tests false when nothing was started, so a caller can tell that there is
    // nothing to wait for.
    EXPECT_FALSE(UIAnimatorSample::Move(rect, {}, off, false));
    EXPECT_FALSE(UIAnimatorSample::Fade(rect, 1, off, false));
    EXPECT_EQ(group(), nullptr);

    // In: the item jumps to the record's scale and tweens back to its start scale.
    UIAnimation in(K::In);
    in.scale.enabled = true;
    in.scale.scale = {0.5f, 0.5f, 0.5f};
    Tween tw = UIAnimatorSample::Scale(rect, {2, 2, 2}, in, false);
    // The jump happens in the call itself, before a frame is stepped, so the item is never seen at
    // its final scale first.
    EXPECT_TRUE(Near(rect->localScale(), {0.5f, 0.5f, 0.5f}));
    tw.Complete();
    EXPECT_TRUE(Near(rect->localScale(), {2, 2, 2}));

    // Out: start value first, the record's value at the end.
    UIAnimation out(K::Out);
    // fade.alpha keeps its default of 1 here, and the fade still ends at 0.
    out.fade.enabled = true;
    tw = UIAnimatorSample::Fade(rect, 0.8f, out, false);
    EXPECT_FLOAT_EQ(group()->alpha(), 0.8f);
    // Input is off from the start of a fade out, not from its end.
    EXPECT_FALSE(group()->interactable());
    tw.Complete();
    EXPECT_FLOAT_EQ(group()->alpha(), 0);

    // State: start + the record's value, instantly.
    UIAnimation state(K::State);
    state.move.enabled = true;
    state.move.customPosition = {5, -5, 0};
    // The instant form writes the end value, 100 + 5 and 100 - 5, and hands back an empty tween.
    EXPECT_FALSE(UIAnimatorSample::Move(rect, {100, 100, 0}, state, true));
    EXPECT_TRUE(Near(rect->anchoredPosition3D(), {105, 95, 0}));
    state.fade.enabled = true;
    state.fade.alpha = 0.3f;
    UIAnimatorSample::Fade(rect, 1, state, true);
    // For alpha the record's value replaces the start value: 1 and 0.3 give 0.3, not a sum.
    EXPECT_FLOAT_EQ(group()->alpha(), 0.3f);

    // Timing: the part's start delay, duration and curve.
    UIAnimation timed(K::Out);
    timed.scale.enabled = true;
    timed.scale.startDelay = 0.2f;
    timed.scale.duration = 0.4f;
    // Makes the part follow animationCurve; the ease field then plays no role.
    timed.scale.easeType = UIAnimationEaseType::AnimationCurve;
    timed.scale.animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    tw = UIAnimatorSample::Scale(rect, {1, 1, 1}, timed, false);
    EXPECT_FLOAT_EQ(tw.Delay(), 0.2f);
    EXPECT_FLOAT_EQ(tw.Duration(), 0.4f);
    s.t.Step(0.2f);
    // The first step uses up the delay, so this one covers 0.2 of 0.4 s. Going from 1 to 0 in a
    // straight line gives 0.5.
    s.t.Step(0.2f);  // half way, linear
    EXPECT_TRUE(Near(rect->localScale(), {0.5f, 0.5f, 0.5f}));
}

// The turn is added to the start angles passed in, not to the object's current ones: 10 + 270 =
// 280, whereas the 45 set on the transform would lead to 315.
TEST(UIAnimatorSampleTest, AStateTurnAddsTheAnglesAsReadBackFromTheRotation) {
    ViewScene s;
    GameObject* g = nullptr;
    s.t.Build([&] { g = ViewScene::UI("Item", s.canvas->transform()); });
    UIAnimation state(UIAnimation::AnimationType::State);
    state.rotate.enabled = true;
    state.rotate.rotation = {0, 0, -90};  // reads back as 270
    g->transform()->SetLocalEulerAngles({0, 0, 45});
    UIAnimatorSample::Rotate(g->transform(), {0, 0, 10}, state, false).Complete();
    EXPECT_NEAR(g->transform()->localEulerAngles().z, 280, 1e-2f);
}

// ---- ViewItemDisplay: wake ----

TEST(ViewItemDisplayTest, AViewWokenWithTheDefaultsIsHiddenAtOnce) {
    ViewScene s;
    GameObject* g = nullptr;
    GameObject* sparks = nullptr;
    ViewItemDisplay* v = nullptr;
    s.t.Build([&] {
        g = ViewScene::UI("Panel", s.canvas->transform());
        g->AddComponent<BoxCollider2D>();
        sparks = ViewScene::UI("Sparks", g->transform());
        // Playing before the wake, so that the stop seen below is the work of the view.
        sparks->AddComponent<ParticleSystem>()->Play();
        v = g->AddComponent<ViewItemDisplay>();
    });
    EXPECT_FALSE(v->isShowing());
    EXPECT_FLOAT_EQ(ViewScene::Alpha(g), 0);
    EXPECT_FALSE(ViewScene::Blocks(g));
    EXPECT_FALSE(g->GetComponent<BoxCollider2D>()->enabled());
    ASSERT_EQ(v->particles.size(), 1u);
    EXPECT_TRUE(sparks->GetComponent<ParticleSystem>()->isStopped());
    // The particle object is switched off with its system, while the view's own object stays
    // active.
    EXPECT_FALSE(sparks->activeSelf());
    EXPECT_TRUE(g->activeSelf()) << "deactivation only with ChangeGOActive";

    // Added at run time to an active object, the same at once.
    GameObject* later = ViewScene::UI("Later", s.canvas->transform());
    later->AddComponent<ViewItemDisplay>();
    EXPECT_FLOAT_EQ(ViewScene::Alpha(later), 0);
    EXPECT_FALSE(ViewScene::Blocks(later));

    // ShowAtStart without HideAtStart wakes shown.
    GameObject* shown = nullptr;
    s.t.Build([&] {
        shown = ViewScene::UI("Shown", s.canvas->transform());
        auto* sv = shown->AddComponent<ViewItemDisplay>();
        // Has to be cleared by hand, as it is on by default and this case is about ShowAtStart on
        // its own.
        sv->HideAtStart = false;
        sv->ShowAtStart = true;
    });
    EXPECT_TRUE(shown->GetComponent<ViewItemDisplay>()->isShowing());
    EXPECT_FLOAT_EQ(ViewScene::Alpha(shown), 1);
}

// ---- durations and item timing ----

TEST(ViewItemDisplayTest, ShowAndHideLastThePresetDurations) {
    struct Row {
        DisplayAnimType type;
        float inAnimTime;
        float show, hide;
    };
    // inAnimTime of -1 keeps the preset's time. A value of 0.3 shortens the show of Move and
    // leaves its hide at 0.7 s; Scale is not affected. Move2 lasts 1.4 s either way, the length of
    // its turn, which outlasts the slide.
    const Row rows[] = {
        {DisplayAnimType::Scale, -1, 0.7f, 0.7f},    {DisplayAnimType::Move, -1, 0.7f, 0.7f},
        {DisplayAnimType::Move2, -1, 1.4f, 1.4f},    {DisplayAnimType::MoveUp, -1, 0.7f, 0.7f},
        {DisplayAnimType::MoveDown, -1, 0.7f, 0.7f}, {DisplayAnimType::MoveRight, -1, 0.7f, 0.7f},
        {DisplayAnimType::Fade, -1, 0.7f, 0.7f},     {DisplayAnimType::FadeFast, -1, 0.0f, 0.0f},
        {DisplayAnimType::Move, 0.3f, 0.3f, 0.7f},   {DisplayAnimType::Scale, 0.3f, 0.7f, 0.7f},
        {DisplayAnimType::Move2, 0.3f, 1.4f, 1.4f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.type)) + " inAnimTime " + std::to_string(r.inAnimTime));
        ItemViewScene s([&](GameObject*, ViewItemDisplay* v) {
            v->displayAnimType = r.type;
            v->inAnimTime = r.inAnimTime;
        });
        // A fast fade ends in the first frame's tween pass.
        EXPECT_NEAR(s.ShowTime(), std::max(r.show, 0.01f), 0.015f);
        EXPECT_NEAR(s.HideTime(), std::max(r.hide, 0.01f), 0.015f);
        // Each request raised exactly one finish, and isShowing already had the new state when it
        // came.
        EXPECT_EQ(s.finishes, (std::vector<bool>{true, false}));
    }
}

TEST(ViewItemDisplayTest, ATurningShowSlidesInFromTheLeftTurningAboutXOnly) {
    ItemViewScene s([](GameObject*, ViewItemDisplay* v) { v->displayAnimType = DisplayAnimType::Move2; });
    s.view->Show();
    EXPECT_NEAR(ViewScene::Rect(s.obj)->anchoredPosition().x, -2020, 1e-2f);  // 1920 + 200 * 0.5
    s.t.Step(0.3f);
    // Used for the failure message alone. Euler angles can describe one rotation in several ways,
    // so the check itself uses the quaternion.
    Vector3 e = s.obj->transform()->localEulerAngles();
    float x = ViewScene::Rect(s.obj)->anchoredPosition().x;
    EXPECT_LT(x, 0);
    EXPECT_GT(x, -2020);
    // A pure turn about x: the rotation equals one made from its x angle alone.
    Quaternion q = s.obj->transform()->localRotation();
    // For a unit quaternion w is the cosine of half the angle. The absolute value is taken because
    // q and -q are the same rotation.
    float angle = 2 * std::acos(std::fabs(q.w)) * Mathf::Rad2Deg;
    EXPECT_GT(angle, 1);
    // A turn about x leaves y and z at 0, so their sum shows a tilt about another axis.
    EXPECT_NEAR(std::fabs(q.y) + std::fabs(q.z), 0, 1e-4f) << e.x << " " << e.y << " " << e.z;
    s.StepUntil([&] { return !s.finishes.empty(); });
    EXPECT_TRUE(Near(ViewScene::Rect(s.obj)->anchoredPosition3D(), {0, 0, 0}));
    EXPECT_NEAR(Quaternion::Angle(s.obj->transform()->localRotation(), Quaternion::identity()), 0, 0.05f);
}

// In a show item i waits (i + 1) * 0.2 s, giving 0.2, 0.4 and 0.6 s. In a hide each item waits the
// same 0.2 s.
TEST(ViewItemDisplayTest, ItemsOfAShowAreStaggeredAndAHideStartsThemTogether) {
    ViewScene s;
    std::vector<GameObject*> items;
    ViewItemDisplay* v = nullptr;
    s.t.Build([&] {
        GameObject* g = ViewScene::UI("List", s.canvas->transform());
        v = g->AddComponent<ViewItemDisplay>();
        // DIY makes the view use the records set in viewItem, so both directions have to be filled
        // in below.
        v->displayAnimType = DisplayAnimType::DIY;
        v->delayTime = 0.2f;
        v->viewItem.inAnim = DefaultUIAnim::ScaleInAnim();
        v->viewItem.outAnim = DefaultUIAnim::ScaleOutAnim();
        for (int i = 0; i < 3; ++i) {
            items.push_back(ViewScene::UI("Item" + std::to_string(i), g->transform()));
            v->viewItem.itemGameObjects.emplace_back(items.back());
        }
    });
    // Three listed items plus the view's own object; the tweeners below follow the same order.
    ASSERT_EQ(v->viewItem.itemInfos.size(), 4u) << "the view's own object is added last";
    v->Show();
    ASSERT_EQ(v->tweeners.size(), 4u);
    EXPECT_FLOAT_EQ(v->tweeners[0].Delay(), 0.2f);
    EXPECT_FLOAT_EQ(v->tweeners[1].Delay(), 0.4f);
    EXPECT_FLOAT_EQ(v->tweeners[2].Delay(), 0.6f);
    s.t.Step(0.3f);
    EXPECT_GT(items[0]->transform()->localScale().x, 0);
    // The scale is 0 although the tween has not begun: Show puts an item at its start value at
    // once, otherwise it would be visible at full size during its delay.
    EXPECT_FLOAT_EQ(items[1]->transform()->localScale().x, 0) << "still waiting";
    s.StepUntil([&] { return !v->isAnimPlaying; });
    v->Hide();
    ASSERT_EQ(v->tweeners.size(), 4u);
    for (const Tween& tw : v->tweeners) EXPECT_FLOAT_EQ(tw.Delay(), 0.2f);

    // The unqueued form adds its offset to every delay and leaves the shown state alone.
    s.StepUntil([&] { return !v->isAnimPlaying; });
    v->Show(0.5f);
    // 0.2 s of its own plus the offset of 0.5 s.
    EXPECT_FLOAT_EQ(v->tweeners[0].Delay(), 0.7f);
    EXPECT_FALSE(v->isShowing());
}

// ---- the queue ----

TEST(ViewItemDisplayTest, RequestsDuringAnAnimationCollapseToTheLatest) {
    ItemViewScene s;
    s.view->Show();
    s.t.Step(0.1f);
    s.view->Hide();
    s.view->Show();
    s.view->Hide();
    // The running show is not counted among the three waiting requests.
    EXPECT_EQ(s.view->actions.size(), 3u);
    s.StepUntil([&] { return s.finishes.size() >= 2; });
    s.t.Advance(3);
    EXPECT_EQ(s.finishes, (std::vector<bool>{true, false})) << "exactly one hide after the show";
    EXPECT_FALSE(s.view->isAnimPlaying);
    EXPECT_TRUE(s.view->actions.empty());

    // A request made by a finish listener runs right after.
    s.view->finishDelegate.AddListener([&] {
        // Without the check a finished hide would ask for the next hide, and the view would never
        // come to rest.
        if (s.view->isShowing()) s.view->Hide();
    });
    s.ShowTime();
    // Two finishes are left from the first half, so four means one more show and one more hide.
    s.StepUntil([&] { return s.finishes.size() >= 4; });
    EXPECT_EQ(s.finishes, (std::vector<bool>{true, false, true, false}));
}

// The argument asks the view to compare the request with its present state. Without that check a
// hidden view hides again and runs the whole animation.
TEST(ViewItemDisplayTest, CheckIsShowingSkipsARequestForTheStateAlreadyShown) {
    ItemViewScene s;
    s.view->Hide(true);
    EXPECT_TRUE(s.view->actions.empty());
    EXPECT_FALSE(s.view->isAnimPlaying) << "hidden: a checked hide does nothing";
    s.view->Hide(false);
    EXPECT_TRUE(s.view->isAnimPlaying);
    s.StepUntil([&] { return !s.view->isAnimPlaying; });
    s.view->Show(true);
    // The state changes when the show starts, not when it ends.
    EXPECT_TRUE(s.view->isShowing());
    // The next request has to meet an idle view, otherwise it would be queued and say nothing
    // about the check.
    s.StepUntil([&] { return !s.view->isAnimPlaying; });
    s.view->Show(true);
    EXPECT_FALSE(s.view->isAnimPlaying) << "showing: a checked show does nothing";
    s.view->Show(false);
    EXPECT_TRUE(s.view->isAnimPlaying);
}

// An immediate state kills the running tweens and clears the queue. The killed request raises no
// finish, so code waiting for finishDelegate must not count on one after such a call.
TEST(ViewItemDisplayTest, AnImmediateStateDuringAnAnimationEndsItAndDropsTheQueue) {
    using Immediate = void (ViewItemDisplay::*)();
    // The cast fixes which form of HideImmediately is meant, the one without parameters.
    const Immediate forms[] = {&ViewItemDisplay::ShowImmediately, static_cast<Immediate>(&ViewItemDisplay::HideImmediately)};
    for (Immediate immediate : forms) {
        ItemViewScene s;
        s.view->Show();
        s.t.Step(0.2f);
        // Queued behind the show, so that there is something to drop.
        s.view->Hide();
        (s.view->*immediate)();
        EXPECT_FALSE(s.view->isAnimPlaying);
        EXPECT_TRUE(s.view->actions.empty());
        // Longer than a show and a hide together, so a request that had survived would have
        // finished by now.
        s.t.Advance(2);
        EXPECT_TRUE(s.finishes.empty()) << "the killed show never finishes, the dropped hide never runs";
        // Not jammed: the next request runs.
        EXPECT_GT(s.ShowTime(), 0);
        EXPECT_EQ(s.finishes, std::vector<bool>{true});
    }
}

// The records of a DIY view start with their parts off, so there is no tween to wait for. The
// finish is raised inside the call and alpha is set directly; waiting for a tween here would block
// the queue for good.
TEST(ViewItemDisplayTest, ARequestThatMakesNoTweenFinishesAtOnce) {
    ItemViewScene s([](GameObject*, ViewItemDisplay* v) { v->displayAnimType = DisplayAnimType::DIY; });
    s.view->Show();
    EXPECT_EQ(s.finishes, std::vector<bool>{true});
    EXPECT_FALSE(s.view->isAnimPlaying);
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.obj), 1);
    s.view->Hide();
    EXPECT_EQ(s.finishes, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.obj), 0);
}

// The end of a request must come from a killed tween as well as from a completed one, or the
// queued hide would wait forever.
TEST(ViewItemDisplayTest, TweensKilledFromOutsideStillEndTheRequest) {
    ItemViewScene s;
    s.view->Show();
    s.t.Step(0.2f);
    s.view->Hide();
    Tweens::Kill(s.obj->transform());  // as another component turning the object would
    // No frame is stepped after the kill, so the finish and the start of the queued hide both
    // happen inside that call.
    EXPECT_EQ(s.finishes, std::vector<bool>{true});
    EXPECT_FALSE(s.view->isShowing()) << "the queued hide runs";
    s.StepUntil([&] { return s.finishes.size() >= 2; });
    EXPECT_EQ(s.finishes, (std::vector<bool>{true, false}));
}

TEST(ViewItemDisplayTest, AnItemDestroyedDuringAnAnimationStillEndsTheRequest) {
    // A DIY hide waits on its first listed item, which goes while it slides out.
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "destroyed at once" : "destroyed at the frame's end");
        ViewScene s;
        GameObject *list = nullptr, *first = nullptr, *second = nullptr;
        ViewItemDisplay* v = nullptr;
        s.t.Build([&] {
            list = ViewScene::UI("List", s.canvas->transform());
            first = ViewScene::UI("First", list->transform());
            second = ViewScene::UI("Second", list->transform());
            v = list->AddComponent<ViewItemDisplay>();
            v->displayAnimType = DisplayAnimType::DIY;
            v->viewItem.inAnim = DefaultUIAnim::ScaleInAnim();
            v->viewItem.outAnim = DefaultUIAnim::ScaleOutAnim();
            v->viewItem.itemGameObjects = {Ref<GameObject>(first), Ref<GameObject>(second)};
        });
        std::vector<bool> finishes;
        // Added before the first Show, so the expected list starts with that show's finish.
        v->finishDelegate.AddListener([&] { finishes.push_back(v->isShowing()); });
        v->Show();
        s.StepUntil([&] { return !v->isAnimPlaying; });
        v->Hide();
        // Stops in the middle of the hide, while its tweens are still running.
        s.t.Step(0.3f);
        if (immediate)
            DestroyImmediate(first);
        else
            Destroy(first);
        v->Show();  // queued behind the hide
        s.t.Advance(2);
        EXPECT_EQ(finishes, (std::vector<bool>{true, false, true})) << "the hide ended and the show ran";
        EXPECT_FALSE(v->isAnimPlaying);
        EXPECT_TRUE(v->actions.empty());
        EXPECT_TRUE(v->isShowing());
        EXPECT_NEAR(second->transform()->localScale().x, 1, 1e-3f);
        // What remains is the second item and the view's own object.
        EXPECT_EQ(v->viewItem.itemInfos.size(), 2u) << "the destroyed item is dropped";
    }
}

// ---- immediate states ----

TEST(ViewItemDisplayTest, ShowImmediatelyAfterAnAnimatedScaleHideRestoresTheStartScale) {
    // An uncommon scale, so that a reset to plain 1 would be noticed.
    ItemViewScene s([](GameObject* g, ViewItemDisplay*) { g->transform()->SetLocalScale({1.5f, 1.5f, 1}); });
    s.ShowTime();
    s.HideTime();
    EXPECT_TRUE(Near(s.obj->transform()->localScale(), {0, 0, 0}));
    s.view->ShowImmediately();
    EXPECT_TRUE(Near(s.obj->transform()->localScale(), {1.5f, 1.5f, 1}));
    EXPECT_FLOAT_EQ(ViewScene::Alpha(s.obj), 1);
    EXPECT_TRUE(ViewScene::Blocks(s.obj));
    EXPECT_TRUE(s.view->isShowing());
    EXPECT_TRUE(s.finishes.size() == 2u) << "immediate states raise nothing";
}

// ---- activation ----

TEST(ViewItemDisplayTest, TheDeactivationAfterAHideRunsOnlyWhileTheViewIsStillHidden) {
    ItemViewScene s([](GameObject*, ViewItemDisplay* v) {
        v->ChangeGOActive = true;
        // The view has to begin shown and active, so that the first request can be a hide.
        v->HideAtStart = false;
        v->ShowAtStart = true;
    });
    ASSERT_TRUE(s.obj->activeSelf());
    s.view->Hide();
    s.t.Advance(1.0f);
    EXPECT_TRUE(s.obj->activeSelf());
    s.view->Show();  // within 1.5 s of the hide
    // Takes the clock to 3 s after the hide, past the 1.5 s mark, where the timer finds the view
    // showing.
    s.t.Advance(2.0f);
    EXPECT_TRUE(s.obj->activeSelf()) << "the show in between keeps it active";
    EXPECT_TRUE(s.view->isShowing());

    s.HideTime();
    EXPECT_TRUE(s.obj->activeSelf()) << "the hide ends before the timer";
    // The hide took 0.7 s, so this is 1.7 s after its start. The timer counts from the start of
    // the hide; from its end it would need 2.2 s and the object would still be active.
    s.t.Advance(1.0f);
    EXPECT_FALSE(s.obj->activeSelf());

    // A show activates it again and animates it in.
    EXPECT_GT(s.ShowTime(), 0);
    EXPECT_TRUE(s.obj->activeSelf());
    EXPECT_TRUE(Near(s.obj->transform()->localScale(), {1, 1, 1}));
}

// The first Show activates the object, and its wake happens inside that call. The wake hides the
// view by default, so the show has to take effect after it, or the popup would stay invisible.
TEST(ViewItemDisplayTest, AViewInactiveInTheSceneWakesOnItsFirstShowAndShows) {
    ViewScene s;
    GameObject* g = nullptr;
    ViewItemDisplay* v = nullptr;
    s.t.Build([&] {
        g = ViewScene::UI("Popup", s.canvas->transform());
        g->SetActive(false);
        v = g->AddComponent<ViewItemDisplay>();
        v->ChangeGOActive = true;
    });
    v->Show();
    EXPECT_TRUE(g->activeSelf());
    EXPECT_TRUE(v->isShowing());
    s.StepUntil([&] { return !v->isAnimPlaying; });
    EXPECT_FLOAT_EQ(ViewScene::Alpha(g), 1);
    EXPECT_TRUE(Near(g->transform()->localScale(), {1, 1, 1}));
}

// ---- sounds ----

TEST(ViewItemDisplayTest, TheAppearanceSoundFollowsTypeNameAndDelay) {
    struct Row {
        DisplayAnimType type;
        std::string soundName;
        float soundDelay;
        std::string expected;  // "" = silent
        float delay;
    };
    // Without a name the type picks the sound: one for Scale, another for the sliding types, none
    // for fades and DIY. A negative delay silences that choice. A name of its own is played for
    // each type shown here and ignores the delay, so 0.5 becomes 0.
    const Row rows[] = {
        {DisplayAnimType::Scale, "", 0.1f, "弹出", 0.1f},
        {DisplayAnimType::Move, "", 0.1f, "daojuchuxian", 0.1f},
        {DisplayAnimType::Move2, "", 0.3f, "daojuchuxian", 0.3f},
        {DisplayAnimType::MoveRight, "", 0.0f, "daojuchuxian", 0.0f},
        {DisplayAnimType::Fade, "", 0.1f, "", 0},
        {DisplayAnimType::FadeFast, "", 0.1f, "", 0},
        {DisplayAnimType::DIY, "", 0.1f, "", 0},
        {DisplayAnimType::Scale, "", -1.0f, "", 0},
        {DisplayAnimType::Scale, "custom", -1.0f, "custom", 0},
        {DisplayAnimType::Fade, "custom", 0.5f, "custom", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.type)) + " '" + r.soundName + "' " + std::to_string(r.soundDelay));
        ItemViewScene s([&](GameObject*, ViewItemDisplay* v) {
            v->displayAnimType = r.type;
            v->SoundName = r.soundName;
            v->SoundDelayTime = r.soundDelay;
        });
        s.view->Show();
        s.t.Advance(1);
        s.view->Hide();
        s.t.Advance(1);
        // Read after a show and a hide, so one record means that the hide was silent.
        std::vector<AudioRecord> plays = s.sounds().Plays();
        if (r.expected.empty()) {
            EXPECT_TRUE(plays.empty());
            // Silent rows have no first record to look at.
            continue;
        }
        ASSERT_EQ(plays.size(), 1u) << "shows only";
        EXPECT_EQ(plays[0].voice.name, r.expected);
        EXPECT_FLOAT_EQ(plays[0].voice.delay, r.delay);
    }
}

// ---- colliders, particles, sorting ----

TEST(ViewItemDisplayTest, CollidersFollowTheViewButAGroupedViewBelowKeepsItsOwn) {
    ViewScene s;
    GameObject *g = nullptr, *child = nullptr, *grouped = nullptr, *underGrouped = nullptr;
    ViewItemDisplay* v = nullptr;
    s.t.Build([&] {
        g = ViewScene::UI("Panel", s.canvas->transform());
        g->AddComponent<BoxCollider2D>();
        child = ViewScene::UI("Child", g->transform());
        child->AddComponent<BoxCollider2D>();
        grouped = ViewScene::UI("Grouped", g->transform());
        // Keeps the grouped view from hiding at its own wake, which could change the colliders
        // this test watches.
        grouped->AddComponent<ViewDisplay>()->HideAtStart = false;
        grouped->AddComponent<BoxCollider2D>();
        underGrouped = ViewScene::UI("Under", grouped->transform());
        underGrouped->AddComponent<BoxCollider2D>();
        v = g->AddComponent<ViewItemDisplay>();
        v->HideAtStart = false;
    });
    auto on = [](GameObject* o) { return o->GetComponent<BoxCollider2D>()->enabled(); };
    v->HideImmediately();
    EXPECT_FALSE(on(g));
    EXPECT_FALSE(on(child));
    EXPECT_TRUE(on(grouped));
    EXPECT_TRUE(on(underGrouped));
    s.StepUntil([&] { return !v->isAnimPlaying; });
    v->Show();
    // The view is already showing here, but its colliders wait for the end so that a moving object
    // is not hit.
    EXPECT_FALSE(on(child)) << "colliders come on at the end of the show";
    s.StepUntil([&] { return !v->isAnimPlaying; });
    EXPECT_TRUE(on(g));
    EXPECT_TRUE(on(child));
}

// The particles are due 1 s after the show starts, later than the 0.7 s animation: still off at
// 0.9 s and on at 1.1 s.
TEST(ViewItemDisplayTest, ParticlesStartASecondAfterAShowUnlessTheViewHidesMeanwhile) {
    ViewScene s;
    GameObject* sparks = nullptr;
    ViewItemDisplay* v = nullptr;
    s.t.Build([&] {
        GameObject* g = ViewScene::UI("Panel", s.canvas->transform());
        sparks = ViewScene::UI("Sparks", g->transform());
        sparks->AddComponent<ParticleSystem>();
        v = g->AddComponent<ViewItemDisplay>();
    });
    auto* ps = sparks->GetComponent<ParticleSystem>();
    v->Show();
    s.t.Advance(0.9f);
    EXPECT_FALSE(ps->isPlaying());
    s.t.Advance(0.2f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(sparks->activeSelf());
    v->Hide();
    // A hide stops the particles at once and does not wait for its animation.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(sparks->activeSelf());

    // Otherwise the next Show would be queued and its 1 s would not count from here.
    s.StepUntil([&] { return !v->isAnimPlaying; });
    v->Show();
    s.t.Advance(0.8f);  // the show ends at 0.7 s; the hide starts before the particles
    v->Hide();
    // Reaches 1.8 s after the show, past the point where the particles were due, so a start that
    // was still pending would be seen.
    s.t.Advance(1.0f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(sparks->activeSelf());
}

// Show gives the object a Canvas of its own with overridden sorting. The component stays after the
// show; only the override and the order are taken back.
TEST(ViewItemDisplayTest, AViewAnimatedOnTopIsLiftedDuringItsShow) {
    ItemViewScene s([](GameObject*, ViewItemDisplay* v) { v->isAnimOnTop = true; });
    s.view->Show();
    auto* own = s.obj->GetComponent<Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->overrideSorting());
    EXPECT_EQ(own->sortingOrder(), 88);
    s.StepUntil([&] { return !s.finishes.empty(); });
    EXPECT_FALSE(own->overrideSorting());
    EXPECT_EQ(own->sortingOrder(), 0);
}

TEST(ViewItemDisplayTest, VanishedItemsAreDroppedAndAViewCopyTakesNoRunningState) {
    ViewScene s;
    GameObject *g = nullptr, *item = nullptr;
    ViewItemDisplay* v = nullptr;
    s.t.Build([&] {
        g = ViewScene::UI("List", s.canvas->transform());
        item = ViewScene::UI("Item", g->transform());
        v = g->AddComponent<ViewItemDisplay>();
        v->displayAnimType = DisplayAnimType::DIY;
        v->viewItem.inAnim = DefaultUIAnim::FadeInAnim();
        v->viewItem.outAnim = DefaultUIAnim::FadeOutAnim();
        v->viewItem.itemGameObjects.emplace_back(item);
    });
    Destroy(item);
    // The item has to be gone before Show, which then drops it and animates the view's own object
    // alone.
    s.t.Step();
    v->Show();
    EXPECT_EQ(v->viewItem.itemInfos.size(), 1u);
    EXPECT_EQ(v->tweeners.size(), 1u);

    // Copied while the source's show is running. Had the copy taken over the tweens or
    // isAnimPlaying, it would wait for an animation that belongs to another object.
    GameObject* copy = Instantiate(g, s.canvas->transform());
    auto* cv = copy->GetComponent<ViewItemDisplay>();
    EXPECT_TRUE(cv->tweeners.empty());
    EXPECT_TRUE(cv->actions.empty());
    EXPECT_FALSE(cv->isAnimPlaying);
}

// ---- UIAnimBase ----

struct CountingAnim : UIAnimBase {
    ENGINE_COMPONENT(CountingAnim, UIAnimBase)
public:
    // Keeps the names in call order, so a test can check that Init comes before Play and not
    // merely that both ran.
    std::vector<std::string> calls;
    void Init() override { calls.push_back("Init"); }
    void Play() override { calls.push_back("Play"); }
};

TEST(UIAnimBaseTest, StartCallsInitThenPlayWhenAutoStart) {
    ViewScene s;
    CountingAnim *a = nullptr, *b = nullptr;
    s.t.Build([&] {
        a = GameObject::Create("A")->AddComponent<CountingAnim>();
        b = GameObject::Create("B")->AddComponent<CountingAnim>();
        // Cleared inside Build, before the component starts; Init must still run, only the
        // automatic Play is left out.
        b->autoStart = false;
    });
    // Start runs with the first frame, so nothing is recorded before this step.
    s.t.Step();
    EXPECT_EQ(a->calls, (std::vector<std::string>{"Init", "Play"}));
    EXPECT_EQ(b->calls, std::vector<std::string>{"Init"});
    a->gameObject()->SendMessage("Play");
    // Init, the automatic Play and the one sent by name.
    EXPECT_EQ(a->calls.size(), 3u);
}

}  // namespace
