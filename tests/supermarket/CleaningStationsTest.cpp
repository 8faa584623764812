// The cleaning stations' games on small scenes built here: the goods swap, the bins and shelf places,
// the fly game with its time scale, the bubble game and the cleaning managers.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "supermarket/cleaning/GhostChuiZiAnim.h"
#include "supermarket/cleaning/GhostGame.h"
#include "supermarket/cleaning/GhostItemCtrl.h"
#include "supermarket/cleaning/GhostPetTrigger.h"
#include "supermarket/cleaning/PaoPaoDisplayAnim.h"
#include "supermarket/cleaning/PaoPaoDisplayGameCtrl.h"
#include "supermarket/cleaning/RiYongPinQingJieGameManager.h"
#include "supermarket/cleaning/ShuiGuoQingJieGameManager.h"
#include "supermarket/room/HuanZhuangGameManager.h"
#include "supermarket/stations/GouWuManager.h"
#include "foundation/saveload/DisplaySL.h"
#include "supermarket/goods/LaJiTongAnim.h"
#include "supermarket/goods/LaJiTongAnim2.h"
#include "supermarket/goods/NewGoodsDisplayAnim2.h"
#include "supermarket/goods/NewGoodsDisplayAnim3.h"
#include "supermarket/goods/NewGoodsItem.h"
#include "supermarket/goods/NewGoodsMoveInGame2.h"
#include "supermarket/goods/OldGoodsMoveOutGame.h"
#include "supermarket/goods/ReplenishmentGame2.h"
#include "supermarket/goods/ReplenishmentGoodsItem.h"
#include "supermarket/goods/RequirementDisplayItem2.h"
#include "tests/supermarket/SupermarketFixture.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Without a parent the object is a root. The position is local, so a marker at y 50 under a bin
// lies 50 above that bin wherever the bin stands.
GameObject* Node(const std::string& name, Transform* parent = nullptr, Vector3 at = {}) {
    GameObject* g = GameObject::CreateUI(name, parent);
    g->transform()->SetLocalPosition(at);
    return g;
}

// A shared bar whose slider the tests read.
Slider* MakeBar() {
    GameObject* g = Node("Bar");
    auto* bar = g->AddComponent<ProgressBar>();
    // Makes this bar the shared one. The scenes below never hand the bar to a game, yet the games'
    // progress is expected to show on its slider.
    bar->IsInstance = true;
    g->AddComponent<ViewItemDisplay>();
    Slider* slider = Node("Slider", g->transform())->AddComponent<Slider>();
    bar->slider = slider;
    return slider;
}

// The item starts without targets. The game it is given to fills them in, and the tests read them
// back through targetTrans().
DragItem* MakeDragItem(const std::string& name, Transform* parent, Vector3 at = {}) {
    GameObject* g = Node(name, parent, at);
    g->AddComponent<ItemActionTrigger>()->isShowGuide = false;
    return g->AddComponent<DragItem>();
}

// Adds event counting to the supermarket fixture. Count hangs a listener on an event and returns
// an id, and Raised gives the number of raises since then, so Count has to be called before the
// step that may raise the event.
struct Ground : SupermarketFixture {
    explicit Ground(bool sample = false) : SupermarketFixture(sample) {}
    int Count(Event<>& e) {
        // The listener and the vector share ownership of the number, so it stays valid when the
        // vector grows and for as long as the event keeps the listener.
        auto counter = std::make_shared<int>(0);
        counters.push_back(counter);
        e.AddListener(Action<>([counter] { ++*counter; }));
        return static_cast<int>(counters.size()) - 1;
    }
    // The id is an index into this Ground's counters and is not range checked, so it must come
    // from Count on the same Ground.
    int Raised(int id) const { return *counters[static_cast<size_t>(id)]; }
    std::vector<std::shared_ptr<int>> counters;
};

// ---------------------------------------------------------------- goods swap

struct SwapScene {
    ReplenishmentGame2* game = nullptr;
    LaJiTongAnim2* bin = nullptr;
    Slider* slider = nullptr;
    Transform* content = nullptr;

