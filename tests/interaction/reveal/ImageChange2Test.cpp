/*
 * Paints reveal pictures in a simulated scene and checks the pixels, the progress bar, the finish
 * event and the sequences that move on with it. RevealScene lets a lambda set a picture's fields
 * before it is initialised, PixelToWorld turns a pixel into the hit position for
 * DisplayOriginColor, and time passes through Advance or Step. BarReveal and ManagedReveal extend
 * that scene with a bar or with two sequences, which they create before the reveal. Listeners are
 * added before the hit that finishes a picture, because the finish is announced once until Init.
 */
#include <gtest/gtest.h>

#include "RevealFixture.h"
#include "engine/core/Log.h"
#include "interaction/reveal/BrushChangeImage.h"
#include "interaction/reveal/BrushChangeImageMul.h"
#include "interaction/reveal/ImageChangeCompletion.h"
#include "interaction/reveal/ImageChangeManager.h"
#include "ui/steps/DelayOneTime.h"
#include "ui/steps/UIInteractiveManager.h"

using namespace engine;

namespace {

// ---------------------------------------------------------------- painting and the standard

TEST(ImageChange2Paint, ErasePixelsStartAtTheZeroValueNotYetDoneAndThePaintedOnesAreDone) {
    RevealScene s;
    auto* r = s.Reveal<ImageChange2>(100, 100, {}, [](ImageChange2* c) { c->Hide2Display = false; });
    EXPECT_EQ(RevealScene::CountAlpha(r, 13), 100 * 100);  // zeroValue 0.05 of 255
    // 13 / 255 is 0.051, still above the zero value of 0.05, while 3 / 255 is 0.012 and counts as
    // done.
    EXPECT_FALSE(r->ColorIsRight(Color(0, 0, 0, 13 / 255.0f)));
    EXPECT_TRUE(r->ColorIsRight(Color(0, 0, 0, 3 / 255.0f)));
    r->drawRange = 10;
    r->DisplayOriginColor(RevealScene::PixelToWorld(r, 50, 50), nullptr, true);
    const int first = r->rightCount;
    EXPECT_GT(first, 300);
    EXPECT_EQ(RevealScene::AlphaAt(r, 50, 50), 3);  // 0.01
    r->DisplayOriginColor(RevealScene::PixelToWorld(r, 50, 50), nullptr, true);
    EXPECT_EQ(r->rightCount, first);  // done pixels are not painted again
    EXPECT_FLOAT_EQ(r->completion, first / 10000.0f);
    EXPECT_FALSE(r->IsInvoking("FinishCheck"));  // it counts as it paints
}

TEST(ImageChange2Paint, EachDiscIsUploadedAtOnce) {
    RevealScene s;
    auto* r = s.Reveal<ImageChange2>(200, 200, {});
    const int uploads = r->map->applyCount();
    r->DisplayOriginColor(RevealScene::PixelToWorld(r, 100, 100), nullptr, false);
    EXPECT_EQ(r->map->applyCount(), uploads + 1);
    // A range of 30 covers offsets -30 to 29 here, so the rectangle starts at 100 - 30 = 70 and is
    // 60 wide.
    EXPECT_EQ(r->map->lastApplied(), (TextureRect{70, 70, 60, 60}));
    EXPECT_EQ(r->GetComponent<Image>()->sprite()->texture(), r->map);
}

struct BarReveal : RevealScene {
    // Initialised before the constructor body runs, so the bar is already there when the reveal is
    // made.
    ProgressBar* bar = Bar();
    ImageChange2* r = nullptr;
    int finishes = 0;

