// The loop animations: pulse, swing, blink, frames, wobble, spin, image blink, long-time reminder and
// the picture that keeps its sprite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "ui/anims/ImageDisplay.h"
#include "ui/anims/UIFadeAnim.h"
#include "ui/anims/UIFrameAnim.h"
#include "ui/anims/UILongTimeReminder.h"
#include "ui/anims/UILoopRotateAnim.h"
#include "ui/anims/UIPunchRotationAnim.h"
#include "ui/anims/UIRotate.h"
#include "ui/anims/UIScaleAnim.h"
#include "ui/anims/UIimageShowAndFade.h"
#include "ui/relays/PointerDown.h"

using namespace engine;

namespace {

// Small against the shortest leg in these tests (0.1 s), so a leg that starts a frame late shifts
// a value by little and the tolerances below can stay tight.
constexpr float kFrame = 0.01f;

// One UI node carrying the component under test; `set` fills its fields as scene data would.
template <class T>
T* Make(TestEngine& t, const std::function<void(T*)>& set = {}) {
    T* c = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("Node");
        c = g->AddComponent<T>();
        // Runs before the first Step, so the fields are set before the first frame of the test.
        if (set) set(c);
    });
    return c;
}

// The z angle in -180..180.
float Z(Transform* node) { return Mathf::DeltaAngle(0, node->localEulerAngles().z); }

float Alpha(Component* c) {
    auto* g = c->GetComponent<CanvasGroup>();
    return g ? g->alpha() : 1.0f;
}

TEST(UIScaleAnim, BreathesFromOneUpToMaxThenDownToMinLinearly) {
    TestEngine t;
    auto* pulse = Make<UIScaleAnim>(t);
    Transform* node = pulse->transform();
    t.Step(kFrame);  // Start: the first leg, growing
    struct Row {
        float at;
        float scale;
    };
    // Up from 1 to 1.1 in the first second, down to 0.9 in the next, up again in the third. The
    // speed of a full leg is 0.2 a second, so the two frames lost by 3.0 s cost 0.004, just inside
    // the tolerance of 0.005.
    for (Row r : {Row{0.5f, 1.05f}, Row{1.0f, 1.1f}, Row{1.5f, 1.0f}, Row{2.0f, 0.9f}, Row{3.0f, 1.1f}}) {
        // Each leg starts in the tween pass after the last one ended: a frame behind per leg.
        t.Advance(r.at - Time::time(), kFrame);
        EXPECT_NEAR(node->localScale().x, r.scale, 0.005f) << r.at;
        EXPECT_NEAR(node->localScale().z, r.scale, 0.005f) << r.at;
    }
}

TEST(UIScaleAnim, EachLegDrawsItsDurationBetweenMinAndMax) {
    TestEngine t;
    Random::InitState(7);
    auto* pulse = Make<UIScaleAnim>(t, [](UIScaleAnim* p) {
        p->durationMin = 0.2f;
        p->durationMax = 0.6f;
    });
    std::set<float> seen;
    t.Step(kFrame);
    // tweener is the leg now running, so reading it each frame sees each leg, and the set keeps
    // one entry per distinct duration. Six legs take at most about 3.6 s; the limit of 2000 frames
    // (20 s) ends the loop if the duration does not change.
    for (int i = 0; i < 2000 && seen.size() < 6; ++i) {
        float d = pulse->tweener.Duration();
        EXPECT_GE(d, 0.2f);
        EXPECT_LE(d, 0.6f);
        seen.insert(d);
        t.Step(kFrame);
    }
    EXPECT_GE(seen.size(), 6u);  // a fresh draw per leg
}

