// The knife-cut family: when each member strokes, reveals and ends, read off one table.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "progress/restaurant/cuts/Lv3QieFanQieAnim.h"
#include "progress/restaurant/cuts/Lv3QieJiXiongRouAnim.h"
#include "progress/restaurant/cuts/Lv3QieMianBaoAnim.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiAnim.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiJuanAnim.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

// The parts a cut can need, standing at known places. The knife starts under its own home at x
// -600, so finding it under slot later shows that the cut moved it there.
struct Board : PlayroomScene {
    Transform* knife = nullptr;
    DragItem* knifeItem = nullptr;
    Transform *startPos = nullptr, *endPos = nullptr, *moveSlot = nullptr, *slot = nullptr;
    std::vector<Ref<Transform>> places;
    Transform *cut = nullptr, *uncut = nullptr;
    ViewItemDisplay* view = nullptr;

    // `add` puts the member on the board and fills its fields from the parts.
    explicit Board(const std::function<void(Board&, GameObject*)>& add) {
        t.Build([&] {
            GameObject* knifeHome = Node("KnifeHome", {-600, 0});
            GameObject* k = Pic("Knife", {0, 0}, knifeHome->transform());
            k->AddComponent<ItemActionTrigger>();
            knifeItem = k->AddComponent<DragItem>();
            knife = k->transform();
            GameObject* board = Pic("Board", {0, 0});
            view = View(board);
            startPos = Node("Top", {0, 300}, board->transform())->transform();
            endPos = Node("Bottom", {0, 0}, board->transform())->transform();
            moveSlot = Node("MoveSlot", {0, 300}, board->transform())->transform();
            slot = Node("Slot", {0, 0}, moveSlot)->transform();
            for (int i = 0; i < 3; ++i) places.emplace_back(Node("Place" + std::to_string(i), {i * 100.0f - 100, 0}, board->transform())->transform());
            cut = Pic("Cut", {0, 0}, board->transform())->transform();
            uncut = Pic("Uncut", {0, 0}, board->transform())->transform();
            // The member is added last, still inside Build, so that Fill and the caller's lambda
            // find every part already set.
            add(*this, board);
        });
        t.Step(0.004f);
        // Measure takes the first alpha above 0 as the reveal, so the cut look has to start at 0.
        // The view starts shown so that its hiding can be checked.
        MyUGUI::FadeImmediate(cut, 0);
        view->ShowImmediately();
    }
    // A template, since the members share these field names. The knife field (dao or dragItem) and
    // hPosArray differ between them, so the caller sets those.
    template <class T>
    void Fill(T* c) {
        c->startPos = startPos;
        c->endPos = endPos;
        c->moveSlot = moveSlot;
        c->slot = slot;
        c->displayItem = cut;
        c->hideItem = uncut;
    }
};

// Times are seconds from just before the play call. -1 means not seen, and it also fails the lower
// bound in ExpectAt.
struct CutRun {
    std::vector<float> strokes;
    float reveal = -1, fin = -1;
    // Alpha of the cut look on the first frame at or past 1.95 s. It stays -1 in a shorter run,
    // such as the bread's 1.5 s.
    float lookAt195 = -1;
};

// Samples the scene after each frame for the full length given, even past the end event, so a
// stroke too many is still counted. With a null fin the end is not timed and r.fin stays -1.
CutRun Measure(Board& b, const std::function<void()>& play, const char* sound, Event<>* fin, float seconds) {
    CutRun r;
    const double t0 = Time::timeAsDouble();
    if (fin) fin->AddListener(Action<>([&] { r.fin = static_cast<float>(Time::timeAsDouble() - t0); }));
    play();
    // Counted after play(), so a sound written by that call itself is not taken for a stroke.
    size_t seen = b.t.LogCount(std::string("play sound:") + sound);
    while (Time::timeAsDouble() - t0 < seconds) {
        b.t.Step();
        const float now = static_cast<float>(Time::timeAsDouble() - t0);
        const size_t n = b.t.LogCount(std::string("play sound:") + sound);
        // One entry per new log line: two sounds in one frame give two equal times, and the size
        // check in ExpectAt then fails.
        for (; seen < n; ++seen) r.strokes.push_back(now);
        if (r.reveal < 0 && PlayroomScene::Alpha(b.cut) > 0) r.reveal = now;
        if (r.lookAt195 < 0 && now >= 1.95f) r.lookAt195 = PlayroomScene::Alpha(b.cut);
    }
    return r;
}

// One frame at sixty a second plus a millisecond, because sampling can see a change up to a frame
// late. A wanted 0.2 accepts about 0.199 to 0.218.
constexpr float kFrame = 1.0f / 60 + 1e-3f;

void ExpectAt(const std::vector<float>& seen, const std::vector<float>& want, const char* what) {
    // A size mismatch leaves this function before the loop can index past the end of seen; the
    // calling test goes on.
    ASSERT_EQ(seen.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_GE(seen[i], want[i] - 1e-3f) << what << " " << i;
        EXPECT_LE(seen[i], want[i] + kFrame) << what << " " << i;
    }
}

