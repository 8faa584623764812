#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "foundation/ui/MyUGUI.h"

using namespace engine;

namespace {

// The two forms of Fade take parameter types that do not convert into each other: a number goes to
// the alpha form, a bool to the display form, and nothing else (a pointer, a text) is taken.
template <class Target, class V>
concept CanFade = requires(Target target, V v) { MyUGUI::Fade(target, v, 1.0f); };
static_assert(CanFade<GameObject*, float> && CanFade<GameObject*, double> && CanFade<GameObject*, int>);
static_assert(CanFade<Transform*, float> && CanFade<Transform*, bool> && CanFade<GameObject*, bool>);
static_assert(!CanFade<GameObject*, GameObject*> && !CanFade<Transform*, const char*>);

// A 1920 x 1080 screen with a main camera at (0, 0, -10) seeing 0.01 world units a pixel, and an
// overlay canvas (canvas units are pixels, centre (960, 540)) with a 1920 x 1080 reference.
class MyUGUITest : public ::testing::Test {
protected:
    static EngineSettings Settings() {
        EngineSettings s;
        s.maximumDeltaTime = 10;  // one step may land exactly on any time
        return s;
    }
    void SetUp() override {
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            cam->transform()->SetPosition({0, 0, -10});
            cam->AddComponent<Camera>()->SetOrthographicSize(5.4f);
            canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
        });
        t.Step();
    }
    RectTransform* Node(const std::string& name, Vector2 pos = {}, Vector2 size = {100, 100}, Transform* parent = nullptr) {
        GameObject* g = GameObject::CreateUI(name, parent ? parent : canvas->transform());
        auto* rect = static_cast<RectTransform*>(g->transform());
        rect->SetAnchoredPosition(pos);
        rect->SetSizeDelta(size);
        g->AddComponent<Image>();
        return rect;
    }
    // The group alpha; 1 while the node has no group.
    float Alpha(Transform* node) {
        auto* group = node->GetComponent<CanvasGroup>();
        return group ? group->alpha() : 1;
    }
    // The object hit at a screen point (empty when nothing takes the hit).
    std::string HitAt(Vector2 p) {
        RaycastResult r;
        return EventSystem::current().RaycastTop(p, r) ? r.gameObject->name : "";
    }

    TestEngine t{Settings()};
    GameObject* canvas = nullptr;
};

TEST_F(MyUGUITest, FadeFormsTakeAlphaOrDisplay) {
    RectTransform* a = Node("a");
    GameObject* b = Node("b")->gameObject();
    MyUGUI::Fade(a, 0.25f, 1);
    MyUGUI::Fade(b, false, 1);
    t.Step(1);
    EXPECT_FLOAT_EQ(Alpha(a), 0.25f);
    EXPECT_FLOAT_EQ(Alpha(b->transform()), 0);
    MyUGUI::Fade(a->gameObject(), 1, 0.5f);  // a whole number is an alpha
    MyUGUI::Fade(b->transform(), true, 0.5f);
    t.Step(0.25f);
    EXPECT_NEAR(Alpha(a), 0.8125f, 1e-4f);  // out-quad at half time: 0.25 + 0.75 x 0.75
    EXPECT_NEAR(Alpha(b->transform()), 0.75f, 1e-4f);
    t.Step(0.25f);
    EXPECT_FLOAT_EQ(Alpha(a), 1);
    EXPECT_FLOAT_EQ(Alpha(b->transform()), 1);
}

TEST_F(MyUGUITest, FadeDuringAFadeFirstCompletesTheRunningOne) {
    RectTransform* n = Node("n");
    MyUGUI::FadeImmediate(n, 0);
    bool firstDone = false;
    MyUGUI::Fade(n, 1, 1).OnComplete([&] { firstDone = true; });
    t.Step(0.5f);
    ASSERT_LT(Alpha(n), 1);
    Tween second = MyUGUI::Fade(n, 0.2f, 1);
    EXPECT_TRUE(firstDone);
    EXPECT_FLOAT_EQ(Alpha(n), 1);  // the new fade starts from the end of the first
    t.Step(0.5f);
    EXPECT_NEAR(Alpha(n), 1 - 0.8f * 0.75f, 1e-4f);
    EXPECT_TRUE(second.IsActive());
}