TEST(UIScaleAnim, StopScalesBackToOneFromAnyScale) {
    TestEngine t;
    // Starts far outside the 0.9 to 1.1 of the pulse; Stop has to lead back to 1 all the same, and
    // it takes time for it, hence the second of frames.
    auto* pulse = Make<UIScaleAnim>(t, [](UIScaleAnim* p) { p->transform()->SetLocalScale({2, 2, 2}); });
    t.Advance(0.3f, kFrame);
    pulse->Stop();
    t.Advance(1.0f, kFrame);
    EXPECT_NEAR(pulse->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST(UILoopRotateAnim, SwingsBetweenTheTwoEndsHalfASecondEachWay) {
    TestEngine t;
    auto* swing = Make<UILoopRotateAnim>(t, [](UILoopRotateAnim* s) {
        s->angle1 = {0, 0, 10};
        s->angle2 = {0, 0, -10};
    });
    Transform* node = swing->transform();
    t.Step(kFrame);
    // angle1 is reached at 0.5 s, angle2 at 1.0 s, and so on with a period of 1 s; the first swing
    // covers only the 10 degrees from rest in the same half second.
    for (float at : {0.5f, 1.5f, 2.5f}) {
        t.Advance(at - Time::time(), kFrame);
        EXPECT_NEAR(Z(node), 10, 0.5f) << at;
        t.Advance(0.5f, kFrame);
        EXPECT_NEAR(Z(node), -10, 0.5f) << at + 0.5f;
    }
}

TEST(UILoopRotateAnim, SwingTimesComeFromTheFixedDurationOrFromTheBoundsAndPausesFromTheirs) {
    struct Row {
        float fixed;
        float min, max;  // expected range of every swing's duration
    };
    // An m_duration of 2 wins over the bounds of 0.1 to 0.3; 0 hands the choice to the bounds. The
    // pause is drawn between delayMin and delayMax in both rows.
    for (Row r : {Row{2, 2, 2}, Row{0, 0.1f, 0.3f}}) {
        TestEngine t;
        Random::InitState(11);
        auto* swing = Make<UILoopRotateAnim>(t, [&](UILoopRotateAnim* s) {
            s->m_duration = r.fixed;
            s->durationMin = 0.1f;
            s->durationMax = 0.3f;
            s->delayMin = 0.2f;
            s->delayMax = 0.4f;
            s->angle1 = {0, 0, 40};
            s->angle2 = {0, 0, -40};
        });
        std::set<float> durations;
        for (int i = 0; i < 1500; ++i) {
            t.Step(kFrame);
            const float d = swing->tweener.Duration();
            EXPECT_GE(d, r.min - 1e-6f) << r.fixed;
            EXPECT_LE(d, r.max + 1e-6f) << r.fixed;
            EXPECT_GE(swing->tweener.Delay(), 0.2f);
            EXPECT_LE(swing->tweener.Delay(), 0.4f);
            durations.insert(d);
        }
        if (r.fixed == 0) {
            // 15 s hold at least twenty swings here, since a swing and its pause take at most 0.3
            // + 0.4 = 0.7 s.
            EXPECT_GE(durations.size(), 5u);  // drawn afresh for every swing
        } else {
            EXPECT_EQ(durations.size(), 1u);
        }
    }
}

TEST(UILoopRotateAnim, PlayOneTimeSwingsToEachEndOnceThenRests) {
    TestEngine t;
    auto* swing = Make<UILoopRotateAnim>(t, [](UILoopRotateAnim* s) {
        s->AutoStart = false;
        s->angle1 = {0, 0, 20};
        s->angle2 = {0, 0, -20};
    });
    t.Step(kFrame);
    // Two swings of 0.5 s, to angle1 and on to angle2, where the node stays; it does not return to
    // 0 until ResetAngle, which sets the angle without a frame.
    swing->PlayOneTime();
    t.Advance(0.5f, kFrame);
    EXPECT_NEAR(Z(swing->transform()), 20, 0.5f);
    t.Advance(0.5f, kFrame);
    EXPECT_NEAR(Z(swing->transform()), -20, 0.5f);
    t.Advance(3, kFrame);
    EXPECT_NEAR(Z(swing->transform()), -20, 0.01f);
    EXPECT_FALSE(Tweens::IsTweening(swing->transform()));
    swing->ResetAngle();
    EXPECT_NEAR(Z(swing->transform()), 0, 0.01f);
}

TEST(UIFadeAnim, BlinksDownAndUpOneSecondEachLinearly) {
    TestEngine t;
    auto* blink = Make<UIFadeAnim>(t);
    t.Step(kFrame);
    EXPECT_TRUE(blink->isPlaying);
    struct Row {
        float at;
        float alpha;
    };
    // One second down, one second up: 1.25 s is a quarter of the way back, so 0.25, and 2.5 s is
    // half way down in the second round. kFrame is added because the first Step started the blink.
    for (Row r : {Row{0.5f, 0.5f}, Row{1.0f, 0}, Row{1.25f, 0.25f}, Row{2.0f, 1}, Row{2.5f, 0.5f}}) {
        t.Advance(r.at + kFrame - Time::time(), kFrame);
        EXPECT_NEAR(Alpha(blink), r.alpha, 0.02f) << r.at;
    }
}

TEST(UIFadeAnim, WithoutLoopEachPlayFadesOnce) {
    TestEngine t;
    auto* blink = Make<UIFadeAnim>(t, [](UIFadeAnim* b) { b->isLoop = false; });
    t.Advance(1.5f, kFrame);
    EXPECT_NEAR(Alpha(blink), 0, 1e-4f);
    EXPECT_FALSE(blink->isPlaying);
    t.Advance(2, kFrame);
    EXPECT_NEAR(Alpha(blink), 0, 1e-4f);
    // The finished fade left alpha at 0; back at 1, the next Play has the full way to go, so 0.5 s
    // give 0.5.
    blink->ShowImmediately();
    blink->Play();
    t.Advance(0.5f, kFrame);
    EXPECT_NEAR(Alpha(blink), 0.5f, 0.02f);
    t.Advance(0.6f, kFrame);
    EXPECT_NEAR(Alpha(blink), 0, 1e-4f);
    EXPECT_FALSE(blink->isPlaying);
}

TEST(UIFadeAnim, LegsCutShortLeaveOneChain) {
    TestEngine t;
    auto* blink = Make<UIFadeAnim>(t);
    t.Advance(0.5f, kFrame);
    // Each call ends the running leg and starts one: never two chains, never a runaway of completions.
    blink->Show();
    blink->Fade();
    blink->AnimPlay();
    blink->Show();
    // TotalActive takes no node and counts the tweens of the whole engine, so nothing else may
    // animate in this test.
    EXPECT_EQ(Tweens::TotalActive(), 1);
    t.Advance(1.0f + kFrame, kFrame);
    EXPECT_NEAR(Alpha(blink), 1, 0.02f);
    EXPECT_EQ(Tweens::TotalActive(), 1);
    blink->Play();  // playing already: nothing
    EXPECT_EQ(Tweens::TotalActive(), 1);
    blink->HideImmediately();
    EXPECT_FLOAT_EQ(Alpha(blink), 0);
}

TEST(UIFrameAnim, OnePassShowsEachFrameInTurnAndStopsOnTheFirst) {
    TestEngine t;
    std::vector<GameObject*> frames;
    auto* anim = Make<UIFrameAnim>(t, [&](UIFrameAnim* a) {
        a->autoStart = false;
        for (int i = 0; i < 4; ++i) frames.push_back(GameObject::CreateUI("F" + std::to_string(i), a->transform()));
        // Called once the children exist, so that it finds them as frames.
        a->EditorInit();
    });
    t.Step(kFrame);
    // Gives the index of the one visible frame, -1 for none and -2 for more than one, so a
    // cross-over with two frames showing would break the expected order.
    auto shown = [&] {
        int which = -1;
        for (int i = 0; i < 4; ++i)
            if (Alpha(frames[i]->transform()) > 0.5f) which = which == -1 ? i : -2;
        return which;
    };
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(anim->isPlaying);
    const float playedAt = Time::time();
    anim->Play1Time();
    std::vector<int> order;
    std::vector<float> times;
    for (int i = 0; i < 200; ++i) {
        int before = shown();
        t.Step(kFrame);
        if (shown() != before) {
            order.push_back(shown());
            times.push_back(Time::time());
        }
    }
    // Four changes for four frames: the pass goes on from the last frame to the first and stops
    // there.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0}));
    ASSERT_EQ(times.size(), 4u);
    // The first change: the first frame past lastPlayTime (0) + time.
    EXPECT_GT(times[0], 0.1f);
    // Play1Time came at about 0.01 s, so the first change falls between 0.1 and 0.12 s; the others
    // follow 0.1 s apart, give or take a frame.
    EXPECT_LT(times[0], std::max(playedAt, 0.1f) + 0.02f);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1f, 0.011f);
    EXPECT_FALSE(anim->isPlaying);
    EXPECT_FALSE(anim->isPlaying1Time);
    for (GameObject* f : frames) EXPECT_TRUE(f->activeSelf());  // only the alphas change
}

TEST(UIFrameAnim, LoopsWithoutEndAndWithoutFramesNeverStarts) {
    TestEngine t;
    auto* looping = Make<UIFrameAnim>(t, [](UIFrameAnim* a) {
        for (int i = 0; i < 3; ++i) GameObject::CreateUI("F", a->transform());
        a->EditorInit();
    });
    auto* empty = Make<UIFrameAnim>(t);
    int changes = 0;
    // last holds the index from before the Step, so the jump from 2 back to 0 counts as a change
    // too.
    for (int i = 0, last = looping->index; i < 100; ++i, last = looping->index) {
        t.Step(kFrame);
        if (looping->index != last) ++changes;
    }
    EXPECT_GE(changes, 9);  // about ten a second, past the last frame and on
    EXPECT_TRUE(looping->isPlaying);
    looping->Stop();
    const int stoppedOn = looping->index;
    t.Advance(1, kFrame);
    EXPECT_EQ(looping->index, stoppedOn);
    empty->Play();
    t.Advance(0.5f, kFrame);
    EXPECT_FALSE(empty->isPlaying);
}

TEST(UIPunchRotationAnim, WobblesAtOnceThenThreeToFiveSecondsAfterEachWobble) {
    TestEngine t;
    Random::InitState(3);
    auto* wobble = Make<UIPunchRotationAnim>(t);
    Transform* node = wobble->transform();
    // A wobble passes through rest while it swings: a start is a move after more than 1.6 s of rest.
    std::vector<float> starts;
    // Far enough in the past for the very first movement to count as a start.
    float lastMoving = -10;
    // 25 s are enough for four starts: a wobble and the longest pause take 1.5 + 5 = 6.5 s, so the
    // fourth comes by about 19.5 s.
    for (int i = 0; i < 2500; ++i) {
        t.Step(kFrame);
        if (std::fabs(Z(node)) <= 0.01f) continue;
        if (Time::time() - lastMoving > 1.6f) starts.push_back(Time::time());
        lastMoving = Time::time();
    }
    ASSERT_GE(starts.size(), 4u);
    EXPECT_LT(starts[0], 0.05f);
    for (size_t i = 1; i < starts.size(); ++i) {
        const float gap = starts[i] - starts[i - 1] - 1.5f;  // after the end of the 1.5 s wobble
        EXPECT_GE(gap, 3.0f - 0.05f) << i;
        EXPECT_LE(gap, 5.0f + 0.05f) << i;
    }
}

TEST(UIRotate, SpinsClockwiseAtOffsetPerDuration) {
    struct Row {
        float setSpeed;  // 0: the defaults
        float degreesPerSecond;
    };
    // A speed of 90 gives 900 degrees a second, so the value is the turn per tenth of a second.
    for (Row r : {Row{0, 300}, Row{90, 900}}) {
        TestEngine t;
        auto* spin = Make<UIRotate>(t);
        t.Step(kFrame);
        if (r.setSpeed != 0) spin->SetSpeedAndRestart(r.setSpeed);
        float turned = 0;
        float last = spin->transform()->localEulerAngles().z;
        for (int i = 0; i < 100; ++i) {
            t.Step(kFrame);
            float z = spin->transform()->localEulerAngles().z;
            // Summing the turn frame by frame counts full turns, which the end angle alone would
            // hide: 900 degrees are two and a half turns. It works as long as a frame turns less
            // than 180 degrees; here it is about 9 at most.
            turned += Mathf::DeltaAngle(last, z);
            last = z;
        }
        EXPECT_NEAR(turned, -r.degreesPerSecond, r.degreesPerSecond * 0.02f) << r.setSpeed;
    }
}

// Stop ends each loop animation for good: nothing restarts it later.
TEST(LoopAnimationStops, LeaveNoRestartPending) {
    // make and stop belong together: stop casts the Component back to the type that make created.
    // All rows but UIRotate start something more just before Stop, so Stop has to end both what
    // was running and what was added.
    struct Row {
        const char* name;
        std::function<Component*(TestEngine&)> make;
        std::function<void(Component*)> stop;
    };
    const std::vector<Row> rows = {
        {"UIScaleAnim", [](TestEngine& t) { return Make<UIScaleAnim>(t); },
         [](Component* c) {
             auto* p = static_cast<UIScaleAnim*>(c);
             p->Play();  // a second start while it runs
             p->Stop();
         }},
        {"UILoopRotateAnim",
         [](TestEngine& t) { return Make<UILoopRotateAnim>(t, [](UILoopRotateAnim* s) {
                                 s->angle1 = {0, 0, 30};
                             }); },
         [](Component* c) {
             auto* s = static_cast<UILoopRotateAnim*>(c);
             s->PlayOneTime();
             s->Stop();
         }},
        {"UIFadeAnim", [](TestEngine& t) { return Make<UIFadeAnim>(t); },
         [](Component* c) {
             auto* f = static_cast<UIFadeAnim*>(c);
             f->Show();
             f->Stop();
         }},
        {"UIPunchRotationAnim", [](TestEngine& t) { return Make<UIPunchRotationAnim>(t); },
         [](Component* c) {
             auto* p = static_cast<UIPunchRotationAnim*>(c);
             p->Punch(0.5f);  // one waiting
             p->Stop();
         }},
        {"UIRotate", [](TestEngine& t) { return Make<UIRotate>(t); },
         [](Component* c) { static_cast<UIRotate*>(c)->Stop(); }},
    };
    for (const Row& r : rows) {
        TestEngine t;
        Component* c = r.make(t);
        t.Advance(0.7f, kFrame);
        r.stop(c);
        t.Advance(2, kFrame);  // UIScaleAnim's way back to 1 ends meanwhile
        Transform* node = c->transform();
        const Vector3 euler = node->localEulerAngles();
        const Vector3 scale = node->localScale();
        const float alpha = Alpha(c);
        // Far longer than the at most 5 s between two wobbles, so a restart left waiting would
        // have fired by now and changed a value or the tween count.
        t.Advance(20, kFrame);
        EXPECT_EQ(Tweens::TotalActive(), 0) << r.name;
        EXPECT_EQ(node->localEulerAngles(), euler) << r.name;
        EXPECT_EQ(node->localScale(), scale) << r.name;
        EXPECT_EQ(Alpha(c), alpha) << r.name;
    }
}

TEST(UIPunchRotationAnim, StopPutsTheNodeBackAtRest) {
    TestEngine t;
    auto* wobble = Make<UIPunchRotationAnim>(t);
    t.Advance(0.3f, kFrame);
    // The node must be off its rest angle before Stop, or the check after it would prove nothing.
    // No frame follows Stop, so it sets the angle itself.
    ASSERT_GT(std::fabs(Z(wobble->transform())), 0.01f);
    wobble->Stop();
    EXPECT_NEAR(Z(wobble->transform()), 0, 1e-3f);
}

TEST(UIimageShowAndFade, BlinksWithItsTimesAndRestartsFromAnExplicitShow) {
    TestEngine t;
    auto* blink = Make<UIimageShowAndFade>(t, [](UIimageShowAndFade* b) {
        b->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0});
        b->changeTime = 0.5f;
        b->showTime = 1;
        b->hideTime = 1;
    });
    // This one fades the colour of its Image, so the CanvasGroup alpha read by Alpha() would not
    // show it.
    auto alpha = [&] { return blink->GetComponent<Image>()->color().a; };
    struct Row {
        float at;
        float alpha;
    };
    // In over 0.5 s, shown until 1.5, out until 2.0, hidden until 3.0, in again.
    for (Row r : {Row{0.6f, 1}, Row{1.4f, 1}, Row{2.1f, 0}, Row{2.9f, 0}, Row{3.6f, 1}}) {
        t.Advance(r.at - Time::time(), kFrame);
        EXPECT_NEAR(alpha(), r.alpha, 0.02f) << r.at;
    }
    // A Show at 4.0 (shown) restarts the shown time: no hide at 4.6 from the earlier chain.
    t.Advance(4.0f - Time::time(), kFrame);
    // From 4.0 s on: in until 4.5, shown until 5.5, out until 6.0. So 5.4 s still shows the
    // picture and 6.1 s does not; the earlier chain would have begun hiding at about 4.5.
    blink->Show();
    t.Advance(5.4f - Time::time(), kFrame);
    EXPECT_NEAR(alpha(), 1, 0.02f);
    t.Advance(0.7f, kFrame);
    EXPECT_NEAR(alpha(), 0, 0.02f);
}

