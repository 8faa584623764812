/*
 * Snaps a dropped good onto this place and, when the snap helper reports, tells the game found in
 * the scene at that moment to check whether it is done.
 */
#include "supermarket/goods/NewGoodsDisplayAnim.h"

#include "engine/core/Log.h"
#include "foundation/ui/MyUGUI.h"
#include "supermarket/goods/GoodsDrops.h"
#include "supermarket/goods/NewGoodsMoveInGame.h"

// NewGoodsMoveInGame::Init adds this component at run time, so the place fades out when the
// component starts.
void NewGoodsDisplayAnim::Start() { MyUGUI::FadeImmediate(transform(), 0); }

void NewGoodsDisplayAnim::AnimPlay(engine::GameObject* good) {
    goodsdrop::SnapToPlace(this, good, engine::Action<>::Owned(this, [] {
                               if (NewGoodsMoveInGame* game = engine::FindObjectOfType<NewGoodsMoveInGame>()) game->AddScore();
                               else engine::Log::Info("NewGoodsDisplayAnim: no NewGoodsMoveInGame");
                           }));
}

void NewGoodsDisplayAnim::Reflect(engine::TypeBuilder<NewGoodsDisplayAnim>& t) {
    t.Method("AnimPlay", &NewGoodsDisplayAnim::AnimPlay).Method("Play", &NewGoodsDisplayAnim::Play).Method("Finish", &NewGoodsDisplayAnim::Finish);
}
