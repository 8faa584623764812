// Drawing through numbered points and cutting along a path: the drawings' fill, frames and finish,
// the manager of several drawings, the rubber band and the two cut managers' timelines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interaction/drag/DragItem.h"
#include "interaction/lines/DragDrawCurve.h"
#include "interaction/lines/DragDrawLine.h"
#include "interaction/lines/DragDrawLineItemAnim.h"
#include "interaction/lines/DragDrawLineManager.h"
#include "interaction/lines/DragDrawLineManager2.h"
#include "interaction/lines/DragDrawLineManager3.h"
#include "interaction/lines/DrawLineManager.h"
#include "interaction/lines/DrawPointAnim.h"
#include "minigames/JianDaoCtrl.h"
#include "tests/interaction/CallCounter.h"
#include "tests/interaction/DragFixture.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-3f;

// A node without a CanvasGroup counts as fully visible.
float Alpha(Transform* node) {
    auto* g = node->gameObject()->GetComponent<CanvasGroup>();
    return g ? g->alpha() : 1.0f;
}

// A drawing under the panel: the filled line image and `points` points in a row at world y 2, from
// x -4 two world units apart, each with its frame, number and view.
struct Drawing {
    // Held through the base class so that the same helper and checks serve straight lines and
    // curves.
    DragDrawLineBase* line = nullptr;
    Image* lineImage = nullptr;
    std::vector<DrawPointAnim*> points;
};

// T is the drawing component to add and has to derive from DragDrawLineBase. The caller sets the
// drag item and the listeners and then steps the scene; numbers, hidden frames and the point count
// are expected after that step.
template <class T>
Drawing MakeDrawing(DragScene& s, int points, const std::string& name = "Line") {
    Drawing d;
    s.t.Build([&] {
        GameObject* img = s.Node(name + "Image", {0, 200});
        d.lineImage = img->AddComponent<Image>();
        d.lineImage->SetType(Image::ImageType::Filled);
        GameObject* g = s.Node(name, {0, 0});
        d.line = g->AddComponent<T>();
        d.line->lineImg = d.lineImage;
        for (int i = 0; i < points; ++i) {
            // The points are the line's own children, and their creation order is the drawing
            // order. The image is made outside the line, so it is not among the children counted
            // as points.
            GameObject* p = s.Node(name + "Point" + std::to_string(i + 1), {-400.0f + 200.0f * i, 200}, g->transform());
            auto* point = p->AddComponent<DrawPointAnim>();
            point->frameGO = s.Node("Frame", {0, 0}, p->transform());
            point->numTxt = s.Node("Num", {0, 0}, p->transform())->AddComponent<Text>();
            p->AddComponent<ViewItemDisplay>();
            d.points.push_back(point);
        }
    });
    return d;
}

// Comparing all frames at once also catches an earlier point whose frame was left on.
std::vector<bool> Frames(const Drawing& d) {
    std::vector<bool> out;
    for (DrawPointAnim* p : d.points) out.push_back(p->frameGO->activeSelf());
    return out;
}