    explicit BarReveal(bool showBar) {
        r = Reveal<ImageChange2>(20, 20, {}, [&](ImageChange2* c) {
            c->showProgressBar = showBar;
            c->completionStandard = 0.5f;
            c->drawRange = 3;
        });
        r->finishEvent.AddListener(Action<>([this] { ++finishes; }));
    }
    void Hit(float x, float y) { r->DisplayOriginColor(PixelToWorld(r, x, y), nullptr, false); }
};

TEST(ImageChange2Paint, AtTheStandardTheBarGoesToOneAndHidesAndTheFinishRunsOnceUntilInit) {
    BarReveal s(true);
    s.Hit(5, 5);
    EXPECT_TRUE(s.bar->isShowing);  // shown at zero with the first disc
    s.t.Advance(0.25f);
    EXPECT_NEAR(s.bar->slider->value(), s.r->completion / 0.5f, 1e-4f);
    // The standard of 0.5 needs 200 of the 400 pixels. A disc of range 3 covers offsets -3 to 2,
    // 27 pixels, so centres 6 apart do not overlap. The eighth centre brings the count to 216 and
    // finishes the reveal; the ninth hits a finished picture.
    for (float x : {5.0f, 11.0f, 17.0f})
        for (float y : {5.0f, 11.0f, 17.0f}) s.Hit(x, y);
    EXPECT_GE(s.r->completion, 0.5f);
    EXPECT_EQ(s.finishes, 1);
    EXPECT_EQ(RevealScene::CountAlpha(s.r, 255), 400);  // the whole picture
    s.t.Advance(0.15f);
    EXPECT_TRUE(s.bar->isShowing);
    s.t.Advance(0.1f);
    EXPECT_FALSE(s.bar->isShowing);  // hidden 0.2 s after the standard
    EXPECT_EQ(s.bar->slider->value(), 1);

    s.Hit(2, 2);  // later hits paint, but nothing is announced again
    s.t.Advance(0.5f);
    EXPECT_EQ(s.finishes, 1);
    EXPECT_FALSE(s.bar->isShowing);

    // Init also resets the once-only guard of the finish, so the same nine hits can announce it a
    // second time.
    s.r->Init();
    EXPECT_EQ(s.r->completion, 0);
    EXPECT_EQ(RevealScene::CountAlpha(s.r, 0), 400);
    for (float x : {5.0f, 11.0f, 17.0f})
        for (float y : {5.0f, 11.0f, 17.0f}) s.Hit(x, y);
    EXPECT_EQ(s.finishes, 2);
}

TEST(ImageChange2Paint, WithoutShowingTheBarOnlyTheFinishTouchesIt) {
    BarReveal s(false);
    s.Hit(5, 5);
    EXPECT_FALSE(s.bar->isShowing);
    for (float x : {5.0f, 11.0f, 17.0f})
        for (float y : {5.0f, 11.0f, 17.0f}) s.Hit(x, y);
    // The bar moves to 1 although no disc has shown it. At an even pace over 0.2 s it stands at
    // 0.15 / 0.2 = 0.75 now.
    s.t.Advance(0.15f);
    EXPECT_GT(s.bar->slider->value(), 0.7f);  // on its way to 1
    EXPECT_EQ(s.finishes, 1);
}

// ---------------------------------------------------------------- the completion bar

TEST(ImageChangeCompletionTest, ShownAtZeroMovedToValueOverStandardAndHiddenOnceAtOne) {
    RevealScene s;
    ProgressBar* bar = s.Bar();
    ImageChange* r = s.Reveal(10, 2, {255, 255, 255, 255}, [](ImageChange* c) {
        c->completionStandard = 0.8f;
        c->gameObject()->AddComponent<ImageChangeCompletion>();
    });
    s.t.Advance(1);
    // Four of the 20 check points give a completion of 0.2, which the standard of 0.8 turns into
    // 0.25 on the bar.
    for (int i = 0; i < 4; ++i) r->SetPixel(r->checkPoints[static_cast<size_t>(i)].x, r->checkPoints[static_cast<size_t>(i)].y, Color::white());
    r->FinishCheck();
    EXPECT_TRUE(bar->isShowing);
    s.t.Advance(0.1f);
    EXPECT_NEAR(bar->slider->value(), 0.25f / 2, 0.02f);  // halfway through the 0.2 s to 0.2 / 0.8
    s.t.Advance(0.15f);
    EXPECT_NEAR(bar->slider->value(), 0.25f, 1e-4f);
    for (const Point& p : r->checkPoints) r->SetPixel(p.x, p.y, Color::white());
    // The two advances above add up to the quarter second that checks keep between them, so this
    // one runs at once. Here the bar is hidden without the delay of ImageChange2.
    r->FinishCheck();
    EXPECT_FALSE(bar->isShowing);
    // The reveal starts over and the bar is shown by hand, but the component still remembers
    // hiding it. The second completion therefore leaves the bar showing.
    r->isFinish = false;
    r->Init();
    bar->ShowWithZero();
    s.t.Advance(1);
    r->FinishCheck();  // at zero again: the bar was already hidden once
    for (const Point& p : r->checkPoints) r->SetPixel(p.x, p.y, Color::white());
    s.t.Advance(1);
    r->FinishCheck();
    EXPECT_TRUE(bar->isShowing);
}

// ---------------------------------------------------------------- the managers

struct ManagedReveal : RevealScene {
    ImageChange2* r = nullptr;
    UIInteractiveManager* start = nullptr;
    UIInteractiveManager* tool = nullptr;