TEST(UIimageShowAndFade, WithoutAPictureItDoesNotStart) {
    TestEngine t;
    auto* blink = Make<UIimageShowAndFade>(t);
    t.Advance(3, kFrame);
    EXPECT_FALSE(blink->image);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

// A 200 x 200 button in the middle of an overlay canvas carrying a press relay and the reminder.
TEST(UILongTimeReminder, WobblesAfterQuietTimeAndEachPressRestartsIt) {
    TestEngine t;
    // Puts the button's middle at (960, 540), where the clicks below go.
    Screen::SetResolution(1920, 1080);
    UILongTimeReminder* reminder = nullptr;
    t.Build([&] {
        GameObject* root = GameObject::CreateUI("Canvas");
        root->AddComponent<Canvas>();
        GameObject* btn = GameObject::CreateUI("Btn", root->transform());
        static_cast<RectTransform*>(btn->transform())->SetSizeDelta({200, 200});
        btn->AddComponent<Image>();
        btn->AddComponent<PointerDown>();
        reminder = btn->AddComponent<UILongTimeReminder>();
    });
    // A wobble is the start of a punch on the node (each lasts 1.5 s, shorter than every gap here).
    std::vector<float> wobbles;
    // Kept outside step so that it carries over between calls: the wobble begun at 10 s still runs
    // at 11 s, after wobbles is cleared, and must not count as a new one.
    bool wobbling = false;
    auto step = [&](float seconds) {
        float end = Time::time() + seconds;
        while (Time::time() < end) {
            t.Step(kFrame);
            bool now = Tweens::IsTweening(reminder->transform());
            if (now && !wobbling) wobbles.push_back(Time::time());
            wobbling = now;
        }
    };
    // Left alone: every 5 s.
    step(11);
    // The 5 s run from start to start, not from the end of a wobble; otherwise the second would
    // come at 11.5 s. The third is due at 15 s, beyond these 11.
    ASSERT_EQ(wobbles.size(), 2u);
    EXPECT_NEAR(wobbles[0], 5, 0.02f);
    EXPECT_NEAR(wobbles[1], 10, 0.03f);
    // Pressed every 3 s: never.
    wobbles.clear();
    for (int i = 0; i < 5; ++i) {
        t.Click({960, 540});
        step(3);
    }
    EXPECT_TRUE(wobbles.empty());
    step(3);  // 6 s after the last press
    EXPECT_EQ(wobbles.size(), 1u);
}

TEST(ImageDisplay, GivesBackTheSpriteItHadWhenFirstHidden) {
    TestEngine t;
    auto sprite = Sprite::Solid(4, 4, {255, 0, 0, 255}, "Red");
    auto* display =
        Make<ImageDisplay>(t, [&](ImageDisplay* d) { d->gameObject()->AddComponent<Image>()->SetSprite(sprite); });
    Image* image = display->GetComponent<Image>();
    display->Hide();
    EXPECT_FALSE(display->gameObject()->activeSelf());
    // Emptied and disabled while hidden: Show has to bring back both the sprite kept by Hide and
    // the enabled state.
    image->SetSprite(nullptr);
    image->SetEnabled(false);
    display->Show();
    EXPECT_TRUE(display->gameObject()->activeSelf());
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite(), sprite);
    // A sprite set meanwhile is kept.
    auto other = Sprite::Solid(4, 4, {0, 0, 255, 255}, "Blue");
    image->SetSprite(other);
    display->Hide();
    display->Show();
    EXPECT_EQ(image->sprite(), other);
}

TEST(ImageDisplay, WithoutAnImageOnlySwitchesTheObject) {
    TestEngine t;
    auto* display = Make<ImageDisplay>(t);
    display->Hide();
    EXPECT_FALSE(display->gameObject()->activeSelf());
    display->Show();
    EXPECT_TRUE(display->gameObject()->activeSelf());
    // Looking for an Image where there is none leaves both fields empty.
    display->EditorInit();
    EXPECT_FALSE(display->image);
    EXPECT_EQ(display->sprite, nullptr);
}

}  // namespace
