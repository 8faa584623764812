// Cutting chains and batch placing: the batches and their timing, a fruit cut three times, an item
// without cuts and a chain of two items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "progress/fruit/Lv2QiaoKeLiFangRuAnim.h"
#include "progress/fruit/Lv2QieShuiGuoCtrl.h"
#include "progress/fruit/Lv2QieShuiGuoItemCtrl.h"
#include "ui/moves/UIMovePath.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.01f;

// A node without a CanvasGroup counts as fully opaque. The looks built below get none from the
// test, so an alpha of 0 also shows that the item has given them one.
float Alpha(Transform* t) {
    auto* g = t->gameObject()->GetComponent<CanvasGroup>();
    return g ? g->alpha() : 1.0f;
}

TEST(Lv2QiaoKeLiFangRuAnim, EachCallPlacesOneBatchAndTheLastCallFinishesHalfASecondLater) {
    struct Row {
        int clickTime;
        std::vector<int> firstBatch;  // pieces moving after the first call
    };
    // Five pieces over two calls split 3 + 2, the larger batch first. A clickTime of 0 behaves as
    // 1: one call places all five.
    for (const Row& r : {Row{2, {0, 1, 2}}, Row{1, {0, 1, 2, 3, 4}}, Row{0, {0, 1, 2, 3, 4}}}) {
        SCOPED_TRACE(r.clickTime);
        // A new engine for each row, so the log counts at the end start from zero.
        TestEngine t;
        Lv2QiaoKeLiFangRuAnim* placer = nullptr;
        std::vector<Transform*> pieces;
        t.Build([&] {
            placer = GameObject::Create("Placer")->AddComponent<Lv2QiaoKeLiFangRuAnim>();
            for (int i = 0; i < 5; ++i) {
                Transform* p = GameObject::Create("Piece" + std::to_string(i))->transform();
                Transform* to = GameObject::Create("Place" + std::to_string(i))->transform();
                // Pieces start at x = 0 and each place has its own x from 10 to 14, so any x above
                // 0 means the piece has set off, and its final x tells which place it reached.
                to->SetPosition({10.f + i, 5, 0});
                to->SetEulerAngles({0, 0, 90});
                pieces.push_back(p);
                placer->items.emplace_back(p);
                placer->posArray.emplace_back(to);
            }
        });
        placer->clickTime = r.clickTime;
        int finished = 0;
        placer->finEvent.AddListener([&] { ++finished; });
        t.Step(kFrame);
        placer->Play();
        // Piece j of the batch starts j * 0.5 s after the call and arrives 1 s after its start.
        for (size_t j = 0; j < r.firstBatch.size(); ++j) {
            Transform* p = pieces[r.firstBatch[j]];
            // Checked before time moves on, to prove that piece j has not left early. Piece 1 is
            // looked at 0.05 s after the call and still rests; 0.5 s later, at 0.55 s, it is 0.05
            // s into its move.
            EXPECT_EQ(p->position().x, 0) << j;
            t.Advance(j == 0 ? 0.05f : 0.5f, kFrame);
            EXPECT_GT(p->position().x, 0) << j;
        }
        // With all five in one batch the last piece starts at 2.0 s and the clock stands at 2.05 s
        // here, so one more second takes it just past its arrival at 3.0 s. With a batch of three
        // the same sums give a start at 1.0 s and an arrival at 2.0 s.
        t.Advance(1.0f, kFrame);
        EXPECT_NEAR(pieces[r.firstBatch.back()]->position().x, 10 + r.firstBatch.back(), 1e-3f);
        EXPECT_NEAR(pieces[r.firstBatch.back()]->eulerAngles().z, 90, 1e-2f);
        // Only this row has a second batch: pieces 3 and 4 must not have moved, and the end must
        // not have been reported, until the second call.
        if (r.clickTime == 2) {
            EXPECT_EQ(pieces[3]->position().x, 0);
            EXPECT_EQ(finished, 0);
            placer->Play();
            t.Advance(0.45f, kFrame);
            EXPECT_EQ(finished, 0);
            // 0.55 s after the second call, piece 4 has only just started (at 0.5 s), yet the
            // check below expects finEvent to have fired. The end is timed from the last call and
            // does not wait for the pieces to arrive.
            t.Advance(0.1f, kFrame);
            EXPECT_GT(pieces[4]->position().x, 0);
        }
        // In the rows with a single batch the finish came 0.5 s after the only call, long before
        // this point.
        EXPECT_EQ(finished, 1);
        placer->Play();  // after the last batch: only the line
        t.Advance(2, kFrame);
        EXPECT_EQ(finished, 1);
        // The extra call writes the line too: two placing calls and one extra make 3, one placing
        // call and one extra make 2.
        EXPECT_EQ(t.LogCount("PlayOneTime"), r.clickTime == 2 ? 3u : 2u);
    }
}

// A fruit with `cuts` cuts: arrow chains, knife paths from (100k, 0) to (100k + 50, 0), cuts + 1 looks.
struct Fruit {
    Lv2QieShuiGuoItemCtrl* item = nullptr;
    std::vector<ArrowOrbitBtn*> chains;
    std::vector<Transform*> looks;
    Transform* knife = nullptr;
    // Raised by a listener that captures this Fruit's address, so a Fruit must not be copied or
    // moved. The tests keep it behind a pointer and delete it only after the last frame has run.
    int finished = 0;

