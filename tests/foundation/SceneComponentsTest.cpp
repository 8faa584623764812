// The small scene components: lookups by name, the 2D look-at, layer masks, the app identifier, the
// named counters with the progress bar, the layout tools, the editing aids, the camera follow and
// the test panels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EventBus.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "foundation/scene/AppInfo.h"
#include "foundation/scene/AwakeStartPos.h"
#include "foundation/scene/ChangeScaleScript.h"
#include "foundation/scene/GameObjectSelecter.h"
#include "foundation/scene/MyCount.h"
#include "foundation/scene/MyEditorScriptCtrl.h"
#include "foundation/scene/MyLayerMask.h"
#include "foundation/scene/PositionZ20.h"
#include "foundation/scene/SWSimpleCameraFollow.h"
#include "foundation/scene/TestPanels.h"
#include "foundation/scene/Transform2D.h"
#include "foundation/scene/TransformSelecter.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Checks the axes one by one with an absolute tolerance. All three use EXPECT, so one failure
// reports every axis that is off, each tagged with the caller's label.
void ExpectNear(Vector3 got, Vector3 want, float eps, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.z, want.z, eps) << what;
}

// The cast is unchecked: pass only objects made with CreateUI, whose transform is a RectTransform.
RectTransform* Rect(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

// Turns a null lookup into text, so a miss can stand in the expected column of a table and print
// readably instead of being dereferenced.
std::string NameOf(const GameObject* g) { return g ? g->name : "(none)"; }

// ---------------------------------------------------------------- lookups

TEST(SceneLookups, ObjectsBySuffixTryTheSuffixesAsWrittenThenInLowerCase) {
    struct Row {
        std::vector<std::string> present;
        const char* asked;
        std::string found;
    };
    // Together the rows pin the order of tries: n_Button, n_Btn, n_button, n_btn. In the rows with
    // two names the expected one is created last, so taking the oldest object would fail. The last
    // row shows that the whole name must match, not just its beginning.
    const std::vector<Row> rows = {
        {{"n_btn"}, "n", "n_btn"},  // n_Button, n_Btn and n_button absent
        {{"n_btn", "n_button"}, "n", "n_button"},
        {{"n_button", "n_Btn"}, "n", "n_Btn"},
        {{"n_Btn", "n_Button"}, "n", "n_Button"},
        {{"N_btn"}, "N", "N_btn"},  // only the suffix is lower-cased
        {{"n_btn"}, "N", "(none)"},
        {{"n_Buttons"}, "n", "(none)"},
    };
    for (const Row& r : rows) {
        // Each row needs an empty scene. With the N_btn of the fifth row still present, the sixth,
        // which also asks for "N", would find it instead of nothing.
        TestEngine t;
        for (const std::string& name : r.present) GameObject::Create(name);
        EXPECT_EQ(NameOf(GameObjectSelecter::FindButton(r.asked)), r.found) << r.present.front();
    }

    TestEngine t;
    GameObject::Create("cup_triggeractivation");
    GameObject::Create("cup_Drag");
    GameObject::Create("hidden_Trigger")->SetActive(false);
    GameObject::Create("bowl");
    EXPECT_EQ(NameOf(GameObjectSelecter::FindTrigger("cup")), "cup_triggeractivation");
    EXPECT_EQ(NameOf(GameObjectSelecter::FindDragItem("cup")), "cup_Drag");
    EXPECT_EQ(GameObjectSelecter::FindTrigger("hidden"), nullptr);  // active objects only
    // Here the whole name falls back to lower case, so "Bowl" reaches "bowl". In the suffix
    // lookups the asked part keeps its case.
    EXPECT_EQ(NameOf(GameObjectSelecter::Find("Bowl")), "bowl");
    // An empty suffix list means no tries at all, so the result is null although two objects start
    // with "cup".
    EXPECT_EQ(GameObjectSelecter::FindWithExpand("cup", {}), nullptr);
}

TEST(SceneLookups, ChildrenByNameOrPathFallBackToLowerCase) {
    TestEngine t;
    GameObject* parent = GameObject::Create("house");
    GameObject* door = GameObject::Create("door", parent->transform());
    GameObject* knob = GameObject::Create("knob", door->transform());
    GameObject* window = GameObject::Create("Window", parent->transform());
    Transform* p = parent->transform();
    // No child is called "Door", so the second try with the asked name in lower case finds it. A
    // path is lowered as a whole: "Door/Knob" is looked up as "door/knob".
    EXPECT_EQ(TransformSelecter::FindChild(p, "Door"), door->transform());
    EXPECT_EQ(TransformSelecter::FindChild(p, "Door/Knob"), knob->transform());
    EXPECT_EQ(TransformSelecter::FindChild(p, "window"), nullptr);  // the lower-case try only
    // The order of the list decides, not the order of the children: "Roof" fails, "Window" matches
    // as written, and "Door" is not reached although door is the older child.
    EXPECT_EQ(TransformSelecter::FindWithExpand(p, {"Roof", "Window", "Door"}), window->transform());
    EXPECT_EQ(TransformSelecter::FindWithExpand(p, {}), nullptr);
    // A null parent gives null and a warning instead of a crash.
    EXPECT_EQ(TransformSelecter::FindChild(nullptr, "Door"), nullptr);
    EXPECT_TRUE(t.LogContains("no parent", LogLevel::Warning));
}

TEST(Transform2DLookAt, TurnsTheXAxisAtTheTarget) {
    struct Row {
        Vector3 target;
        float angle;
    };
    TestEngine t;
    Transform* node = GameObject::Create("arrow")->transform();
    Transform* target = GameObject::Create("target")->transform();
    node->SetPosition({1, 1, 0});
    // The expected angle is the direction of target minus node, with the node at (1, 1). Target
    // (3, 3) gives the offset (2, 2) and 45 degrees; (3, -1) gives (2, -2), which reads as 315
    // because angles are reported from 0 up to 360. The node keeps its rotation between rows, so
    // the result must be absolute and not added to the last one.
    for (Row r : {Row{{1, -4, 0}, 270}, Row{{1, 6, 0}, 90}, Row{{6, 1, 3}, 0}, Row{{-4, 1, 0}, 180},
                  Row{{3, 3, 0}, 45}, Row{{3, -1, 0}, 315}}) {
        target->SetPosition(r.target);
        Transform2D::LookAt(node, target);
        EXPECT_NEAR(node->eulerAngles().z, r.angle, 1e-3f) << r.target.x << "," << r.target.y;
        // The target at depth 3 must not tilt the node out of its plane.
        EXPECT_NEAR(node->eulerAngles().x, 0, 1e-4f);
    }
    // On the node's own point (depth aside) there is no direction: the rotation stays.
    node->SetEulerAngles({0, 0, 30});
    // The offset is (0, 0, 5), zero within the plane. The node was turned to 30 first, so a
    // rotation left alone can be told from a computed angle of 0.
    target->SetPosition({1, 1, 5});
    Transform2D::LookAt(node, target);
    EXPECT_NEAR(node->eulerAngles().z, 30, 1e-3f);
    // Dividing a zero-length direction by its length would put NaN into the rotation, and it would
    // spread to everything placed under the node.
    EXPECT_FALSE(std::isnan(node->rotation().w));
}

TEST(SceneLookups, LayerMasksAndTheAppIdentifier) {
    TestEngine t;
    // The result is a bit mask, not a layer index: layer 5 gives 32. An unknown name gives 0, a
    // mask that selects no layer, and a warning.
    EXPECT_EQ(MyLayerMask::Get("UI"), 1 << 5);
    EXPECT_EQ(MyLayerMask::Get("Nowhere"), 0);
    EXPECT_TRUE(t.LogContains("Nowhere", LogLevel::Warning));

    Platform::Recorder()->SetApplicationIdentifier("com.vexta.heroine");
    EXPECT_EQ(AppInfo::PackName(), "com.vexta.heroine");
    EXPECT_EQ(AppInfo::PackName(), "com.vexta.heroine");
    EXPECT_EQ(t.LogCount("Application.identifier:com.vexta.heroine"), 2u);  // each read
    EXPECT_GT(std::string(AppInfo::appId).size(), 0u);
}

// ---------------------------------------------------------------- counters

struct CountScene {
    // Declared first, so the engine exists before the other members are set and outlives them. The
    // bar and slider pointers do not own anything and are valid only while it lives.
    TestEngine t;
    ProgressBar* bar = nullptr;
    Slider* slider = nullptr;
    std::vector<float> before, after;

    // The fields are set inside the builder because objects built this way awake after it returns,
    // so the components start with their final values. Nothing here hands the bar to MyCount,
    // which has to find it by itself.
    CountScene() {
        t.Build([&] {
            GameObject* g = GameObject::CreateUI("bar");
            bar = g->AddComponent<ProgressBar>();
            bar->IsInstance = true;
            g->AddComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Fade;
            slider = GameObject::CreateUI("slider", g->transform())->AddComponent<Slider>();
            bar->slider = slider;
        });
        t.Step();
    }
    // Registers a counter whose two callbacks record the filled fraction before and after each
    // score. With a maximum of 3 the first score records 0 and then 1/3. The lambdas capture this,
    // so a CountScene must not be copied or moved once a counter is added.
    void Add(const std::string& name, int max, bool useBar) {
        MyCount::Instance()->AddFun(name, max, useBar, [this](float v) { before.push_back(v); },
                                    [this](float v) { after.push_back(v); });
    }
};

TEST(MyCount, ScoresMoveTheBarAndTheLastHidesIt) {
    CountScene s;
    // Starts the slider away from zero, so the reset made when the bar appears can be seen.
    s.slider->SetValue(0.6f);
    s.Add("stars", 3, true);
    MyCount::Instance()->AddScore("stars");
    EXPECT_TRUE(s.bar->isShowing);
    EXPECT_EQ(s.slider->value(), 0);  // shown from zero
    // The fill takes no more than 0.2 s to reach the new fraction, here 1 of 3.
    s.t.Advance(0.2f);
    EXPECT_NEAR(s.slider->value(), 1.0f / 3, 1e-4f);
    MyCount::Instance()->AddScore("stars");
    s.t.Advance(0.2f);
    MyCount::Instance()->AddScore("stars");
    // Half of the 0.2 s delay before hiding. The next advance brings the total to 0.21 s, just
    // past it.
    s.t.Advance(0.1f);
    EXPECT_TRUE(s.bar->isShowing);
    s.t.Advance(0.11f);
    // The hide stops the fill tween; both fall due 0.2 s after the third score, so the last frame's
    // step of the fill may be cut.
    EXPECT_NEAR(s.slider->value(), 1.0f, 0.03f);
    EXPECT_FALSE(s.bar->isShowing);  // hidden 0.2 s after the third score
    MyCount::Instance()->AddScore("stars");  // at its maximum: nothing
    s.t.Advance(0.3f);
    EXPECT_FALSE(s.bar->isShowing);
    // Three entries in each list prove that the fourth score ran no callback. The floats are
    // compared exactly, so each fraction has to equal the plain division of score by maximum.
    EXPECT_EQ(s.before, (std::vector<float>{0, 1.0f / 3, 2.0f / 3}));
    EXPECT_EQ(s.after, (std::vector<float>{1.0f / 3, 2.0f / 3, 1}));
    EXPECT_EQ(MyCount::Instance()->countInfoList.front().score, 3);
}

TEST(MyCount, NamesAreAddedOnceAndUnknownNamesAreReported) {
    CountScene s;
    s.Add("a", 2, false);
    // The second registration is dropped as a whole: the maximum stays 2 and not 5, and the bar
    // flag stays false, which the hidden bar further down confirms.
    s.Add("a", 5, true);
    EXPECT_TRUE(s.t.LogContains("存在同名方法"));
    ASSERT_EQ(MyCount::Instance()->countInfoList.size(), 1u);
    EXPECT_EQ(MyCount::Instance()->countInfoList[0].scoreMax, 2);
    // An unknown name is logged and runs no callback, so the list checked below holds only the
    // score of "a".
    MyCount::Instance()->AddScore("b");
    EXPECT_TRUE(s.t.LogContains("error countInfo is null"));
    // Without the bar flag the bar is left alone; the events still come.
    MyCount::Instance()->AddScore("a");
    EXPECT_FALSE(s.bar->isShowing);
    // One score of a maximum of 2 gives 0.5; a maximum of 5 from the refused registration would
    // have given 0.2.
    EXPECT_EQ(s.after, (std::vector<float>{0.5f}));
    // Reached by name from scene data.
    MyCount::Instance()->gameObject()->SendMessage("AddScore", Value(std::string("a")));
    EXPECT_EQ(s.after, (std::vector<float>{0.5f, 1}));
}

// ---------------------------------------------------------------- layout tools and editing aids

TEST(ChangeScaleScript, BakesScalesIntoSizesAndKeepsEveryNodeInPlace) {
    TestEngine t;
    RectTransform *root = nullptr, *child = nullptr, *grandchild = nullptr, *stretched = nullptr;
    ChangeScaleScript* tool = nullptr;
    t.Build([&] {
        GameObject* canvas = GameObject::CreateUI("canvas");
        Rect(canvas)->SetSizeDelta({1000, 800});
        GameObject* g = GameObject::CreateUI("panel", canvas->transform());
        root = Rect(g);
        // Size 100 x 50 at scale 2 is shown as 200 x 100, which is the size expected after baking.
        root->SetSizeDelta({100, 50});
        root->SetLocalScale({2, 2, 1});
        root->SetAnchoredPosition({30, -20});
        tool = g->AddComponent<ChangeScaleScript>();
        child = Rect(GameObject::CreateUI("child", root->transform()));
        child->SetSizeDelta({20, 10});
        child->SetAnchoredPosition({15, 5});
        // With the root's 2 the child is shown at scale 3 x 2, so its 20 x 10 covers 60 x 20. The
        // uneven factor shows whether the axes are treated separately.
        child->SetLocalScale({1.5f, 1, 1});
        grandchild = Rect(GameObject::CreateUI("grandchild", child->transform()));
        grandchild->SetSizeDelta({4, 4});
        grandchild->SetAnchoredPosition({-3, 2});
        stretched = Rect(GameObject::CreateUI("stretched", root->transform()));
        // With anchors on opposite corners of the parent, a size delta of zero means exactly the
        // parent's size. It grows with the root's new size, so baking a scale into it as well
        // would count that scale twice.
        stretched->SetAnchors({0, 0}, {1, 1});
        stretched->SetSizeDelta({0, 0});
    });
    std::vector<RectTransform*> nodes = {child, grandchild, stretched};
    std::vector<std::array<Vector3, 4>> before;
    // The corners must be taken before the tool runs. GetWorldCorners writes four points through
    // the pointer, so the array needs room for four.
    for (RectTransform* n : nodes) {
        std::array<Vector3, 4> c;
        n->GetWorldCorners(c.data());
        before.push_back(c);
    }
    tool->ChangeScale();
    EXPECT_EQ(root->sizeDelta(), (Vector2{200, 100}));
    EXPECT_EQ(root->localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(child->localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(grandchild->localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(stretched->sizeDelta(), (Vector2{0, 0}));  // stretched: its size is its parent's
    // The child was made before its stretched sibling, so index 0 shows that the order of
    // siblings, and with it the drawing order, survives.
    EXPECT_EQ(child->GetSiblingIndex(), 0);
    for (size_t i = 0; i < nodes.size(); ++i) {
        std::array<Vector3, 4> c;
        nodes[i]->GetWorldCorners(c.data());
        // With every scale now 1, equal corners can only come from changed sizes and positions:
        // the grandchild's 4 x 4 must have become 12 x 8.
        for (int k = 0; k < 4; ++k) ExpectNear(c[k], before[i][k], 1e-3f, nodes[i]->name());
    }
    // Neither the holder object nor the tool's reference to it may remain. The check on
    // ChangeScale(node) below relies on this.
    EXPECT_EQ(GameObject::Find("tempGO"), nullptr);
    EXPECT_FALSE(tool->tempTran);
    // Without the holder ChangeScale(node) changes nothing.
    root->SetLocalScale({3, 3, 1});
    tool->ChangeScale(root);
    EXPECT_EQ(root->localScale(), (Vector3{3, 3, 1}));
    EXPECT_TRUE(t.LogContains("no temporary holder", LogLevel::Warning));
}

TEST(ChangeScaleScript, ScaleTwoCarriesScalesDownAndTheNativeSizeKeepsTheShownSize) {
    TestEngine t;
    RectTransform *root = nullptr, *child = nullptr;
    ChangeScaleScript* tool = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("panel");
        root = Rect(g);
        root->SetSizeDelta({100, 50});
        root->SetLocalScale({2, 2, 1});
        tool = g->AddComponent<ChangeScaleScript>();
        child = Rect(GameObject::CreateUI("child", g->transform()));
        child->SetSizeDelta({10, 10});
        child->SetLocalScale({3, 0.5f, 1});
        child->SetAnchoredPosition({7, 7});
    });
    // The third argument is the scale carried down from above, here none. The root becomes 100 x 2
    // by 50 x 2. The child gets 3 x 2 = 6 and 0.5 x 2 = 1 on top of its 10 x 10, hence 60 x 10.
    tool->ChangeScale2(root, {1, 1, 1});
    EXPECT_EQ(root->sizeDelta(), (Vector2{200, 100}));
    EXPECT_EQ(child->sizeDelta(), (Vector2{60, 10}));
    EXPECT_EQ(child->localScale(), (Vector3{1, 1, 1}));
    // Unlike ChangeScale, this one leaves positions as numbers. The child used to be shown 14
    // units from the root's centre on each axis and is now shown at 7.
    EXPECT_EQ(child->anchoredPosition(), (Vector2{7, 7}));  // not moved

    auto* image = root->gameObject()->AddComponent<Image>();
    image->SetSprite(Sprite::Solid(50, 20, {255, 255, 255, 255}));
    // The size becomes the sprite's own 50 x 20 and the scale makes up the difference: 200 / 50 =
    // 4 and 100 / 20 = 5.
    tool->ScaleCallBack();
    EXPECT_EQ(root->sizeDelta(), (Vector2{50, 20}));
    EXPECT_EQ(root->localScale(), (Vector3{4, 5, 1}));  // 200 x 100 shown as before
}

TEST(EditingAids, FlattenDepthResetPositionsAndSwitchEditorObjectsOff) {
    TestEngine t;
    GameObject *a = nullptr, *b = nullptr, *c = nullptr, *placed = nullptr, *editOnly = nullptr, *kept = nullptr;
    t.Build([&] {
        a = GameObject::Create("a");
        b = GameObject::Create("b", a->transform());
        c = GameObject::Create("c", b->transform());
        for (GameObject* g : {a, b, c}) g->transform()->SetLocalPosition({1, 2, 3});
        // Only the top object carries the component, so b and c show that Run goes down through
        // children and grandchildren. It clears the local z and keeps x and y.
        a->AddComponent<PositionZ20>();
        placed = GameObject::Create("placed");
        placed->transform()->SetLocalPosition({4, 5, 6});
        placed->AddComponent<AwakeStartPos>();
        editOnly = GameObject::Create("editOnly");
        editOnly->AddComponent<MyEditorScriptCtrl>();
        kept = GameObject::Create("kept");
        // Must be set inside the builder, before the object awakes. With the default value the
        // component switches its object off, as editOnly shows.
        kept->AddComponent<MyEditorScriptCtrl>()->isPlayOnEditor = false;
    });
    a->GetComponent<PositionZ20>()->Run();
    for (GameObject* g : {a, b, c}) EXPECT_EQ(g->transform()->localPosition(), (Vector3{1, 2, 0})) << g->name;
    // No frame has been stepped yet, so the position was reset while the object woke up.
    EXPECT_EQ(placed->transform()->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_FALSE(editOnly->activeSelf());
    EXPECT_TRUE(kept->activeSelf());
    int finished = 0;
    auto* ctrl = kept->GetComponent<MyEditorScriptCtrl>();
    ctrl->finEvent.AddListener([&] { ++finished; });
    // The count covers both calls, so Play and Finish together raise the event exactly once.
    ctrl->Play();
    ctrl->Finish();
    EXPECT_EQ(finished, 1);
}

// ---------------------------------------------------------------- camera follow

struct FollowScene {
    TestEngine t;
    SWSimpleCameraFollow* follow = nullptr;
    Transform* cam = nullptr;
    Transform* target = nullptr;
    Transform* other = nullptr;

    // animMove chooses between a tweened follow and one that sits on the goal. It is set in the
    // builder, before the component awakes.
    explicit FollowScene(bool animMove = true) {
        t.Build([&] {
            GameObject* c = GameObject::Create("Main Camera");
            c->transform()->SetPosition({0, 0, -10});
            cam = c->transform();
            target = GameObject::Create("target")->transform();
            // The depth 4 differs from the camera's -10, so a follow that copied the target's z
            // would be noticed.
            target->SetPosition({3, 0, 4});
            other = GameObject::Create("other")->transform();
            other->SetPosition({-5, 2, 0});
            follow = c->AddComponent<SWSimpleCameraFollow>();
            follow->target = target;
            follow->animMove = animMove;
        });
        c0 = cam->position();
    }
    Vector3 c0;
};

TEST(SWSimpleCameraFollow, RemakesAMoveAsLongAsTheDistanceEveryFrame) {
    {
        // The block destroys this scene and its engine before the second FollowScene builds its
        // own.
        FollowScene s;
        s.t.Step();
        ASSERT_TRUE(s.follow->tweener.IsActive());
        // The distance is measured at the camera's own depth: from (0, 0) to (3, 0) is 3, whatever
        // the target's z of 4.
        EXPECT_NEAR(s.follow->tweener.Duration(), 3.0f, 1e-4f);  // 3 units: a 3 s move
        const Vector3 afterOne = s.cam->position();
        EXPECT_GT(afterOne.x, 0);
        EXPECT_EQ(afterOne.z, -10);  // the start depth is kept
        // A copy of the handle, because the follow overwrites its tweener in the next frame. The
        // copy still refers to the old tween and can tell that it was killed.
        const Tween first = s.follow->tweener;
        s.t.Step();
        EXPECT_FALSE(first.IsActive());  // killed, replaced by a new one
        // The new duration is the distance that is left. If the first frame had moved the camera
        // by 0.02, the next move would last 2.98 s.
        EXPECT_NEAR(s.follow->tweener.Duration(), 3.0f - afterOne.x, 1e-4f);
        // The move is restarted every frame and is not one run of 3 s, hence the longer wait and
        // the tolerance on arrival.
        s.t.Advance(8);
        ExpectNear(s.cam->position(), {3, 0, -10}, 0.01f, "arrived");
    }
    // Without animMove the camera sits on the goal.
    FollowScene sits(false);
    sits.t.Step();
    EXPECT_EQ(sits.cam->position(), (Vector3{3, 0, -10}));
    EXPECT_FALSE(sits.follow->tweener.IsActive());
}

TEST(SWSimpleCameraFollow, ChangeTargetJumpsPausesAndTheNewestPauseHolds) {
    FollowScene s;
    s.t.Step();
    s.follow->ChangeTarget(s.other);
    EXPECT_EQ(s.cam->position(), (Vector3{-5, 2, -10}));  // at once
    EXPECT_FALSE(s.follow->isPlaying);
    // Moves the target during the pause; a camera that kept following would leave x = -5.
    s.other->SetPosition({-6, 2, 0});
    s.t.Advance(0.05f);
    EXPECT_EQ(s.cam->position(), (Vector3{-5, 2, -10}));  // paused
    s.follow->ChangeTarget(s.target);  // within the pause: it starts again
    // Only 0.07 s after the second change. If the timer of the first pause were still running, it
    // could end the second one early.
    s.t.Advance(0.07f);                // 0.12 s after the first change
    EXPECT_FALSE(s.follow->isPlaying);
    EXPECT_EQ(s.cam->position(), (Vector3{3, 0, -10}));
    s.target->SetPosition({4, 0, 0});
    // Now 0.12 s after the second change, so one pause lasts between 0.07 s and about 0.12 s.
    // Changing its length means changing these steps too.
    s.t.Advance(0.05f);
    EXPECT_TRUE(s.follow->isPlaying);
    s.t.Step();
    EXPECT_GT(s.cam->position().x, 3);
    EXPECT_EQ(s.cam->position().z, -10);
}

TEST(SWSimpleCameraFollow, AGoneTargetStopsTheFollowWithOneLine) {
    FollowScene s;
    s.t.Step();
    // Destroys the target at once while a move is still running; the follow has to notice the
    // empty reference in the next frame.
    DestroyImmediate(s.target->gameObject());
    s.t.Step();
    const Vector3 stopped = s.cam->position();
    // A second of frames without movement shows that the running move was stopped too, and the
    // count shows that the line is logged once and not every frame.
    s.t.Advance(1);
    EXPECT_EQ(s.cam->position(), stopped);
    EXPECT_EQ(s.t.LogCount("the follow stops"), 1u);
    // A new target starts it again.
    s.follow->ChangeTarget(s.other);
    s.t.Advance(0.2f);
    // An empty target is handled like a destroyed one: the camera stays where the last jump put it
    // and one more line is logged, making two in all.
    s.follow->ChangeTarget(nullptr);
    s.t.Advance(0.3f);
    EXPECT_EQ(s.cam->position(), (Vector3{-5, 2, -10}));
    EXPECT_EQ(s.t.LogCount("the follow stops"), 2u);
}

// ---------------------------------------------------------------- test panels

TEST(TestPanels, SentGameEventsReachEnabledReceivers) {
    TestEngine t;
    t.Build([] {
        GameObject::Create("receiver")->AddComponent<ReceiveTest>();
        GameObject::Create("off")->AddComponent<ReceiveTest>()->SetEnabled(false);
        GameObject::Create("sender")->AddComponent<SendTest>();
    });
    t.Step();
    // One send and one receipt: the disabled receiver logs nothing.
    EXPECT_EQ(t.LogCount(" Send message"), 1u);
    EXPECT_EQ(t.LogCount(" Receive message: Test message！"), 1u);
    const std::vector<LogLine>& lines = Log::Lines();
    // An assertion, because the index below would wrap around on a list with fewer than two lines.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].text, " Send message");
    EXPECT_EQ(lines.back().text, " Receive message: Test message！");
    // Delivered during the call: the receipt is checked without stepping a frame.
    EventBus::Broadcast(GameEvent{"again"});
    EXPECT_EQ(t.LogCount(" Receive message: again"), 1u);
}

TEST(TestPanels, SpritesSwitchAndTheLineFinishes) {
    TestEngine t;
    ::Test* test = nullptr;  // the panel, not the test base class
    TestLine* line = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("panel");
        g->AddComponent<Image>();
        test = g->AddComponent<::Test>();
        test->sprite = Sprite::Solid(2, 2, {255, 0, 0, 255}, "one");
        test->sprite2 = Sprite::Solid(2, 2, {0, 255, 0, 255}, "two");
        test->btn = GameObject::CreateUI("btn", g->transform())->AddComponent<Button>();
        line = g->AddComponent<TestLine>();
    });
    t.Step();
    Image* image = test->GetComponent<Image>();
    test->Play1();
    EXPECT_EQ(image->sprite(), test->sprite);
    test->Play2();
    EXPECT_EQ(image->sprite(), test->sprite2);
    test->Clear();
    EXPECT_EQ(image->sprite(), nullptr);
    // The test adds no listener to the button, so the one counted was attached by the panel
    // itself.
    EXPECT_EQ(test->btn->onClick.ListenerCount(), 1u);
    int done = 0;
    line->finEvent.AddListener([&] { ++done; });
    line->Play();
    line->Finish();
    EXPECT_EQ(done, 1);
}

TEST(TestPanels, TheTouchButtonFollowsThePointerInsideItsCorners) {
    TestEngine t;
    Screen::SetResolution(1920, 1080);
    TestTouchBtn* touch = nullptr;
    Transform* button = nullptr;
    t.Build([&] {
        GameObject* cam = GameObject::Create("Main Camera");
        // The tag marks this as the main camera, through which screen points are turned into world
        // points.
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetOrthographicSize(5.4f);  // 0.01 world units a pixel
        GameObject* panel = GameObject::Create("panel");
        button = GameObject::Create("btn", panel->transform())->transform();
        button->SetLocalPosition({0.5f, 0.5f, 2});
        Transform* topLeft = GameObject::Create("topLeft", panel->transform())->transform();
        // The corners limit the button to x from -2 to 2 and y from -1 to 1. The panel stands at
        // the origin, so its local positions equal world positions.
        topLeft->SetLocalPosition({-2, 1, 0});
        Transform* bottomRight = GameObject::Create("bottomRight", panel->transform())->transform();
        bottomRight->SetLocalPosition({2, -1, 0});
        touch = panel->AddComponent<TestTouchBtn>();
        touch->displayBtn = button;
        touch->topLeft = topLeft;
        touch->bottomRight = bottomRight;
    });
    t.Step();
    EXPECT_EQ(touch->lastLocalPos, (Vector3{0.5f, 0.5f, 2}));
    t.Step();  // not held: stays
    EXPECT_EQ(button->localPosition(), (Vector3{0.5f, 0.5f, 2}));
    struct Row {
        Vector2 screen;
        Vector3 local;
    };
    // Screen centre (960, 540) is world (0, 0); 100 pixels are one unit.
    for (Row r : {Row{{1060, 490}, {1, -0.5f, 0}}, Row{{1900, 1000}, {2, 1, 0}}, Row{{10, 100}, {-2, -1, 0}},
                  Row{{960, 800}, {0, 1, 0}}}) {
        t.PointerDown(r.screen);
        ExpectNear(button->localPosition(), r.local, 1e-4f, "pointer");
        // Released before the next row, so each point is tested as a press of its own and not as a
        // drag.
        t.PointerUp();
    }
}

}  // namespace
