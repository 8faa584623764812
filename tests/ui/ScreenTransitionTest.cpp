/*
 * Checks two transitions that replace one screen with another under a cover: the screens switch at
 * 0.5 s and the transition ends at 1 s. Screens builds a canvas with a shown and a hidden screen,
 * and its Transition method adds the component under test and wires it to them and to a message
 * receiver. Each test then calls Play and advances to just before or just after those two moments,
 * comparing screen state, messages and callbacks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "services/MyADManager.h"
#include "ui/transitions/BlackViewTransition.h"
#include "ui/transitions/ImageViewTransition.h"

using namespace engine;

namespace {

// Records the message names it receives, with the game time.
class MessageLog : public Behaviour {
    ENGINE_COMPONENT(MessageLog, Behaviour)
public:
    std::vector<std::pair<std::string, float>> got;
    void Before() { got.push_back({"Before", Time::time()}); }
    void After() { got.push_back({"After", Time::time()}); }
    // Messages are sent by name, so the methods must be registered here under the same strings
    // that Transition puts into its messages.
    static void Reflect(TypeBuilder<MessageLog>& t) { t.Method("Before", &MessageLog::Before).Method("After", &MessageLog::After); }
};

// Two screens A (shown) and B (hidden) under a canvas, and a receiver of the messages.
struct Screens {
    TestEngine t;
    Canvas* canvas = nullptr;
    GameObject *a = nullptr, *b = nullptr;
    MessageLog* log = nullptr;

    Screens() {
        t.Build([&] {
            GameObject* root = GameObject::CreateUI("Canvas");
            canvas = root->AddComponent<Canvas>();
            a = GameObject::CreateUI("A", root->transform());
            b = GameObject::CreateUI("B", root->transform());
            b->SetActive(false);
            // The receiver lives outside both screens, so hiding one of them cannot deactivate it.
            log = GameObject::Create("Receiver")->AddComponent<MessageLog>();
        });
    }
    // Adds the transition to the given object, or to a new one under the canvas. The screens and
    // messages are set after the component has been built, so they are in place for Play but not
    // while it is being added.
    template <class T>
    T* Transition(GameObject* on = nullptr) {
        T* tr = nullptr;
        t.Build([&] { tr = (on ? on : GameObject::CreateUI("Transition", canvas->transform()))->template AddComponent<T>(); });
        tr->canvasOld = a->transform();
        tr->canvasNew = b->transform();
        tr->beforeOpenMsg = MyMessage(log->gameObject(), "Before", "", nullptr);
        tr->afterOpenMsg = MyMessage(log->gameObject(), "After", "", nullptr);
        return tr;
    }
    // The object must already have a CanvasGroup when this is called.
    static float Alpha(GameObject* g) { return g->GetComponent<CanvasGroup>()->alpha(); }
    static bool Blocks(GameObject* g) { return g->GetComponent<CanvasGroup>()->blocksRaycasts(); }
};

TEST(BlackViewTransition, SwitchesUnderABlackCoverAtHalfASecond) {
    Screens s;
    auto* tr = s.Transition<BlackViewTransition>();
    std::vector<std::pair<std::string, float>> actions;
    // The first callback belongs to the switch at 0.5 s and the second to the end at 1 s.
    tr->Play([&] { actions.push_back({"center", Time::time()}); }, [&] { actions.push_back({"fin", Time::time()}); });
    // Held as a Ref so that it turns false when the transition destroys the cover.
    Ref<GameObject> cover = GameObject::Find("blackGO");
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->transform()->parent(), s.canvas->transform());
    EXPECT_EQ(cover->GetComponent<Image>()->color(), Color(0, 0, 0, 1));
    // The cover starts clear and darkens towards the switch, so Play itself causes no sudden
    // black.
    EXPECT_EQ(Screens::Alpha(cover.Get()), 0.0f);

    // Just short of the switch: the cover is nearly opaque, yet the old screen must still be
    // active beneath it.
    s.t.Advance(0.45f);
    EXPECT_TRUE(s.a->activeSelf());
    EXPECT_GT(Screens::Alpha(cover.Get()), 0.9f);
    s.t.Advance(0.1f);
    EXPECT_FALSE(s.a->activeSelf());
    // The old screen is also made clear and closed to input, not just deactivated, so whoever
    // shows it again must restore its CanvasGroup too.
    EXPECT_EQ(Screens::Alpha(s.a), 0.0f);
    EXPECT_FALSE(Screens::Blocks(s.a));
    EXPECT_TRUE(s.b->activeSelf());
    EXPECT_EQ(Screens::Alpha(s.b), 1.0f);
    EXPECT_TRUE(Screens::Blocks(s.b));
    ASSERT_EQ(s.log->got.size(), 1u);
    EXPECT_EQ(s.log->got[0].first, "Before");
    EXPECT_NEAR(s.log->got[0].second, 0.5f, 0.02f);

    s.t.Advance(0.5f);
    EXPECT_FALSE(cover);  // gone about 1 s after Play
    ASSERT_EQ(s.log->got.size(), 2u);
    EXPECT_EQ(s.log->got[1].first, "After");
    EXPECT_NEAR(s.log->got[1].second, 1.0f, 0.02f);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_NEAR(actions[0].second, 0.5f, 0.02f);
    EXPECT_NEAR(actions[1].second, 1.0f, 0.02f);
}

TEST(BlackViewTransition, ClearThenPlayOnlyShowsTheCover) {
    Screens s;
    auto* tr = s.Transition<BlackViewTransition>();
    // Clear drops both screens and both messages. Play must cope with their absence and still
    // create and remove its cover.
    tr->Clear();
    tr->Play();
    s.t.Advance(1.2f);
    EXPECT_TRUE(s.a->activeSelf());
    EXPECT_FALSE(s.b->activeSelf());
    EXPECT_TRUE(s.log->got.empty());
    EXPECT_EQ(GameObject::Find("blackGO"), nullptr);
}

TEST(BlackViewTransition, WithoutACanvasTheCoverBringsItsOwnAndTheTimingHolds) {
    Screens s;
    // Instance makes the transition on an object of its own, with no canvas involved.
    BlackViewTransition* tr = BlackViewTransition::Instance();
    EXPECT_EQ(tr->gameObject()->name, "BlackView");
    EXPECT_EQ(BlackViewTransition::GetActiveBlackView(), tr);
    // The old screen has no canvas above it, so the cover finds no parent to go under and has to
    // become a root canvas itself to be drawn.
    GameObject* loose = GameObject::CreateUI("Loose");
    tr->canvasOld = loose->transform();
    tr->canvasNew = s.b->transform();
    tr->afterOpenMsg = MyMessage(s.log->gameObject(), "After", "", nullptr);
    tr->Play();
    Ref<GameObject> cover = GameObject::Find("blackGO");
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->transform()->parent(), nullptr);
    ASSERT_NE(cover->GetComponent<Canvas>(), nullptr);
    EXPECT_TRUE(cover->GetComponent<Canvas>()->isRootCanvas());
    s.t.Advance(0.55f);
    EXPECT_FALSE(loose->activeSelf());
    EXPECT_TRUE(s.b->activeSelf());
    s.t.Advance(0.5f);
    EXPECT_FALSE(cover);
    // Only the closing message was set here, so it is the single entry, at index 0.
    ASSERT_EQ(s.log->got.size(), 1u);
    EXPECT_NEAR(s.log->got[0].second, 1.0f, 0.02f);
}

TEST(ImageViewTransition, ShowsItsCoverAtOnceWithTheBannerHiddenUntilOneSecond) {
    Screens s;
    // The banner calls go through the ad manager, so one must exist before Play.
    s.t.Build([] { GameObject::Create("ADManager")->AddComponent<MyADManager>(); });
    GameObject* coverObject = nullptr;
    s.t.Build([&] {
        coverObject = GameObject::CreateUI("Cover", s.canvas->transform());
        coverObject->AddComponent<Image>();
    });
    // Added to the cover object itself: this transition shows and hides its own object, where the
    // black one creates a cover for each Play.
    auto* tr = s.Transition<ImageViewTransition>(coverObject);
    // Adding the component already hides the cover and lets input through to the screens below,
    // before any Play.
    EXPECT_EQ(Screens::Alpha(coverObject), 0.0f);
    EXPECT_FALSE(Screens::Blocks(coverObject));
    auto& calls = *Platform::Recorder();
    // Forgets calls made during set-up, so the counts below start at Play.
    calls.ClearCalls();
    std::vector<float> fin;
    // The callback for the switch may be null; the switch still happens.
    tr->Play(nullptr, [&] { fin.push_back(Time::time()); });
    EXPECT_EQ(calls.StaticCallCount("HideBanner"), 1u);
    EXPECT_EQ(Screens::Alpha(coverObject), 1.0f);
    EXPECT_TRUE(Screens::Blocks(coverObject));
    s.t.Advance(0.55f);
    EXPECT_TRUE(s.b->activeSelf());
    EXPECT_FALSE(s.a->activeSelf());
    // Unlike the black cover this one does not fade: it stays fully opaque past the switch and
    // vanishes at the end.
    EXPECT_EQ(Screens::Alpha(coverObject), 1.0f);
    EXPECT_EQ(calls.StaticCallCount("ShowBanner"), 0u);
    s.t.Advance(0.5f);
    EXPECT_EQ(Screens::Alpha(coverObject), 0.0f);
    EXPECT_FALSE(Screens::Blocks(coverObject));
    EXPECT_EQ(calls.StaticCallCount("ShowBanner"), 1u);
    ASSERT_EQ(fin.size(), 1u);
    EXPECT_NEAR(fin[0], 1.0f, 0.02f);
    ASSERT_EQ(s.log->got.size(), 2u);
    EXPECT_EQ(s.log->got[1].first, "After");

    // After Clear a second Play has no screens or messages left, so B stays shown and the log
    // keeps its two entries.
    tr->Clear();
    tr->Play();
    s.t.Advance(1.1f);
    EXPECT_TRUE(s.b->activeSelf());
    EXPECT_EQ(s.log->got.size(), 2u);
}

}  // namespace