TEST(DragDrawLine, FivePointsNumberedInOrderFillByQuartersWithTheFrameMovingOn) {
    DragScene s;
    // The item accepts its targets in order, so the drawing can rely on points being reported from
    // the first to the last.
    DragItem* item = s.Item({-500, -300}, false, [](DragItem* d) { d->GetItemActionTrigger()->IsTriggerInOrder = true; });
    Drawing d = MakeDrawing<DragDrawLine>(s, 5);
    d.line->dragItem = item;
    int finished = 0;
    d.line->finEvent.AddListener([&] { ++finished; });
    s.t.Step();
    EXPECT_EQ(d.line->pointCount, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d.points[i]->numTxt->text(), std::to_string(i + 1));
    EXPECT_EQ(Frames(d), std::vector<bool>(5, false));
    EXPECT_FLOAT_EQ(d.lineImage->fillAmount(), 0);

    d.line->Play();
    // The item's targets are the line's children in order; it is active and lifted.
    ASSERT_EQ(item->GetItemActionTrigger()->targetTrans.size(), 5u);
    EXPECT_EQ(item->GetItemActionTrigger()->targetTrans[0].Get(), d.points[0]->transform());
    EXPECT_TRUE(item->isActive);
    EXPECT_TRUE(item->GetComponent<Canvas>()->overrideSorting());
    EXPECT_EQ(Frames(d), (std::vector<bool>{true, false, false, false, false}));

    s.Press(DragScene::Screen(-5, -3));
    // Five points have four gaps between them, so the fill is (count - 1) / 4: the first point
    // fills nothing, the third gives 2 / 4 = 0.5 and the fifth 1.
    const float fills[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (int i = 0; i < 5; ++i) {
        s.MoveTo(-4.0f + 2.0f * i, 2);
        EXPECT_EQ(d.line->count, i + 1);
        EXPECT_FALSE(item->isInAction) << "the item draws on at once";
        std::vector<bool> frames(5, false);
        // The frame marks the point to go to next, so after the last point no frame is on.
        if (i < 4) frames[i + 1] = true;
        EXPECT_EQ(Frames(d), frames) << i;
        // The fill is animated, while the count, the frames and the item's release are checked
        // before any of this time passes.
        s.t.Advance(0.2f);
        EXPECT_NEAR(d.lineImage->fillAmount(), fills[i], kEps) << i;
    }
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(d.line->IsFinish());
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 1u);
    // The points leave after the finish, so their views are given a second to hide.
    s.t.Advance(1.0f);
    for (DrawPointAnim* p : d.points) EXPECT_FALSE(p->GetComponent<ViewItemDisplay>()->isShowing());
}

TEST(DragDrawLine, WithoutPointsFinishesOnPlayAndWithOnePointFillsWhole) {
    DragScene s;
    Drawing none = MakeDrawing<DragDrawLine>(s, 0, "Empty");
    Drawing one = MakeDrawing<DragDrawLine>(s, 1, "Single");
    s.t.Step();
    int finished = 0;
    none.line->finEvent.AddListener([&] { ++finished; });
    // With no points nothing could ever report progress, so Play itself has to finish the drawing;
    // otherwise whatever waits for the finish would hang.
    none.line->Play();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 1u);

    one.line->finEvent.AddListener([&] { ++finished; });
    one.line->Play();
    // A single point has no gap to divide by, since (1 - 1) / (1 - 1) has no value. The one point
    // therefore fills the image whole and finishes the drawing.
    one.line->DrawPoint();
    s.t.Advance(0.25f);
    EXPECT_FLOAT_EQ(one.lineImage->fillAmount(), 1);
    // Both drawings add to the same counter, so 2 means one finish from each.
    EXPECT_EQ(finished, 2);
    // A point reported past the last changes nothing.
    one.line->DrawPoint();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(one.line->count, 1);
}

TEST(DragDrawLine, ACurveLeavesTheItemsCanvasAloneAndItsPointsDoNotReportToIt) {
    DragScene s;
    DragItem* item = s.Item({-500, -300});
    Drawing d = MakeDrawing<DragDrawCurve>(s, 3, "Curve");
    d.line->dragItem = item;
    s.t.Step();
    d.line->Play();
    // This is the difference from DragDrawLine, whose Play lifts the item by overriding its canvas
    // sorting. The item is still made active.
    EXPECT_FALSE(item->GetComponent<Canvas>()->overrideSorting());
    EXPECT_TRUE(item->isActive);
    // Reaching a curve's point plays the point's own animation and does not move the curve's
    // count; the count needs a separate call to DrawPoint.
    d.points[0]->AnimPlay(item->gameObject());
    EXPECT_EQ(d.line->count, 0);
    d.line->DrawPoint();  // wired in scene data
    EXPECT_EQ(d.line->count, 1);
    EXPECT_TRUE(d.points[1]->frameGO->activeSelf());
}

