// Plays the sample supermarket in code, as a child would: objects found by name, buttons pressed by
// their click, goods dragged with the pointer (a screen pixel is a world point x 100 + (960, 540)).
#pragma once

#include "interaction/drag/DragItem.h"
#include "supermarket/goods/OldGoodsMoveOutGame.h"
#include "supermarket/cleaning/GhostChuiZiAnim.h"
#include "supermarket/cleaning/GhostGame.h"
#include "supermarket/cleaning/GhostItemCtrl.h"
#include "supermarket/goods/ReplenishmentGame2.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "interaction/drag/DragItem.h"
#include "minigames/mabu/MaBuCaAnim2.h"
#include "minigames/mabu/MaBuGame.h"
#include "supermarket/hall/QingJieGongJuGame.h"
#include "supermarket/stations/CounterGame.h"
#include "supermarket/stations/ShoppingGame.h"
#include "supermarket/hall/SupermarketDisplayCtrl.h"
#include "supermarket/state/MyConst.h"
#include "supermarket/state/Stations.h"
#include "tests/supermarket/SupermarketFixture.h"
#include "ui/scenes/MySceneLoader.h"

struct DayPlayer : SupermarketFixture {
    int goodsSold = 0;

    static engine::Vector2 Pixel(engine::Transform* node) {
        const engine::Vector3 p = node->position();
        return {960 + p.x * 100, 540 + p.y * 100};
    }
    // Holds the pointer on `from`, carries it onto `to` and lets go.
    void DragTo(engine::Transform* from, engine::Transform* to) {
        const engine::Vector2 a = Pixel(from), b = Pixel(to);
        t.PointerDown(a);
        for (int i = 1; i <= 8; ++i) t.PointerMove(engine::Vector2::Lerp(a, b, static_cast<float>(i) / 8));
        t.StepFrames(3);
        t.PointerUp();
        t.Advance(0.5f);
    }
    // Presses a button once the loader's fade lets it be pressed.
    static bool Loading() {
        const MySceneLoader* loader = MySceneLoader::SceneLoaderInstance.Get();
        return loader && loader->Loading;
    }
    bool PressWhenReady(const std::string& name) {
        return StepUntil([&] { return Active(name) && !Loading() && Press(name); }, 10);
    }

    // The hall open after the day's first Play.
    bool OpenHall() {
        t.engine().LoadSceneNow("超市");
        t.Advance(0.5f);
        return scene() == "超市";
    }

    // Cleans the one dirty station of the day, wherever its game is.
    bool CleanDirty() {
        SupermarketGameManager* m = M();
        const StationRow* dirty = nullptr;
        for (int i = 0; i < 10; ++i)
            if (m->*(stations::ByDirtIndex(i)->dirty)) dirty = stations::ByDirtIndex(i);
        if (!dirty) return false;
        const std::string key = dirty->key;
        if (!StepUntil([&] { return Active("QingJie_" + key); }, 3)) return false;
        if (!PressWhenReady("QingJie_" + key)) return false;
        if (key == "qingJieGongJu") return WipeTools();
        if (key == "gouWuLan") return TidyBaskets();
        if (!Arrive(dirty->scene)) return false;
        t.Advance(3.0f);
        if (Find<GhostGame>("GhostGame") && !SwatFlies()) return false;
        if (Find<ReplenishmentGame2>("ReplenishmentGame2")) {
            if (!SwapGoods()) return false;
        } else if (Active("Sponge")) {
            WipeSpots();
        } else if (Active("LaJiTong")) {
            ThrowOldGoods();
        } else if (!Press("Clean")) {
            return false;
        }
        t.Advance(2.0f);
        if (!Press("VictoryNext")) return false;
        return Arrive("超市");
    }

    // Hits each flying fly with the swatter in code (they move) until the fly game is over.
    bool SwatFlies() {
        auto* game = Find<GhostGame>("GhostGame");
        engine::GameObject* swatter = game->dragItem->gameObject();
        return StepUntil(
            [&] {
                for (int i = 0; i < game->ghostParent->childCount(); ++i) {
                    auto* fly = game->ghostParent->GetChild(i)->GetComponent<GhostItemCtrl>();
                    if (!fly || !fly->isActive || fly->isDead) continue;
                    fly->GetComponentInChildren<GhostChuiZiAnim>()->AnimPlay(swatter);
                    t.Advance(0.7f);
                    game->dragItem->BackHomeImmediate();
                    break;
                }
                return !game->isPlaying;
            },
            60);
    }