    // Builds one shelf place per name, plus the bin, the basket and the card template. Names may
    // repeat, which is how a test gets two goods onto one card, and an empty list gives a swap
    // with nothing to do. The pointers kept here refer to objects of the scene, so use them only
    // while the Ground passed in is alive.
    SwapScene(Ground& g, const std::vector<std::string>& names, bool moveIn = true) {
        g.t.Build([&] {
            slider = MakeBar();
            GameObject* root = Node("SwapGame");
            game = root->AddComponent<ReplenishmentGame2>();
            game->isMoveIn = moveIn;
            Transform* shelf = Node("Shelf", root->transform())->transform();
            game->targetParent = shelf;
            for (size_t i = 0; i < names.size(); ++i) {
                GameObject* place = Node(names[i], shelf, {100.0f * static_cast<float>(i), 0, 0});
                auto* looks = place->AddComponent<ReplenishmentGoodsItem>();
                looks->imageOld = Node("Old", place->transform());
                // The child's name matters: the swap test looks up "New" on the drawn goods to see
                // that they still wear the old look.
                looks->imageNew = Node("New", place->transform());
            }
            GameObject* binObject = Node("Bin", nullptr, {0, -300, 0});
            bin = binObject->AddComponent<LaJiTongAnim2>();
            bin->slot = binObject->transform();
            bin->startPos = Node("BinTop", binObject->transform(), {0, 50, 0})->transform();
            bin->endPos = Node("BinBottom", binObject->transform(), {0, -50, 0})->transform();
            game->laJiTongTarget = binObject->transform();
            game->laJiTongView = binObject->AddComponent<ViewItemDisplay>();
            GameObject* basket = Node("Basket", nullptr, {500, -300, 0});
            game->lanZiView = basket->AddComponent<ViewItemDisplay>();
            content = basket->transform();
            game->content = content;
            // The parts the item refers to are children of the card itself. The tests rely on each
            // card made from this template having a count text and a drag slot of its own.
            GameObject* card = Node("CardTemplate");
            auto* item = card->AddComponent<RequirementDisplayItem2>();
            item->imageSlot = Node("ImageSlot", card->transform())->transform();
            item->dragSlot = Node("DragSlot", card->transform())->transform();
            item->numTxt = Node("Count", card->transform())->AddComponent<Text>();
            item->mark = Node("Mark", card->transform())->transform();
            game->itemPrefab = card;
        });
        // The goods are drawn and the cards filled during these frames, without Play. The tests
        // read scoreMax and the lists right after construction, so the frames have to run here.
        g.t.StepFrames(3);
    }
    // No bounds check: i must be below dragSlotList.size(). The position says nothing about which
    // good the card shows, so check its key.
    RequirementDisplayItem2* Card(size_t i) const { return game->dragSlotList[i].Get(); }
};