TEST(DragDrawLineManager, PlaysTheDrawingsInTurnThenSendsTheItemHome) {
    DragScene s;
    DragItem* item = s.Item({-500, -300}, false, [](DragItem* d) { d->GetItemActionTrigger()->IsTriggerInOrder = true; });
    DragDrawLineManager* manager = nullptr;
    Drawing first, second;
    // The manager is given neither its list of drawings nor the item's slot. After the first step
    // it must have found both drawings, and the slot must be the panel.
    s.t.Build([&] { manager = s.panel->gameObject()->AddComponent<DragDrawLineManager>(); });
    first = MakeDrawing<DragDrawLine>(s, 2, "First");
    second = MakeDrawing<DragDrawLine>(s, 3, "Second");
    manager->dragItem = item;
    int finished = 0;
    manager->finEvent.AddListener([&] { ++finished; });
    s.t.Step();
    ASSERT_EQ(manager->dragDrawLines.size(), 2u);
    EXPECT_EQ(manager->dragItemSlot.Get(), s.panel);

    manager->Play();
    s.t.Advance(0.15f);  // the item gets the first drawing's points after 0.1 s
    EXPECT_EQ(item->GetItemActionTrigger()->targetTrans.size(), 2u);
    EXPECT_TRUE(item->GetComponent<Canvas>()->overrideSorting());
    s.Press(DragScene::Screen(-5, -3));
    s.MoveTo(-4, 2);
    // Both drawings have points at the same places. The second drawing's targets reach the item
    // 0.1 s later, so the pointer resting here does not count for the second drawing in this
    // frame.
    s.MoveTo(-2, 2);
    EXPECT_EQ(first.line->count, 2);
    EXPECT_EQ(manager->index, 1);
    s.t.Advance(0.15f);
    EXPECT_EQ(item->GetItemActionTrigger()->targetTrans.size(), 3u);
    EXPECT_EQ(item->GetItemActionTrigger()->targetTrans[0].Get(), second.points[0]->transform());
    // These are two of the second drawing's three points. Neither they nor the completed first
    // drawing may raise the manager's finish; that is left to the point at x 0.
    for (float x : {-4.0f, -2.0f}) s.MoveTo(x, 2);
    EXPECT_EQ(finished, 0);
    s.MoveTo(0, 2);
    EXPECT_EQ(finished, 1);
    // The item is marked busy as soon as its way home begins, so it is not free for a new drag
    // during the flight.
    EXPECT_TRUE(item->isInAction) << "busy at home";
    EXPECT_EQ(item->transform()->parent(), s.panel);
    // At 0.25 s the item must still be on its way, which rules out a jump; by 0.55 s it has to be
    // at its slot's origin.
    s.t.Advance(0.25f);
    EXPECT_GT(item->transform()->localPosition().Magnitude(), 1);
    s.t.Advance(0.3f);
    EXPECT_NEAR(item->transform()->localPosition().Magnitude(), 0, kEps);
}

TEST(DrawLineManager, StretchesTheImageBetweenItsEndsWhileShowing) {
    DragScene s;
    DrawLineManager* band = nullptr;
    Transform *start = nullptr, *end = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Band", {0, 0});
        band = g->AddComponent<DrawLineManager>();
        GameObject* img = s.Node("BandImage", {0, 0}, g->transform());
        // The height of 50 is a starting value that the band replaces with its length; the width
        // of 20 must survive the stretching.
        DragScene::Rect(img->transform())->SetSizeDelta({20, 50});
        band->image = img->AddComponent<Image>();
        start = s.Node("Start", {0, 0})->transform();
        end = s.Node("End", {200, 200})->transform();
        band->startPos = start;
        band->endPos = end;
    });
    s.t.Step();
    EXPECT_FALSE(band->image->gameObject()->activeSelf()) << "hidden at start";
    band->Show();
    s.t.Step();
    auto* rect = DragScene::Rect(band->image->transform());
    // The ends are at (0, 0) and (2, 2) in world units, so the image is centred at (1, 1). Its
    // height runs along the band, which takes a turn of -45 to point to the upper right, and the
    // length is 200 * sqrt(2), about 283 canvas units.
    EXPECT_NEAR(rect->position().x, 1, kEps);
    EXPECT_NEAR(rect->position().y, 1, kEps);
    EXPECT_NEAR(Mathf::DeltaAngle(0, rect->eulerAngles().z), -45, 0.01f);
    EXPECT_NEAR(rect->sizeDelta().y, 200 * std::sqrt(2.0f), 0.05f);
    EXPECT_NEAR(rect->sizeDelta().x, 20, kEps);
    // It follows the end each frame until hidden.
    end->SetPosition({0, -3, 0});
    s.t.Step();
    // With the end at (0, -3) the centre is at y -1.5 and the length is 3 * 100 = 300.
    EXPECT_NEAR(rect->position().y, -1.5f, kEps);
    EXPECT_NEAR(rect->sizeDelta().y, 300, 0.05f);
    band->Hide();
    EXPECT_FALSE(band->image->gameObject()->activeSelf());
    int finished = 0;
    band->finEvent.AddListener([&] { ++finished; });
    band->Finish();
    EXPECT_EQ(finished, 1);
}

