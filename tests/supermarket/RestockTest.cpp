/*
 * Puts a shelf of goods under a shopping game and a restocking game and checks what a refill does
 * to the goods, the purse and the stored list of sold keys. The fixture's constructor does the
 * whole setup in a fixed order: store and purse first, then the objects, one frame, the shop's
 * load and last the restocking game's Init. Both games share the goods' parent and the save key
 * "shelf", which ties a sold good to its card. The tests then call the restocking game directly
 * and read back the purse, the sold flags and the finish counter.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "supermarket/stations/ReplenishmentGame.h"
#include "supermarket/stations/RequirementDisplayItem.h"
#include "supermarket/stations/ShoppingDragItem.h"
#include "supermarket/stations/ShoppingGame.h"
#include "tests/supermarket/SupermarketFixture.h"
#include "ui/lists/ScrollLists.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// A shelf of goods (name, save key) with the restocking game over it, the sample's card and page
// templates, and the sold keys stored under "shelf" before the game is set up.
struct Restock : SupermarketFixture {
    ReplenishmentGame* game = nullptr;
    ShoppingGame* shop = nullptr;
    std::vector<ShoppingDragItem*> goods;
    int finished = 0;

    Restock(std::vector<std::pair<std::string, std::string>> shelf, const std::string& sold, int purse) {
        PlayerPrefs::SetString("shelf", sold);
        M()->goldCoin = purse;
        t.Build([&] {
            GameObject* canvas = GameObject::CreateUI("Canvas");
            GameObject* parent = GameObject::CreateUI("Goods", canvas->transform());
            for (const auto& [name, key] : shelf) {
                GameObject* g = GameObject::CreateUI(name, parent->transform());
                g->AddComponent<ItemActionTrigger>();
                g->AddComponent<DragItem>();
                auto* good = g->AddComponent<ShoppingDragItem>();
                // The sold text names goods by this key, with a comma after each, so "a,b,d,"
                // means the first, second and fourth good of a shelf keyed a to d.
                good->saveKey = key;
                goods.push_back(good);
            }
            shop = GameObject::CreateUI("Shop", canvas->transform())->AddComponent<ShoppingGame>();
            shop->shoppingItemParent = parent->transform();
            shop->saveKey = "shelf";
            GameObject* g = GameObject::CreateUI("Restock", canvas->transform());
            game = g->AddComponent<ReplenishmentGame>();
            game->saveKey = "shelf";
            game->goodsParent = parent->transform();
            game->prefab = Resources::Load("Supermarket/RestockCard");
            game->tablePrefab = Resources::Load("Supermarket/RestockPage");
            game->tableSlotParent = GameObject::CreateUI("Pages", g->transform())->transform();
            GameObject* offer = GameObject::CreateUI("Offer", g->transform());
            game->guangGaoView = offer->AddComponent<ViewItemDisplay>();
            GameObject* next = GameObject::CreateUI("Next", g->transform());
            next->AddComponent<ViewItemDisplay>();
            game->nextBtn = next->AddComponent<Button>();
            // One guide mark a name, not a good: insert reports false for a repeated name, so
            // three bananas and an apple give two marks.
            std::set<std::string> marked;
            for (const auto& [name, key] : shelf)
                if (marked.insert(name).second)
                    game->queHuoGuideList.emplace_back(GameObject::CreateUI(name, g->transform())->transform());
            game->finEvent.AddListener(Action<>([this] { ++finished; }));
        });
        t.Step();
        // The shop loads first, so that the goods' sold state can be in place when Init makes the
        // cards.
        shop->Load();
        game->Init();
    }
    int Pages() const { return game->tableSlotParent->childCount(); }
    // Adds the flags as 0 or 1, giving the number of goods still marked sold. Two sold bananas and
    // a sold apple give 3, and 1 once the bananas are refilled.
    int Sold() const {
        int n = 0;
        for (ShoppingDragItem* g : goods) n += g->isUsed;
        return n;
    }
};

}  // namespace

TEST(ReplenishmentGame, OneCardAKindFourAPage) {
    {
    // The inner block ends this fixture before the next one is built, so the two never exist
    // together; both write the same "shelf" key.
    Restock three({{"香蕉", "a"}, {"苹果", "b"}, {"梨", "c"}, {"桃", "d"}}, "a,b,c,", 100);
    EXPECT_EQ(three.game->scoreMax, 3);
    EXPECT_EQ(three.game->dragItems.size(), 3u);
    EXPECT_EQ(three.Pages(), 1);
    int marks = 0;
    // The peach is unsold, so its mark stays off and three of the four are active.
    for (const Ref<Transform>& m : three.game->queHuoGuideList) marks += m->gameObject()->activeSelf();
    EXPECT_EQ(marks, 3);
    for (const Ref<DragItem>& copy : three.game->dragItems) {
        EXPECT_TRUE(copy->playForever);
        EXPECT_EQ(copy->GetItemActionTrigger()->targetTrans.size(), 1u);  // the sold good of its name
        EXPECT_FALSE(copy->GetItemActionTrigger()->isShowGuide);
    }
    }
    Restock five({{"香蕉", "a"}, {"苹果", "b"}, {"梨", "c"}, {"桃", "d"}, {"草莓", "e"}}, "a,b,c,d,e,", 100);
    // Five sold kinds make five cards: four on the first page and one on the second.
    EXPECT_EQ(five.Pages(), 2);
}

TEST(ReplenishmentGame, RefillsAKindForItsPurchasePrice) {
    struct Row {
        int purse;
        // A purse of 3 fails against an asked price of 3, because the purse must hold more than
        // the price. With 10 the refill goes ahead and leaves 8, as two goods at 1 are paid.
        bool refilled;
    } rows[] = {{10, true}, {3, false}};
    for (const Row& r : rows) {
        // Three bananas on the shelf, two of them sold: the test asks for three, two are paid.
        Restock s({{"香蕉", "a"}, {"香蕉", "b"}, {"香蕉", "c"}, {"苹果", "d"}}, "a,b,d,", r.purse);
        EXPECT_EQ(s.game->GetTotalPrice("香蕉"), 3);
        s.game->ShowItems("香蕉");
        EXPECT_EQ(s.M()->goldCoin, r.refilled ? r.purse - 2 : r.purse) << r.purse;
        EXPECT_EQ(s.M()->SpendGoldCoins, r.refilled ? 2 : 0);
        EXPECT_EQ(s.Sold(), r.refilled ? 1 : 3);
        EXPECT_EQ(s.game->guangGaoView->isShowing(), !r.refilled);
        // The apple is still sold at this point, so refilling one kind must not end the game.
        EXPECT_EQ(s.finished, 0);
        if (!r.refilled) continue;
        s.game->ShowItems("苹果");  // the last kind: stored empty, ended at once
        EXPECT_EQ(s.finished, 1);
        EXPECT_EQ(PlayerPrefs::GetString("shelf"), "");
    }
}

TEST(ReplenishmentGame, AVideoRefillsForFreeAndTheWayOutSaves) {
    // With an empty purse no kind can be bought, so the goods can come back only by the free way.
    Restock s({{"香蕉", "a"}, {"苹果", "b"}}, "a,b,", 0);
    s.game->CommitClick();  // no ad manager: the offer closes, the way out shows
    EXPECT_TRUE(s.t.LogContains("no ad manager"));
    EXPECT_TRUE(s.game->nextBtn->GetComponent<ViewItemDisplay>()->isShowing());
    // Called directly, as no video runs here. The goods come back with a delay, between 0.7 and
    // 0.9 s after the call.
    s.game->FinishAction();
    s.t.Advance(0.7f);
    EXPECT_EQ(s.Sold(), 2);
    s.t.Advance(0.2f);
    EXPECT_EQ(s.Sold(), 0);
    EXPECT_EQ(s.M()->goldCoin, 0);
    EXPECT_EQ(s.finished, 0);  // it waits for the way out
    s.game->nextBtn->onClick.Invoke();
    EXPECT_EQ(s.finished, 1);
    EXPECT_EQ(PlayerPrefs::GetString("shelf"), "");

}

// Nothing sold: the game ends as it is played; a sold good without its key is logged, not stored.
TEST(ReplenishmentGame, NothingSoldEndsAtPlay) {
    Restock none({{"香蕉", "a"}, {"苹果", ""}}, "", 10);
    // Marked after Init, so the game meets at Play a sold good that it made no card for and that
    // has no key to store.
    none.goods[1]->SetUsed(true);
    none.game->Play();
    EXPECT_EQ(none.finished, 1);
    EXPECT_TRUE(none.t.LogContains("缺少saveKey", LogLevel::Error));
    EXPECT_EQ(PlayerPrefs::GetString("shelf"), "");
}
