/*
 * Snaps a dropped good onto this place and then reports the place, not the good, to the swap game,
 * which uses the place's name to find the matching card. There is no fade at start here, because
 * ReplenishmentGame2::Init hides the place itself.
 */
#include "supermarket/goods/NewGoodsDisplayAnim3.h"

#include "engine/core/Log.h"
#include "supermarket/goods/GoodsDrops.h"
#include "supermarket/goods/ReplenishmentGame2.h"

void NewGoodsDisplayAnim3::AnimPlay(engine::GameObject* good) {
    goodsdrop::SnapToPlace(this, good, engine::Action<>::Owned(this, [this] {
                               if (ReplenishmentGame2* game = engine::FindObjectOfType<ReplenishmentGame2>())
                                   game->MoveInAddScore(transform());
                               else engine::Log::Info("NewGoodsDisplayAnim3: no ReplenishmentGame2");
                           }));
}

void NewGoodsDisplayAnim3::Reflect(engine::TypeBuilder<NewGoodsDisplayAnim3>& t) {
    t.Method("AnimPlay", &NewGoodsDisplayAnim3::AnimPlay).Method("Play", &NewGoodsDisplayAnim3::Play).Method("Finish", &NewGoodsDisplayAnim3::Finish);
}
