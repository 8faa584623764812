/*
 * Checks an on-screen amount counter: a changed amount rewrites its text and, when animated,
 * floats a signed word with the difference. A test builds a fixture whose text already shows a
 * number, changes the amount in the save manager by field or by method, then reads the text and
 * the word copies in the scene. The difference is measured against the number parsed from the
 * text, so the starting text matters as much as the stored amount.
 */
#include <gtest/gtest.h>

#include "content/SettingsDemo.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "foundation/saves/SaveDataManager.h"
#include "supermarket/GoldCoinDisplay2.h"
#include "tests/support/WordFixture.h"

using namespace engine;

namespace {

// Stored preferences are wiped before anything is built, so amounts saved by an earlier test
// cannot leak in. The save manager's template is registered before the scene and the Instance()
// call that may need it.
struct Counter {
    TestEngine t;
    word_fixture::Scene scene;
    SaveDataManager* saves = nullptr;
    explicit Counter(const char* shows, bool withWords = true) {
        PlayerPrefs::DeleteAll();
        t.engine().RegisterResource("SaveDataManager", content::BuildSaveDataManagerTemplate);
        t.Build([&] { scene.Make(shows, withWords); });
        saves = SaveDataManager::Instance();
    }
};

TEST(GoldCoinDisplay, ShowsTheCoinsAndFloatsTheDifference) {
    // The old number is read with its sign: from "-30" to 20 the word is 20 - (-30) = "+50". Gains
    // carry an explicit plus.
    struct Case {
        const char* shows;
        int golds;
        const char* word;
    } cases[] = {{"500", 600, "+100"}, {"5", 12, "+7"}, {"12", 5, "-7"}, {"-30", 20, "+50"}};
    for (const Case& c : cases) {
        Counter f(c.shows);
        f.saves->golds = c.golds;
        f.scene.counter->UpdateValue(true);
        EXPECT_EQ(f.scene.counterText->text(), std::to_string(c.golds)) << c.shows;
        ASSERT_EQ(f.scene.Copies().size(), 1u) << c.shows;
        EXPECT_EQ(word_fixture::Scene::TextOf(f.scene.Copies()[0]), c.word) << c.shows;
    }
}

TEST(GoldCoinDisplay, EqualValuesDoNothingAndNoAnimationFloatsNoWord) {
    Counter f("500");
    f.saves->golds = 500;
    f.scene.counter->UpdateValue(true);
    EXPECT_TRUE(f.scene.Copies().empty());
    // 510 against the shown 500 is a real difference, so only the false argument holds the word
    // back.
    f.saves->golds = 510;
    f.scene.counter->UpdateValue(false);
    EXPECT_EQ(f.scene.counterText->text(), "510");
    EXPECT_TRUE(f.scene.Copies().empty());
}

TEST(GoldCoinDisplay, AWordFromTheCounterFliesOneSecondAndIsGoneAtFour) {
    Counter f("500");
    f.saves->golds = 500;
    // No UpdateValue call follows: GoldAdd itself must refresh the counter.
    f.saves->GoldAdd(100);
    EXPECT_EQ(f.scene.counterText->text(), "600");
    ASSERT_EQ(f.scene.Copies().size(), 1u);
    // The Ref turns false once the word is destroyed, which a raw pointer could not show.
    Ref<GameObject> word = f.scene.Copies()[0];
    EXPECT_EQ(word_fixture::Scene::TextOf(word.Get()), "+100");
    Transform* move = word->transform()->Find("Move");
    const float startY = move->position().y;
    f.t.Advance(1.0f);
    EXPECT_NEAR(move->position().y - startY, 100, 0.5f);
    // 1.0 + 2.9 = 3.9 s keeps the word alive; the next 0.2 s passes the four-second mark.
    f.t.Advance(2.9f);
    EXPECT_TRUE(word);
    f.t.Advance(0.2f);
    EXPECT_FALSE(word);
}

TEST(GoldCoinDisplay, ABadTextShowsTheValueWithAWarningAndNoWord) {
    // The last entry is all digits but exceeds a 32-bit int, so overflow must be refused like
    // stray letters, spaces and fractions.
    for (const char* bad : {"", "12a", " 5", "1.5", "99999999999"}) {
        Counter f(bad);
        f.saves->golds = 40;
        f.scene.counter->UpdateValue(true);
        EXPECT_EQ(f.scene.counterText->text(), "40") << bad;
        EXPECT_TRUE(f.t.LogContains("not a whole number", LogLevel::Warning)) << bad;
        EXPECT_TRUE(f.scene.Copies().empty()) << bad;
    }
    Counter f("7");
    f.scene.counter->valueTxt.Reset();
    f.scene.counter->UpdateValue(true);
    EXPECT_TRUE(f.t.LogContains("no valueTxt", LogLevel::Warning));
}

TEST(GoldCoinDisplay, WithoutAWordManagerTheTextStillChangesAndNoneIsMade) {
    Counter f("1", false);
    f.saves->GoldAdd(9);
    EXPECT_EQ(f.scene.counterText->text(), "9");
    EXPECT_EQ(f.t.LogCount("no WordFlowEffectManager"), 1u);
    EXPECT_EQ(FindObjectOfType<WordFlowEffectManager>(), nullptr);
}

TEST(GoldCoinDisplay, NoCounterIsMadeByTheRefreshAndTheDiamondCounterShowsDiamonds) {
    Counter f("3");
    // Equal to the shown "3", so a refresh that does reach the coin counter finds no difference to
    // float.
    f.saves->golds = 3;
    f.saves->DiamondAdd(4);
    EXPECT_EQ(FindObjectOfType<GoldCoinDisplay2>(), nullptr);
    EXPECT_EQ(f.scene.counterText->text(), "3");  // the coin counter shows coins, unchanged
    EXPECT_TRUE(f.scene.Copies().empty());

    GoldCoinDisplay2* diamonds = nullptr;
    Text* text = nullptr;
    f.t.Build([&] {
        GameObject* g = GameObject::CreateUI("Diamonds", f.scene.canvas->transform());
        text = g->AddComponent<Text>();
        text->SetText("4");
        diamonds = g->AddComponent<GoldCoinDisplay2>();
        diamonds->valueTxt = text;
    });
    // 4 - 1 = 3 rewrites only the diamond text, and the single word shows the coin counter stayed
    // quiet.
    f.saves->DiamondReduce(1);
    EXPECT_EQ(text->text(), "3");
    ASSERT_EQ(f.scene.Copies().size(), 1u);
    EXPECT_EQ(word_fixture::Scene::TextOf(f.scene.Copies()[0]), "-1");
    EXPECT_EQ(f.scene.counterText->text(), "3");
}

}  // namespace