// A cut: four points in a row under the manager, three display pieces, the rubber band, the carrier
// and the tool view; the drag item is the scene's.
template <class Manager>
struct Cut {
    DragScene s;
    DragItem* item = nullptr;
    Manager* manager = nullptr;
    std::vector<DragDrawLineItemAnim*> points;
    std::vector<Transform*> pieces;
    DrawLineManager* band = nullptr;
    Transform* carrier = nullptr;
    Transform* slot = nullptr;
    ViewItemDisplay* tools = nullptr;
    int finished = 0;

    explicit Cut(bool withScissors = true) {
        // The item has to exist before the build below, which uses it as the band's moving end and
        // as the manager's drag item.
        item = s.Item({-500, -300});
        s.t.Build([&] {
            slot = s.Node("ItemSlot", {-600, -300})->transform();
            GameObject* g = s.Node("Cut", {0, 0});
            manager = g->template AddComponent<Manager>();
            for (int i = 0; i < 4; ++i) {
                // The points lie at world x -3, -1, 1 and 3, so the cut from one to the next
                // covers 2 units. The carrier positions checked later rest on these numbers.
                GameObject* p = s.Node("CutPoint" + std::to_string(i), {-300.0f + 200.0f * i, 0}, g->transform());
                auto* anim = p->AddComponent<DragDrawLineItemAnim>();
                anim->imgNew = s.Node("New", {0, 0}, p->transform());
                points.push_back(anim);
                manager->pointArray.emplace_back(p->transform());
            }
            // There is one piece fewer than there are points, because a piece belongs to the
            // stretch between two points: piece 0 to the cut from point 0 to point 1.
            for (int i = 0; i < 3; ++i) {
                pieces.push_back(s.Node("Piece" + std::to_string(i), {-200.0f + 200.0f * i, -100})->transform());
                manager->displayArray.emplace_back(pieces.back());
            }
            GameObject* b = s.Node("Band", {0, 0});
            band = b->AddComponent<DrawLineManager>();
            band->image = s.Node("BandImage", {0, 0}, b->transform())->AddComponent<Image>();
            // The band's far end follows the dragged item; its start is left to the manager, which
            // moves it to the last point reached.
            band->endPos = item->transform();
            manager->drawLineManager = band;
            carrier = s.Node("Carrier", {0, 0})->transform();
            manager->jianDaoMoveSlot = carrier;
            // The two managers drive their carriers through different fields. The branch not taken
            // is never instantiated, so a manager type needs just the fields named in its own
            // branch.
            if constexpr (std::is_same_v<Manager, DragDrawLineManager2>) {
                if (withScissors) {
                    auto* scissors = carrier->gameObject()->AddComponent<JianDaoCtrl>();
                    scissors->item1 = s.Node("Blade1", {0, 0}, carrier)->transform();
                    scissors->item2 = s.Node("Blade2", {0, 0}, carrier)->transform();
                    manager->jianDaoCtrl = scissors;
                }
            } else {
                manager->dragItemAnimCtrl = carrier->gameObject();
                // The counter stands in for the cutting animation and records how often the
                // manager calls AnimPlay on the carrier.
                carrier->gameObject()->AddComponent<CallCounter>();
            }
            GameObject* view = s.Node("Tools", {0, 400});
            tools = view->AddComponent<ViewItemDisplay>();
            tools->HideAtStart = false;
            // The view begins as shown, so that finding it hidden after the finish proves
            // something.
            tools->m_isShowing = true;
            manager->gongJuView = tools;
            manager->dragItemSlot = slot;
            manager->dragItem = item;
            manager->finEvent.AddListener([this] { ++finished; });
        });
        s.t.Step();
    }

    // Reports a point directly instead of dragging the item there. No pointer frames pass, so the
    // times in the tests count exactly from this call.
    void Reach(int i) { points[i]->AnimPlay(item->gameObject()); }
    float ItemAlpha() const { return Alpha(item->transform()); }
};

