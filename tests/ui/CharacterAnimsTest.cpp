// Character and decoration animations on the game's camera canvas (a canvas unit is a screen pixel
// and 0.01 world units; the screen centre is world (0, 0)): following pupils, blinks, sweat drops,
// clouds, the breathing idle, the sample target animation and the background conveyor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/interaction/DragFixture.h"
#include "ui/characters/AnimBG.h"
#include "ui/characters/AnimTest.h"
#include "ui/characters/CharacterSampleAnim_idle.h"
#include "ui/characters/Cloud2DMoveAnim.h"
#include "ui/characters/EyeFollowMouse.h"
#include "ui/characters/EyeWinkAnim.h"
#include "ui/characters/SweatAnim.h"

using namespace engine;

namespace {

// The cast is unchecked, so it suits only nodes known to carry a RectTransform; a plain Transform
// passed here would be undefined behaviour.
RectTransform* Rect(Transform* t) { return static_cast<RectTransform*>(t); }
RectTransform* Rect(GameObject* g) { return Rect(g->transform()); }

// Compares each axis on its own, so eps bounds x and y separately, not the distance; `what` names
// the case in the failure text.
void ExpectNear(Vector2 got, Vector2 want, float eps, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
}

// Steps whole frames until the scene's time reaches `seconds`.
void StepTo(DragScene& s, float seconds) {
    while (Time::time() < seconds - 1e-4f) s.t.Step();
}

// ---------------------------------------------------------------- pupils

TEST(EyeFollowMouse, ThePupilSitsOnItsEllipseTowardsTheFinger) {
    DragScene s;
    EyeFollowMouse* eye = nullptr;
    RectTransform* pupil = nullptr;
    s.t.Build([&] {
        // The white of the eye is only a parent at the screen centre, so the pupil's anchored
        // position is its offset from pixel (960, 540).
        GameObject* white = s.Node("Eye", {0, 0});
        GameObject* g = s.Node("Pupil", {0, 0}, white->transform());
        pupil = Rect(g);
        eye = g->AddComponent<EyeFollowMouse>();
        eye->xMax = 10;
        eye->yMax = 5;
        pupil->SetAnchoredPosition({4, 4});
    });
    // The first frame finds the canvas and moves the pupil from the (4, 4) set above to
    // defsultPos, which shows that the placed position is not kept.
    s.t.Step();
    EXPECT_EQ(eye->canvas.Get(), s.canvas);
    EXPECT_EQ(pupil->anchoredPosition(), (Vector2{0, 0}));  // not held: at defsultPos

    s.t.PointerDown({960 + 400, 540});  // straight to the right
    ExpectNear(pupil->anchoredPosition(), {10, 0}, 1e-4f, "right");
    s.t.PointerMove({960 + 25, 540});  // 15 units from the pupil, now at 10: it stays
    s.t.Step();
    ExpectNear(pupil->anchoredPosition(), {10, 0}, 1e-4f, "within 30");
    // Changed while the pointer is still held, so the next check proves the release reads the
    // current defsultPos rather than a copy taken at the start.
    eye->defsultPos = {1, -2};
    s.t.PointerUp();
    EXPECT_EQ(pupil->anchoredPosition(), (Vector2{1, -2}));  // released

    eye->defsultPos = {0, 0};
    s.t.Step();
    s.t.PointerDown({960 + 600, 540 + 600});  // 45 degrees up-right
    // xMax and yMax are the radii of the ellipse: (10 cos 45°, 5 sin 45°) = (7.071, 3.536).
    ExpectNear(pupil->anchoredPosition(), {7.071f, 3.536f}, 0.01f, "45 degrees");
    // The direction now runs from (7.07, 3.54) to (600, 600), about 45.2 degrees, which gives
    // roughly (7.05, 3.55); hence the wider tolerance of 0.05.
    s.t.Step();  // measured from where the pupil now is: about the same
    ExpectNear(pupil->anchoredPosition(), {7.07f, 3.54f}, 0.05f, "45 degrees, held");
    s.t.PointerUp();
}

TEST(EyeFollowMouse, WithoutACanvasItSaysSoOnceAndDoesNothing) {
    DragScene s;
    RectTransform* pupil = nullptr;
    s.t.Build([&] {
        // Created without the fixture's Node and given no parent, so there is no canvas above it
        // to find.
        GameObject* g = GameObject::CreateUI("LonePupil");
        pupil = Rect(g);
        pupil->SetAnchoredPosition({3, 4});
        auto* eye = g->AddComponent<EyeFollowMouse>();
        eye->xMax = eye->yMax = 10;
    });
    s.t.Step();
    s.t.PointerDown({1800, 540});
    // Several held frames give the error the chance to repeat; the count of one below shows that
    // it does not.
    s.t.StepFrames(5);
    s.t.PointerUp();
    // Even defsultPos is not applied without a canvas: the pupil keeps the position it was built
    // with.
    EXPECT_EQ(pupil->anchoredPosition(), (Vector2{3, 4}));
    EXPECT_EQ(s.t.LogCount("Missing Canvas", LogLevel::Error), 1u);
}

// ---------------------------------------------------------------- blinks

TEST(EyeWinkAnim, ClosesOpensAndBlinksAgainFiveSecondsLater) {
    DragScene s;
    Image* lid = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Eyelid", {0, 0});
        lid = g->AddComponent<Image>();
        auto* wink = g->AddComponent<EyeWinkAnim>();
        wink->EditorInit();  // its own image, filled from the top, open
        wink->eyelid = lid;
    });
    EXPECT_EQ(lid->type(), Image::ImageType::Filled);
    EXPECT_EQ(lid->fillMethod(), Image::FillMethod::Vertical);
    EXPECT_EQ(lid->fillOrigin(), 1);
    EXPECT_EQ(lid->fillAmount(), 0);
    // Row times count from here, before the component's first stepped frame, so the table leaves
    // slack around the moments when the lid starts or stops.
    const float t0 = Time::time();
    struct Row {
        float at;
        float low, high;  // the fill amount then
    };
    // Rows must stay in ascending order because StepTo only moves forward. They see the lid
    // closing, shut, opening and open, then the same again: 0.12 s and 5.72 s share a range, as do
    // 0.25 s and 5.85 s, so the second blink runs 5.6 s behind the first.
    for (Row r : {Row{0.12f, 0.3f, 0.95f}, Row{0.25f, 1, 1}, Row{0.34f, 1, 1}, Row{0.45f, 0.05f, 0.95f},
                  Row{0.6f, 0, 0}, Row{5.57f, 0, 0}, Row{5.72f, 0.3f, 0.95f}, Row{5.85f, 1, 1}}) {
        StepTo(s, t0 + r.at);
        // The slack matters for rows whose low and high are equal, where the fill must be exactly
        // 0 or 1 but for rounding.
        EXPECT_GE(lid->fillAmount(), r.low - 1e-3f) << r.at;
        EXPECT_LE(lid->fillAmount(), r.high + 1e-3f) << r.at;
    }
}