TEST(ReplenishmentGame2, DrawsUpToFivePlacesAndGroupsTheNewGoodsIntoCardsByName) {
    struct Row {
        std::vector<std::string> places;
        int scoreMax;
    };
    // Seven places give a round of five, three give a round of three, and allTargets still lists
    // every place. The names within a row differ, so there are as many cards as drawn goods.
    const Row rows[] = {{{"a", "b", "c", "d", "e", "f", "g"}, 5}, {{"a", "b", "c"}, 3}};
    for (const Row& row : rows) {
        Ground g;
        SwapScene s(g, row.places);
        EXPECT_EQ(s.game->scoreMax, row.scoreMax);
        EXPECT_EQ(s.game->allTargets.size(), row.places.size());
        EXPECT_EQ(s.game->oldDragItems.size(), static_cast<size_t>(row.scoreMax));
        EXPECT_EQ(s.game->dragSlotList.size(), static_cast<size_t>(row.scoreMax));
    }
    Ground g;
    // Two places share a name, so three goods make only two cards, one of them counting 2.
    SwapScene s(g, {"苹果", "苹果", "梨"});
    ASSERT_EQ(s.game->newDragItems.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(s.game->oldDragItems[i]->name == "苹果" || s.game->oldDragItems[i]->name == "梨");
        EXPECT_EQ(s.game->oldDragItems[i]->name, s.game->newDragItems[i]->name);
        EXPECT_FALSE(s.game->oldDragItems[i]->transform()->Find("New")->gameObject()->activeSelf());  // old look
    }
    ASSERT_EQ(s.game->dragSlotList.size(), 2u);
    // Either name may have been drawn first, so the cards are told apart by key.
    RequirementDisplayItem2* apples = s.Card(0)->key == "苹果" ? s.Card(0) : s.Card(1);
    RequirementDisplayItem2* pears = s.Card(0)->key == "梨" ? s.Card(0) : s.Card(1);
    EXPECT_EQ(apples->numTxt->text(), "2");
    EXPECT_EQ(apples->num, 2);
    EXPECT_EQ(pears->numTxt->text(), "X1");
    EXPECT_EQ(apples->dragSlot->childCount(), 2);

    // Throw the three, then place them: the bar moves by a third, the cards count down.
    s.game->Play();
    g.t.Advance(0.85f);
    for (size_t i = 0; i < 3; ++i) {
        // Calling the bin's AnimPlay with the good stands in for a drop. The score must still be i
        // after 1.15 s and be i + 1 after 1.5 s, when the bar has also arrived: for the second
        // throw at 2 / 3, about 0.667.
        s.bin->AnimPlay(s.game->oldDragItems[i].Get());
        g.t.Advance(1.15f);
        EXPECT_EQ(s.game->moveOutScore, static_cast<int>(i));
        g.t.Advance(0.35f);
        EXPECT_EQ(s.game->moveOutScore, static_cast<int>(i) + 1);
        EXPECT_NEAR(s.slider->value(), static_cast<float>(i + 1) / 3, 1e-3);
    }
    const int ended = g.Count(s.game->finEvent);
    g.t.Advance(0.5f + 0.8f + 0.9f);  // bar hidden, basket shown, goods playable
    for (size_t i = 0; i < 3; ++i) {
        GameObject* fresh = s.game->newDragItems[i].Get();
        // Find goes by name, and two places may be called the same, so this can be the other one's
        // place. That is why only the names are compared below, while the good is placed on the
        // target it carries itself.
        Transform* place = s.game->targetParent->Find(fresh->name);
        // The place of a good's own copy: the copy's only target.
        Transform* own = (*fresh->GetComponent<DragItem>()->targetTrans())[0].Get();
        ASSERT_TRUE(own);
        EXPECT_EQ(own->gameObject()->name, place->gameObject()->name);
        own->GetComponent<NewGoodsDisplayAnim3>()->AnimPlay(fresh);
        g.t.Advance(1.3f);
    }
    g.t.Advance(1.0f);  // the last count
    EXPECT_EQ(apples->num, 0);
    EXPECT_EQ(pears->num, 0);
    EXPECT_FALSE(apples->numTxt->gameObject()->activeSelf());  // the done mark replaced the count
    EXPECT_EQ(g.Raised(ended), 0);
    // The last good was placed 1.3 + 1.0 = 2.3 s ago and the end has not come; by 2.5 s it must
    // have. With the 1.2 s delay, that puts the last count between 1.1 and 1.3 s after the
    // placing.
    g.t.Advance(0.2f);
    EXPECT_EQ(g.Raised(ended), 1);  // 1.2 s after the last count
}

TEST(ReplenishmentGame2, WithoutMoveInEndsAfterTheThrowsAndWithNoPlaceAtPlay) {
    {
        // The inner block destroys this Ground and its scene before the second one is built.
        Ground g;
        SwapScene s(g, {"a"}, false);
        const int ended = g.Count(s.game->finEvent);
        s.game->Play();
        g.t.Advance(0.85f);
        s.bin->AnimPlay(s.game->oldDragItems[0].Get());
        // Adds up to 2.45 s after the throw: 1.25 s for the score, 0.5 s until the success effects
        // and 0.7 s of the 0.8 s that follow them. The next 0.1 s crosses the end.
        g.t.Advance(1.25f + 0.5f + 0.7f);
        EXPECT_EQ(g.Raised(ended), 0);
        g.t.Advance(0.1f);
        EXPECT_EQ(g.Raised(ended), 1);  // 0.8 s after the success effects
    }
    Ground g;
    SwapScene s(g, {});
    // With no place to swap, the end is raised inside Play itself, so the counter has to be hung
    // up before that call.
    const int ended = g.Count(s.game->finEvent);
    s.game->Play();
    EXPECT_EQ(g.Raised(ended), 1);
    EXPECT_EQ(g.t.LogCount("ReplenishmentGame2: no shelf place to swap"), 1u);
}

// ---------------------------------------------------------------- bins and shelf places

