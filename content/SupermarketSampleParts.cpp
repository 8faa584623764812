/*
 * Three helpers that don't depend on one another: a gift paid once per store, a one-tap cleaning
 * game and a logger. The game waits for its messages, then hands control back to the station's
 * manager. The logger compares the visible state of each frame with that of the frame before and
 * writes a line when something has appeared; its list lines come once, in the third frame.
 */
#include "content/SupermarketSampleParts.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/saves/SaveDataManager.h"
#include "interaction/drag/DragItem.h"
#include "supermarket/stations/CounterGame.h"
#include "supermarket/stations/GouWuManager.h"
#include "supermarket/stations/ReplenishmentGame.h"
#include "supermarket/stations/ShoppingGame.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

void SupermarketSampleGift::Start() {
    if (engine::PlayerPrefs::HasKey("SupermarketSampleGift")) return;
    // The key is stored before the gift is paid. Only its presence is tested above, so the stored
    // value has no effect.
    engine::PlayerPrefs::SetInt("SupermarketSampleGift", 1);
    SaveDataManager::Instance()->DiamondAdd(kDiamonds);
}

void StationCleanPlaceholder::Start() {
    if (engine::Button* b = cleanBtn.Get())
        b->onClick.AddListener(engine::Action<>::Method(this, &StationCleanPlaceholder::Clean));
}

void StationCleanPlaceholder::Init() { gameObject()->SetActive(true); }

void StationCleanPlaceholder::Play() { playing_ = true; }

void StationCleanPlaceholder::Clean() {
    // Taps before Play and taps after the first that counted are dropped. Nothing resets done_, so
    // one component serves one visit.
    if (!playing_ || done_) return;
    done_ = true;
    engine::Log::Info("Station cleaned");
    GouWuManager::Instance()->Finish();
}

void StationCleanPlaceholder::Reflect(engine::TypeBuilder<StationCleanPlaceholder>& t) {
    t.Method("Init", &StationCleanPlaceholder::Init).Method("Play", &StationCleanPlaceholder::Play);
}

void SupermarketSampleLog::Start() { SaveDataManager::Instance()->UpdateGoldsValue(false); }

void SupermarketSampleLog::Update() {
    shown_.resize(watched.size(), false);
    for (size_t i = 0; i < watched.size(); ++i) {
        engine::GameObject* g = watched[i].Get();
        // A missing object counts as hidden. A newly watched one starts as not shown, so if it is
        // already active it is logged in its first frame.
        const bool now = g && g->activeInHierarchy();
        if (now && !shown_[i]) engine::Log::Info(g->name + " shown");
        shown_[i] = now;
    }
    const bool bannerNow = banner && banner->isShowing();
    if (bannerNow && !bannerShown_) engine::Log::Info("Day banner: " + (bannerTxt ? bannerTxt->text() : std::string()));
    bannerShown_ = bannerNow;
    const bool summaryNow = summary && summary->isShowing();
    if (summaryNow && !summaryShown_) {
        std::string line = "Summary:";
        for (size_t i = 0; i < summaryTxts.size(); ++i)
            line += (i ? " | " : " ") + (summaryTxts[i] ? summaryTxts[i]->text() : std::string());
        engine::Log::Info(line);
    }
    summaryShown_ = summaryNow;
    // The lists once laid out: layout groups made at the start place their cards from the frame after.
    if (++frames_ != 3) return;
    if (ShoppingGame* shop = engine::FindObjectOfType<ShoppingGame>()) {
        std::string line = "Shopping list:";
        for (const std::string& name : shop->listOrder) line += " " + name + " " + std::to_string(shop->ShoppingListDic[name]);
        engine::Log::Info(line);
    }
    if (ReplenishmentGame* restock = engine::FindObjectOfType<ReplenishmentGame>()) {
        std::string line = "Restock kinds:";
        for (const engine::Ref<DragItem>& item : restock->dragItems)
            if (DragItem* i = item.Get()) {
                const engine::Vector3 p = i->transform()->position();
                // World units become pixels at 100 a unit around the centre of a 1920 x 1080
                // screen, with y counted upward: (4.5, 1.5) gives 1410,690.
                line += " " + i->gameObject()->name + "@" + std::to_string(static_cast<int>(std::lround(960 + p.x * 100))) +
                        "," + std::to_string(static_cast<int>(std::lround(540 + p.y * 100)));
            }
        engine::Log::Info(line);
    }
    if (CounterGame* counter = engine::FindObjectOfType<CounterGame>())
        engine::Log::Info("Counter copies: " + std::to_string(counter->items.size()));
}

}  // namespace content
