#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/Texture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "interaction/triggers/MyTriggerCheck.h"
#include "interaction/triggers/TriggerActivation.h"

using namespace engine;

namespace {

// A 2 x 2 box centred at (x, y), optionally marked as findable.
GameObject* MakeBox(const std::string& name, float x, float y, bool marker, int layer = 0) {
    GameObject* g = GameObject::Create(name);
    g->layer = layer;
    g->transform()->SetPosition({x, y, 0});
    g->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    if (marker) g->AddComponent<TriggerActivation>();
    return g;
}

// Records what a check raises.
struct Recorder {
    std::vector<std::string> enters;
    int leaves = 0;
    void Attach(MyTriggerCheck& c) {
        c.InTriggerEvent.AddListener([this](Vector3, GameObject* g) { enters.push_back(g ? g->name : "?"); });
        c.OutTriggerEvent.AddListener([this] { ++leaves; });
    }
};

TEST(MyTriggerCheck, CastsOnlyAfterMovingAndRaisesEnterAndLeave) {
    TestEngine t;
    GameObject* box = MakeBox("box", 10, 0, true);
    GameObject* owner = GameObject::Create("owner");
    MyTriggerCheck check;
    check.InitWithGO(owner);
    ASSERT_EQ(check.checkPoint.Get(), owner->transform());
    Recorder rec;
    rec.Attach(check);

    // At the origin the point has not moved from lastPos: no cast, no event, though it starts inside.
    check.Check();
    EXPECT_EQ(rec.leaves, 0);
    EXPECT_TRUE(check.isInTrigger);

    // The first cast outside raises the leave event once; a second outside cast does not.
    owner->transform()->SetPosition({5, 0, 0});
    check.Check();
    EXPECT_EQ(rec.leaves, 1);
    EXPECT_FALSE(check.isInTrigger);
    owner->transform()->SetPosition({5, 3, 0});
    check.Check();
    EXPECT_EQ(rec.leaves, 1);

    // A trigger moved under a point that does not move is not noticed.
    box->transform()->SetPosition({5, 3, 0});
    check.Check();
    EXPECT_TRUE(rec.enters.empty());
    box->transform()->SetPosition({10, 0, 0});

    // Into the box: enter. A move of exactly 0.2 is not enough; each larger move inside enters again.
    owner->transform()->SetPosition({10, 0, 0});
    check.Check();
    EXPECT_EQ(rec.enters, std::vector<std::string>{"box"});
    EXPECT_EQ(check.lastPos, (Vector3{10, 0, 0}));
    owner->transform()->SetPosition({10.2f, 0, 0});
    check.Check();
    EXPECT_EQ(rec.enters.size(), 1u);
    EXPECT_EQ(check.lastPos, (Vector3{10, 0, 0}));
    owner->transform()->SetPosition({10.5f, 0, 0});
    check.Check();
    EXPECT_EQ(rec.enters.size(), 2u);

    // Out again: one leave.
    owner->transform()->SetPosition({20, 0, 0});
    check.Check();
    check.Check();
    EXPECT_EQ(rec.leaves, 2);
}

TEST(MyTriggerCheck, WhatCountsAsFound) {
    struct Case {
        const char* what;
        bool listTarget;   // targetTriggers holds the plain box
        bool useMask;      // castLayerMask names layer 8 only
        std::string found; // "" for a leave
    };
    // In every case the point lies in three boxes, made in this order: "plain" (no marker, layer 0),
    // "marked" (marker, layer 0), "marked8" (marker, layer 8).
    for (const Case& c : {Case{"any marker, first in creation order", false, false, "marked"},
                          Case{"mask limits the cast", false, true, "marked8"},
                          Case{"a listed object needs no marker", true, false, "plain"},
                          Case{"the mask is ignored with a list", true, true, "plain"}}) {
        TestEngine t;
        LayerMask::SetLayerName(8, "Items");
        GameObject* plain = MakeBox("plain", 0, 0, false);
        MakeBox("marked", 0, 0, true);
        MakeBox("marked8", 0, 0, true, 8);
        MyTriggerCheck check;
        if (c.listTarget) check.targetTriggers.push_back(plain);
        if (c.useMask) check.castLayerMask = LayerMask::GetMask("Items");
        GameObject* point = GameObject::Create("point");
        point->transform()->SetPosition({0.5f, 0.5f, 0});
        check.checkPoint = point->transform();
        Recorder rec;
        rec.Attach(check);
        check.Check();
        ASSERT_EQ(rec.enters.size(), 1u) << c.what;
        EXPECT_EQ(rec.enters[0], c.found) << c.what;
    }

    // Only unmarked, unlisted colliders under the point: nothing is found.
    TestEngine t;
    MakeBox("plain", 0, 0, false);
    GameObject* other = MakeBox("elsewhere", 50, 0, false);
    MyTriggerCheck check;
    check.targetTriggers.push_back(other);
    GameObject* point = GameObject::Create("point");
    point->transform()->SetPosition({0.5f, 0.5f, 0});
    check.checkPoint = point->transform();
    Recorder rec;
    rec.Attach(check);
    check.Check();
    EXPECT_TRUE(rec.enters.empty());
    EXPECT_EQ(rec.leaves, 1);
}

TEST(MyTriggerCheck, InitGivesTargetsMarkerAndColliderSizes) {
    TestEngine t;
    GameObject* owner = GameObject::Create("owner");
    GameObject* withImage = GameObject::CreateUI("withImage");
    static_cast<RectTransform*>(withImage->transform())->SetSizeDelta({40, 30});
    withImage->AddComponent<Image>();
    GameObject* bare = GameObject::Create("bare");
    GameObject* keeps = GameObject::Create("keeps");
    keeps->AddComponent<BoxCollider2D>()->SetSize({7, 7});

    GameObject* otherPoint = GameObject::Create("otherPoint");
    MyTriggerCheck check;
    check.checkPoint = otherPoint->transform();
    check.targetTriggers = {withImage, bare, keeps, Ref<GameObject>()};
    check.InitWithGO(owner);

    EXPECT_EQ(check.checkPoint.Get(), otherPoint->transform());  // a set check point stays
    for (GameObject* g : {withImage, bare, keeps}) {
        EXPECT_NE(g->GetComponent<TriggerActivation>(), nullptr) << g->name;
        EXPECT_EQ(g->GetComponents<BoxCollider2D>().size(), 1u) << g->name;
    }
    EXPECT_EQ(withImage->GetComponent<BoxCollider2D>()->size(), (Vector2{40, 30}));
    EXPECT_EQ(bare->GetComponent<BoxCollider2D>()->size(), (Vector2{100, 100}));
    EXPECT_EQ(keeps->GetComponent<BoxCollider2D>()->size(), (Vector2{100, 100}));

    // Without a check point the record logs once and does nothing.
    MyTriggerCheck empty;
    empty.Check();
    empty.Check();
    EXPECT_EQ(t.LogCount("checkPoint is null", LogLevel::Warning), 1u);
}

TEST(TriggerActivation, OneTimeIsFoundOnceAndEveryActivationLogs) {
    TestEngine t;
    GameObject* once = MakeBox("once", 0, 0, true);
    auto* marker = once->GetComponent<TriggerActivation>();
    marker->oneTime = true;
    int raised = 0;
    Vector3 lastPos{-1, -1, -1};
    marker->OnTrigger.AddListener([&](Vector3 p, GameObject*) { ++raised; lastPos = p; });

    // A check that activates whatever it finds, as the pointer followers and drag buttons do.
    MyTriggerCheck check;
    GameObject* point = GameObject::Create("point");
    check.checkPoint = point->transform();
    check.InTriggerEvent.AddListener([](Vector3 p, GameObject* g) { g->GetComponent<TriggerActivation>()->Activation(p, g); });
    for (float x : {0.5f, -0.5f, 0.5f}) {
        point->transform()->SetPosition({x, 0.5f, 0});
        check.Check();
    }
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(lastPos, (Vector3{0.5f, 0.5f, 0}));
    EXPECT_FALSE(marker->enabled());
    t.Step();
    EXPECT_EQ(once->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_EQ(t.LogCount("Activation 1 time"), 1u);

    // Without oneTime every activation raises and logs; the one-argument form passes (0, 0, 0).
    GameObject* many = MakeBox("many", 0, 0, true);
    auto* m = many->GetComponent<TriggerActivation>();
    int manyRaised = 0;
    m->OnTrigger.AddListener([&](Vector3 p, GameObject*) { ++manyRaised; lastPos = p; });
    m->Activation({3, 4, 0}, nullptr);
    m->Activation(many);
    EXPECT_EQ(manyRaised, 2);
    EXPECT_EQ(lastPos, (Vector3{0, 0, 0}));
    EXPECT_TRUE(m->enabled());
    EXPECT_NE(many->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_EQ(t.LogCount("Activation 1 time"), 3u);

    // Reachable by name, as scene data calls it.
    many->SendMessage("Activation", Value(Ref<GameObject>(many)));
    EXPECT_EQ(manyRaised, 3);
}

TEST(TriggerActivation, EditorInitSizesANewColliderOnly) {
    TestEngine t;
    GameObject* pic = GameObject::CreateUI("pic");
    pic->AddComponent<Image>()->SetSprite(Sprite::Solid(64, 32, {255, 255, 255, 255}));
    pic->AddComponent<TriggerActivation>()->EditorInit();
    EXPECT_EQ(pic->GetComponent<BoxCollider2D>()->size(), (Vector2{64, 32}));

    GameObject* bare = GameObject::Create("bare");
    bare->AddComponent<TriggerActivation>()->EditorInit();
    EXPECT_EQ(bare->GetComponent<BoxCollider2D>()->size(), (Vector2{100, 100}));

    GameObject* has = GameObject::Create("has");
    has->AddComponent<BoxCollider2D>()->SetSize({3, 3});
    has->AddComponent<TriggerActivation>()->EditorInit();
    EXPECT_EQ(has->GetComponent<BoxCollider2D>()->size(), (Vector2{3, 3}));
}

}  // namespace