    // Creates scene objects, so it is called inside the engine's Build. The struct holds plain
    // pointers to them, and deleting it does not destroy them.
    Fruit(int cuts, const std::string& name) {
        GameObject* g = GameObject::CreateUI(name);
        g->AddComponent<ViewItemDisplay>();
        item = g->AddComponent<Lv2QieShuiGuoItemCtrl>();
        item->animTime = 1;
        knife = GameObject::CreateUI("Knife", g->transform())->transform();
        Transform* home = GameObject::CreateUI("Home", g->transform())->transform();
        // Home lies left of all the paths, which start at 0, 100, 200, so the knife's x alone
        // tells whether it is at home or on a stroke.
        home->SetPosition({-100, 0, 0});
        knife->SetPosition({-100, 0, 0});
        item->dao = knife;
        item->defPos = home;
        for (int k = 0; k < cuts; ++k) {
            GameObject* c = GameObject::CreateUI("Chain" + std::to_string(k), g->transform());
            for (int i = 0; i < 2; ++i) GameObject::CreateUI("A" + std::to_string(i), c->transform());
            auto* chain = c->AddComponent<ArrowOrbitBtn>();
            chain->btnParent = c->transform();
            chains.push_back(chain);
            item->BtnArray.emplace_back(chain);
            auto* path = GameObject::CreateUI("Path" + std::to_string(k), g->transform())->AddComponent<UIMovePath>();
            path->moveTran = knife;
            for (int i = 0; i < 2; ++i) {
                Transform* p = GameObject::CreateUI("Q", path->transform())->transform();
                // Path 1 runs from 100 to 150 and path 2 from 200 to 250. The ranges never
                // overlap, so a stroke along the wrong path shows in the knife's position.
                p->SetPosition({100.f * k + 50 * i, 0, 0});
                path->posArray.emplace_back(p);
            }
            path->timeArray = {0.5f};
            item->movePathArray.emplace_back(path);
        }
        // Look k is the one before cut k and look k + 1 the one after it, hence one look more than
        // cuts. With no cuts there is a single look and both BtnArray and movePathArray stay
        // empty.
        for (int i = 0; i <= cuts; ++i) {
            Transform* look = GameObject::CreateUI("Look" + std::to_string(i), g->transform())->transform();
            looks.push_back(look);
            item->DisplayArray.emplace_back(look);
        }
        item->finEvent.AddListener([this] { ++finished; });
    }
};

TEST(Lv2QieShuiGuoItemCtrl, EachTracedChainStrokesTheKnifeAndChangesTheLook) {
    TestEngine t;
    Fruit* f = nullptr;
    t.Build([&] { f = new Fruit(3, "Apple"); });
    t.Step(kFrame);
    EXPECT_FLOAT_EQ(Alpha(f->looks[0]), 1);
    // After one frame and before Play, the item must already have hidden every look but the first.
    for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(Alpha(f->looks[i]), 0);
    f->item->Play();
    t.Advance(0.85f, kFrame);  // the first chain is armed
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Finishing the chain directly replaces dragging over its arrows. The next round does this
        // right after the checks below, 1.76 s after the previous trace, so the next chain must
        // accept it by then.
        f->chains[k]->Finish();  // traced
        t.Advance(0.21f, kFrame);
        EXPECT_NEAR(f->knife->position().x, 100.f * k, 2);  // at the path's start after 0.2 s
        // Now 1.16 s after the trace, just short of the change at 0.2 + 1 = 1.2 s. The next two
        // waits reach 1.26 s, with the old look fading, and 1.76 s, with the fade over and the
        // knife back.
        t.Advance(0.95f, kFrame);
        EXPECT_FLOAT_EQ(Alpha(f->looks[k]), 1);  // the look changes 0.2 + animTime s after the trace
        t.Advance(0.1f, kFrame);
        EXPECT_LT(Alpha(f->looks[k]), 1);
        t.Advance(0.5f, kFrame);
        EXPECT_FLOAT_EQ(Alpha(f->looks[k]), 0);
        EXPECT_FLOAT_EQ(Alpha(f->looks[k + 1]), 1);
        EXPECT_NEAR(f->knife->position().x, f->item->defPos->position().x, 1e-2f);  // home after 0.25 s
    }
    // Three cuts report a single end, already there 1.76 s after the last trace.
    EXPECT_EQ(f->finished, 1);
    delete f;
}

TEST(Lv2QieShuiGuoCtrl, ItemsPlayInOrderAndAnItemWithoutCutsEndsAfterPointEightSeconds) {
    TestEngine t;
    Fruit* first = nullptr;
    Fruit* second = nullptr;
    Lv2QieShuiGuoCtrl* chain = nullptr;
    t.Build([&] {
        first = new Fruit(0, "Pear");
        second = new Fruit(0, "Plum");
        chain = GameObject::CreateUI("Chain")->AddComponent<Lv2QieShuiGuoCtrl>();
        chain->itemCtrls = {Ref<Lv2QieShuiGuoItemCtrl>(first->item), Ref<Lv2QieShuiGuoItemCtrl>(second->item)};
    });
    int finished = 0;
    chain->finEvent.AddListener([&] { ++finished; });
    t.Step(kFrame);
    chain->Play();
    // The checks at 0.75 s and 0.85 s bracket the first item's 0.8 s. The second then runs from
    // 0.8 s to 1.6 s and is checked at 1.65 s, where the whole chain must have ended as well.
    t.Advance(0.75f, kFrame);
    EXPECT_EQ(first->finished, 0);
    t.Advance(0.1f, kFrame);
    EXPECT_EQ(first->finished, 1);
    EXPECT_EQ(second->finished, 0);  // shown only now
    t.Advance(0.8f, kFrame);
    EXPECT_EQ(second->finished, 1);
    EXPECT_EQ(finished, 1);
    delete first;
    delete second;
}

}  // namespace
