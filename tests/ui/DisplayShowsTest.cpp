// The slide show's timeline and skip, the screen show between its messages and the off-screen step.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypewriterText.h"
#include "ui/display/DisplayShows.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.01f;

// Counts the calls by name it receives.
class SlideFinCounter : public Behaviour {
    ENGINE_COMPONENT(SlideFinCounter, Behaviour)
public:
    int fins = 0;
    void Fin() { ++fins; }
    // Registers Fin under its name. finMsg holds just the string "Fin", so the message needs this
    // entry to reach the counter.
    static void Reflect(TypeBuilder<SlideFinCounter>& t) { t.Method("Fin", &SlideFinCounter::Fin); }
};

// Two slides at x = 1000 and 2000 under the projector, lasting 3 s and 2 s, with the end message
// sent to a separate object. The constructor builds the scene and runs one frame, so a test can
// call Play straight away.
struct Show {
    TestEngine t;
    SlideProjector* show = nullptr;
    SlideFinCounter* counter = nullptr;
    Text* caption = nullptr;

    Show() {
        t.Build([&] {
            GameObject* root = GameObject::CreateUI("Projector");
            show = root->AddComponent<SlideProjector>();
            for (int i = 0; i < 2; ++i) {
                GameObject* slide = GameObject::CreateUI("Slide", root->transform());
                static_cast<RectTransform*>(slide->transform())->SetAnchoredPosition({1000.0f * (i + 1), 0});
                show->items.emplace_back(static_cast<RectTransform*>(slide->transform()));
            }
            show->texts = {"first"};  // the second caption is missing
            show->durationTimes = {3, 2};
            caption = GameObject::CreateUI("Caption")->AddComponent<Text>();
            show->messageTxt = caption;
            GameObject* target = GameObject::Create("Target");
            counter = target->AddComponent<SlideFinCounter>();
            show->finMsg = MyMessage(target, "Fin", "", nullptr);
        });
        t.Step(kFrame);
    }
};

}  // namespace

// Play waits 1 s, then a slide keeps its own time plus 1 s: slide 0 from 1 to 5, slide 1 from 5 to
// 8, the finish at 8. The marks sit 0.05 s on both sides of these changes, and the one at 12 s
// shows that Fin does not come again.
TEST(SlideProjector, ShowsEachSlideForItsTimePlusPaddingThenFinishesOnce) {
    Show s;
    s.show->Play();
    struct Mark {
        float at;  // seconds after Play
        int index;
        int fins;
    };
    // show, 1 s, slide 0 for 4 s, slide 1 for 3 s, finish
    float now = 0;
    for (Mark m : {Mark{0.95f, 0, 0}, Mark{1.05f, 0, 0}, Mark{4.95f, 0, 0}, Mark{5.05f, 1, 0}, Mark{7.95f, 1, 0},
                   Mark{8.05f, 1, 1}, Mark{12, 1, 1}}) {
        // Marks are absolute times, so they must ascend; the difference is what is left to
        // advance.
        s.t.Advance(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        if (m.at > 1) {
            EXPECT_EQ(s.show->currentIndex(), m.index);
        }
        EXPECT_EQ(s.counter->fins, m.fins);
    }
    auto* typer = s.caption->GetComponent<TypewriterText>();
    ASSERT_NE(typer, nullptr);
    EXPECT_EQ(typer->fullText(), "");  // the missing caption reads empty
    // The projector itself moves, by minus the slide's x, which brings slide 1 from 2000 to the
    // centre.
    EXPECT_NEAR(s.show->transform()->localPosition().x, -2000, 1e-2);
}

TEST(SlideProjector, SkipFinishesAtOnceAndCancelsThePendingSlide) {
    Show s;
    s.show->Play();
    s.t.Advance(1.5f);
    ASSERT_EQ(s.show->currentIndex(), 0);
    s.show->Skip();
    EXPECT_EQ(s.counter->fins, 1);
    // Runs to 11.5 s, past slide 1 at 5 s and the normal finish at 8 s, so a timer that outlived
    // Skip would change the index or the count.
    s.t.Advance(10);
    EXPECT_EQ(s.counter->fins, 1);
    EXPECT_EQ(s.show->currentIndex(), 0);
}

TEST(MoveOutScreen, SlidesInFromOneAndAHalfScreenWidthsAway) {
    struct Row {
        Direction direction;
        bool isOut;
        Vector3 start, end;  // from a step at (1, 2)
    };
    // 28.8 units. The screen width sets the distance for the vertical row too: y ends at 2 - 28.8
    // = -26.8.
    const float d = 1.5f * 1920 * 0.01f;
    for (Row r : {Row{Direction::Left, false, {1 - d, 2, 0}, {1, 2, 0}}, Row{Direction::Right, true, {1, 2, 0}, {1 + d, 2, 0}},
                  Row{Direction::Up, true, {1, 2, 0}, {1, 2 - d, 0}}}) {
        SCOPED_TRACE(static_cast<int>(r.direction));
        TestEngine t;
        Screen::SetResolution(1920, 1080);
        MoveOutScreen* step = nullptr;
        t.Build([&] {
            GameObject* g = GameObject::Create("Mover");
            g->transform()->SetPosition({1, 2, 0});
            step = g->AddComponent<MoveOutScreen>();
            step->InteractiveItem = g;
            step->direction = r.direction;
            step->isOut = r.isOut;
        });
        // Enabling puts the step at its start position at once, so the first two checks run before
        // time advances.
        step->SetEnable(true);
        Vector3 p = step->transform()->position();
        EXPECT_NEAR(p.x, r.start.x, 1e-3);
        EXPECT_NEAR(p.y, r.start.y, 1e-3);
        t.Advance(1 + 2 * kFrame);
        p = step->transform()->position();
        EXPECT_NEAR(p.x, r.end.x, 1e-3);
        EXPECT_NEAR(p.y, r.end.y, 1e-3);
    }
}