TEST_F(MyUGUITest, FadeWithRayBlocksPointerHitsFromHalfAlpha) {
    Node("Back", {}, {400, 400});
    RectTransform* front = Node("Front");
    const Vector2 centre{960, 540};
    struct Row {
        float value;
        bool blocks;
    };
    for (Row r : {Row{0.5f, true}, Row{0.49f, false}, Row{1, true}, Row{0, false}}) {
        Tween tw = MyUGUI::FadeWithRay(front, r.value, 0);
        EXPECT_FALSE(tw.IsActive()) << r.value;  // below 0.01 s: at once, no tween
        EXPECT_FLOAT_EQ(Alpha(front), r.value);
        EXPECT_EQ(front->GetComponent<CanvasGroup>()->blocksRaycasts(), r.blocks) << r.value;
        EXPECT_EQ(HitAt(centre), r.blocks ? "Front" : "Back") << r.value;
    }
    // Given a component, with a duration: blocking is set at once, the alpha is tweened.
    Tween tw = MyUGUI::FadeWithRay(front->GetComponent<Image>(), 0.8f, 0.5f);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(front->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_FLOAT_EQ(Alpha(front), 0);
    t.Step(0.5f);
    EXPECT_FLOAT_EQ(Alpha(front), 0.8f);

    MyUGUI::Ray(front, false, 3);
    EXPECT_EQ(HitAt(centre), "Back");
    MyUGUI::DisplayTran(front, true);
    EXPECT_FLOAT_EQ(Alpha(front), 1);
    EXPECT_TRUE(MyUGUI::IsDisplay(front));
    EXPECT_EQ(HitAt(centre), "Front");
    MyUGUI::DisplayTran(front, false);
    EXPECT_FALSE(MyUGUI::IsDisplay(front));
    EXPECT_EQ(HitAt(centre), "Back");
}

TEST_F(MyUGUITest, RotateTurnsInEqualStepsOfAtMost170Degrees) {
    struct Case {
        float start, angle;
        bool add;
        int steps;
        float firstStepEnd;  // read back in 0..360
    };
    const Case cases[] = {
        {0, 350, false, 3, 350.0f / 3},   // the long way round, not -10
        {0, 90, true, 1, 90},             // RotateAdd by 90: one step
        {0, -720, false, 5, 216},         // five steps of -144: two full turns
        {300, 10, false, 2, 155},         // -290 in two steps of -145
        {40, 40, false, 1, 40},           // to the current angles: one step of no turn
        {100, 340, true, 2, 270},         // add 340: two steps of 170
    };
    for (const Case& c : cases) {
        RectTransform* n = Node("n");
        n->SetLocalEulerAngles({0, 0, c.start});
        Tween tw = c.add ? MyUGUI::RotateAdd(n, {0, 0, c.angle}, 2) : MyUGUI::Rotate(n, {0, 0, c.angle}, 2);
        std::string what = std::to_string(c.start) + (c.add ? " + " : " -> ") + std::to_string(c.angle);
        EXPECT_EQ(tw.Loops(), c.steps) << what;
        EXPECT_FLOAT_EQ(tw.Duration(false), 2.0f / c.steps) << what;
        float step = (c.add ? c.angle : c.angle - c.start) / c.steps;
        EXPECT_LE(std::fabs(step), 170) << what;
        // Linear: half way through the first step is half the step.
        t.Step(1.0f / c.steps);
        EXPECT_NEAR(Mathf::DeltaAngle(n->localEulerAngles().z, c.start + step / 2), 0, 0.01f) << what;
        t.Step(1.0f / c.steps);
        EXPECT_NEAR(Mathf::DeltaAngle(n->localEulerAngles().z, c.firstStepEnd), 0, 0.01f) << what;
        t.Step(2);
        float end = c.add ? c.start + c.angle : c.angle;
        EXPECT_NEAR(Mathf::DeltaAngle(n->localEulerAngles().z, end), 0, 0.01f) << what;
        EXPECT_FALSE(tw.IsActive()) << what;
        DestroyImmediate(n->gameObject());
    }
}

TEST_F(MyUGUITest, FadeKillsOnlyTheGroupsTweensAndRotateOnlyTheNodes) {
    RectTransform* n = Node("n");
    MyUGUI::FadeImmediate(n, 0);
    Tween move = Tweens::LocalMove(n, {0, 100, 0}, 1);
    Tween fade = MyUGUI::Fade(n, 1, 1);
    t.Step(0.5f);
    MyUGUI::Fade(n, 0.5f, 1);  // completes the group's fade, leaves the move running
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(move.IsActive());
    EXPECT_LT(n->localPosition().y, 100);

    Tween fade2 = Tweens::Fade(n->GetComponent<CanvasGroup>(), 0, 1);
    float y = n->localPosition().y;
    MyUGUI::Rotate(n, {0, 0, 90}, 1);  // kills the node's move where it stands, not the group's fade
    EXPECT_FALSE(move.IsActive());
    EXPECT_FLOAT_EQ(n->localPosition().y, y);
    EXPECT_TRUE(fade2.IsActive());
    t.Step(1);
    EXPECT_FLOAT_EQ(n->localPosition().y, y);
    EXPECT_FLOAT_EQ(Alpha(n), 0);
}

TEST_F(MyUGUITest, AnchoredMoves) {
    RectTransform* n = Node("n", {10, 20});
    EXPECT_FALSE(MyUGUI::AnchorMoveTo(n, {5, 5}, 0).IsActive());  // zero length: at once, no tween
    EXPECT_EQ(n->anchoredPosition(), Vector2(15, 25));
    Tween move = MyUGUI::AnchorMoveTo(n, {100, 0}, 1);
    ASSERT_TRUE(move.IsActive());
    t.Step(0.5f);
    EXPECT_NEAR(n->anchoredPosition().x, 65, 1e-3f);  // linear
    t.Step(0.5f);
    EXPECT_NEAR(n->anchoredPosition().x, 115, 1e-3f);

    // A plain node is left alone.
    GameObject* plain = GameObject::Create("plain");
    EXPECT_FALSE(MyUGUI::AnchorMoveTo(plain->transform(), {1, 1}, 1).IsActive());

    // With fade: the alpha stays until 0.75 of the duration, then fades out over the last quarter.
    RectTransform* f = Node("f");
    MyUGUI::AnchorMoveToWithFade(f, {0, 40}, 1);
    t.Step(0.7f);
    EXPECT_FLOAT_EQ(Alpha(f), 1);
    t.Step(0.1f);  // the fade was scheduled for 0.75 and starts in the next tween pass
    t.Step(0.25f);
    EXPECT_FLOAT_EQ(Alpha(f), 0);
    EXPECT_EQ(f->anchoredPosition(), Vector2(0, 40));

    // The delayed fade is skipped when the node is gone by then.
    RectTransform* gone = Node("gone");
    MyUGUI::AnchorMoveToWithFade(gone, {0, 40}, 1);
    DestroyImmediate(gone->gameObject());
    t.Step(1);
    EXPECT_FALSE(t.LogContains("MySuperInvoke:", LogLevel::Error));

    // With display and the return flag: jumps back, comes in over the duration, opaque after a quarter.
    RectTransform* d = Node("d", {0, 0});
    MyUGUI::FadeImmediate(d, 0);
    MyUGUI::AnchorMoveToWithDisplay(d, {0, -30}, 1, true);
    EXPECT_EQ(d->anchoredPosition(), Vector2(0, 30));
    t.Step(0.125f);
    EXPECT_NEAR(Alpha(d), 0.5f, 1e-4f);  // linear fade
    t.Step(0.875f);
    EXPECT_FLOAT_EQ(Alpha(d), 1);
    EXPECT_NEAR(d->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(MyUGUITest, WorldMovesToCentreAndOutOfScreen) {
    RectTransform* n = Node("n", {300, 50});
    const float rootX = canvas->transform()->position().x;
    MyUGUI::MoveToCenter(n, 0);
    EXPECT_FLOAT_EQ(n->position().x, rootX);
    float y = n->position().y;
    EXPECT_TRUE(MyUGUI::MoveToOutScreen(n, 1, true).IsActive());
    t.Step(0.5f);
    EXPECT_NEAR(n->position().x, rootX - 9.6f, 1e-3f);  // linear, half of 1920 x 0.01
    t.Step(0.5f);
    EXPECT_NEAR(n->position().x, rootX - 19.2f, 1e-3f);
    EXPECT_FLOAT_EQ(n->position().y, y);
    MyUGUI::MoveToOutScreen(n, 0, false);
    EXPECT_NEAR(n->position().x, rootX + 19.2f, 1e-3f);

    GameObject* loose = GameObject::CreateUI("loose");
    EXPECT_FALSE(MyUGUI::MoveToOutScreen(loose->transform(), 1, false).IsActive());
    EXPECT_TRUE(t.LogContains("no canvas scaler on loose", LogLevel::Error));
}

TEST_F(MyUGUITest, ToTopLiftsWithAnOwnCanvasAndToNormalRestores) {
    RectTransform* n = Node("n", {}, {300, 300});
    RectTransform* btnNode = Node("Btn", {}, {100, 100}, n);
    int clicks = 0;
    btnNode->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    const Vector2 centre{960, 540};

    MyUGUI::ToTop(n);
    auto* own = n->GetComponent<Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->overrideSorting());
    EXPECT_EQ(own->sortingOrder(), 88);
    MyUGUI::ToTop2(n);
    EXPECT_EQ(n->gameObject()->GetComponents<Canvas>().size(), 1u);
    EXPECT_EQ(own->sortingOrder(), 102);
    t.Click(centre);  // an own canvas takes no hits without a raycaster
    EXPECT_EQ(clicks, 0);

    MyUGUI::ToNormal(n, true);
    EXPECT_FALSE(own->overrideSorting());
    EXPECT_EQ(own->sortingOrder(), 0);
    EXPECT_NE(n->GetComponent<GraphicRaycaster>(), nullptr);
    t.Click(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MyUGUITest, PunchesAndSpringCompleteTheNodesTweensAndReturnToRest) {
    RectTransform* n = Node("n");
    Tween move = Tweens::LocalMove(n, {0, 100, 0}, 1);
    t.Step(0.25f);
    Tween spring = MyUGUI::Spring(n, 0.2f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FLOAT_EQ(n->localPosition().y, 100);  // completed, not left half way
    EXPECT_FLOAT_EQ(spring.Duration(), 0.5f);
    t.Step(0.05f);
    EXPECT_GT(n->localScale().x, 1);
    t.Step(0.45f);
    EXPECT_EQ(n->localScale(), Vector3(1, 1, 1));

    Tween punch = MyUGUI::PunchRotation(n);
    EXPECT_FLOAT_EQ(punch.Duration(), 1.5f);
    t.Step(0.1f);
    EXPECT_GT(n->localEulerAngles().z, 1);
    t.Step(1.4f);
    EXPECT_NEAR(Mathf::DeltaAngle(n->localEulerAngles().z, 0), 0, 1e-3f);

    MyUGUI::YinZhang(n, 2, 1, 0.5f);
    EXPECT_EQ(n->localScale(), Vector3(2, 2, 2));
    t.Step(0.5f);
    EXPECT_EQ(n->localScale(), Vector3(1, 1, 1));
}

TEST_F(MyUGUITest, ScaleAndFadeShowAndHide) {
    RectTransform* n = Node("n");
    MyUGUI::FadeImmediate(n, 0);
    MyUGUI::ScaleAndFade(n, true, 0.5f, Ease::Linear);
    EXPECT_EQ(n->localScale(), Vector3(0.1f, 0.1f, 0.1f));
    EXPECT_FLOAT_EQ(Alpha(n), 1);
    t.Step(0.25f);
    EXPECT_NEAR(n->localScale().x, 0.55f, 1e-4f);
    t.Step(0.25f);
    EXPECT_FLOAT_EQ(n->localScale().x, 1);

    // Hide: the alpha clears only at the end, and a completion the caller adds runs after that.
    float alphaSeen = -1;
    MyUGUI::ScaleAndFade(n, false, 0.5f, Ease::Linear).OnComplete([&] { alphaSeen = Alpha(n); });
    t.Step(0.25f);
    EXPECT_FLOAT_EQ(Alpha(n), 1);
    t.Step(0.25f);
    EXPECT_FLOAT_EQ(n->localScale().x, 0.1f);
    EXPECT_FLOAT_EQ(Alpha(n), 0);
    EXPECT_FLOAT_EQ(alphaSeen, 0);

    // With spring: in over 0.5 s, swell to 1.3 by 0.8 s, settle at 1 by 1 s; out the other way.
    MyUGUI::ScaleFadeWithSpring(n, true);
    EXPECT_FLOAT_EQ(Alpha(n), 1);
    t.Step(0.5f);
    EXPECT_NEAR(n->localScale().x, 1, 1e-4f);
    t.Step(0.3f);
    EXPECT_NEAR(n->localScale().x, 1.3f, 1e-4f);
    t.Step(0.2f);
    EXPECT_NEAR(n->localScale().x, 1, 1e-4f);
    Tween hide = MyUGUI::ScaleFadeWithSpring(n, false);
    t.Step(0.5f);
    EXPECT_NEAR(n->localScale().x, 1.3f, 1e-4f);
    EXPECT_FLOAT_EQ(Alpha(n), 1);
    t.Step(0.5f);
    EXPECT_NEAR(n->localScale().x, 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(Alpha(n), 0);
    EXPECT_FALSE(hide.IsActive());

    // A later call on the node stops a running hide, its alpha step included.
    MyUGUI::ScaleFadeWithSpring(n, false);
    t.Step(0.25f);
    MyUGUI::ScaleAndFade(n, true, 0.5f, Ease::Linear);
    t.Step(1);
    EXPECT_FLOAT_EQ(Alpha(n), 1);
    EXPECT_FLOAT_EQ(n->localScale().x, 1);

    MyUGUI::ShowItem(n, 3, 1);
    EXPECT_FLOAT_EQ(Alpha(n), 0);
    EXPECT_EQ(n->localScale(), Vector3(3, 3, 3));
    t.Step(0.5f);
    EXPECT_FLOAT_EQ(Alpha(n), 1);
    t.Step(0.5f);
    EXPECT_FLOAT_EQ(n->localScale().x, 1);
}

TEST_F(MyUGUITest, ToFullScreenStretchesAndChildrenKeepTheirPlace) {
    for (float scale : {1.0f, 1.5f}) {
        RectTransform* n = Node("n", {50, 20}, {200, 100});
        RectTransform* child = Node("child", {10, 10}, {20, 20}, n);
        Vector3 before = child->position();
        if (scale == 1)
            MyUGUI::ToFullScreen(n->gameObject());
        else
            MyUGUI::ToFullScreen2(n);
        EXPECT_EQ(n->anchorMin(), Vector2(0, 0));
        EXPECT_EQ(n->anchorMax(), Vector2(1, 1));
        EXPECT_EQ(n->sizeDelta(), Vector2(0, 0));
        EXPECT_EQ(n->anchoredPosition(), Vector2(0, 0));
        EXPECT_EQ(n->localScale(), Vector3(scale, scale, scale));
        EXPECT_EQ(child->anchoredPosition(), Vector2(60, 30));
        if (scale == 1) {
            EXPECT_EQ(child->position(), before);
        }
        DestroyImmediate(n->gameObject());
    }
}

TEST_F(MyUGUITest, RectScaleKeepsThePictureAspect) {
    RectTransform* n = Node("n", {}, {100, 100});
    n->GetComponent<Image>()->SetSprite(Sprite::Solid(200, 100, {255, 255, 255, 255}));
    MyUGUI::RectScaleWithWidth(n, 300);
    EXPECT_EQ(n->rect().size(), Vector2(300, 150));
    MyUGUI::RectScaleWithHeight(n, 50);
    EXPECT_EQ(n->rect().size(), Vector2(100, 50));
    MyUGUI::RectScale(n, 400, 100);  // 2 : 1 is below 4 : 1, so by height
    EXPECT_EQ(n->rect().size(), Vector2(200, 100));
    MyUGUI::RectScale(n, 100, 100);  // above 1 : 1, so by width
    EXPECT_EQ(n->rect().size(), Vector2(100, 50));

    RectTransform* bare = Node("bare");
    MyUGUI::RectScaleWithWidth(bare, 300);
    EXPECT_EQ(bare->sizeDelta(), Vector2(100, 100));
    EXPECT_TRUE(t.LogContains("bare has no image with a sprite", LogLevel::Error));
}

TEST_F(MyUGUITest, LookAtTurnsTheNamedAxisOntoTheTarget) {
    GameObject* g = GameObject::Create("arrow");
    g->transform()->SetPosition({1, 1, 5});
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition({1, 4, -3});  // straight up in the x-y plane; z is ignored
    const struct {
        Direction direction;
        Vector3 axis;
    } table[] = {{Direction::Up, {0, 1, 0}},   {Direction::Null, {0, 1, 0}}, {Direction::Right, {1, 0, 0}},
                 {Direction::Left, {-1, 0, 0}}, {Direction::Down, {0, -1, 0}}};
    for (const auto& row : table) {
        MyUGUI::LookAt(g->transform(), target->transform(), row.direction);
        Vector3 pointed = g->transform()->rotation() * row.axis;
        EXPECT_NEAR(pointed.x, 0, 1e-4f) << static_cast<int>(row.direction);
        EXPECT_NEAR(pointed.y, 1, 1e-4f) << static_cast<int>(row.direction);
        EXPECT_NEAR(pointed.z, 0, 1e-4f) << static_cast<int>(row.direction);
    }
    MyUGUI::LookAt(g->transform(), Vector3{-2, 1, 0}, Direction::Up);
    Vector3 up = g->transform()->up();
    EXPECT_NEAR(up.x, -1, 1e-4f);
    EXPECT_NEAR(up.y, 0, 1e-4f);
}

TEST_F(MyUGUITest, TouchDistanceWhileTheButtonIsHeld) {
    GameObject* g = GameObject::Create("item");
    g->transform()->SetPosition({0.3f, 0.4f, 7});
    EXPECT_EQ(MyUGUI::GetTouchDistance(g->transform()), 3.4028235e38f);
    EXPECT_FALSE(MyUGUI::IsTouch(g->transform(), 1000));
    Input::System().SetPointer({960, 540});  // the screen centre: world (0, 0)
    Input::System().SetButton(0, true);
    t.Step();
    EXPECT_NEAR(MyUGUI::GetTouchDistance(g->transform()), 0.5f, 1e-4f);
    EXPECT_TRUE(MyUGUI::IsTouch(g->transform(), 51));
    EXPECT_FALSE(MyUGUI::IsTouch(g->transform(), 49));
    Input::System().SetButton(0, false);
    t.Step();
    EXPECT_EQ(MyUGUI::GetTouchDistance(g->transform()), Mathf::MaxValue);
}

TEST_F(MyUGUITest, EmptyOrDestroyedTargetsDoNothing) {
    RectTransform* dying = Node("dying");
    Destroy(dying->gameObject());  // still there until the end of the frame
    for (Transform* target : {static_cast<Transform*>(nullptr), static_cast<Transform*>(dying)}) {
        EXPECT_FALSE(MyUGUI::Fade(target, 1, 1).IsActive());
        EXPECT_FALSE(MyUGUI::Fade(target, true, 1).IsActive());
        EXPECT_FALSE(MyUGUI::FadeWithRay(target, 1, 1).IsActive());
        EXPECT_FALSE(MyUGUI::AnchorMoveTo(target, {1, 1}, 1).IsActive());
        EXPECT_FALSE(MyUGUI::AnchorMoveToWithFade(target, {1, 1}, 1).IsActive());
        EXPECT_FALSE(MyUGUI::AnchorMoveToWithDisplay(target, {1, 1}, 1, true).IsActive());
        EXPECT_FALSE(MyUGUI::Rotate(target, {0, 0, 90}, 1).IsActive());
        EXPECT_FALSE(MyUGUI::RotateAdd(target, {0, 0, 90}, 1).IsActive());
        EXPECT_FALSE(MyUGUI::PunchRotation(target).IsActive());
        EXPECT_FALSE(MyUGUI::Spring(target, 0.2f).IsActive());
        EXPECT_FALSE(MyUGUI::ScaleAndFade(target, false, 1, Ease::Linear).IsActive());
        EXPECT_FALSE(MyUGUI::ScaleFadeWithSpring(target, true).IsActive());
        EXPECT_FALSE(MyUGUI::ShowItem(target, 2, 1).IsActive());
        EXPECT_FALSE(MyUGUI::MoveToCenter(target, 1).IsActive());
        MyUGUI::FadeImmediate(target, 0);
        MyUGUI::Ray(target, true);
        MyUGUI::ToTop(target);
        MyUGUI::ToNormal(target, true);
        MyUGUI::ToFullScreen(target);
        MyUGUI::RectScale(target, 10, 10);
    }
    EXPECT_FALSE(MyUGUI::Fade(static_cast<GameObject*>(nullptr), 1, 1).IsActive());
    EXPECT_EQ(dying->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_EQ(dying->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(Tweens::TotalActive(), 0);
    t.Step(2);
    EXPECT_FALSE(t.LogContains("MySuperInvoke", LogLevel::Error));
    // The functions that need a node say so.
    MyUGUI::DisplayTran(nullptr, true);
    EXPECT_TRUE(t.LogContains("MyUGUI.DisplayTran: the node is empty", LogLevel::Error));
}

}  // namespace