// ---------------------------------------------------------------- sweat drops

struct SweatScene : DragScene {
    SweatAnim* sweat = nullptr;
    // Spawned drops become children of this node, which is what Drops() counts.
    Transform* from = nullptr;

    // A drop template with a body (unless `withBody` is false) and a group.
    explicit SweatScene(bool withBody = true, bool withTemplates = true) {
        t.Build([&] {
            GameObject* g = Node("Head", {0, 200});
            sweat = g->AddComponent<SweatAnim>();
            from = Node("Export", {0, 0}, g->transform())->transform();
            sweat->export_ = from;
            sweat->movePos = Node("MovePos", {300, 100}, g->transform())->transform();
            GameObject* holder = Node("Templates", {0, 0}, g->transform());
            // The children of this holder are the drop templates; leaving it empty is how the
            // tests get a scene without templates.
            sweat->prefsbParent = holder->transform();
            sweat->soundName = "汗";
            if (!withTemplates) return;
            GameObject* drop = Node("Drop", {0, 0}, holder->transform());
            drop->AddComponent<Image>();
            drop->AddComponent<CanvasGroup>();
            if (withBody) drop->AddComponent<Rigidbody2D>();
        });
    }
    int Drops() const { return from->childCount(); }
};

TEST(SweatAnim, SpraysTenDropsWithinASecondEachTimeMoreThanASecondHasPassed) {
    SweatScene s;
    s.t.Step();
    const float t0 = Time::time();  // the first spray's frame
    // The holder is switched off once its child has been collected, so the template itself does
    // not show as a drop.
    EXPECT_FALSE(s.sweat->prefsbParent->gameObject()->activeSelf());
    ASSERT_EQ(s.sweat->prefabs.size(), 1u);
    EXPECT_EQ(s.t.LogCount("play sound:汗"), 1u);
    // Sixty frames of a float 1/60 s add up to a hair over 1 s, so the checks keep a frame off the edges.
    StepTo(s, t0 + 1.0f - 1.5f * TestEngine::kFrame);
    EXPECT_EQ(s.Drops(), 10);  // all out within 1 s, none gone yet
    EXPECT_EQ(s.t.LogCount("play sound:汗"), 1u);  // less than 1 s has passed
    StepTo(s, t0 + 1.0f + 1.5f * TestEngine::kFrame);
    EXPECT_EQ(s.t.LogCount("play sound:汗"), 2u);
    StepTo(s, t0 + 2.0f - 1.5f * TestEngine::kFrame);
    EXPECT_EQ(s.t.LogCount("play sound:汗"), 2u);
    // Each spray waits for more than a second after the one before it, so the frame overshoot adds
    // up: 1.5 frames of slack for the second spray becomes 3 for the third.
    StepTo(s, t0 + 2.0f + 3 * TestEngine::kFrame);
    EXPECT_EQ(s.t.LogCount("play sound:汗"), 3u);
}

