/*
 * Runs the removal of old goods: Play shows the bin and, after a delay, PlayAll aims the goods at
 * it and lights their outlines. From there LaJiTongAnim on the bin does the counting and calls
 * Finish, which celebrates and later raises finEvent. PlayAll and Celebrate are free functions
 * because OldGoodsMoveOutGame2 runs them as well.
 */
#include "supermarket/goods/OldGoodsMoveOutGame.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "supermarket/goods/LaJiTongAnim.h"
#include "supermarket/goods/OldGoodsItem.h"
#include "supermarket/goods/OldGoodsItem2.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace oldgoods {
void PlayAll(const std::vector<engine::Ref<DragItem>>& items, engine::Transform* bin) {
    for (const engine::Ref<DragItem>& ref : items) {
        DragItem* item = ref.Get();
        if (!item) continue;
        // The target is set before Play, so the good is already aimed at the bin when it starts.
        item->ChangeTarget(bin);
        item->Play();
        // An item may carry either kind of old good; the second is looked for only if the first is
        // absent, and an item with neither is played without an outline.
        if (OldGoodsItem* good = item->GetComponent<OldGoodsItem>()) good->ShowOutLine();
        else if (OldGoodsItem2* good2 = item->GetComponent<OldGoodsItem2>()) good2->ShowOutLine();
    }
}

void Celebrate(ViewItemDisplay* bin) {
    ParticleManager::BigSuccess();
    MyPlaySound::SmallSuccess();
    if (bin) bin->Hide();
}
}  // namespace oldgoods

void OldGoodsMoveOutGame::Play() {
    // The bin ends the game by its own scoreMax, not by the list. With 12 goods and a scoreMax of
    // 15 it would stop at 12/15 = 0.8 and not call Finish, so a mismatch is logged.
    if (LaJiTongAnim* bin = moveTarget ? moveTarget->gameObject()->GetComponent<LaJiTongAnim>() : nullptr;
        bin && bin->scoreMax != static_cast<int>(dragItems.size()))
        engine::Log::Warning("OldGoodsMoveOutGame: the bin counts to " + std::to_string(bin->scoreMax) + " but " +
                             std::to_string(dragItems.size()) + " goods are offered");
    if (ViewItemDisplay* bin = laJiTongView.Get()) bin->Show();
    MySuperInvoke::Run(oldgoods::kPlayDelay,
                       engine::Action<>::Owned(this, [this] { oldgoods::PlayAll(dragItems, moveTarget.Get()); }));
}

void OldGoodsMoveOutGame::AllItemHide() {
    for (const engine::Ref<DragItem>& item : dragItems)
        if (DragItem* i = item.Get()) i->gameObject()->SetActive(false);
}

void OldGoodsMoveOutGame::Finish() {
    oldgoods::Celebrate(laJiTongView.Get());
    // The bin hides the progress bar 1 s after calling Finish, so the bar is told to hide before
    // finEvent goes out at 1.5 s.
    MySuperInvoke::Run(oldgoods::kFinishDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void OldGoodsMoveOutGame::Reflect(engine::TypeBuilder<OldGoodsMoveOutGame>& t) {
    t.Method("Play", &OldGoodsMoveOutGame::Play)
        .Method("AllItemHide", &OldGoodsMoveOutGame::AllItemHide)
        .Method("Finish", &OldGoodsMoveOutGame::Finish);
}
