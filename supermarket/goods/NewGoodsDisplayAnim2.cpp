/*
 * Snaps a dropped good onto this place, then adds one to the count of the game that is in the
 * scene when the report comes, 1.2 s after the drop.
 */
#include "supermarket/goods/NewGoodsDisplayAnim2.h"

#include "engine/core/Log.h"
#include "foundation/ui/MyUGUI.h"
#include "supermarket/goods/GoodsDrops.h"
#include "supermarket/goods/NewGoodsMoveInGame2.h"

// Hides only the place itself; the goods in the basket are faded to 1 by
// NewGoodsMoveInGame2::Play.
void NewGoodsDisplayAnim2::Start() { MyUGUI::FadeImmediate(transform(), 0); }

void NewGoodsDisplayAnim2::AnimPlay(engine::GameObject* good) {
    goodsdrop::SnapToPlace(this, good, engine::Action<>::Owned(this, [] {
                               if (NewGoodsMoveInGame2* game = engine::FindObjectOfType<NewGoodsMoveInGame2>()) game->AddScore();
                               else engine::Log::Info("NewGoodsDisplayAnim2: no NewGoodsMoveInGame2");
                           }));
}

void NewGoodsDisplayAnim2::Reflect(engine::TypeBuilder<NewGoodsDisplayAnim2>& t) {
    t.Method("AnimPlay", &NewGoodsDisplayAnim2::AnimPlay).Method("Play", &NewGoodsDisplayAnim2::Play).Method("Finish", &NewGoodsDisplayAnim2::Finish);
}
