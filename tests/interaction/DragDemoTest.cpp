#include <gtest/gtest.h>

#include "content/DragDemo.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"

using namespace engine;

namespace {

// Moves the held pointer in a straight line over `frames` frames.
void DragTo(TestEngine& t, Vector2 to, int frames = 20) {
    Vector3 from = Input::mousePosition();
    for (int i = 1; i <= frames; ++i) t.PointerMove(Vector2::Lerp({from.x, from.y}, to, static_cast<float>(i) / frames));
}

TEST(DragDemo, PlaysBothTargetsGoesHomeFinishesAndShowsTheStars) {
    TestEngine t;
    Screen::SetResolution(1920, 1080);
    content::RegisterDragDemo();
    Engine::Get().LoadSceneNow("DragDemo");
    t.Step();
    GameObject* itemObject = GameObject::Find("DragItem");
    ASSERT_TRUE(itemObject);
    DragItem* item = itemObject->GetComponent<DragItem>();
    ItemActionTrigger* trigger = item->GetItemActionTrigger();
    ASSERT_TRUE(item->isActive);  // AutoPlay
    const Vector3 home = itemObject->transform()->position();
    GameObject* mark = item->mark ? item->mark->gameObject() : nullptr;
    ASSERT_TRUE(mark);

    // Press on the item and drag it over the second target first: the targets go in order.
    t.PointerDown({360, 340});
    ASSERT_TRUE(item->isPickUp());
    GameObject* arrow = GameObject::Find("Arrow");
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->activeSelf());  // the hint points at the first target
    EXPECT_NEAR(arrow->transform()->position().y, GameObject::Find("Target1")->transform()->position().y, 1e-3f);
    DragTo(t, {1560, 340});
    EXPECT_FALSE(t.LogContains("DragDemo: Target2 animation"));
    DragTo(t, {960, 790});
    EXPECT_TRUE(t.LogContains("DragDemo: Target1 animation"));
    EXPECT_TRUE(item->isInAction);
    EXPECT_EQ(trigger->targetTrans.size(), 1u);
    t.Advance(1.05f);
    EXPECT_TRUE(t.LogContains("DragDemo: Target1 animation done"));
    EXPECT_FALSE(item->isInAction);

    DragTo(t, {1560, 340});
    EXPECT_TRUE(t.LogContains("DragDemo: Target2 animation"));
    EXPECT_TRUE(trigger->targetTrans.empty());
    EXPECT_FALSE(t.LogContains("DragDemo: finEvent"));
    t.Advance(1.05f);
    // With no target left the item goes home by tween and finishes.
    EXPECT_TRUE(t.LogContains("DragDemo: Target2 animation done"));
    EXPECT_TRUE(t.LogContains("count = 0"));
    EXPECT_TRUE(t.LogContains("DragDemo: finEvent"));
    EXPECT_TRUE(item->isFinish());
    t.PointerUp();
    t.Advance(0.3f);
    EXPECT_NEAR(itemObject->transform()->position().x, home.x, 1e-3f);
    EXPECT_NEAR(itemObject->transform()->position().y, home.y, 1e-3f);

    // The stars spring out (their sound, then three stars under the canvas) and the mark fades in.
    EXPECT_TRUE(Audio::recorder()->Played("daojuchuxian"));
    int stars = 0;
    for (Transform* c : itemObject->transform()->root()->Children())
        if (c->gameObject()->name == "DragDemoStar") ++stars;
    EXPECT_EQ(stars, 3);
    t.Advance(2.6f);
    EXPECT_NEAR(mark->GetComponent<CanvasGroup>()->alpha(), 1, 1e-3f);
    EXPECT_TRUE(Audio::recorder()->Played("小成功"));
    EXPECT_EQ(t.LogCount("Exception", LogLevel::Error), 0u);
    EXPECT_FALSE(t.LogContains("this scene has no Guide", LogLevel::Warning));
}

}  // namespace