TEST(LaJiTongAnim, CountsEachGoodOnePointTwoSecondsAfterItsDropAndWarnsOnAMismatch) {
    Ground g;
    OldGoodsMoveOutGame* game = nullptr;
    LaJiTongAnim* bin = nullptr;
    Slider* slider = nullptr;
    std::vector<DragItem*> goods;
    g.t.Build([&] {
        slider = MakeBar();
        GameObject* root = Node("OldGoods");
        game = root->AddComponent<OldGoodsMoveOutGame>();
        GameObject* binObject = Node("Bin", nullptr, {0, -300, 0});
        bin = binObject->AddComponent<LaJiTongAnim>();
        // One fewer than the four goods offered below, which brings out the warning. The bin's own
        // number decides the end: three counts finish the game while the fourth good is still
        // lying there.
        bin->scoreMax = 3;
        bin->slot = binObject->transform();
        bin->startPos = Node("Top", binObject->transform(), {0, 50, 0})->transform();
        bin->endPos = Node("Bottom", binObject->transform(), {0, -50, 0})->transform();
        game->moveTarget = binObject->transform();
        for (int i = 0; i < 4; ++i) {
            goods.push_back(MakeDragItem("Good" + std::to_string(i), root->transform(), {100.0f * static_cast<float>(i), 0, 0}));
            game->dragItems.emplace_back(goods.back());
        }
    });
    g.t.StepFrames(2);
    const int ended = g.Count(game->finEvent);
    game->Play();
    EXPECT_EQ(g.t.LogCount("OldGoodsMoveOutGame: the bin counts to 3 but 4 goods are offered", LogLevel::Warning), 1u);
    g.t.Advance(0.85f);
    EXPECT_EQ((*goods[0]->targetTrans())[0].Get(), bin->transform());
    // Three quick drops give three counts, each 1.2 s after its own drop.
    for (int i = 0; i < 3; ++i) {
        // The drops fall at 0, 0.3 and 0.6 s, so the counts are due at 1.2, 1.5 and 1.8 s. The
        // loop leaves the clock at 0.9 s with no count yet, 1.25 s shows one and 2.0 s shows all
        // three. A single timer restarted by each drop would fail here.
        bin->AnimPlay(goods[static_cast<size_t>(i)]->gameObject());
        g.t.Advance(0.3f);
    }
    EXPECT_EQ(bin->score, 0);
    g.t.Advance(0.35f);  // 1.25 s after the first drop
    EXPECT_EQ(bin->score, 1);
    g.t.Advance(0.75f);
    EXPECT_EQ(bin->score, 3);
    EXPECT_NEAR(slider->value(), 1.0f, 1e-3);
    // The bin's slot is its own transform, so a thrown good ends up as the bin's child.
    EXPECT_EQ(goods[0]->transform()->parent(), bin->transform());
    EXPECT_EQ(g.Raised(ended), 0);
    g.t.Advance(1.5f);
    EXPECT_EQ(g.Raised(ended), 1);  // 1.5 s after the big success
}

TEST(NewGoodsMoveInGame2, FillsUpToEightMarkedPlacesAndEndsOnTheLastOrAtPlayWithNone) {
    struct Row {
        int places;
        int scoreMax;
    };
    // Twelve places are cut to eight, five are all used, and none is the empty case that ends
    // within Play. scoreMax is already settled before Play is called.
    for (const Row row : {Row{12, 8}, Row{5, 5}, Row{0, 0}}) {
        Ground g;
        NewGoodsMoveInGame2* game = nullptr;
        g.t.Build([&] {
            GameObject* root = Node("MoveIn");
            game = root->AddComponent<NewGoodsMoveInGame2>();
            game->targetParent = Node("Shelf", root->transform())->transform();
            game->content = Node("Basket", root->transform())->transform();
            for (int i = 0; i < row.places; ++i)
                Node("Good" + std::to_string(i), game->targetParent.Get(), {50.0f * static_cast<float>(i), 0, 0})
                    ->AddComponent<NewGoodsItem>();
        });
        g.t.StepFrames(2);
        EXPECT_EQ(game->scoreMax, row.scoreMax);
        const int ended = g.Count(game->finEvent);
        game->Play();
        if (row.places == 0) {
            EXPECT_EQ(g.Raised(ended), 1);
            EXPECT_EQ(g.t.LogCount("NewGoodsMoveInGame2: no marked place to fill"), 1u);
            // There is no copy to place in the empty row, so the remaining steps do not apply.
            continue;
        }
        g.t.Advance(0.85f);
        for (const Ref<GameObject>& copy : game->dragItems) {
            Transform* place = (*copy->GetComponent<DragItem>()->targetTrans())[0].Get();
            EXPECT_EQ(place->gameObject()->name, copy->name);  // each filled by a copy of its own good
            // All copies are placed at the same instant, so up to eight counts run side by side,
            // and 1.25 s later every one of them must be in.
            place->GetComponent<NewGoodsDisplayAnim2>()->AnimPlay(copy.Get());
        }
        g.t.Advance(1.25f);
        EXPECT_EQ(game->score, row.scoreMax);
        g.t.Advance(1.5f);
        EXPECT_EQ(g.Raised(ended), 1);
    }
}

