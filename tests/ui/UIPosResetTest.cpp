/*
 * Checks that UIPosReset glides its InteractiveItem back to local position zero and then ends its
 * step, whereupon the manager on the panel runs the next UIInteractiveItem; switched off half way,
 * it leaves the item where it is.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "ui/moves/UIPosReset.h"
#include "ui/steps/UIInteractiveManager.h"

using namespace engine;

namespace {

TEST(UIPosReset, ReturnsToTheOriginThenEndsTheStep) {
    TestEngine t;
    UIInteractiveManager* manager = nullptr;
    GameObject* item = nullptr;
    UIPosReset* reset = nullptr;
    UIInteractiveItem* next = nullptr;
    t.Build([&] {
        GameObject* panel = GameObject::Create("panel");
        manager = panel->AddComponent<UIInteractiveManager>();
        item = GameObject::Create("item", panel->transform());
        item->transform()->SetLocalPosition({50, 20, 0});
        reset = GameObject::Create("reset", item->transform())->AddComponent<UIPosReset>();
        reset->InteractiveItem = item;
        next = GameObject::Create("next", panel->transform())->AddComponent<UIInteractiveItem>();
    });
    // The move is under way after 0.1 s and over by 0.3 s.
    t.Advance(0.1f);
    EXPECT_TRUE(manager->IsRunning(reset));
    EXPECT_NE(item->transform()->localPosition(), (Vector3{0, 0, 0}));
    t.Advance(0.2f);
    EXPECT_EQ(item->transform()->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(manager->IsRunning(next));

    // Switched off in the middle, the return move stops where it is.
    item->transform()->SetLocalPosition({50, 20, 0});
    reset->SetEnable(true);
    t.Advance(0.1f);
    reset->SetEnable(false);
    // Read right after the switch-off, so that a move still running would show as a difference 0.5
    // s later.
    Vector3 at = item->transform()->localPosition();
    t.Advance(0.5f);
    EXPECT_EQ(item->transform()->localPosition(), at);
    EXPECT_FALSE(reset->enabled());
}

}  // namespace
