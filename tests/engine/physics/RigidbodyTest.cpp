/*
 * Steps a test engine by known times and compares bodies with values worked out by hand. Each test
 * makes its TestEngine first, builds bodies on plain game objects, steps, then reads velocity and
 * position back from the body or its transform. The cases cover gravity, body types, the switches
 * that hold a body still, and motion under a scaled parent.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {
Rigidbody2D* Body(Vector2 pos) {
    GameObject* g = GameObject::Create("body");
    // The depth of 5 is outside the body's 2D position, so a test can see whether a physics step
    // overwrites z.
    g->transform()->SetPosition({pos.x, pos.y, 5});
    return g->AddComponent<Rigidbody2D>();
}
}  // namespace

TEST(Rigidbody2D, FallsUnderGravity) {
    TestEngine t;
    Rigidbody2D* b = Body({0, 10});
    t.StepFrames(60);
    // Semi-implicit Euler over 60 steps of 1/60 s: v = -9.81, y = 10 - 9.81 * (61 / 120).
    EXPECT_NEAR(b->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(b->position().y, 10 - 9.81f * 61.0f / 120.0f, 1e-3f);
    EXPECT_NEAR(b->position().x, 0, 1e-6f);
    EXPECT_EQ(b->transform()->position().z, 5);  // depth kept
}

TEST(Rigidbody2D, BodyTypesScalesAndSwitches) {
    TestEngine t;
    Physics2D::SetGravity({0, -10});
    Rigidbody2D* dynamic = Body({0, 0});
    Rigidbody2D* kinematic = Body({0, 0});
    kinematic->SetBodyType(RigidbodyType2D::Kinematic);
    kinematic->SetVelocity({2, 0});
    Rigidbody2D* fixed = Body({0, 0});
    fixed->SetVelocity({2, 0});
    // The switch comes after the velocity is set, so the zero velocity expected below shows that
    // the earlier value does not survive it.
    fixed->SetBodyType(RigidbodyType2D::Static);
    Rigidbody2D* weightless = Body({0, 0});
    weightless->SetGravityScale(0);
    weightless->SetVelocity({0, 1});
    Rigidbody2D* unsimulated = Body({0, 0});
    unsimulated->SetSimulated(false);
    Rigidbody2D* inactive = Body({0, 0});
    inactive->gameObject()->SetActive(false);

    t.Step(0.25f);
    t.Step(0.25f);
    // Velocity is updated before position: the first step gives v = -2.5 and y = -0.625, the
    // second v = -5 and y = -1.875.
    EXPECT_NEAR(dynamic->position().y, -(2.5f * 0.25f + 5.0f * 0.25f), 1e-5f);
    EXPECT_NEAR(kinematic->position().x, 1.0f, 1e-5f);
    EXPECT_EQ(kinematic->position().y, 0);
    EXPECT_EQ(fixed->position(), (Vector2{0, 0}));
    EXPECT_EQ(fixed->velocity(), (Vector2{0, 0}));
    EXPECT_NEAR(weightless->position().y, 0.5f, 1e-6f);
    EXPECT_EQ(unsimulated->position(), (Vector2{0, 0}));
    EXPECT_EQ(inactive->position(), (Vector2{0, 0}));

    // Time scale slows bodies; a paused game holds them.
    t.engine().SetTimeScale(0);
    Vector2 before = dynamic->position();
    t.Step(0.25f);
    EXPECT_EQ(dynamic->position(), before);
}

TEST(Rigidbody2D, AChildBodyMovesInWorldSpace) {
    TestEngine t;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* b = child->AddComponent<Rigidbody2D>();
    b->SetBodyType(RigidbodyType2D::Kinematic);
    b->SetVelocity({1, 0});
    t.Step(0.25f);
    EXPECT_NEAR(child->transform()->position().x, 10.25f, 1e-5f);
    // The world move is 1 * 0.25 = 0.25; the parent's scale of 2 halves it to 0.125 in local
    // units.
    EXPECT_NEAR(child->transform()->localPosition().x, 0.125f, 1e-5f);
}