TEST(KnifeCuts, EachMemberStrokesRevealsAndEndsOnItsFigures) {
    {
        Lv3QieShuCaiAnim* c = nullptr;
        Board b([&](Board& s, GameObject* g) {
            c = g->AddComponent<Lv3QieShuCaiAnim>();
            s.Fill(c);
            c->dao = s.knife;
            c->hPosArray = s.places;
        });
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(b.knife), 0);
        bool knifeHiddenAtFin = false, viewShownAtFin = true;
        // Noted inside the event, so it proves the knife is already hidden when listeners are
        // told, not just some time later.
        c->finEvent.AddListener(Action<>([&] { knifeHiddenAtFin = PlayroomScene::Alpha(b.knife) == 0; }));
        CutRun r = Measure(b, [&] { c->Play(); }, "切", &c->finEvent, 3);
        // Read after the whole three-second run, not inside finEvent. An inactive object or a
        // faded one both count as not shown.
        viewShownAtFin = b.view->gameObject()->activeSelf() && PlayroomScene::Alpha(b.view->transform()) > 0.99f;
        ExpectAt(r.strokes, {0.2f, 0.7f, 1.2f}, "vegetable strokes");
        ExpectAt(std::vector<float>{r.reveal}, {1.7f}, "vegetable reveal");
        // 1.95 lies halfway between the reveal at 1.7 and the end at 2.2, so a value strictly
        // between 0 and 1 shows a gradual fade, not a jump.
        EXPECT_GT(r.lookAt195, 0);
        EXPECT_LT(r.lookAt195, 1);
        ExpectAt(std::vector<float>{r.fin}, {2.2f}, "vegetable end");
        EXPECT_TRUE(knifeHiddenAtFin);
        EXPECT_FALSE(viewShownAtFin);
        EXPECT_EQ(b.knife->parent(), b.slot);
        EXPECT_TRUE(b.t.LogContains("play sound:小成功"));
    }
    {
        Lv3QieJiXiongRouAnim* c = nullptr;
        Board b([&](Board& s, GameObject* g) {
            c = g->AddComponent<Lv3QieJiXiongRouAnim>();
            s.Fill(c);
            c->dao = s.knife;
            c->hPosArray = s.places;
        });
        CutRun r = Measure(b, [&] { c->Play(); }, "切", &c->finEvent, 4);
        // Strokes come 0.8 s apart here, against 0.5 for the vegetables, and the reveal waits 0.6
        // s after the last one.
        ExpectAt(r.strokes, {0.2f, 1.0f, 1.8f}, "chicken strokes");
        ExpectAt(std::vector<float>{r.reveal}, {2.4f}, "chicken reveal");
        ExpectAt(std::vector<float>{r.fin}, {3.4f}, "chicken end");
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(b.knife), 0);
    }
    {
        Lv3QieFanQieAnim* c = nullptr;
        Board b([&](Board& s, GameObject* g) {
            c = g->AddComponent<Lv3QieFanQieAnim>();
            s.Fill(c);
            c->dragItem = s.knife;
            c->hPosArray = s.places;
        });
        CutRun r = Measure(b, [&] { c->Play(); }, "切水果", nullptr, 3);
        ExpectAt(r.strokes, {0.2f, 1.0f, 1.8f}, "tomato strokes");
        ExpectAt(std::vector<float>{r.reveal}, {1.7f}, "tomato reveal");  // before the third stroke
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(b.knife), 1);
    }
    {
        Lv3QieMianBaoAnim* c = nullptr;
        Board b([&](Board& s, GameObject* g) {
            c = g->AddComponent<Lv3QieMianBaoAnim>();
            s.Fill(c);
            c->dragItem = s.knife;
        });
        CutRun r = Measure(b, [&] { c->Play(); }, "切", nullptr, 1.5f);
        ExpectAt(r.strokes, {0.2f}, "bread stroke");
        ExpectAt(std::vector<float>{r.reveal}, {0.45f}, "bread reveal");
        // The moving slot began 300 above endPos, so equal heights show that the stroke went all
        // the way down.
        EXPECT_NEAR(b.moveSlot->position().y, b.endPos->position().y, 1e-4f);
    }
    {
        Lv3QieShuCaiJuanAnim* c = nullptr;
        Board b([&](Board& s, GameObject* g) {
            c = g->AddComponent<Lv3QieShuCaiJuanAnim>();
            s.Fill(c);
            c->dragItem = s.knife;
        });
        // The knife's item is put in action first. Reading isInAction after the run then shows
        // that this cut leaves the action going.
        b.knifeItem->Play();
        CutRun r = Measure(b, [&] { c->Play(); }, "切", nullptr, 2.5f);
        EXPECT_TRUE(b.knifeItem->isInAction);
        ExpectAt(r.strokes, {0.2f}, "wrap stroke");
        ExpectAt(std::vector<float>{r.reveal}, {1.3f}, "wrap reveal");
    }
}

TEST(KnifeCuts, AKnifeOrLookGoneMidCutIsSkippedWithOneLine) {
    Lv3QieShuCaiAnim* c = nullptr;
    Board b([&](Board& s, GameObject* g) {
        c = g->AddComponent<Lv3QieShuCaiAnim>();
        s.Fill(c);
        c->dao = s.knife;
        c->hPosArray = s.places;
    });
    int fins = 0;
    c->finEvent.AddListener(Action<>([&] { ++fins; }));
    c->Play();
    b.Game(0.5f);
    // Half a second falls between the strokes at 0.2 and 0.7. From here b.knife and b.cut point at
    // destroyed objects and must not be read.
    DestroyImmediate(b.knife->gameObject());
    DestroyImmediate(b.cut->gameObject());
    b.Game(2.0f);
    // 0.5 s plus 2.0 s passes the usual end at 2.2, so the cut has to finish once even without its
    // knife and look.
    EXPECT_EQ(fins, 1);
    c->Play();  // no knife at all now
    EXPECT_EQ(b.t.LogCount("Lv3QieShuCaiAnim: no knife", LogLevel::Error), 1u);
}

}  // namespace
