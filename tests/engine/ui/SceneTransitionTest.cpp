/*
 * Checks a fading scene change by advancing engine time in slices and looking at which objects and
 * cover image exist at each point. Scene contents are recognised by the single object each
 * registered builder creates.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneTransition.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

TEST(SceneTransitionPackage, FadesLoadsThroughTheLoadingSceneAndRemovesItself) {
    TestEngine t;
    t.engine().RegisterScene("A", [] { GameObject::Create("a"); });
    t.engine().RegisterScene("Wait", [] { GameObject::Create("waiting"); });
    t.engine().LoadSceneNow("A");
    t.engine().SetTimeScale(0);  // unscaled: runs at any time scale
    // With half-second fades and a one-second wait, the checks fall at 0.3 s (cover about 0.6
    // opaque), 0.6 s (loading scene), 1.7 s (target scene, cover still fading) and 2.3 s
    // (finished).
    ASSERT_TRUE(SceneTransition::LoadScene("A", 0.5f, Color::black(), "Wait", 1.0f));
    EXPECT_FALSE(SceneTransition::LoadScene("A"));  // one at a time
    t.Advance(0.3f);
    Image* cover = FindObjectOfType<Image>();
    ASSERT_NE(cover, nullptr);
    EXPECT_GT(cover->color().a, 0.4f);
    EXPECT_LT(cover->color().a, 0.8f);
    t.Advance(0.3f);
    EXPECT_NE(GameObject::Find("waiting"), nullptr);
    t.Advance(1.1f);
    EXPECT_NE(GameObject::Find("a"), nullptr);
    EXPECT_EQ(GameObject::Find("waiting"), nullptr);
    t.Advance(0.6f);
    EXPECT_FALSE(SceneTransition::IsRunning());
    EXPECT_EQ(FindObjectOfType<SceneTransition>(), nullptr);
}

TEST(SceneTransitionPackage, UnknownSceneIsRefused) {
    TestEngine t;
    EXPECT_FALSE(SceneTransition::LoadScene("Nowhere"));
    EXPECT_TRUE(t.LogContains("Nowhere", LogLevel::Error));
}

}  // namespace
