// Arrow chains traced in one stroke, and the drag item that carries one. The arrows of a chain lie
// in a row at world x = -3, -1, 1, 3 (150 canvas units wide, 50 apart).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "tests/interaction/ControlsFixture.h"

using namespace engine;

namespace {

// Drives a chain with a simulated finger and compares what it shows with what it counts.
// ChainScene builds the chain, keeps its arrows and counts finishes; SlideTo and Trace turn arrow
// numbers into pointer moves. The tests then read currentIndex, which is -1 at rest and otherwise
// the number of the next arrow expected, so that it equals the arrow count once the chain is
// complete. Alphas are read after a short Advance rather than at once. The last tests hand the
// same chain to a drag item, which shows and hides it.
constexpr float kEps = 1e-3f;

float Alpha(Transform* node) {
    auto* group = node->gameObject()->GetComponent<CanvasGroup>();
    return group ? group->alpha() : 1;
}

// Meant for one Chain call per scene: arrows is appended to and not cleared, so after a second
// call the low indices would still name the first chain's arrows. finishes is counted by a
// listener that the chain drops after its first finish, so a later finish needs a listener of its
// own.
struct ChainScene : ControlsScene {
    ArrowOrbitBtn* chain = nullptr;
    std::vector<Transform*> arrows;
    int finishes = 0;

