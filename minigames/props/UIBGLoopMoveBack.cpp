/*
 * Keeps a belt moving by chaining equal legs. Start counts the tiles already there, Play places
 * one tile and begins the first leg, and each finished leg places another tile and starts the
 * next. diZuoItemCount counts placements, not live tiles, and sets how far along the next tile
 * lies.
 */
#include "minigames/props/UIBGLoopMoveBack.h"

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"

void UIBGLoopMoveBack::Start() {
    engine::Transform* tiles = chuanSongDaiDiZuoSlot.Get();
    if (!tiles) return;
    diZuoItemCount = tiles->childCount();
    for (engine::Transform* c : tiles->Children()) chuanSongDaiDiZuoList.emplace_back(c);
}

void UIBGLoopMoveBack::Play() {
    // With the defaults this is 1370 / 400 = 3.425 s; speed must be above 0.
    float leg = std::abs(static_cast<float>(diZuoXOffset)) / speed;
    AddDiZuo();
    ChuanSongDaiMove(leg);
}

void UIBGLoopMoveBack::AddDiZuo() {
    engine::Transform* tiles = chuanSongDaiDiZuoSlot.Get();
    if (!tiles) return;
    ++diZuoItemCount;
    engine::Transform* tile = nullptr;
    if (diZuoItemCount <= kMaxTiles) {
        engine::GameObject* g = engine::Instantiate(chuanSongDaiDiZuoItemPrefab.Get(), tiles, false);
        if (!g) return;
        tile = g->transform();
        chuanSongDaiDiZuoList.emplace_back(tile);
    } else if (tiles->childCount() > 0) {
        tile = tiles->GetChild(tiles->childCount() - 1);
    }
    if (!tile) return;
    // The count goes on growing after tiles are reused: the seventh placement lies at -1370 * 7 =
    // -9590.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(tile))
        rt->SetAnchoredPosition({static_cast<float>(diZuoXOffset * diZuoItemCount), 0});
    // Placing new tiles first is what makes the last child the oldest, which the reuse branch
    // relies on.
    tile->SetAsFirstSibling();
}

void UIBGLoopMoveBack::ChuanSongDaiMove(float seconds) {
    auto* belt = dynamic_cast<engine::RectTransform*>(chuanSongDaiSlot.Get());
    if (!belt) return;
    // The belt moves against the tile offset, +1370 for the default, from wherever it now stands,
    // so legs add up.
    engine::Vector2 to = belt->anchoredPosition() + engine::Vector2{static_cast<float>(-diZuoXOffset), 0};
    engine::Ref<UIBGLoopMoveBack> self = this;
    // The chain ends when this object is gone; each Play starts a chain of its own.
    engine::Tweens::AnchorMove(belt, to, seconds).SetEase(engine::Ease::Linear).OnComplete([self, seconds] {
        if (UIBGLoopMoveBack* me = self.Get()) {
            me->AddDiZuo();
            me->ChuanSongDaiMove(seconds);
        }
    });
}

void UIBGLoopMoveBack::Reflect(engine::TypeBuilder<UIBGLoopMoveBack>& t) {
    t.Method("Play", &UIBGLoopMoveBack::Play);
    t.Method("AddDiZuo", &UIBGLoopMoveBack::AddDiZuo);
    t.Method("ChuanSongDaiMove", &UIBGLoopMoveBack::ChuanSongDaiMove);
    t.Method("Finish", &UIBGLoopMoveBack::Finish);
}
