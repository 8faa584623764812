/*
 * Passes its own displayImg to the helpers of OldGoodsItem, so both kinds find and outline their
 * picture alike.
 */
#include "supermarket/goods/OldGoodsItem2.h"

void OldGoodsItem2::Start() { oldgoods::PreparePicture(this, displayImg); }

void OldGoodsItem2::ShowOutLine() { oldgoods::SetOutline(displayImg.Get(), true); }

void OldGoodsItem2::Reflect(engine::TypeBuilder<OldGoodsItem2>& t) {
    t.Method("ShowOutLine", &OldGoodsItem2::ShowOutLine).Method("Play", &OldGoodsItem2::Play).Method("Finish", &OldGoodsItem2::Finish);
}