    // configure runs inside Build, once btnParent and the listener are set, so a test's flags are
    // in place before the Step that follows.
    ArrowOrbitBtn* Chain(int count, const std::function<void(ArrowOrbitBtn*)>& configure = {}) {
        t.Build([&] {
            GameObject* g = Node("Chain", {0, 0});
            Rect(g->transform())->SetSizeDelta({1920, 400});
            GameObject* row = Node("Arrows", {0, 0}, g->transform());
            for (int i = 0; i < count; ++i) {
                GameObject* a = Area("Arrow" + std::to_string(i), {-300.0f + 200 * i, 0}, row->transform());
                Rect(a->transform())->SetSizeDelta({150, 150});
                arrows.push_back(a->transform());
            }
            chain = g->AddComponent<ArrowOrbitBtn>();
            chain->btnParent = row->transform();
            chain->finishEvent.AddListener([this] { ++finishes; });
            if (configure) configure(chain);
        });
        t.Step();
        return chain;
    }
    static Vector2 At(int arrow) { return Screen(-3.0f + 2 * arrow, 0); }
    // From the pointer's place to the arrow's centre in three frames.
    void SlideTo(int arrow) {
        // The start is read once, before the loop, because each Move changes mousePosition. From
        // arrow 0 to arrow 1 the steps fall at about x = -2.33, -1.67 and -1; the second is
        // already on arrow 1, whose edge is at -1.75.
        const Vector3 from = engine::Input::mousePosition();
        for (int k = 1; k <= 3; ++k) Move(Vector2::Lerp({from.x, from.y}, At(arrow), k / 3.0f));
    }
    // Leaves the finger down, so a test that wants the chain reset has to call Release itself.
    // upTo is included: Trace(2) presses arrow 0 and enters 1 and 2.
    void Trace(int upTo) {
        Press(At(0));
        for (int i = 1; i <= upTo; ++i) SlideTo(i);
    }
    std::vector<float> Alphas() {
        std::vector<float> out;
        // Rounding to hundredths lets whole lists be compared for equality: a fade that ends on
        // 0.998 counts as 1.
        for (Transform* a : arrows) out.push_back(std::round(Alpha(a) * 100) / 100);
        return out;
    }
};

TEST(ArrowOrbitBtn, APressArmsArrowOneAndEachArmedArrowLightsEverythingUpToIt) {
    ChainScene s;
    ArrowOrbitBtn* chain = s.Chain(4);
    EXPECT_FLOAT_EQ(Alpha(chain->transform()), 0);  // hidden at set-up
    chain->Play();
    s.t.Advance(0.6f);
    EXPECT_FLOAT_EQ(Alpha(chain->transform()), 1);
    EXPECT_EQ(chain->gameObject()->GetComponent<Canvas>()->sortingOrder(), 85);
    EXPECT_EQ(chain->currentIndex, -1);
    EXPECT_TRUE(chain->isFlicker);

    s.Press(ChainScene::At(0));
    // The press on arrow 0 already counts as entering it, so the next arrow expected is 1, though
    // nothing is lit yet.
    EXPECT_EQ(chain->currentIndex, 1);
    EXPECT_FALSE(chain->isFlicker);
    s.t.Advance(0.15f);
    EXPECT_EQ(s.Alphas(), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(s.t.LogCount("play sound:箭头音效"), 1u);

    s.SlideTo(1);
    EXPECT_EQ(chain->currentIndex, 2);
    s.t.Advance(0.15f);
    EXPECT_EQ(s.Alphas(), (std::vector<float>{1, 1, 0, 0}));
    EXPECT_FALSE(s.arrows[1]->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());  // lit: lets the finger through
    EXPECT_EQ(s.t.LogCount("play sound:箭头音效"), 2u);

    // The finish comes on entering the last arrow, with the finger still down. That makes four
    // sounds: one for the press and one for each of the three arrows entered.
    s.SlideTo(2);
    s.SlideTo(3);
    EXPECT_EQ(s.finishes, 1);
    EXPECT_EQ(chain->currentIndex, 4);
    EXPECT_EQ(s.t.LogCount("play sound:箭头音效"), 4u);
    s.t.Advance(0.6f);  // the fade-out, then the chain is gone
    s.t.Step();
    EXPECT_EQ(s.panel->Find("Chain"), nullptr);
}

TEST(ArrowOrbitBtn, ArrowsOutOfOrderLightNothing) {
    ChainScene s;
    ArrowOrbitBtn* chain = s.Chain(4);
    chain->Play();
    s.Press(ChainScene::At(0));
    // A single Move is needed here: SlideTo(2) would stop at x = -1.67 on the way, which is on
    // arrow 1, and so enter it in order.
    s.Move(ChainScene::At(2));  // straight onto arrow 2, arrow 1 not entered
    EXPECT_EQ(chain->currentIndex, 1);
    s.t.Advance(0.15f);
    EXPECT_EQ(s.Alphas(), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(s.t.LogCount("play sound:箭头音效"), 1u);  // the press only
}

// A press elsewhere (a tool carrying the chain picked up) arms the chain from its first arrow:
// sliding over every arrow from the first finishes it, skipping the first lights nothing, and
// coming back onto the first arrow lights nothing more.
TEST(ArrowOrbitBtn, APressOffTheFirstArrowArmsTheChainFromItsFirstArrow) {
    {
        ChainScene s;
        ArrowOrbitBtn* chain = s.Chain(4);
        chain->Play();
        s.t.Advance(0.6f);
        // Four units below the row, while the chain's 400-high area reaches only two units down.
        // The press touches no part of the chain and still takes the index from -1 to 0.
        s.Press(ChainScene::Screen(0, -4));
        EXPECT_EQ(chain->currentIndex, 0);
        // The way up passes (-1, -2.67) and (-2, -1.33), both below the arrows' lower edge at
        // -0.75, so arrow 0 is the first one entered.
        s.SlideTo(0);
        EXPECT_EQ(chain->currentIndex, 1);
        s.SlideTo(1);
        s.SlideTo(0);  // back onto the lit first arrow
        EXPECT_EQ(chain->currentIndex, 2);
        s.SlideTo(1);
        s.SlideTo(2);
        s.SlideTo(3);
        EXPECT_EQ(s.finishes, 1);
    }
    {
        ChainScene s;
        ArrowOrbitBtn* chain = s.Chain(4);
        chain->Play();
        s.t.Advance(0.6f);
        s.Press(ChainScene::Screen(0, -4));
        s.Move(ChainScene::At(1));  // the first arrow skipped
        EXPECT_EQ(chain->currentIndex, 0);
        EXPECT_EQ(s.t.LogCount("play sound:箭头音效"), 0u);
    }
}

TEST(ArrowOrbitBtn, ReleasingBeforeTheEndResetsTheChainAndTheFirstArrowBlinks) {
    ChainScene s;
    ArrowOrbitBtn* chain = s.Chain(4);
    chain->Play();
    s.Trace(2);  // up to the second-to-last arrow
    s.t.Advance(0.15f);
    ASSERT_EQ(s.Alphas(), (std::vector<float>{1, 1, 1, 0}));
    s.Release();
    EXPECT_EQ(chain->currentIndex, -1);
    EXPECT_TRUE(chain->isFlicker);
    s.t.Advance(0.15f);
    for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(Alpha(s.arrows[i]), 0) << i;
    // The reset also has to give raycasts back to the arrows that were lit, or the finger would
    // pass through them on the next try.
    EXPECT_TRUE(s.arrows[1]->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());
    for (int frame = 0; frame < 40; ++frame) {
        s.t.Step();
        // The blink follows the game clock, not the moment of release: each 0.5 s starts dark and
        // ends lit. Time 3.10 leaves 0.10, off; time 3.30 leaves 0.30, on.
        const bool on = std::fmod(Time::time(), 0.5f) > 0.25f;
        EXPECT_FLOAT_EQ(Alpha(s.arrows[0]), on ? 1 : 0) << Time::time();
    }
    // Traced again from the start, it finishes.
    s.Trace(3);
    EXPECT_EQ(s.finishes, 1);
}

TEST(ArrowOrbitBtn, AOneArrowChainFinishesOnItsPress) {
    ChainScene s;
    ArrowOrbitBtn* chain = s.Chain(1);
    chain->Play();
    s.Press(ChainScene::At(0));
    EXPECT_EQ(s.finishes, 1);
    EXPECT_EQ(chain->currentIndex, 1);
}

TEST(ArrowOrbitBtn, AKeptChainReArmsAfterItsFadeAndEarlierListenersHearOneFinish) {
    ChainScene s;
    int later = 0;
    ArrowOrbitBtn* chain = s.Chain(2, [](ArrowOrbitBtn* c) { c->destoryWhenFinish = false; });
    chain->Play();
    s.Trace(1);
    ASSERT_EQ(s.finishes, 1);
    s.Release();  // finished: the release resets nothing
    EXPECT_EQ(chain->currentIndex, 2);
    s.t.Advance(0.55f);
    EXPECT_EQ(chain->currentIndex, -1);  // re-armed
    EXPECT_FLOAT_EQ(Alpha(chain->transform()), 0);
    // Added only now because the listener from Chain is gone after the first finish. The waits
    // that follow also bring the second finish past the time limit that the next test shows.
    chain->finishEvent.AddListener([&] { ++later; });
    s.t.Advance(0.6f);
    chain->Play();
    s.t.Advance(0.6f);
    s.Trace(1);
    EXPECT_EQ(s.finishes, 1);  // removed after the first finish
    EXPECT_EQ(later, 1);
    ASSERT_TRUE(chain->gameObject());
}

TEST(ArrowOrbitBtn, AFinishRefusedByTheLimitComesOnceItIsAllowed) {
    ChainScene s;
    ArrowOrbitBtn* chain = s.Chain(2, [](ArrowOrbitBtn* c) { c->destoryWhenFinish = false; });
    chain->Finish();
    ASSERT_EQ(s.finishes, 1);
    int second = 0;
    chain->finishEvent.AddListener([&] { ++second; });
    s.t.Advance(0.3f);
    chain->Play();
    s.Trace(1);  // 0.3 s after the first finish: refused for now
    EXPECT_EQ(chain->currentIndex, 2);
    EXPECT_EQ(second, 0);
    s.t.Advance(0.6f);
    // The waits bracket the delayed finish: still silent some 0.9 s after the first one, heard by
    // some 1.1 s. The 2 s after that show that it is not raised twice.
    EXPECT_EQ(second, 0);
    s.t.Advance(0.2f);
    EXPECT_EQ(second, 1);
    s.t.Advance(2);
    EXPECT_EQ(second, 1);
}

TEST(ArrowOrbitBtn, ChainsAreMadeFromTheirTemplates) {
    ChainScene s;
    // The factory runs later, inside Create, when the loop variable is gone, so name is captured
    // by value.
    for (const char* name : {"ArrowOrbitBtn", "ArrowOrbitRoundBtn"})
        s.t.engine().RegisterResource(name, [name] {
            GameObject* g = GameObject::CreateUI(name);
            GameObject* row = GameObject::CreateUI("Arrows", g->transform());
            GameObject::CreateUI("A", row->transform());
            g->AddComponent<ArrowOrbitBtn>()->btnParent = row->transform();
            return g;
        });
    ArrowOrbitBtn* row = ArrowOrbitBtn::Create({1, 2, 0}, s.panel);
    ArrowOrbitBtn* ring = ArrowOrbitBtn::CreateRound({-1, 0, 0}, s.panel);
    ASSERT_TRUE(row);
    ASSERT_TRUE(ring);
    EXPECT_EQ(row->gameObject()->name, "ArrowOrbitBtn(Clone)");
    EXPECT_EQ(ring->gameObject()->name, "ArrowOrbitRoundBtn(Clone)");
    EXPECT_EQ(row->transform()->parent(), s.panel);
    EXPECT_NEAR(row->transform()->position().x, 1, kEps);
    EXPECT_EQ(row->btns.size(), 1u);  // armed from the copy's own arrows
    EXPECT_EQ(row->currentIndex, -1);
}

TEST(ArrowOrbitBtn, WithoutATemplateOneErrorLine) {
    ChainScene s;
    EXPECT_EQ(ArrowOrbitBtn::Create({0, 0, 0}, s.panel), nullptr);
    EXPECT_EQ(s.t.LogCount("ArrowOrbitBtn: no template", LogLevel::Error), 1u);
}

TEST(DragItemWithArrowBtn, ShowsItsChainOnlyWhileHeld) {
    ChainScene s;
    ArrowOrbitBtn* chain = s.Chain(2);
    DragItemWithArrowBtn* item = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Area("Rolling pin", {0, -400});
        g->AddComponent<ItemActionTrigger>();
        item = g->AddComponent<DragItemWithArrowBtn>();
        item->AutoPlay = true;
        item->playForever = true;
        item->btn = chain;
    });
    s.t.Step();
    EXPECT_FLOAT_EQ(Alpha(chain->transform()), 0);  // the item hid it
    s.Press(DragScene::Screen(0, -4));
    ASSERT_TRUE(item->isPickUp());
    s.t.Advance(0.25f);
    EXPECT_FLOAT_EQ(Alpha(chain->transform()), 1);
    EXPECT_TRUE(chain->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());
    s.Release();
    s.t.Advance(0.25f);
    EXPECT_FLOAT_EQ(Alpha(chain->transform()), 0);
    // Visibility and raycasts have to switch together: a hidden chain that still took hits would
    // catch touches meant for what lies under it.
    EXPECT_FALSE(chain->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());
}

// The press that picks the tool up lands beside the chain: the finger then enters the first arrow,
// which lights, and traces the rest; going back over the first arrow lights nothing more.
TEST(DragItemWithArrowBtn, AHeldToolTracesItsChainFromTheFirstArrow) {
    ChainScene s;
    ArrowOrbitBtn* chain = s.Chain(3);
    s.t.Build([&] {
        GameObject* g = s.Area("Knife", {0, -400});
        g->AddComponent<ItemActionTrigger>();
        auto* item = g->AddComponent<DragItemWithArrowBtn>();
        item->AutoPlay = true;
        item->playForever = true;
        item->btn = chain;
    });
    s.t.Step();
    s.Press(DragScene::Screen(0, -4));
    s.t.Advance(0.25f);
    s.SlideTo(0);
    EXPECT_EQ(chain->currentIndex, 1);
    s.SlideTo(1);
    s.SlideTo(0);  // back over the first arrow
    EXPECT_EQ(chain->currentIndex, 2);
    EXPECT_EQ(s.finishes, 0);
    s.SlideTo(1);
    s.SlideTo(2);
    EXPECT_EQ(s.finishes, 1);
    EXPECT_EQ(s.t.LogCount("play sound:箭头音效"), 3u);
}

TEST(DragItemWithArrowBtn, AChangedChainShowsAtOnceOnAnActiveItemAndIsForgottenWhenItFinishes) {
    ChainScene s;
    ArrowOrbitBtn* chain = s.Chain(1);
    DragItemWithArrowBtn* item = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Area("Sponge", {0, -400});
        g->AddComponent<ItemActionTrigger>();
        item = g->AddComponent<DragItemWithArrowBtn>();
        item->AutoPlay = true;
    });
    s.t.Step();
    item->ChangeArrowBtn(chain);
    s.t.Advance(0.25f);
    EXPECT_FLOAT_EQ(Alpha(chain->transform()), 1);
    chain->Finish();
    // Checked with no frame in between: the item lets go of the chain in the finish itself, not
    // when the chain object is later destroyed.
    EXPECT_FALSE(item->btn);
}

TEST(DragItemWithArrowBtn, AChainDestroyedMeanwhileIsSkipped) {
    ChainScene t;
    ArrowOrbitBtn* gone = t.Chain(1);
    DragItemWithArrowBtn* other = nullptr;
    t.t.Build([&] {
        GameObject* g = t.Area("Brush", {0, -400});
        g->AddComponent<ItemActionTrigger>();
        other = g->AddComponent<DragItemWithArrowBtn>();
        other->AutoPlay = true;
        other->playForever = true;
        other->btn = gone;
    });
    t.t.Step();
    // The test does not clear the item's btn, so the press and release below run with a reference
    // to an object that is gone. The Step lets the destruction take effect first.
    Destroy(gone->gameObject());
    t.t.Step();
    t.Press(DragScene::Screen(0, -4));
    EXPECT_TRUE(other->isPickUp());
    t.Release();
    t.t.Advance(0.3f);
    EXPECT_FALSE(other->isPickUp());
}

}  // namespace
