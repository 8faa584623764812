/*
 * Checks how a reveal paints discs, keeps count of its reached check points, spaces out its
 * completion checks and announces its finish. A hit goes from a world position through PixelOf to
 * a disc of pixels; the texture is uploaded at the end of the frame, and FinishCheck follows
 * later, compares the completion with the standard and reports it through ValueChangeEvent. Checks
 * closer than a quarter second to the last one are put off, so tests let time pass before they
 * call FinishCheck and expect a result at once. CheckScene gathers the reported values for the
 * tests of that timing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "RevealFixture.h"
#include "interaction/triggers/TriggerActivation.h"

using namespace engine;

namespace {

constexpr Color32 kOpaque{200, 100, 50, 255};
// Alpha is rounded to the nearest byte: 0.025 x 255 = 6.375 gives 6, and 0.01 x 255 = 2.55 gives
// 3.
constexpr uint8_t kHidden = 6;  // zeroValue x 0.5 = 0.025 of 255
constexpr uint8_t kErased = 3;  // 0.01 of 255

// ---------------------------------------------------------------- discs

struct DiscCase {
    const char* name;
    bool second;  // ImageChange2
    int range;
    int painted;
    std::vector<Vector2> yes, no;  // offsets from the centre
};

TEST(ImageChangeDisc, ShapesOfBothReveals) {
    // The counts fit the rule x*x + y*y <= range*range, cut by the span of the loop. For range 30
    // the full circle has 2821 pixels. ImageChange spans -29 to 29 and loses the four tips on the
    // axes, giving 2817; ImageChange2 spans -30 to 29 and loses two, giving 2819. The offset (18,
    // 24) lies exactly on the rim, 324 + 576 = 900, and is painted, while (22, 21) gives 925 and
    // is not.
    const std::vector<DiscCase> cases = {
        {"ImageChange r30", false, 30, 2817, {{18, 24}, {-29, 0}, {0, 29}}, {{30, 0}, {0, -30}, {22, 21}}},
        {"ImageChange2 r30", true, 30, 2819, {{-30, 0}, {0, -30}, {18, 24}}, {{30, 0}, {0, 30}, {22, 21}}},
        {"ImageChange r4", false, 4, 45, {{3, 2}}, {{3, 3}, {4, 0}}},
    };
    for (const DiscCase& c : cases) {
        SCOPED_TRACE(c.name);
        RevealScene s;
        ImageChange* r = c.second ? s.Reveal<ImageChange2>(200, 200, kOpaque) : s.Reveal(200, 200, kOpaque);
        r->drawRange = c.range;
        // Read from the map rather than taken from a constant, so that both kinds of reveal can
        // share the comparison below.
        const uint8_t before = r->map->GetPixel32(100, 100).a;
        r->DisplayOriginColor(RevealScene::PixelToWorld(r, 100, 100), nullptr, false);
        int changed = 0;
        for (const Color32& p : r->map->Pixels()) changed += p.a != before;
        EXPECT_EQ(changed, c.painted);
        for (Vector2 o : c.yes)
            EXPECT_NE(RevealScene::AlphaAt(r, 100 + static_cast<int>(o.x), 100 + static_cast<int>(o.y)), before) << o.x << "," << o.y;
        for (Vector2 o : c.no)
            EXPECT_EQ(RevealScene::AlphaAt(r, 100 + static_cast<int>(o.x), 100 + static_cast<int>(o.y)), before) << o.x << "," << o.y;
        if (c.second) {
            // The cast holds because second selected an ImageChange2 above. That class counts its
            // done pixels while painting, so the disc alone must account for the whole count.
            EXPECT_EQ(static_cast<ImageChange2*>(r)->rightCount, c.painted);
        }
    }
}

TEST(ImageChangeDisc, AHitPositionIsCutAlongZOnOverlayAndCameraCanvasesAlike) {
    for (bool camera : {false, true}) {
        SCOPED_TRACE(camera ? "camera canvas" : "overlay canvas");
        RevealScene s(camera);
        ImageChange* r = s.Reveal(200, 100, kOpaque);
        // Halves to the even neighbour: 30.5 + 100 -> 130 (even), 11.5 + 50 -> 62.
        Vector3 hit = RevealScene::PixelToWorld(r, 130.5f, 61.5f);
        hit.z = camera ? -10.0f : 5.0f;  // the depth of the hit does not matter
        // Rounding halves upwards would give 131 for x, and cutting off the fraction would give 61
        // for y, so the two coordinates together pin the rounding down.
        EXPECT_EQ(r->PixelOf(hit), Point(130, 62));
        EXPECT_EQ(r->PixelOf(RevealScene::PixelToWorld(r, 0, 0)), Point(0, 0));  // the lower-left corner
    }
}

TEST(ImageChangeDisc, TheFramesUploadCoversTheDiscOnlyAndKeepsTheSprite) {
    RevealScene s;
    ImageChange* r = s.Reveal(400, 300, kOpaque);
    auto* image = r->GetComponent<Image>();
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->texture(), r->map);
    const auto sprite = image->sprite();
    const int uploads = r->map->applyCount();
    r->DisplayOriginColor(RevealScene::PixelToWorld(r, 100, 100), nullptr, false);
    // The second disc lies on the first, so the area to upload does not grow. With range 30 the
    // offsets run from -29 to 29, which makes 59 pixels a side starting at 71.
    r->DisplayOriginColor(RevealScene::PixelToWorld(r, 100, 100), nullptr, false);
    EXPECT_TRUE(r->isImageChanged);
    EXPECT_EQ(r->map->applyCount(), uploads);  // nothing until the end of the frame
    s.t.Step();
    EXPECT_EQ(r->map->applyCount(), uploads + 1);  // once for both discs
    EXPECT_EQ(r->map->lastApplied(), (TextureRect{71, 71, 59, 59}));  // x and y 71..129
    EXPECT_FALSE(r->isImageChanged);
    EXPECT_EQ(image->sprite(), sprite);  // the same texture is still shown: no copy, no new sprite
}

TEST(ImageChangeDisc, SmallDiscsAreCheckedLateAndPixelsOutsideTheTextureCount) {
    struct Case {
        const char* name;
        int range;
        Vector2 at;
        float checkAfter;
    };
    // A disc of 45 pixels waits 3 s for its check and one of 77 waits 0.1 s, so the limit lies
    // between them. The middle case has its centre on the corner: only 24 of its pixels fall
    // inside the texture, yet it gets the short wait because all 77 count.
    for (const Case& c : {Case{"45 pixels", 4, {100, 100}, 3.0f}, Case{"77 pixels, 24 inside", 5, {0, 0}, 0.1f},
                          Case{"2817 pixels", 30, {100, 100}, 0.1f}}) {
        SCOPED_TRACE(c.name);
        RevealScene s;
        ImageChange* r = s.Reveal(200, 200, kOpaque);
        r->drawRange = c.range;
        std::vector<float> checks;
        r->ValueChangeEvent.AddListener(Action<float>([&checks](float) { checks.push_back(Time::time()); }));
        s.t.Advance(1);
        const float painted = Time::time();
        r->DisplayOriginColor(RevealScene::PixelToWorld(r, c.at.x, c.at.y), nullptr, true);
        // Looks 0.05 s before the check is due and, after the next advance, 0.05 s after it, so a
        // check that comes early or late fails.
        s.t.Advance(c.checkAfter - 0.05f);
        EXPECT_TRUE(checks.empty());
        s.t.Advance(0.1f);
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_NEAR(checks[0] - painted, c.checkAfter, 0.02f);
    }
}

TEST(ImageChangeDisc, NothingHappensWhileTheRevealIsInactive) {
    RevealScene s;
    ImageChange* r = s.Reveal(200, 200, kOpaque);
    r->gameObject()->SetActive(false);
    r->DisplayOriginColor(RevealScene::PixelToWorld(r, 100, 100), nullptr, true);
    r->DisplayColor(Point(5, 5), nullptr, false, Color::white());
    EXPECT_EQ(RevealScene::CountAlpha(r, kHidden), 200 * 200);
    EXPECT_FALSE(r->isImageChanged);
    EXPECT_FALSE(r->IsInvoking("FinishCheck"));
}

// ---------------------------------------------------------------- the picture and its check points

TEST(ImageChangeInit, CheckPointsAndStartingAlphaByMode) {
    RevealScene s;
    // Columns: alpha 12 (no check point), 13 (a check point), 255; rows alike.
    auto picture = std::make_shared<Texture2D>(3, 2);
    for (int y = 0; y < 2; ++y) {
        // The zero value of 0.05 lies between 12 / 255 = 0.047 and 13 / 255 = 0.051. Two columns
        // of two rows pass it, which makes the four check points expected below.
        picture->SetPixel32(0, y, {10, 20, 30, 12});
        picture->SetPixel32(1, y, {10, 20, 30, 13});
        picture->SetPixel32(2, y, {10, 20, 30, 255});
    }
    for (bool reveal : {true, false}) {
        SCOPED_TRACE(reveal ? "reveal" : "erase");
        ImageChange* r = s.Reveal(3, 2, {}, [&](ImageChange* c) {
            c->originTexture = picture;
            c->Hide2Display = reveal;
        });
        EXPECT_EQ(r->checkPointsCount, 4);
        EXPECT_EQ(r->checkPoints, (std::vector<Point>{{1, 0}, {1, 1}, {2, 0}, {2, 1}}));  // column by column
        EXPECT_EQ(RevealScene::AlphaAt(r, 0, 1), 12);  // empty pixels keep their alpha in both modes
        EXPECT_EQ(RevealScene::AlphaAt(r, 2, 1), reveal ? kHidden : 255);
        EXPECT_EQ(r->map->GetPixel32(2, 1).r, 10);
        EXPECT_EQ(r->reachedCheckPoints(), 0);
    }
}

TEST(ImageChangeInit, APictureOfAnotherSizeIsReadWhereItOverlaps) {
    RevealScene s;
    ImageChange* r = s.Reveal(100, 50, {}, [](ImageChange* c) { c->originTexture = std::make_shared<Texture2D>(60, 80, kOpaque); });
    EXPECT_EQ(Log::Count("originTexture is 60x80 but the reveal is 100x50", LogLevel::Error), 1u);
    // The overlap is the smaller size each way: 60 columns of the picture and 50 rows of the
    // reveal.
    EXPECT_EQ(r->checkPointsCount, 60 * 50);
    EXPECT_EQ(RevealScene::AlphaAt(r, 59, 49), kHidden);
    EXPECT_EQ(RevealScene::AlphaAt(r, 60, 0), 0);
    r->drawRange = 30;
    // The disc covers columns 31 to 89, but the picture ends at column 59. Beyond it there is no
    // colour to show, so the alpha there stays 0 and the kept count must ignore those pixels.
    r->DisplayOriginColor(RevealScene::PixelToWorld(r, 60, 25), nullptr, false);  // half on the picture
    EXPECT_EQ(RevealScene::AlphaAt(r, 59, 25), 255);
    EXPECT_EQ(RevealScene::AlphaAt(r, 61, 25), 0);
    EXPECT_EQ(r->reachedCheckPoints(), r->CountReachedCheckPoints());
}

TEST(ImageChangeInit, APictureWithNothingVisibleWarnsAndIsCompleteAtItsFirstCheck) {
    RevealScene s;
    ImageChange* r = s.Reveal(10, 10, {0, 0, 0, 12});
    EXPECT_TRUE(s.t.LogContains("has no pixel above zeroValue", LogLevel::Warning));
    EXPECT_EQ(r->checkPointsCount, 0);
    s.t.Advance(1);
    // With no check points there is nothing to divide by; the completion is taken as 1 and the
    // finish runs as for a painted picture.
    r->FinishCheck();
    EXPECT_EQ(r->completion, 1);
    EXPECT_TRUE(r->isFinish);
    EXPECT_TRUE(Audio::recorder()->Played("小成功"));
}

// ---------------------------------------------------------------- checks

struct CheckScene : RevealScene {
    ImageChange* r = nullptr;
    std::vector<float> values;
    int finishes = 0;

    // 20 check points in a 10 x 2 picture.
    explicit CheckScene(bool reveal = true, float standard = 0.5f) {
        r = Reveal(10, 2, kOpaque, [&](ImageChange* c) {
            c->Hide2Display = reveal;
            c->completionStandard = standard;
        });
        r->ValueChangeEvent.AddListener(Action<float>([this](float v) { values.push_back(v); }));
        t.Build([&] {
            // The receiver starts without a component that has OnReveal; a test that wants to
            // count the message adds one.
            GameObject* receiver = GameObject::Create("Receiver");
            r->finishMessage = MyMessage(receiver, "OnReveal", "", nullptr);
        });
        t.Advance(1);
    }
    // Reaches the first n check points the way the mode reaches them.
    void Reach(int n) {
        // Starts at the first check point on each call, so a second call covers the same points
        // again. n must not exceed the 20 check points. SetPixel updates the count without asking
        // for a check, which leaves the moment of FinishCheck to the test.
        for (int i = 0; i < n; ++i) {
            const Point p = r->checkPoints[static_cast<size_t>(i)];
            r->SetPixel(p.x, p.y, r->Hide2Display ? Color::white() : Color(1, 1, 1, 0.01f));
        }
    }
};

TEST(ImageChangeCheck, AThrottledCheckLeavesOneDueAQuarterSecondAfterTheLastOne) {
    CheckScene s;
    s.r->FinishCheck();
    ASSERT_EQ(s.values.size(), 1u);
    const float last = Time::time();
    s.t.Advance(0.1f);
    // Both calls fall 0.1 s after the last check and are put off. Together they leave a single
    // check due, at last + 0.25 s.
    s.r->FinishCheck();
    s.r->FinishCheck();
    EXPECT_EQ(s.values.size(), 1u);  // nothing at once
    s.Reach(3);
    const float left = Time::time();
    // Moves to last + 0.23 s whatever the steps so far added up to; the next advance ends at last
    // + 0.27 s and so crosses the due time.
    s.t.Advance(last + 0.23f - left);
    EXPECT_EQ(s.values.size(), 1u);
    s.t.Advance(0.04f);
    ASSERT_EQ(s.values.size(), 2u);  // one, with the strokes made since
    EXPECT_FLOAT_EQ(s.values[1], 3.0f / 20.0f);
    s.t.Advance(1);
    EXPECT_EQ(s.values.size(), 2u);
}

TEST(ImageChangeCheck, TheFirstCheckDueCancelsTheOthers) {
    CheckScene s;
    s.r->drawRange = 30;
    // Each disc asks for its own check 0.1 s later, one frame apart. The first to run must drop
    // the other four, or they would report again within the 3.5 s.
    for (int i = 0; i < 5; ++i) {
        s.r->DisplayOriginColor(RevealScene::PixelToWorld(s.r, 5, 1), nullptr, true);
        s.t.Step();
    }
    s.t.Advance(3.5f);
    EXPECT_EQ(s.values.size(), 1u);
}

TEST(ImageChangeCheck, CompletionAtAndAboveTheStandard) {
    struct Case {
        bool reveal;
        int reached;
        float reported;
        bool finished;
    };
    // Of 20 check points, 9 give 0.45 and stay below the standard of 0.5. Exactly 10 finish the
    // reveal and report the plain 0.5, whereas 11, a ratio of 0.55, are reported as 1. In both
    // finished cases completion ends at 1.
    for (const Case& c : {Case{true, 9, 0.45f, false}, Case{true, 10, 0.5f, true}, Case{true, 11, 1.0f, true},
                          Case{false, 10, 0.5f, true}, Case{false, 9, 0.45f, false}}) {
        SCOPED_TRACE(testing::Message() << (c.reveal ? "reveal " : "erase ") << c.reached);
        CheckScene s(c.reveal);
        s.Reach(c.reached);
        s.r->FinishCheck();
        ASSERT_EQ(s.values.size(), 1u);
        EXPECT_FLOAT_EQ(s.values[0], c.reported);
        EXPECT_EQ(s.r->isFinish, c.finished);
        if (c.finished) {
            EXPECT_EQ(s.r->completion, 1);  // the finished picture
            EXPECT_EQ(RevealScene::CountAlpha(s.r, c.reveal ? 255 : kErased), 20);
        }
    }
}

struct RevealReceiver : Behaviour {
    ENGINE_COMPONENT(RevealReceiver, Behaviour)
public:
    // Points at a counter owned by the test and has to be set before the message arrives, since
    // OnReveal writes through it unchecked.
    int* count = nullptr;
    void OnReveal() { ++*count; }
    // The finish message names its method as text, so OnReveal has to be registered under that
    // name.
    static void Reflect(TypeBuilder<RevealReceiver>& t) { t.Method("OnReveal", &RevealReceiver::OnReveal); }
};

TEST(ImageChangeCheck, TheFinishIsAnnouncedOnce) {
    CheckScene s;
    int received = 0;
    s.r->finishMessage.TargetGO->AddComponent<RevealReceiver>()->count = &received;
    s.Reach(12);
    s.r->FinishCheck();
    // Half a second is past the spacing, so the second check does run and report a value; only the
    // message and the sound are held back.
    s.t.Advance(0.5f);
    s.r->FinishCheck();
    EXPECT_EQ(s.values.size(), 2u);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(Audio::recorder()->PlayCount("小成功"), 1);
    s.r->Init();  // starts again
    EXPECT_FALSE(s.r->isFinish);
    EXPECT_EQ(s.r->completion, 0);
}

TEST(ImageChangeCheck, TheKeptCountEqualsAFullRecount) {
    for (bool reveal : {true, false}) {
        SCOPED_TRACE(reveal ? "reveal" : "erase");
        RevealScene s;
        // A picture with holes: every third pixel is transparent.
        auto picture = std::make_shared<Texture2D>(300, 200, kOpaque);
        // Each row of 300 has 100 transparent pixels, which leaves 40000 check points among 60000
        // pixels.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                if ((x + y) % 3 == 0) picture->SetPixel32(x, y, {0, 0, 0, 0});
        ImageChange* source = s.Reveal(300, 200, kOpaque);
        ImageChange* r = s.Reveal(300, 200, {}, [&](ImageChange* c) {
            c->originTexture = picture;
            c->Hide2Display = reveal;
        });
        source->affectImg = r;
        Random::InitState(7);
        for (int i = 0; i < 40; ++i) {
            r->drawRange = Random::Range(1, 40);
            // Centres up to 20 pixels outside the picture make discs that are cut at the edges.
            const Vector3 at = RevealScene::PixelToWorld(r, Random::Range(-20.0f, 320.0f), Random::Range(-20.0f, 220.0f));
            if (i % 4 == 3) {
                source->DisplayOriginColor(at, nullptr, false);  // pixels given by another reveal
            } else {
                r->DisplayOriginColor(at, nullptr, false);
            }
            // A random alpha can put a reached check point back below the threshold, so the count
            // has to go down as well as up.
            if (i % 7 == 0) r->SetPixel(Random::Range(0, 300), Random::Range(0, 200), Color(1, 1, 1, Random::Range(0.0f, 1.0f)));
            ASSERT_EQ(r->reachedCheckPoints(), r->CountReachedCheckPoints()) << "after disc " << i;
        }
        EXPECT_GT(r->reachedCheckPoints(), 1000);
        // Changing the threshold alters which pixels count as reached without any being painted,
        // so the kept count is stale until FinishCheck recounts it.
        r->zeroValue = 0.5f;  // a changed threshold is recounted at the next check
        s.t.Advance(1);
        r->FinishCheck();
        EXPECT_EQ(r->reachedCheckPoints(), r->CountReachedCheckPoints());
        // Without arguments the whole picture is completed, so each check point is reached in
        // either mode.
        r->DisplayOriginColor();
        EXPECT_EQ(r->reachedCheckPoints(), r->checkPointsCount);
    }
}

// ---------------------------------------------------------------- a second reveal

TEST(ImageChangeAffect, WithoutAffectingItselfOnlyTheSecondPictureChanges) {
    RevealScene s;
    auto picture = std::make_shared<Texture2D>(100, 100, Color32{9, 8, 7, 200});
    ImageChange* second = s.Reveal(100, 100, {255, 255, 255, 255});
    ImageChange* first = s.Reveal(100, 100, {}, [&](ImageChange* c) {
        c->originTexture = picture;
        c->isAffectSelf = false;
        c->affectImg = second;
        c->Hide2Display = false;  // the mode of the first does not matter without painting itself
    });
    first->drawRange = 10;
    first->DisplayOriginColor(RevealScene::PixelToWorld(first, 50, 50), nullptr, true);
    EXPECT_EQ(second->map->GetPixel32(50, 50), (Color32{9, 8, 7, 200}));  // the first picture's own colours
    // For a range of 10 the disc ends at offset -9, so the pixel 10 below the centre keeps its
    // white and its hidden alpha.
    EXPECT_EQ(second->map->GetPixel32(50, 40), (Color32{255, 255, 255, kHidden}));
    EXPECT_EQ(RevealScene::CountAlpha(first, 200), 100 * 100);  // untouched
    // The hit asked for a check, but a picture painted only through another gets none, and neither
    // does the one that was left untouched.
    EXPECT_FALSE(first->IsInvoking("FinishCheck"));
    EXPECT_FALSE(second->IsInvoking("FinishCheck"));
    EXPECT_TRUE(second->isImageChanged);
}

// ---------------------------------------------------------------- hits through the trigger

TEST(ImageChangeTrigger, HitsOfTheConnectedTriggerPaintUntilDisconnected) {
    RevealScene s;
    TriggerActivation* trigger = nullptr;
    ImageChange* r = s.Reveal(200, 200, kOpaque, [&](ImageChange* c) { trigger = c->gameObject()->AddComponent<TriggerActivation>(); });
    EXPECT_EQ(r->triggerActivation.Get(), trigger);
    // A second subscription would outlast the single Disconnect below, and the hit at (20, 20)
    // would then add pixels to the 2817.
    r->Connect();  // connected once however often
    trigger->Activation(RevealScene::PixelToWorld(r, 100, 100), nullptr);
    EXPECT_EQ(RevealScene::CountAlpha(r, 255), 2817);
    EXPECT_TRUE(r->IsInvoking("FinishCheck"));
    r->Disconnect();
    trigger->Activation(RevealScene::PixelToWorld(r, 20, 20), nullptr);
    EXPECT_EQ(RevealScene::CountAlpha(r, 255), 2817);
}

TEST(ImageChangeTrigger, ADestroyedRevealOrTriggerIsSkipped) {
    RevealScene s;
    TriggerActivation* trigger = nullptr;
    ImageChange* r = s.Reveal(200, 200, kOpaque, [&](ImageChange* c) { trigger = c->gameObject()->AddComponent<TriggerActivation>(); });
    const Vector3 centre = RevealScene::PixelToWorld(r, 100, 100);
    trigger->Activation(centre, nullptr);  // a check is pending
    // Destroys the component only; its object and the trigger live on. The second that follows
    // takes in the time the pending check was due, and the next hit reaches a trigger whose reveal
    // is gone.
    Destroy(r);
    s.t.Advance(1);
    trigger->Activation(centre, nullptr);
    Destroy(trigger->gameObject());
    s.t.Advance(1);
    SUCCEED();
}

}  // namespace
