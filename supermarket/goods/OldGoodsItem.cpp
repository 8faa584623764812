/*
 * Keeps an old good's outline off until it is asked for. The work sits in two free functions that
 * take the picture as an argument, so OldGoodsItem2 can use them too.
 */
#include "supermarket/goods/OldGoodsItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"

namespace oldgoods {
// `displayImg` is a reference to the item's own field, so a picture found here is kept for the
// later ShowOutLine. One already set is left as it is.
void PreparePicture(engine::Behaviour* item, engine::Ref<engine::Transform>& displayImg) {
    if (!displayImg) {
        engine::Transform* self = item->transform();
        for (int i = 0; i < self->childCount(); ++i)
            if (engine::Transform* child = self->GetChild(i); child->gameObject()->GetComponent<engine::Image>()) {
                displayImg = child;
                break;
            }
    }
    if (!displayImg) {
        engine::Log::Info(item->gameObject()->name + ": no picture to outline");
        return;
    }
    SetOutline(displayImg.Get(), false);
}

void SetOutline(engine::Transform* displayImg, bool on) {
    // The Outline is added on first use; an item without a picture is passed over.
    if (displayImg) displayImg->gameObject()->GetOrAddComponent<engine::Outline>()->SetEnabled(on);
}
}  // namespace oldgoods

void OldGoodsItem::Start() { oldgoods::PreparePicture(this, displayImg); }

void OldGoodsItem::ShowOutLine() { oldgoods::SetOutline(displayImg.Get(), true); }

void OldGoodsItem::Reflect(engine::TypeBuilder<OldGoodsItem>& t) {
    t.Method("ShowOutLine", &OldGoodsItem::ShowOutLine).Method("Play", &OldGoodsItem::Play).Method("Finish", &OldGoodsItem::Finish);
}
