/*
 * Checks how coins are spent, shown and stored: a lock that sells a dress-up item, a counter that
 * can show the supermarket's purse, and two purses kept under the "Coin" preference. The lock
 * tests load a small scene, click the overlay and compare the purse, the item's components and the
 * saved list. The counter and purse tests build their objects directly and follow each change
 * through to the displayed text or the stored value.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/saves/PlayerSaveDataEx.h"
#include "supermarket/GoldCoinDisplay.h"
#include "supermarket/coins/GoldCoinLockBtn.h"
#include "supermarket/coins/GoldCoinManager.h"
#include "supermarket/coins/GoldCoinManagerOld.h"
#include "tests/supermarket/SupermarketFixture.h"
#include "tests/support/WordFixture.h"
#include "ui/relays/PointerDown.h"

using namespace engine;

namespace {

// The tests read the price from a Text below the root and click a Button on the root itself, so
// both must sit exactly there.
GameObject* BuildLockOverlay() {
    GameObject* g = GameObject::CreateUI("LockOverlay");
    GameObject::CreateUI("Price", g->transform())->AddComponent<Text>();
    g->AddComponent<Button>();
    return g;
}

// Scene "S": Canvas > Panel > Hat, the hat a button with a press relay under a coin lock.
struct LockScene : SupermarketFixture {
    GoldCoinLockBtn* lock = nullptr;
    // The scene is only registered here and is built on load, so lock stays null until Open(). The
    // lambda captures this, so the fixture must stay at its address while the scene can still be
    // loaded.
    explicit LockScene(int price) {
        t.engine().RegisterResource("GoldCoinLockBtnPrefab", BuildLockOverlay);
        t.engine().RegisterScene("S", [this, price] {
            GameObject* canvas = GameObject::CreateUI("Canvas");
            GameObject* panel = GameObject::CreateUI("Panel", canvas->transform());
            GameObject* hat = GameObject::CreateUI("Hat", panel->transform());
            static_cast<RectTransform*>(hat->transform())->SetSizeDelta({120, 80});
            hat->AddComponent<Button>();
            hat->AddComponent<PointerDown>();
            lock = hat->AddComponent<GoldCoinLockBtn>();
            lock->coinSpend = price;
        });
    }
    // Separate from the constructor so that a test can first set the purse or the stored keys. The
    // 0.2 s gives the lock time to put up its overlay.
    void Open() {
        t.engine().LoadSceneNow("S");
        t.Advance(0.2f);
    }
    GameObject* Hat() const { return lock->gameObject(); }
    // True only when both components are enabled, so a false result does not tell which of them is
    // off.
    bool ItemEnabled() const {
        return Hat()->GetComponent<Button>()->enabled() && Hat()->GetComponent<PointerDown>()->enabled();
    }
};

}  // namespace

TEST(GoldCoinLockBtn, PaysFromThePurseOnlyWhenItHoldsMoreThanThePrice) {
    // Equality is not enough: with price 1, a purse of 1 buys nothing, while a purse of 2 buys and
    // keeps 1.
    struct Row {
        int purse;
        bool bought;
    } rows[] = {{1, false}, {2, true}};
    for (const Row& r : rows) {
        LockScene s(1);
        s.M()->goldCoin = r.purse;
        s.Open();
        // Scene name and path are joined by underscores, with two before the item's own name.
        // Bought items are saved under this key, so another format would no longer match stored
        // purchases.
        EXPECT_EQ(s.lock->key, "S_Canvas_Panel__Hat");
        ASSERT_TRUE(s.lock->btnEntity);
        EXPECT_EQ(s.lock->btnEntity->GetComponentInChildren<Text>()->text(), "1");
        EXPECT_FALSE(s.ItemEnabled());  // the item itself cannot be pressed under the lock
        s.lock->btnEntity->GetComponent<Button>()->onClick.Invoke();
        // A frame passes before the overlay is checked, leaving room for its removal to complete.
        s.t.Step();
        EXPECT_TRUE(s.t.LogContains("play sound:click_btn"));
        EXPECT_EQ(s.M()->goldCoin, r.bought ? 1 : r.purse);
        EXPECT_EQ(static_cast<bool>(s.lock->btnEntity), !r.bought);
        EXPECT_EQ(s.ItemEnabled(), r.bought);
        EXPECT_EQ(s.M()->IsDressUpItemUnLock("S_Canvas_Panel__Hat"), r.bought);
        // Every saved key is followed by a comma, the last one included.
        EXPECT_EQ(PlayerPrefs::GetString("dressUpSaveKey"), r.bought ? "S_Canvas_Panel__Hat," : "");
        if (r.bought) {
            EXPECT_EQ(PlayerPrefs::GetInt("goldCoin"), 1);  // purse and list in one batch
        }
    }
    // A key holding the list's separator is refused: nothing is paid and the lock stays.
    {
        LockScene s(1);
        s.M()->goldCoin = 5;
        s.Open();
        // Split at the comma, this key would read back as two entries, "S" and "Hat", and never
        // match the item.
        s.lock->key = "S,Hat";
        s.lock->btnEntity->GetComponent<Button>()->onClick.Invoke();
        EXPECT_EQ(s.M()->goldCoin, 5);
        EXPECT_TRUE(s.lock->btnEntity);
        EXPECT_TRUE(s.t.LogContains("refused", LogLevel::Warning));
    }
    // A key already bought: no overlay, and the item stays enabled.
    LockScene s(3);
    // Written before Open(), because the lock decides on its overlay while the scene opens.
    PlayerPrefs::SetString("dressUpSaveKey", "S_Canvas_Panel__Hat,");
    s.Open();
    EXPECT_TRUE(s.lock->isUnlock);
    EXPECT_FALSE(s.lock->btnEntity);
    EXPECT_TRUE(s.ItemEnabled());
}

TEST(GoldCoinDisplay, TheSupermarketSwitchShowsThePurse) {
    SupermarketFixture f(false);
    f.t.engine().RegisterResource("SupermarketGameManager", [] {
        GameObject* g = GameObject::Create("SupermarketGameManager");
        g->AddComponent<SupermarketGameManager>();
        return g;
    });
    word_fixture::Scene scene;
    f.t.Build([&] { scene.Make("5"); });
    scene.counter->useSupermarketPurse = true;
    SupermarketGameManager* m = f.M();
    m->goldCoin = 5;
    m->GoldAdd(7);
    EXPECT_EQ(scene.counterText->text(), "12");
    ASSERT_EQ(scene.Copies().size(), 1u);
    EXPECT_EQ(word_fixture::Scene::TextOf(scene.Copies()[0]), "+7");
    m->GoldReduce(7);
    EXPECT_EQ(scene.counterText->text(), "5");
    // No time has passed since the gain, so its "+7" word is still copy 0 and the loss is copy 1.
    EXPECT_EQ(word_fixture::Scene::TextOf(scene.Copies()[1]), "-7");
    // Without the switch it keeps showing the foundation's coins.
    scene.counter->useSupermarketPurse = false;
    // The purse is now 5 + 7 - 7 + 1 = 6, yet the text turns to "0": the refresh still runs but
    // reads the other amount.
    m->GoldAdd(1);
    EXPECT_EQ(scene.counterText->text(), "0");
}

TEST(GoldCoinManager, PursesOverTheCoinKey) {
    SupermarketFixture f(false);
    GoldCoinManagerOld* old = nullptr;
    Text* shown = nullptr;
    f.t.Build([&] {
        GameObject* g = GameObject::CreateUI("Purse");
        shown = GameObject::CreateUI("Coins", g->transform())->AddComponent<Text>();
        old = g->AddComponent<GoldCoinManagerOld>();
        old->coinCount = shown;
        g->AddComponent<GoldCoinManager>();
    });
    // The display is held between 0 and 9999 whatever the preference contains.
    struct Row {
        int stored;
        const char* shows;
    } rows[] = {{12000, "9999"}, {-5, "0"}, {30, "30"}};
    for (const Row& r : rows) {
        PlayerPrefs::SetInt("Coin", r.stored);
        old->UpdateDisplay();
        EXPECT_EQ(shown->text(), r.shows) << r.stored;
    }
    GoldCoinManager* purse = GoldCoinManager::Instance();
    ASSERT_NE(purse, nullptr);
    // Here an amount equal to the price is enough, unlike at the coin lock.
    EXPECT_TRUE(purse->CoinIsEnough(30));
    EXPECT_FALSE(purse->CoinIsEnough(31));
    // 30 - 10 = 20, and the test add brings back 10. The stored coin and the purse's own count
    // must agree afterwards, with one sound logged for each of the two changes.
    purse->CoinReduce(10);
    purse->TestAdd();
    EXPECT_EQ(PlayerSaveDataEx::GetCoin(), 30);
    EXPECT_EQ(purse->coinCount, 30);
    EXPECT_EQ(f.t.LogCount("play sound:金币"), 2u);
    // The older purse pays out its gain 2 s later, after the marks have flown.
    old->CoinAdd(5);
    EXPECT_EQ(PlayerSaveDataEx::GetCoin(), 30);
    f.t.Advance(2.1f);
    EXPECT_EQ(PlayerSaveDataEx::GetCoin(), 35);
    EXPECT_EQ(shown->text(), "35");
}