    // The swap: each old copy dragged into the bin, then each new good from the basket onto its place.
    bool SwapGoods() {
        ReplenishmentGame2* swap = Find<ReplenishmentGame2>("ReplenishmentGame2");
        if (!StepUntil([&] { return swap->laJiTongView->isShowing(); }, 5)) return false;
        t.Advance(1.0f);
        for (const engine::Ref<engine::GameObject>& old : swap->oldDragItems) DragTo(old->transform(), swap->laJiTongTarget.Get());
        if (!StepUntil([&] { return swap->lanZiView->isShowing(); }, 8)) return false;
        t.Advance(1.0f);
        for (const engine::Ref<engine::GameObject>& fresh : swap->newDragItems)
            DragTo(fresh->transform(), (*fresh->GetComponent<DragItem>()->targetTrans())[0].Get());
        t.Advance(3.0f);
        return true;
    }

    // One stroke of the sponge over the five spots of a bubble game.
    void WipeSpots() {
        engine::Vector2 at = Pixel(Find("Sponge")->transform());
        t.PointerDown(at);
        for (int spot = 1; spot <= 5; ++spot) {
            const engine::Vector2 to = Pixel(Find("Spot" + std::to_string(spot))->transform());
            for (int i = 1; i <= 6; ++i) {
                t.PointerMove(engine::Vector2::Lerp(at, to, static_cast<float>(i) / 6));
                t.StepFrames(1);
            }
            at = to;
            t.StepFrames(2);
        }
        t.PointerUp();
    }

    // The freezer's six old goods into the bin, one after the other.
    void ThrowOldGoods() {
        auto* game = Find<OldGoodsMoveOutGame>("QingJie");
        for (const engine::Ref<DragItem>& good : game->dragItems) DragTo(good->transform(), Find("LaJiTong")->transform());
        t.Advance(3.0f);
    }

    bool WipeTools() {
        for (const char* tool : {"Rag", "Mop", "Vacuum"}) {
            MaBuGame* game = Find<MaBuGame>(std::string("MaBuGame_") + tool);
            if (!game || !StepUntil([&] { return game->isPlaying; }, 5)) return false;
            engine::Transform* spot = Find(std::string("Dirt_") + tool)->transform();
            DragTo(Find(tool)->transform(), spot);
            const engine::Vector2 at = Pixel(spot);
            t.PointerDown(at);
            for (int i = 0; i < 240 && game->isPlaying; ++i) t.PointerMove(at + engine::Vector2{i % 2 ? 30.0f : -30.0f, 0});
            t.PointerUp();
            if (game->isPlaying && !StepUntil([&] { return !game->isPlaying; }, 3)) return false;
        }
        return StepUntil([&] { return Active("Open"); }, 10);
    }

    bool TidyBaskets() {
        for (int i = 1; i <= 3; ++i) {
            t.Advance(0.6f);
            DragTo(Find("Basket" + std::to_string(i))->transform(), Find("BasketPlace" + std::to_string(i))->transform());
        }
        return StepUntil([&] { return Active("Open"); }, 10);
    }

    // One visit of the customer: a shelf, the scale or the till; back in the hall afterwards.
    bool Visit() {
        for (const char* key : MyConst::allShangPinTypeNameArray)
            if (Active(std::string("Buy_") + key)) {
                const std::string scene = stations::Find(key)->scene;
                if (!PressWhenReady(std::string("Buy_") + key) || !Arrive(scene)) return false;
                ShoppingGame* shop = engine::FindObjectOfType<ShoppingGame>();
                if (!shop) return false;
                const std::vector<std::string> names = shop->listOrder;  // empty: the visit ends by itself
                if (!names.empty()) t.Advance(3.0f);
                for (const std::string& name : names) {
                    engine::Transform* good = Find("ShoppingItemParent")->transform()->Find(name);
                    if (!good) return false;
                    DragTo(good, Find("GouWuLan")->transform());
                    ++goodsSold;
                }
                return Arrive("超市");
            }
        for (const char* button : {"Weigh", "Pay"})
            if (Active(button)) {
                if (!PressWhenReady(button) || !Arrive(button == std::string("Weigh") ? "称重" : "收银台")) return false;
                t.Advance(3.0f);
                CounterGame* counter = engine::FindObjectOfType<CounterGame>();
                if (!counter) return false;
                for (size_t i = 0; i < counter->items.size(); ++i)
                    DragTo(Find("ItemParent")->transform(), Find("Counter")->transform());
                return Arrive("超市");
            }
        return false;
    }

    // The day from the open shop to the summary.
    bool Customers() {
        SupermarketGameManager* m = M();
        for (int visits = 0; visits < 60; ++visits) {
            if (!StepUntil([&] {
                    return m->currentPartIndex == 3 || Active("Weigh") || Active("Pay") ||
                           std::any_of(MyConst::allShangPinTypeNameArray.begin(), MyConst::allShangPinTypeNameArray.end(),
                                       [](const char* k) { return Active(std::string("Buy_") + k); });
                }, 10))
                return false;
            if (m->currentPartIndex == 3) return true;
            if (!Visit()) return false;
        }
        return false;
    }
};