// ---------------------------------------------------------------- flies

struct FlyScene {
    GhostGame* game = nullptr;
    DragItem* swatter = nullptr;
    Slider* slider = nullptr;
    Transform* pet = nullptr;

    // Builds the fly game with a single flight path from x -1000 to x 1000, a swatter, a pet and
    // the fly templates. The tests here all use the default of one template.
    FlyScene(Ground& g, int templates = 1) {
        g.t.Build([&] {
            slider = MakeBar();
            GameObject* root = Node("GhostGame");
            root->AddComponent<ViewItemDisplay>();
            game = root->AddComponent<GhostGame>();
            game->startPosArray.emplace_back(Node("Left", root->transform(), {-1000, 0, 0})->transform());
            game->endPosArray.emplace_back(Node("Right", root->transform(), {1000, 0, 0})->transform());
            game->ghostParent = Node("Flies", root->transform())->transform();
            GameObject* prefabs = Node("Templates", root->transform());
            // The templates sit under an inactive parent so that they do not act as flies
            // themselves. The flies in play are children of ghostParent.
            prefabs->SetActive(false);
            game->ghostPrefabsTran = prefabs->transform();
            for (int i = 0; i < templates; ++i) {
                GameObject* fly = Node("Fly", prefabs->transform());
                auto* ctrl = fly->AddComponent<GhostItemCtrl>();
                GameObject* body = Node("moveItem", fly->transform());
                // The collider sits on the moving body, not on the fly's root. The tests hand this
                // collider to the pet, which has to get from it to the fly it belongs to.
                body->AddComponent<BoxCollider2D>();
                ctrl->moveItem = body->transform();
                ctrl->display = Node("Display", body->transform())->transform();
                GameObject* hit = Node("Hit", body->transform());
                // The object with this component is what the swatter is aimed at: its transform is
                // the one that appears in the swatter's target list.
                hit->AddComponent<GhostChuiZiAnim>()->slot = Node("Slot", hit->transform())->transform();
            }
            swatter = MakeDragItem("Swatter", root->transform(), {0, -400, 0});
            swatter->gameObject()->AddComponent<ViewItemDisplay>();
            swatter->playForever = true;
            game->dragItem = swatter;
            pet = Node("Pet", root->transform(), {0, 200, 0})->transform();
            // The tests call OnTriggerEnter2D on this component by hand instead of waiting for a
            // flight to cross the pet.
            pet->gameObject()->AddComponent<GhostPetTrigger>();
        });
        g.t.StepFrames(2);
    }
    // Returns null when there are not that many flies. The index counts the children present now,
    // so it shifts as flies are removed; keep the pointer to follow one fly.
    GhostItemCtrl* Fly(int i = 0) const {
        Transform* flies = game->ghostParent.Get();
        return i < flies->childCount() ? flies->GetChild(i)->GetComponent<GhostItemCtrl>() : nullptr;
    }
    // Plays the hit directly, without a drag. The fly must not be null.
    void Hit(GhostItemCtrl* fly) const { fly->GetComponentInChildren<GhostChuiZiAnim>()->AnimPlay(swatter->gameObject()); }
};

TEST(GhostGame, TheTeachingFreezeEndsWithTheFirstHitAndTheHitScoresOnItsClock) {
    Ground g;
    FlyScene s(g);
    s.game->Play();
    // 4.9 s and then 5.1 s after Play bracket the start of the hint, which slows the time scale.
    g.t.Advance(4.9f);
    EXPECT_EQ(Time::timeScale(), 1);
    g.t.Advance(0.2f);
    EXPECT_FLOAT_EQ(Time::timeScale(), GhostGame::kTeachTimeScale);
    GhostItemCtrl* fly = s.Fly();
    ASSERT_TRUE(fly);
    s.Hit(fly);
    // Checked without stepping the clock: the hit itself gives the normal scale back, so the
    // delays that follow run at full speed.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(s.game->isTeaching);
    g.t.Advance(0.35f);
    EXPECT_FALSE(fly->isDead);
    g.t.Advance(0.1f);
    EXPECT_TRUE(fly->isDead);  // 0.4 s after the hit
    g.t.Advance(0.9f);
    EXPECT_EQ(s.game->score, 0);
    g.t.Advance(0.1f);
    EXPECT_EQ(s.game->score, 1);  // 1.4 s
    EXPECT_TRUE(g.t.LogContains("GhostGame: score 1"));
    // The clock goes from 1.45 s to 3.85 s after the hit, just before the bar moves. The next 0.3
    // s reaches 4.15 s, past the end of the move at 3.9 + 0.2 = 4.1 s. One hit out of four is
    // 0.25.
    g.t.Advance(2.4f);
    EXPECT_EQ(s.slider->value(), 0);
    g.t.Advance(0.3f);
    EXPECT_NEAR(s.slider->value(), 0.25f, 1e-3);  // 3.9 s after the hit, over 0.2 s
}

