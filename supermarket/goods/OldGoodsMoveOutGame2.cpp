/*
 * Turns a list of old goods into drag items at Start, then plays them with the same helpers and
 * delays as OldGoodsMoveOutGame. Start has to run before the delayed PlayAll, which reads the list
 * it builds. This class keeps no count, so Finish has to be called by whoever does.
 */
#include "supermarket/goods/OldGoodsMoveOutGame2.h"

#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "supermarket/goods/OldGoodsItem.h"
#include "supermarket/goods/OldGoodsMoveOutGame.h"
#include "ui/views/ViewItemDisplay.h"

void OldGoodsMoveOutGame2::Start() {
    // The list is rebuilt from oldGoodsItems, so entries placed in dragItems beforehand are
    // dropped.
    dragItems.clear();
    for (const engine::Ref<OldGoodsItem>& ref : oldGoodsItems) {
        OldGoodsItem* good = ref.Get();
        DragItem* item = good ? good->gameObject()->GetOrAddComponent<DragItem>() : nullptr;
        if (item) {
            item->AddTouchImage();
            item->AddActionTrigger();
        }
        // An empty entry is added for a missing good, which keeps both lists at the same indexes;
        // the loops over dragItems skip it.
        dragItems.emplace_back(item);
    }
}

void OldGoodsMoveOutGame2::Play() {
    if (ViewItemDisplay* bin = laJiTongView.Get()) bin->Show();
    MySuperInvoke::Run(oldgoods::kPlayDelay,
                       engine::Action<>::Owned(this, [this] { oldgoods::PlayAll(dragItems, moveTarget.Get()); }));
}

void OldGoodsMoveOutGame2::AllItemHide() {
    for (const engine::Ref<DragItem>& item : dragItems)
        if (DragItem* i = item.Get()) i->gameObject()->SetActive(false);
}

void OldGoodsMoveOutGame2::Finish() {
    oldgoods::Celebrate(laJiTongView.Get());
    MySuperInvoke::Run(oldgoods::kFinishDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void OldGoodsMoveOutGame2::Reflect(engine::TypeBuilder<OldGoodsMoveOutGame2>& t) {
    t.Method("Play", &OldGoodsMoveOutGame2::Play)
        .Method("AllItemHide", &OldGoodsMoveOutGame2::AllItemHide)
        .Method("Finish", &OldGoodsMoveOutGame2::Finish);
}