TEST(SweatAnim, EachDropFallsFadesFromPoint8ToOnePoint3AndIsGoneAt1Point8) {
    SweatScene s;
    // One drop and a very long interval keep a single drop in the scene; a later spray would upset
    // the Drops() counts at the end.
    s.sweat->prefabCount = 1;
    s.sweat->loopIntervalTime = 100;
    s.t.Step();
    while (s.Drops() == 0) s.t.Step();
    // The times below are measured from the first frame in which the drop is seen, not from the
    // spray's start, because the drop need not come out at once.
    const float born = Time::time();
    GameObject* drop = s.from->GetChild(0)->gameObject();
    auto* body = drop->GetComponent<Rigidbody2D>();
    auto* group = drop->GetComponent<CanvasGroup>();
    ASSERT_NE(body, nullptr);
    // Flying towards MovePos (3 world units right, 1 up, give or take the offsets) and falling.
    const Vector2 v0 = body->velocity();
    // The sideways speed may differ from 3 by up to 2 either way; the extra 0.01 is for rounding.
    EXPECT_NEAR(v0.x, 3, 2.01f);
    const float y0 = drop->transform()->position().y;
    StepTo(s, born + 0.5f);
    // Uses the time that really passed, as StepTo may stop slightly beyond 0.5 s. Gravity alone
    // should account for the change, about -4.9 after half a second.
    EXPECT_NEAR(body->velocity().y - v0.y, -9.81f * (Time::time() - born), 0.2f);
    EXPECT_NE(drop->transform()->position().y, y0);
    StepTo(s, born + 0.78f);
    EXPECT_EQ(group->alpha(), 1);
    StepTo(s, born + 1.05f);
    // Halfway through the fade from 0.8 s to 1.3 s. The bounds are wide, so only a partly faded
    // drop is required and not a particular easing.
    EXPECT_GT(group->alpha(), 0.05f);
    EXPECT_LT(group->alpha(), 0.95f);
    StepTo(s, born + 1.32f);
    EXPECT_NEAR(group->alpha(), 0, 1e-4f);
    StepTo(s, born + 1.78f);
    EXPECT_EQ(s.Drops(), 1);
    // From here on `drop`, `body` and `group` point to a destroyed object, so the check goes
    // through the parent's child count.
    StepTo(s, born + 1.82f);
    EXPECT_EQ(s.Drops(), 0);
}