TEST(DragDrawLineManager2, FirstPointCutsNothingLaterPointsRunTheScissorsAndShowTheirPiece) {
    // The scissors are optional: without them the sounds are missing, but every step of the
    // timeline must come at the same time.
    for (bool withScissors : {true, false}) {
        Cut<DragDrawLineManager2> c(withScissors);
        // Set-up: point waits 0.1 s then 0.75 s, the carrier off, the pieces and the band transparent.
        EXPECT_FLOAT_EQ(c.points[0]->animTime, 0.1f);
        EXPECT_FLOAT_EQ(c.points[3]->animTime, 0.75f);
        EXPECT_FALSE(c.carrier->gameObject()->activeSelf());
        for (Transform* p : c.pieces) EXPECT_FLOAT_EQ(Alpha(p), 0);
        EXPECT_FLOAT_EQ(Alpha(c.band->transform()), 0);

        c.manager->Play();
        EXPECT_EQ(c.item->GetItemActionTrigger()->targetTrans.size(), 4u);
        EXPECT_EQ(c.band->startPos.Get(), c.manager->pointArray[0].Get());
        c.Reach(0);
        EXPECT_EQ(c.manager->index, 1);
        EXPECT_FALSE(c.carrier->gameObject()->activeSelf()) << "no cut at the first point";
        EXPECT_EQ(c.item->transform()->parent(), c.manager->pointArray[0].Get()) << "its new home";
        EXPECT_FLOAT_EQ(Alpha(c.band->transform()), 1);
        EXPECT_TRUE(c.points[0]->imgNew->activeSelf());
        EXPECT_EQ(c.s.t.LogCount("play sound:剪子"), 0u);
        c.s.t.Advance(0.12f);
        EXPECT_FALSE(c.item->isInAction);

        c.Reach(1);
        EXPECT_FALSE(c.item->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(c.ItemAlpha(), 0);
        // The band is switched off during the cut and not merely made transparent, and its start
        // already moves on to the point just reached.
        EXPECT_FALSE(c.band->gameObject()->activeSelf());
        EXPECT_TRUE(c.carrier->gameObject()->activeSelf());
        EXPECT_EQ(c.band->startPos.Get(), c.manager->pointArray[1].Get());
        EXPECT_EQ(c.s.t.LogCount("play sound:剪子"), withScissors ? 1u : 0u);
        c.s.t.Advance(0.35f);  // halfway, linear
        // The carrier goes from -3 to -1 in 0.7 s at an even speed, so after 0.35 s it is at -2.
        EXPECT_NEAR(c.carrier->position().x, -2, 0.05f);
        c.s.t.Advance(0.2f);
        EXPECT_EQ(c.s.t.LogCount("play sound:剪子"), withScissors ? 2u : 0u);
        // This falls between the carrier's arrival at 0.7 s and the item's release at 0.75 s, so
        // the carrier is in place while the item is still busy.
        c.s.t.Advance(0.17f);  // 0.72 s
        EXPECT_NEAR(c.carrier->position().x, -1, kEps);
        EXPECT_TRUE(c.item->isInAction);
        c.s.t.Advance(0.05f);  // 0.77 s: released, still hidden
        EXPECT_FALSE(c.item->isInAction);
        EXPECT_FALSE(c.item->gameObject()->activeSelf());
        c.s.t.Advance(0.05f);  // 0.82 s: shown, the carrier off, the band back, piece 0 fading in
        EXPECT_TRUE(c.item->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(c.ItemAlpha(), 1);
        EXPECT_FALSE(c.carrier->gameObject()->activeSelf());
        EXPECT_TRUE(c.band->gameObject()->activeSelf());
        EXPECT_EQ(c.s.t.LogCount("play sound:小成功"), 1u);
        c.s.t.Advance(0.55f);
        EXPECT_NEAR(Alpha(c.pieces[0]), 1, kEps);
        // Piece 1 belongs to the next cut and must stay transparent.
        EXPECT_FLOAT_EQ(Alpha(c.pieces[1]), 0);

        // The item's finish: home under its slot over 0.5 s, the band transparent, the tools hidden.
        c.item->PlayNext();
        EXPECT_EQ(c.finished, 1);
        EXPECT_FLOAT_EQ(Alpha(c.band->transform()), 0);
        EXPECT_EQ(c.item->transform()->parent(), c.slot);
        EXPECT_FALSE(c.tools->isShowing());
        c.s.t.Advance(0.52f);
        EXPECT_NEAR(c.item->transform()->localPosition().Magnitude(), 0, kEps);
    }
}

TEST(DragDrawLineManager3, CutsInOnePointFiveSecondsWithFourBeatsAndShowsThePieceAtTwo) {
    Cut<DragDrawLineManager3> c;
    EXPECT_FLOAT_EQ(c.points[1]->animTime, 2);
    EXPECT_FLOAT_EQ(c.points[0]->animTime, 0.1f);
    auto* beats = c.carrier->gameObject()->GetComponent<CallCounter>();
    c.manager->Play();
    c.Reach(0);
    c.s.t.Advance(0.12f);
    c.Reach(1);
    // Here the item is hidden by its alpha alone, unlike with DragDrawLineManager2, which switches
    // the object off.
    EXPECT_TRUE(c.item->gameObject()->activeSelf()) << "stays on, transparent";
    EXPECT_FLOAT_EQ(c.ItemAlpha(), 0);
    EXPECT_FALSE(c.band->gameObject()->activeSelf());
    EXPECT_EQ(beats->Count("AnimPlay"), 1);
    // The small offset puts each check below just after a beat instead of exactly on it, where
    // rounding of the frame times could decide the result.
    c.s.t.Advance(0.02f);
    // The first beat comes at once and the others after 0.5, 1 and 1.5 s, so the checks at 0.52,
    // 1.02 and 1.52 s find 2, 3 and 4.
    const int beatsBy[] = {2, 3, 4};
    for (int k = 0; k < 3; ++k) {
        c.s.t.Advance(0.5f);
        EXPECT_EQ(beats->Count("AnimPlay"), beatsBy[k]) << k;
    }
    EXPECT_NEAR(c.carrier->position().x, -1, 0.02f);  // 1.5 s: arrived
    EXPECT_TRUE(c.item->isInAction);
    EXPECT_FLOAT_EQ(Alpha(c.pieces[0]), 0);
    // Now 2.02 s have passed: the item is released and visible, the carrier gives way to the band,
    // and no fifth beat has come.
    c.s.t.Advance(0.5f);
    EXPECT_FALSE(c.item->isInAction);
    EXPECT_FLOAT_EQ(c.ItemAlpha(), 1);
    EXPECT_FALSE(c.carrier->gameObject()->activeSelf());
    EXPECT_TRUE(c.band->gameObject()->activeSelf());
    EXPECT_EQ(beats->Count("AnimPlay"), 4);
    c.s.t.Advance(0.52f);
    EXPECT_NEAR(Alpha(c.pieces[0]), 1, kEps);
    // End listens from the start, beside the item's other listeners.
    int others = 0;
    // A listener added later has to be called along with the manager's own, each exactly once for
    // one finish of the item.
    c.item->finEvent.AddListener([&] { ++others; });
    c.item->PlayNext();
    EXPECT_EQ(c.finished, 1);
    EXPECT_EQ(others, 1);
}

TEST(DragDrawLineManager2, ACallPastThePointsOrWithoutItsPieceOnlyCounts) {
    Cut<DragDrawLineManager2> c;
    c.manager->Play();
    c.manager->displayArray.pop_back();  // no piece for the segment 2 -> 3
    // AddScore is called directly because a fifth report cannot come from four points. The first
    // three calls handle points 0 to 2, whose pieces 0 and 1 still exist, and the wait outlasts
    // their timelines.
    for (int i = 0; i < 3; ++i) c.manager->AddScore();
    c.s.t.Advance(0.9f);
    Transform* homeBefore = c.item->transform()->parent();
    Transform* bandBefore = c.band->startPos.Get();
    c.manager->AddScore();  // point 3: piece 2 is missing
    c.manager->AddScore();  // past the last point
    // Every call raises the index, three good ones and two refused ones making 5, while each
    // refused call logs one warning.
    EXPECT_EQ(c.manager->index, 5);
    EXPECT_EQ(c.s.t.LogCount("has no point or display piece", LogLevel::Warning), 2u);
    // A refused call must change nothing else: the item keeps its parent, the band its start, and
    // no cut begins that would hide the item or switch the carrier on.
    EXPECT_EQ(c.item->transform()->parent(), homeBefore);
    EXPECT_EQ(c.band->startPos.Get(), bandBefore);
    EXPECT_FALSE(c.carrier->gameObject()->activeSelf());
    EXPECT_TRUE(c.item->gameObject()->activeSelf());
}

}  // namespace
