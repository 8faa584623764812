/*
 * Moves, disables and destroys colliders and checks which trigger callbacks follow, in what order
 * and in which frame. Logging components append their callbacks to one shared list, which the
 * fixture empties before a test and some tests empty again once the setup events are in. Tests
 * change the scene, step the engine so that pairs are found, then compare the list or the world's
 * pair count. When both objects log, an enter or exit gives two entries, and the object created
 * first hears first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

std::vector<std::string> events;

// Writes "<own object> enter|exit <other object>" for every callback.
class TriggerLog : public Behaviour, public ITriggerHandler2D {
    ENGINE_COMPONENT(TriggerLog, Behaviour)
public:
    // Optional hook, run after the event is logged, so an enter is on record even when the hook
    // throws or destroys the other object.
    std::function<void(Collider2D*)> onEnter;
    void OnTriggerEnter2D(Collider2D* other) override {
        events.push_back(name() + " enter " + other->name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D* other) override { events.push_back(name() + " exit " + other->name()); }
};

GameObject* Thing(const std::string& name, Vector2 pos, bool trigger, bool log = true) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(pos);
    auto* b = g->AddComponent<BoxCollider2D>();
    b->SetIsTrigger(trigger);
    if (log) g->AddComponent<TriggerLog>();
    return g;
}

using Strings = std::vector<std::string>;

class Triggers : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    TestEngine t;
};

}  // namespace

TEST_F(Triggers, EnterAndExitComeOnceEachAsAnObjectIsMovedThrough) {
    Thing("bin", {0, 0}, true);
    GameObject* piece = Thing("piece", {-3, 0}, false);
    // Unit boxes overlap while the piece is between about x = -1 and 1, so roughly 20 steps in a
    // row keep the pair alive without raising a second enter.
    for (int i = 0; i <= 60; ++i) {  // x from -3 to 3 in steps of 0.1
        piece->transform()->SetPosition({-3 + 0.1f * i, 0});
        t.Step();
    }
    EXPECT_EQ(events, (Strings{"bin enter piece", "piece enter bin", "bin exit piece", "piece exit bin"}));
    EXPECT_EQ(PhysicsWorld::Get().PairCount(), 0u);
}

TEST_F(Triggers, EnterComesInThePhysicsPhaseOfTheFrameOfTheMove) {
    Thing("bin", {0, 0}, true);
    GameObject* piece = Thing("piece", {5, 0}, false);
    t.Step();
    piece->transform()->SetPosition({0.5f, 0});
    // Moving the transform raises nothing by itself; the overlap is found in the step that
    // follows.
    EXPECT_TRUE(events.empty());
    t.Step();
    EXPECT_EQ(events, (Strings{"bin enter piece", "piece enter bin"}));
}

TEST_F(Triggers, PairsNeedATriggerAndTwoObjects) {
    Thing("solidA", {0, 0}, false);
    // Overlaps solidA by half a unit, but neither is a trigger, so no pair forms.
    Thing("solidB", {0.5f, 0}, false);
    GameObject* both = Thing("both", {20, 0}, true);
    both->AddComponent<CircleCollider2D>()->SetIsTrigger(true);  // its own two colliders never pair
    t.StepFrames(3);
    EXPECT_TRUE(events.empty());
    // Two triggers pair with each other; a body is not needed.
    Thing("trigA", {10, 0}, true);
    Thing("trigB", {10.5f, 0}, true);
    t.Step();
    EXPECT_EQ(events, (Strings{"trigA enter trigB", "trigB enter trigA"}));
}

TEST_F(Triggers, TouchingCounts) {
    Thing("a", {0, 0}, true);
    Thing("b", {1, 0}, false);  // edges meet at x = 0.5
    t.Step();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Triggers, ExitIsRaisedAtOnceWhenAColliderGoesAway) {
    struct Case {
        const char* what;
        std::function<void(GameObject* piece)> end;
        bool pieceHears;  // the piece's own handler still hears its exit
        std::function<void(GameObject* piece)> restore;
    };
    Case cases[] = {
        {"collider disabled", [](GameObject* p) { p->GetComponent<BoxCollider2D>()->SetEnabled(false); }, true,
         [](GameObject* p) { p->GetComponent<BoxCollider2D>()->SetEnabled(true); }},
        {"object deactivated", [](GameObject* p) { p->SetActive(false); }, true,
         [](GameObject* p) { p->SetActive(true); }},
        {"collider destroyed", [](GameObject* p) { DestroyImmediate(p->GetComponent<BoxCollider2D>()); }, true, nullptr},
        {"object destroyed", [](GameObject* p) { DestroyImmediate(p); }, true, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        events.clear();
        GameObject* bin = Thing("bin", {0, 0}, true);
        GameObject* piece = Thing("piece", {0.2f, 0}, false);
        // The Ref turns false once the object is destroyed, which tells the clean-up below whether
        // the piece still exists. The raw pointer cannot show that.
        Ref<GameObject> pieceRef(piece);
        t.Step();
        ASSERT_EQ(events.size(), 2u);
        events.clear();
        // No step lies between this call and the comparison, so the exits must be raised inside
        // the call itself.
        k.end(piece);
        Strings expected{"bin exit piece"};
        if (k.pieceHears) expected.push_back("piece exit bin");
        EXPECT_EQ(events, expected);
        t.StepFrames(2);
        EXPECT_EQ(events, expected);  // not again
        EXPECT_EQ(PhysicsWorld::Get().PairCount(), 0u);
        if (k.restore) {
            events.clear();
            k.restore(piece);
            t.Step();
            EXPECT_EQ(events, (Strings{"bin enter piece", "piece enter bin"}));
        }
        // The cases share one engine, so both objects must go, or the next case would overlap
        // leftovers. Exits raised here by a restored pair are dropped by the clear at the top of
        // the loop.
        DestroyImmediate(bin);
        if (pieceRef) DestroyImmediate(piece);
    }
}

TEST_F(Triggers, DeferredDestroyRaisesTheExitAtTheEndOfTheFrame) {
    Thing("bin", {0, 0}, true);
    GameObject* piece = Thing("piece", {0.2f, 0}, false);
    t.Step();
    events.clear();
    Destroy(piece);
    // Unlike DestroyImmediate in the test above, Destroy leaves the pair alone until the step.
    EXPECT_TRUE(events.empty());
    t.Step();
    EXPECT_EQ(events, (Strings{"bin exit piece", "piece exit bin"}));
}

TEST_F(Triggers, AHandlerMayDestroyObjectsOrThrow) {
    GameObject* bin = Thing("bin", {0, 0}, true);
    Ref<GameObject> a = Thing("a", {0.1f, 0}, false);
    Thing("b", {-0.1f, 0}, false);
    // The bin swallows what enters it, and throws on the second.
    int seen = 0;
    bin->GetComponent<TriggerLog>()->onEnter = [&](Collider2D* other) {
        // With seen at 1, "a" is destroyed inside the bin's enter callback. At 2 the throw comes
        // before the destroy, so "b" survives and its pair is the one counted at the end.
        if (++seen == 2) throw std::runtime_error("full");
        DestroyImmediate(other->gameObject());
    };
    t.Step();
    // Pairs in creation order: (bin, a), (bin, b). "a" is gone before it hears its enter; its exit
    // still reaches the bin while "a" exists. "b" hears its enter although the bin's handler threw.
    EXPECT_EQ(events, (Strings{"bin enter a", "bin exit a", "a exit bin", "bin enter b", "b enter bin"}));
    EXPECT_FALSE(a);
    EXPECT_TRUE(t.LogContains("full", LogLevel::Error));
    EXPECT_EQ(PhysicsWorld::Get().PairCount(), 1u);
}

TEST_F(Triggers, TurningOffTheTriggerFlagEndsThePair) {
    GameObject* bin = Thing("bin", {0, 0}, true);
    Thing("piece", {0.2f, 0}, false);
    t.Step();
    events.clear();
    bin->GetComponent<BoxCollider2D>()->SetIsTrigger(false);
    t.Step();
    EXPECT_EQ(events, (Strings{"bin exit piece", "piece exit bin"}));
}

TEST_F(Triggers, ABodyFallingThroughATriggerEntersAndExits) {
    Thing("zone", {0, -2}, true);
    GameObject* ball = GameObject::Create("ball");
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    ball->AddComponent<TriggerLog>();
    ball->AddComponent<Rigidbody2D>();
    // The zone spans y = -2.5 to -1.5, so with radius 0.25 the ball touches it from y = -1.25 to
    // -2.75. Falling from rest at 9.81, that is about 0.5 s to 0.75 s, well within 1.5 s.
    t.Advance(1.5f);
    EXPECT_EQ(events, (Strings{"zone enter ball", "ball enter zone", "zone exit ball", "ball exit zone"}));
}

TEST_F(Triggers, ManyCollidersFindTheRightPairs) {
    // A 20 x 25 grid of small boxes, 1 apart (no two touch), and one trigger covering four of them.
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 20; ++x) Thing("cell", {static_cast<float>(x), static_cast<float>(y)}, false, false);
    GameObject* probe = GameObject::Create("probe");
    probe->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    probe->GetComponent<BoxCollider2D>()->SetSize({1.2f, 1.2f});
    for (auto* b : FindObjectsOfType<BoxCollider2D>())
        if (b->gameObject() != probe) b->SetSize({0.5f, 0.5f});
    // The probe covers x 2.9 to 4.1 and y 6.9 to 8.1, which takes in the cells at x 3 and 4, y 7
    // and 8. The cells at x = 2 end at 2.25, short of it.
    probe->transform()->SetPosition({3.5f, 7.5f});
    t.Step();
    EXPECT_EQ(PhysicsWorld::Get().PairCount(), 4u);
    probe->transform()->SetPosition({100, 100});
    t.Step();
    EXPECT_EQ(PhysicsWorld::Get().PairCount(), 0u);
}