TEST(SweatAnim, MissingTemplatesOrBodiesAreOneLineEach) {
    {
        SweatScene s(true, false);
        // 150 frames are 2.5 s, long enough for further sprays to fall due, so a count of one
        // shows the warning is not repeated.
        s.t.StepFrames(150);
        EXPECT_EQ(s.Drops(), 0);
        EXPECT_EQ(s.t.LogCount("no drop templates", LogLevel::Warning), 1u);
        EXPECT_EQ(s.t.LogCount("play sound:汗"), 0u);
    }
    SweatScene s(false);
    s.sweat->prefabCount = 3;
    // 70 frames are about 1.17 s, enough for the first spray's three drops, which share the single
    // warning.
    s.t.StepFrames(70);
    EXPECT_EQ(s.t.LogCount("has no Rigidbody2D", LogLevel::Warning), 1u);
    ASSERT_GT(s.Drops(), 0);
    GameObject* drop = s.from->GetChild(0)->gameObject();
    // A Ref turns false when its object is destroyed, so it can be tested at the end, when the raw
    // pointer may no longer be used.
    const Ref<GameObject> kept(drop);
    const Vector3 at = drop->transform()->position();
    s.t.StepFrames(20);
    EXPECT_EQ(drop->transform()->position(), at);  // it stays, and still fades and goes
    // The drop has already lived at least 20 frames, so another 1.8 s carries it past its lifetime
    // wherever in the spray it was born.
    s.t.Advance(1.8f);
    EXPECT_FALSE(kept);
}

// ---------------------------------------------------------------- clouds

TEST(Cloud2DMoveAnim, AMidScreenCloudTakesHalfTheTimeThenFullCrossings) {
    DragScene s;
    Cloud2DMoveAnim* cloud = nullptr;
    Transform* node = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Cloud", {0, 300});
        Rect(g)->SetSizeDelta({200, 100});
        node = g->transform();
        cloud = g->AddComponent<Cloud2DMoveAnim>();
    });
    s.t.Step();
    // Half of 1920 units is 9.6 world units, and the 200-unit width adds 2, so the cloud turns at
    // 11.6, fully out of sight.
    EXPECT_NEAR(cloud->leftPos.x, -9.6f - 2, 1e-3f);  // the screen edge plus its width
    EXPECT_NEAR(cloud->rightPos.x, 9.6f + 2, 1e-3f);
    EXPECT_NEAR(cloud->leftPos.y, 3, 1e-4f);
    const float t0 = Time::time() - TestEngine::kFrame;  // it set off in the first frame
    StepTo(s, t0 + 7.4f);
    // From the centre it covers 11.6 units in 7.5 s, so at 7.4 s it should be near 11.45, just
    // short of the turning point.
    EXPECT_GT(node->position().x, 11.0f);
    EXPECT_LT(node->position().x, 11.6f);
    StepTo(s, t0 + 7.55f);
    EXPECT_LT(node->position().x, -11.0f);  // put back at the left point
    StepTo(s, t0 + 7.5f + 7.5f);
    // A full crossing is 23.2 units in 15 s, or about 0.026 units a frame; the tolerance allows
    // for nearly two frames.
    EXPECT_NEAR(node->position().x, 0, 0.05f);  // half of a 15 s crossing
    StepTo(s, t0 + 7.5f + 14.9f);
    EXPECT_GT(node->position().x, 11.4f);
    EXPECT_NEAR(node->position().y, 3, 1e-4f);

    // Play during a drift: one drift, no jump, no second chain.
    const float x = node->position().x;
    cloud->Play();
    EXPECT_EQ(node->position().x, x);
    // The cloud is the only thing tweening in this scene, so a total of one means Play replaced
    // the old drift instead of adding to it.
    EXPECT_EQ(Tweens::TotalActive(), 1);
    // The cloud was about 0.1 s from the right point, so this second is meant to take in a turn,
    // where a leftover chain would start a second tween.
    s.t.Advance(1);
    EXPECT_EQ(Tweens::TotalActive(), 1);
}

TEST(Cloud2DMoveAnim, RightToLeftAndTurningPointsInOnePlace) {
    DragScene s;
    Cloud2DMoveAnim* cloud = nullptr;
    Transform* node = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Cloud", {0, 0});
        Rect(g)->SetSizeDelta({200, 100});
        node = g->transform();
        cloud = g->AddComponent<Cloud2DMoveAnim>();
        cloud->Left2Right = false;
        // Equal limits take the choice out of the duration. Half a crossing then lasts 2 s, so
        // after 1 s the cloud should be near -5.8, well past the -2 checked.
        cloud->durationMin = cloud->durationMax = 4;
    });
    s.t.Step();
    StepTo(s, 1.0f);
    EXPECT_LT(node->position().x, -2);  // heading left
    // With both points equal the path has no length; Play must stop the running drift, warn and
    // leave the cloud where it is.
    cloud->leftPos = cloud->rightPos;
    cloud->Play();
    const Vector3 at = node->position();
    s.t.Advance(1);
    EXPECT_EQ(node->position(), at);
    EXPECT_TRUE(s.t.LogContains("has no way to go", LogLevel::Warning));
}