TEST(GhostGame, TheTimeScaleComesBackWhenTheGameGoesDuringTheHint) {
    enum class Leave { LoadScene, SwitchOff, NoFly };
    for (Leave leave : {Leave::LoadScene, Leave::SwitchOff, Leave::NoFly}) {
        Ground g(true);  // the sample scenes to load
        FlyScene s(g);
        // Has to be set before Play, so that the hint finds no fly when its time comes.
        if (leave == Leave::NoFly) s.game->scoreMax = 0;  // no fly is ever made
        s.game->Play();
        // Past the start of the hint at 5 s, so the slow scale is in force unless there was no fly
        // to teach.
        g.t.Advance(6.0f);
        if (leave == Leave::NoFly) {
            EXPECT_EQ(Time::timeScale(), 1);
            EXPECT_EQ(g.t.LogCount("GhostGame: no fly to teach"), 1u);
            continue;
        }
        EXPECT_FLOAT_EQ(Time::timeScale(), GhostGame::kTeachTimeScale);
        // No hit happens on either way out, so the game itself has to give the scale back as it
        // goes. The scale is static and shared: left slow, it would also slow whatever runs next.
        if (leave == Leave::LoadScene) g.t.engine().LoadSceneNow("仓库");
        else s.game->SetEnabled(false);
        g.t.StepFrames(2);
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

TEST(GhostGame, AFlyHitLateStillScoresAndAFlyReachingThePetAttacksOnce) {
    Ground g;
    FlyScene s(g);
    // Without the teaching there is no slowdown, so the times below are plain seconds of flight.
    s.game->isTeaching = false;
    s.game->Play();
    g.t.StepFrames(2);
    // The late hit further down is timed from here, however much time the checks in between use
    // up.
    const float lateStart = g.now();
    GhostItemCtrl* late = s.Fly();
    ASSERT_TRUE(late);
    ASSERT_EQ(s.swatter->targetTrans()->size(), 1u);

    // A flying fly meets the pet: it attacks, leaves the swatter's targets, scores nothing, goes 2.6 s later.
    g.t.Advance(2.5f);
    GhostItemCtrl* flying = s.Fly(1);
    ASSERT_TRUE(flying);
    // Tells later whether the object still exists. The raw pointer to the fly cannot, as it would
    // dangle once the fly is destroyed.
    Ref<GameObject> flyingObject(flying->gameObject());
    Collider2D* body = flying->moveItem->GetComponent<Collider2D>();
    Transform* target = flying->GetComponentInChildren<GhostChuiZiAnim>()->transform();
    // Compares addresses only and never looks into the target.
    auto targeted = [&] {
        for (const Ref<Transform>& t : *s.swatter->targetTrans())
            if (t.Get() == target) return true;
        return false;
    };
    EXPECT_TRUE(targeted());
    auto* pet = s.pet->GetComponent<GhostPetTrigger>();
    pet->OnTriggerEnter2D(body);
    // The second entry must change nothing: the fly goes once, between 2.55 and 2.65 s after the
    // attack.
    pet->OnTriggerEnter2D(body);
    EXPECT_FALSE(flying->isActive);
    EXPECT_FALSE(targeted());
    g.t.Advance(2.55f);
    EXPECT_TRUE(flyingObject);
    g.t.Advance(0.1f);
    EXPECT_FALSE(flyingObject);
    EXPECT_EQ(s.game->score, 0);

    // The first fly hit 9.7 s into its 10 s flight: the flight's end does not take it; it scores at 11.1 s.
    g.t.Advance(lateStart + 9.7f - g.now());
    ASSERT_TRUE(late->isActive);
    s.Hit(late);
    // 9.7 + 1.35 = 11.05 s is already past the flight's end at 10 s and still short of the score;
    // 11.15 s is beyond it.
    g.t.Advance(1.35f);
    EXPECT_EQ(s.game->score, 0);
    g.t.Advance(0.1f);
    EXPECT_EQ(s.game->score, 1);

    // A hit fly entering the pet does nothing.
    GhostItemCtrl* next = nullptr;
    // There is no break, so the last fly in the list that is active and not yet hit is kept.
    for (int i = 0; i < s.game->ghostParent->childCount(); ++i)
        if (GhostItemCtrl* f = s.Fly(i); f && f->isActive && !f->isDead) next = f;
    ASSERT_TRUE(next);
    s.Hit(next);
    g.t.Advance(0.45f);
    ASSERT_TRUE(next->isDead);
    pet->OnTriggerEnter2D(next->moveItem->GetComponent<Collider2D>());
    // The fly above was inactive right after it met the pet; this one stays active because it was
    // already dead.
    EXPECT_TRUE(next->isActive);
}

TEST(GhostGame, EndsOnTheFourthHitOnceNoFlyIsLeftAndRaisesOncePerTenSeconds) {
    Ground g;
    FlyScene s(g);
    s.game->isTeaching = false;
    const int ended = g.Count(s.game->finEvent);
    s.game->Play();
    int hits = 0;
    ASSERT_TRUE(g.StepUntil(
        [&] {
            // Stops hitting after four, so that other flies may still be in the air when the score
            // is full. The child count is read afresh on every pass because flies come and go
            // while the clock advances inside the loop.
            for (int i = 0; i < s.game->ghostParent->childCount(); ++i)
                if (GhostItemCtrl* f = s.Fly(i); f && f->isActive && !f->isDead && hits < 4) {
                    s.Hit(f);
                    ++hits;
                    // Longer than the 0.4 s a hit takes to mark the fly dead, so the same fly is
                    // not hit twice.
                    g.t.Advance(0.7f);
                }
            return s.game->score == 4;
        },
        60));
    EXPECT_LE(s.game->ghostParent->childCount(), GhostGame::kMaxFlies);
    EXPECT_EQ(g.Raised(ended), 0);  // flies still flying are waited for
    // A flight lasts 10 s, so a limit of 12 leaves time even for a fly that has just set off.
    ASSERT_TRUE(g.StepUntil([&] { return s.game->ghostParent->childCount() == 0; }, 12));
    g.t.StepFrames(2);
    EXPECT_EQ(g.Raised(ended), 1);
    EXPECT_FALSE(s.game->isPlaying);
    // A further Finish straight after the end must not raise the event again.
    s.game->Finish();
    EXPECT_EQ(g.Raised(ended), 1);
}

// ---------------------------------------------------------------- bubbles

TEST(PaoPaoDisplayGameCtrl, FiveSpotsStepTheBarAndTheFifthEndsItNoSpotEndsAtPlay) {
    for (int spots : {5, 0}) {
        Ground g;
        PaoPaoDisplayGameCtrl* game = nullptr;
        DragItem* sponge = nullptr;
        Slider* slider = nullptr;
        g.t.Build([&] {
            slider = MakeBar();
            GameObject* root = Node("Bubbles");
            game = root->AddComponent<PaoPaoDisplayGameCtrl>();
            for (int i = 0; i < spots; ++i) {
                GameObject* spot = Node("Spot" + std::to_string(i), root->transform(), {100.0f * static_cast<float>(i), 0, 0});
                // Each spot carries its bubble as a child with a view of its own.
                Node("PaoPao", spot->transform())->AddComponent<ViewItemDisplay>();
                spot->AddComponent<PaoPaoDisplayAnim>();
            }
            sponge = MakeDragItem("Sponge", nullptr, {0, -300, 0});
            game->dragItem = sponge;
        });
        g.t.StepFrames(2);
        const int ended = g.Count(game->finEvent);
        game->Play();
        if (spots == 0) {
            EXPECT_EQ(g.Raised(ended), 1);
            EXPECT_EQ(g.t.LogCount("PaoPaoDisplayGameCtrl: no spot to wipe"), 1u);
            continue;
        }
        EXPECT_EQ(sponge->targetTrans()->size(), 5u);
        for (int i = 0; i < 5; ++i) {
            game->paoPaoDisplayAnims[static_cast<size_t>(i)]->AnimPlay(sponge->gameObject());
            EXPECT_TRUE(sponge->isInAction);
            // The fifth wipe raises the end inside AnimPlay, before the clock moves, so the end
            // does not wait for the bar to fill.
            EXPECT_EQ(g.Raised(ended), i == 4 ? 1 : 0);
            g.t.Advance(0.25f);
            EXPECT_FALSE(sponge->isInAction);  // free again at once
            // Each of the five spots is worth 0.2, so the bar stands at 0.6 after the third.
            EXPECT_NEAR(slider->value(), 0.2f * static_cast<float>(i + 1), 1e-3);
        }
    }
}

// ---------------------------------------------------------------- managers

TEST(CleaningManagers, TheFruitSwapStartsTwoSecondsAfterTheFliesAndTheDailySwapFinishesAfterOnePointFive) {
    Ground g;
    ShuiGuoQingJieGameManager* fruit = nullptr;
    RiYongPinQingJieGameManager* daily = nullptr;
    GouWuManager* station = nullptr;
    FlyScene flies(g);
    SwapScene swap(g, {});  // nothing to swap: each swap ends as it starts
    SwapScene dailySwap(g, {});
    g.t.Build([&] {
        // Neither cleaning manager is given this object, yet the end of each is expected to raise
        // its finEvent too.
        station = Node("GouWuManager")->AddComponent<GouWuManager>();
        GameObject* root = Node("QingJie");
        fruit = root->AddComponent<ShuiGuoQingJieGameManager>();
        fruit->cangYingGame = flies.game;
        fruit->replenishmentGame2 = swap.game;
        daily = root->AddComponent<RiYongPinQingJieGameManager>();
        daily->replenishmentGame = dailySwap.game;
    });
    g.t.StepFrames(2);
    const int stationEnded = g.Count(station->finEvent);
    const int fruitEnded = g.Count(fruit->finEvent);
    fruit->Play();
    EXPECT_TRUE(flies.game->isPlaying);
    // Raises the end by hand without playing the flies. The test then runs for only 1.95 + 0.1 +
    // 1.45 + 0.1 = 3.6 s, which stays short of the fly game's hint at 5 s, so the time scale
    // remains 1 throughout.
    flies.game->finEvent.Invoke();  // the fly game's end
    g.t.Advance(1.95f);
    EXPECT_EQ(g.Raised(fruitEnded), 0);
    g.t.Advance(0.1f);
    // Exactly one message shows that the fruit swap has started and the daily one has not. The
    // empty swap ends inside its own Play, so the manager's end comes at the same moment.
    EXPECT_EQ(g.t.LogCount("ReplenishmentGame2: no shelf place to swap"), 1u);
    EXPECT_EQ(g.Raised(fruitEnded), 1);
    EXPECT_EQ(g.Raised(stationEnded), 1);

    const int dailyEnded = g.Count(daily->finEvent);
    daily->Play();
    g.t.Advance(1.45f);
    EXPECT_EQ(g.Raised(dailyEnded), 0);
    g.t.Advance(0.1f);
    EXPECT_EQ(g.Raised(dailyEnded), 1);
    // The counter runs on from the fruit part: one raise from each manager.
    EXPECT_EQ(g.Raised(stationEnded), 2);
}

TEST(HuanZhuangGameManager, NextStoresTheShownItemsAndAsksForTheReturnSceneEachTap) {
    Ground g(true);
    HuanZhuangGameManager* room = nullptr;
    g.t.Build([&] {
        GameObject* root = Node("HuanZhuang");
        room = root->AddComponent<HuanZhuangGameManager>();
        room->returnSceneName = "超市";
        auto* shown = root->AddComponent<DisplaySL>();
        shown->keyName = "RoomShown";
        // The first item is switched off below, so only the second one, at index 1, is shown, and
        // the stored text is that index with its separator: "1|".
        shown->displayItems = {Node("Hat1", root->transform())->transform(), Node("Hat2", root->transform())->transform()};
        shown->displayItems[0]->gameObject()->SetActive(false);
        room->displaySL = shown;
        GameObject* next = Node("Next", root->transform());
        next->AddComponent<Image>();
        room->nextBtn = next->AddComponent<Button>();
    });
    g.t.StepFrames(2);
    const int ended = g.Count(room->finEvent);
    ASSERT_TRUE(SupermarketFixture::Press("Next"));
    EXPECT_EQ(PlayerPrefs::GetString("RoomShown"), "1|");
    EXPECT_EQ(g.Raised(ended), 1);
    // Replaces the stored text, so that finding "1|" again proves the second tap wrote it and it
    // is not left over from the first.
    PlayerPrefs::SetString("RoomShown", "");
    ASSERT_TRUE(SupermarketFixture::Press("Next"));  // while the load runs: stored and raised again
    EXPECT_EQ(PlayerPrefs::GetString("RoomShown"), "1|");
    EXPECT_EQ(g.Raised(ended), 2);
    // Two requests for the same scene must still end with arriving there.
    EXPECT_TRUE(g.Arrive("超市"));
}

}  // namespace
