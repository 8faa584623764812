/*
 * Checks the words that rise from a spot and vanish, and the manager that spawns them. The manager
 * tests make their scene through word_fixture::Scene inside TestEngine::Build, call a Show method
 * and then follow the returned copy or the fixture's list of copies. UIFlowWord needs no call and
 * starts by itself once built. Objects expected to vanish are held through Ref, which turns false
 * when they are destroyed, so their end can be tested without touching a dead pointer.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/WordFixture.h"
#include "ui/words/UIFlowWord.h"

using namespace engine;

namespace {

TEST(WordFlowEffectManager, AWordFliesOneSecondFadesAndIsGoneAtFour) {
    TestEngine t;
    // Group and clip share one name, so Played can be asked by it below.
    for (const char* group : {"呼啦圈成功", "good"})
        AudioMiddleware::Get().RegisterGroup(group, {1.0f, {AudioClip::Create(group, 0.5f)}});
    word_fixture::Scene scene;
    Transform* at = nullptr;
    t.Build([&] {
        scene.Make();
        at = GameObject::CreateUI("Counter", scene.canvas->transform())->transform();
    });
    at->SetPosition({300, 200, 0});
    Ref<GameObject> copy = scene.words->ShowWord(at, "+100");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform()->parent(), scene.words->transform());
    EXPECT_EQ(word_fixture::Scene::TextOf(copy.Get()), "+100");
    Transform* move = copy->transform()->Find("Move");
    EXPECT_EQ(move->position(), Vector3(300, 200, 0));
    EXPECT_TRUE(Audio::recorder()->Played("呼啦圈成功"));
    EXPECT_TRUE(Audio::recorder()->Played("good"));
    EXPECT_FALSE(copy->GetComponent<CanvasGroup>()->blocksRaycasts());

    t.Advance(1.0f);
    EXPECT_NEAR(move->position().y, 300, 0.5f);
    auto* group = move->gameObject()->GetComponent<CanvasGroup>();
    EXPECT_GT(group->alpha(), 0.9f);
    // Now at 1.55 s, with the fade over. The next two steps reach 3.95 s, where the copy still
    // exists, and 4.05 s, where it is gone.
    t.Advance(0.55f);
    EXPECT_EQ(group->alpha(), 0.0f);
    t.Advance(2.4f);
    EXPECT_TRUE(copy);
    t.Advance(0.1f);
    EXPECT_FALSE(copy);
}

TEST(WordFlowEffectManager, EveryCallInOneFrameMakesItsOwnCopy) {
    TestEngine t;
    word_fixture::Scene scene;
    t.Build([&] { scene.Make(); });
    scene.words->successItems = scene.words->wordFlowEffects;
    scene.words->ShowSuccess(scene.canvas->transform());
    scene.words->ShowWord(scene.canvas->transform(), "b");
    ASSERT_EQ(scene.Copies().size(), 2u);
    EXPECT_NE(scene.Copies()[0], scene.Copies()[1]);
}

TEST(WordFlowEffectManager, EmptyListsAndEmptyEntriesSpawnNothingWithOneLine) {
    TestEngine t;
    word_fixture::Scene scene;
    t.Build([&] { scene.Make(); });
    EXPECT_EQ(scene.words->ShowFail(scene.canvas->transform()), nullptr);
    EXPECT_EQ(t.LogCount("failItems is empty"), 1u);
    // A list with an empty entry is not an empty list: it gets as far as the entry and logs a
    // different line.
    scene.words->successItems = {nullptr};
    EXPECT_EQ(scene.words->ShowSuccess(scene.canvas->transform()), nullptr);
    EXPECT_EQ(t.LogCount("without a WordFlowEffect"), 1u);
    EXPECT_TRUE(scene.Copies().empty());
}

TEST(UIFlowWord, RisesFiveUnitsInThreeSecondsFadingFromTwoAndAHalf) {
    TestEngine t;
    GameObject* word = nullptr;
    t.Build([&] {
        word = GameObject::CreateUI("Word");
        word->transform()->SetPosition({1, 2, 0});
        word->AddComponent<UIFlowWord>();
    });
    Ref<GameObject> alive = word;
    t.Advance(1.5f);
    EXPECT_NEAR(word->transform()->position().y, 4.5f, 0.05f);  // linear
    t.Advance(0.95f);
    // The group is added when the fade begins, so its absence at 2.45 s shows that the fade has
    // not started. At 2.7 s the group exists and the word is at 2 + 5 * 2.7 / 3 = 6.5.
    EXPECT_EQ(word->GetComponent<CanvasGroup>(), nullptr);  // not fading yet
    t.Advance(0.25f);
    ASSERT_NE(word->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_LT(word->GetComponent<CanvasGroup>()->alpha(), 1.0f);
    EXPECT_NEAR(word->transform()->position().y, 6.5f, 0.1f);
    t.Advance(0.35f);
    EXPECT_FALSE(alive);
}

}  // namespace