// ---------------------------------------------------------------- breathing

TEST(CharacterSampleAnim_idle, BreathesAndKeepsItsBottomEdgeWhateverItsAnchors) {
    DragScene s;
    RectTransform* body = nullptr;
    CharacterSampleAnim_idle* idle = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Heroine", {0, 0});
        body = Rect(g);
        body->SetAnchors({0.5f, 0}, {0.5f, 0});  // anchored to the bottom: anchored y differs from local y
        body->SetAnchoredPosition({0, 300});
        body->SetSizeDelta({100, 400});
        idle = g->AddComponent<CharacterSampleAnim_idle>();
        // Equal limits fix the length of each breath phase at 1 s, so the 150 frames below (2.5 s)
        // are enough to reach both extremes.
        idle->timeMin = idle->timeMax = 1;
        idle->sizeMax = 1.1f;
        idle->sizeMin = 0.9f;
    });
    Vector3 corners[4];
    body->GetWorldCorners(corners);
    // Corner 0 is the bottom left one. Its height is taken before the first frame, while the scale
    // is still untouched.
    const float bottom = corners[0].y;
    s.t.Step();
    EXPECT_EQ(idle->height, 400);
    EXPECT_EQ(idle->origionY, 300);
    // Both start outside the scale's range of 0.9 to 1.1, so the first sample replaces them.
    float highest = 0, lowest = 10;
    for (int i = 0; i < 150; ++i) {
        s.t.Step();
        body->GetWorldCorners(corners);
        // At scale 1.1 the body is 440 units high; scaled about its middle alone it would sink 20
        // units at the bottom, so the position has to make up for it in the same frame. ASSERT
        // ends the test at the first bad frame.
        ASSERT_NEAR(corners[0].y, bottom, 1e-4f) << i;
        highest = std::max(highest, body->localScale().y);
        lowest = std::min(lowest, body->localScale().y);
    }
    EXPECT_NEAR(highest, 1.1f, 1e-4f);
    EXPECT_NEAR(lowest, 0.9f, 0.01f);
    EXPECT_NEAR(body->localScale().x, body->localScale().y, 1e-6f);
}

// ---------------------------------------------------------------- the sample target animation

TEST(AnimTest, MovesTurnsAndTurnsBackLeavingAPlainObjectAtPos1) {
    DragScene s;
    AnimTest* anim = nullptr;
    Transform *pos1 = nullptr, *thing = nullptr;
    s.t.Build([&] {
        anim = s.Node("Target", {0, 0})->AddComponent<AnimTest>();
        pos1 = s.Node("Pos1", {300, 100})->transform();
        // From 0 to 350 degrees the short way is 10 degrees backwards; plain interpolation of the
        // numbers would swing through 180.
        pos1->SetEulerAngles({0, 0, 350});
        anim->pos1 = pos1;
        thing = s.Node("Thing", {-300, 0})->transform();
    });
    s.t.Step();
    // Goes through the by-name message route, with the object wrapped in a Value, so the method's
    // name and argument type are tested too; the null case below calls it directly.
    anim->gameObject()->SendMessage("AnimPlay", Value(Ref<GameObject>(thing->gameObject())));
    EXPECT_EQ(anim->target.Get(), thing);
    s.t.Advance(0.25f);
    EXPECT_GT(thing->eulerAngles().z, 340);  // the short way: through 359, not through 180
    // 0.55 s after the call the move and the turn are both over, and the object rests at pos1.
    s.t.Advance(0.3f);
    EXPECT_NEAR(thing->position().x, 3, 1e-3f);
    EXPECT_NEAR(thing->eulerAngles().z, 350, 0.01f);
    s.t.Advance(2.0f);  // 2.55 s after the call: turning back the short way, up through 360
    EXPECT_GT(thing->eulerAngles().z, 350.5f);
    s.t.Advance(0.5f);
    // DeltaAngle compares around the circle, so 359.995 counts as close to 0.
    EXPECT_NEAR(Mathf::DeltaAngle(thing->eulerAngles().z, 0), 0, 0.01f);
    EXPECT_NEAR(thing->position().x, 3, 1e-3f);  // left at pos1

    anim->AnimPlay(nullptr);
    EXPECT_TRUE(s.t.LogContains("no object to animate", LogLevel::Warning));
}