    // Two sequences of two long waits each, neither playing by itself.
    UIInteractiveManager* Sequence(const char* name) {
        UIInteractiveManager* m = nullptr;
        t.Build([&] {
            GameObject* g = GameObject::CreateUI(name, canvas);
            m = g->AddComponent<UIInteractiveManager>();
            m->AutoPlayFirst = false;
            // A wait of 100 s outlasts every test here, so currentIndex changes only when a
            // sequence is played or moved on from outside.
            for (int i = 0; i < 2; ++i) GameObject::CreateUI("wait", g->transform())->AddComponent<DelayOneTime>()->delayTime = 100;
        });
        return m;
    }
    ManagedReveal() {
        start = Sequence("StartUI");
        tool = Sequence("DragTool");
        r = Reveal<ImageChange2>(10, 10, {}, [](ImageChange2* c) { c->completionStandard = 0.5f; });
    }
    void Complete() {
        // From the middle, a range of 30 covers the whole 10 x 10 picture, so this one hit passes
        // the standard and the finish runs inside the call.
        r->drawRange = 30;
        r->DisplayOriginColor(PixelToWorld(r, 5, 5), nullptr, false);
    }
};

TEST(ImageChangeManagerTest, PlaysTheStartSequenceAndMovesBothOnOncePerFinish) {
    ManagedReveal s;
    ImageChangeManager* manager = nullptr;
    int finEvents = 0;
    s.t.Build([&] {
        manager = GameObject::Create("Manager")->AddComponent<ImageChangeManager>();
        manager->imageTran = s.r->transform();
        manager->startUI = s.start->transform();
        manager->dragTool = s.tool->transform();
    });
    s.t.Step();
    manager->finEvent.AddListener(Action<>([&finEvents] { ++finEvents; }));
    manager->Play();
    // The tool sequence is played here by the test, so that the finish has an index of 0 to move
    // on to 1.
    s.tool->Play();
    EXPECT_EQ(s.start->currentIndex, 0);
    s.Complete();
    EXPECT_TRUE(s.t.LogContains("ImageChangeManager.Finish"));
    EXPECT_EQ(finEvents, 1);
    EXPECT_EQ(s.start->currentIndex, 1);
    EXPECT_EQ(s.tool->currentIndex, 1);
    s.Complete();  // a later hit announces nothing
    EXPECT_EQ(s.start->currentIndex, 1);
    EXPECT_EQ(finEvents, 1);
}

TEST(ImageChangeManagerTest, AGoneSequenceIsLoggedAndTheOtherStillMovesOn) {
    ManagedReveal s;
    ImageChangeManager* manager = nullptr;
    s.t.Build([&] {
        manager = GameObject::Create("Manager")->AddComponent<ImageChangeManager>();
        manager->imageTran = s.r->transform();
        manager->startUI = s.start->transform();
        manager->dragTool = s.tool->transform();
    });
    s.t.Step();
    s.tool->Play();
    Destroy(s.start->gameObject());
    // The step lies between the destruction and the finish, so the manager meets a sequence that
    // is already gone. Its error must not keep the tool sequence from moving on.
    s.t.Step();
    s.Complete();
    EXPECT_TRUE(s.t.LogContains("startUI has no UIInteractiveManager", LogLevel::Error));
    EXPECT_EQ(s.tool->currentIndex, 1);
}

TEST(BrushChangeImageTest, GivesTheTriggerAPixelRevealAndMovesTheSequencesOnAtItsFinish) {
    ManagedReveal s;
    BrushChangeImage* brush = nullptr;
    GameObject* picture = nullptr;
    int finEvents = 0;
    s.t.Build([&] {
        picture = GameObject::CreateUI("Picture", s.canvas);
        brush = GameObject::CreateUI("Brush", s.canvas)->AddComponent<BrushChangeImage>();
        brush->ImageTrigger = picture->transform();
        brush->StartBtn = s.start->transform();
        brush->BrushDragItem = s.tool->transform();
        brush->gameObject()->AddComponent<ViewItemDisplay>();
    });
    s.t.Step();
    auto* given = picture->GetComponent<ImageChange2>();
    ASSERT_TRUE(given);
    brush->finEvent.AddListener(Action<>([&finEvents] { ++finEvents; }));
    brush->Play();  // with a view: the start sequence 0.8 s later
    // 0.7 s and 0.85 s lie on either side of the 0.8 s wait; -1 is the index before playing.
    s.t.Advance(0.7f);
    EXPECT_EQ(s.start->currentIndex, -1);
    s.t.Advance(0.15f);
    EXPECT_EQ(s.start->currentIndex, 0);
    s.tool->Play();
    // Finish is called directly, without painting. The repeated call must neither raise finEvent
    // again nor move a sequence past index 1.
    given->Finish();
    given->Finish();
    EXPECT_EQ(finEvents, 1);
    EXPECT_EQ(s.start->currentIndex, 1);
    EXPECT_EQ(s.tool->currentIndex, 1);
}

TEST(BrushChangeImageMulTest, FinishRelaysAndPlayDoesNothing) {
    RevealScene s;
    BrushChangeImageMul* relay = nullptr;
    s.t.Build([&] { relay = GameObject::Create("Relay")->AddComponent<BrushChangeImageMul>(); });
    int fin = 0;
    relay->finEvent.AddListener(Action<>([&fin] { ++fin; }));
    // SendMessage picks the method by its name. Play raises nothing, so fin stays at 0 until
    // Finish is sent.
    relay->gameObject()->SendMessage("Play");
    EXPECT_EQ(fin, 0);
    relay->gameObject()->SendMessage("Finish");
    EXPECT_EQ(fin, 1);
}

}  // namespace