// Unlike the plain object above, a DragItem does not stay at pos1: after turning back it returns
// to its starting place, and only then raises finEvent.
TEST(AnimTest, ADragItemGoesHomeAndFinishesOnce) {
    DragScene s;
    DragItem* item = s.Item({-400, -200});
    AnimTest* anim = nullptr;
    s.t.Build([&] {
        anim = s.Node("Target", {0, 0})->AddComponent<AnimTest>();
        anim->pos1 = s.Node("Pos1", {200, 200})->transform();
    });
    int finished = 0;
    item->finEvent.AddListener([&] { ++finished; });
    // Home is recorded before the animation starts, in local space, to compare with the same kind
    // of position at the end.
    const Vector3 home = item->transform()->localPosition();
    s.t.Step();
    anim->AnimPlay(item->gameObject());
    // At 1 s the item is waiting at pos1, so reaching the target alone must not count as
    // finishing.
    s.t.Advance(1);
    EXPECT_NEAR(item->transform()->position().x, 2, 1e-3f);
    EXPECT_EQ(finished, 0);
    // 3.3 s in total, against 3 s for the turn back plus 0.2 s for the way home, which leaves
    // about 0.1 s of slack.
    s.t.Advance(2.3f);  // turned back at 3 s, then home in 0.2 s
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(item->isFinish());
    const Vector3 now = item->transform()->localPosition();
    EXPECT_NEAR(now.x, home.x, 1e-3f);
    EXPECT_NEAR(now.y, home.y, 1e-3f);
}

// ---------------------------------------------------------------- the conveyor

TEST(AnimBG, FourItemsSetOffAQuarterOfTheWayApartAndRunForever) {
    DragScene s;
    std::vector<Transform*> items;
    s.t.Build([&] {
        auto* bg = s.Node("Conveyor", {0, 0})->AddComponent<AnimBG>();
        bg->startPos = s.Node("Start", {-500, 0})->transform();
        bg->endPos = s.Node("End", {500, 0})->transform();
        for (int i = 0; i < 4; ++i) {
            // Built at (0, 300), away from the path, so finding the items at x = -5 after one
            // frame shows that the conveyor put them there.
            items.push_back(s.Node("Item" + std::to_string(i), {0, 300})->transform());
            bg->items.emplace_back(items.back());
        }
    });
    s.t.Step();
    const float t0 = Time::time() - TestEngine::kFrame;
    for (Transform* item : items) {
        EXPECT_TRUE(item->gameObject()->activeSelf());
        // The first item is already moving at 2 units a second, about 0.03 a frame, which the
        // tolerance lets through.
        EXPECT_NEAR(item->position().x, -5, 0.1f);
    }
    // Item i sets off at 1.25 i s: just before it is still at the start, just after it has moved.
    for (int i = 1; i < 4; ++i) {
        // StepTo can overshoot by almost a frame (0.0167 s), so a margin of 0.02 s still ends
        // before the item sets off.
        StepTo(s, t0 + 1.25f * i - 0.02f);
        EXPECT_NEAR(items[i]->position().x, -5, 1e-4f) << i;
        StepTo(s, t0 + 1.25f * i + 0.05f);
        EXPECT_GT(items[i]->position().x, -5 + 1e-3f) << i;
        // 10 units in 5 s: when item 1 has just left, at about 1.3 s, item 0 should be near -2.4.
        EXPECT_NEAR(items[0]->position().x, -5 + 10 * (Time::time() - t0) / 5, 0.05f) << i;  // linear
    }
    StepTo(s, t0 + 5.05f);
    // A lap takes 5 s, so at 5.05 s the item is 0.05 s into its second one, near -4.9.
    EXPECT_LT(items[0]->position().x, -4.8f);  // the first is round again
    StepTo(s, t0 + 6.35f);
    // Item 1 left at 1.25 s and begins its second lap at 6.25 s, so at 6.35 s it should be near
    // -4.8; the stagger survives the wrap.
    EXPECT_NEAR(items[1]->position().x, -5 + 10 * (Time::time() - t0 - 6.25f) / 5, 0.05f);
}

}  // namespace
