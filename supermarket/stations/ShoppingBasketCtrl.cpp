/*
 * Decides what happens to a good dropped on the basket. AnimPlay asks ShoppingGame::ItemCheck,
 * then either buys the good and runs two moves and a fade, or sends it home and makes the basket
 * its target again. Delayed steps hold the good by engine::Ref and look it up again, since it may
 * be gone by then.
 */
#include "supermarket/stations/ShoppingBasketCtrl.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/guide/Guide.h"
#include "supermarket/stations/ShoppingGame.h"

void ShoppingBasketCtrl::Start() {
    if (!shoppingGame) shoppingGame = gameObject()->GetComponentInParent<ShoppingGame>(true);
}

void ShoppingBasketCtrl::AnimPlay(engine::GameObject* good) {
    Guide::Instance()->End();
    if (!good) return;
    ShoppingGame* game = shoppingGame.Get();
    // Asked before BuyItem lowers the count: for the last wanted apple, 1 becomes 0 and a later
    // check would refuse it.
    const bool wanted = game && game->ItemCheck(good->name);
    DragItemActionStart(good);
    // Blocks new grabs during the flight; a bought good stays blocked, a refused one is released
    // below.
    good->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    if (wanted) {
        game->BuyItem(good->name);
        if (engine::Canvas* own = good->GetComponent<engine::Canvas>()) own->SetOverrideSorting(false);
        // ShoppingGame::Finish records the goods it finds under gouWuLanContent, so `slot` has to
        // lie there for the purchase to count.
        if (engine::Transform* into = slot.Get()) good->transform()->SetParent(into, true);
        if (engine::Transform* start = startPos.Get()) engine::Tweens::Move(good->transform(), start->position(), kToStart);
        engine::Ref<engine::GameObject> bought(good);
        MySuperInvoke::Run(kToStart, engine::Action<>::Owned(this, [this, bought] {
                               engine::GameObject* g = bought.Get();
                               engine::Transform* end = endPos.Get();
                               // Without endPos the good stops at startPos, unfaded.
                               if (!g || !end) return;
                               engine::Tweens::Move(g->transform(), end->position(), kToEnd).OnComplete([bought] {
                                   MyPlaySound::Play("扔进垃圾箱");
                                   if (engine::GameObject* b = bought.Get()) MyUGUI::Fade(b, 0, kFade);
                               });
                           }));
        return;
    }
    MyPlaySound::Play("错误音");
    good->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
    DragItem* item = good->GetComponent<DragItem>();
    if (!item) return;
    item->BackHome();
    engine::Ref<DragItem> back(item);
    MySuperInvoke::Run(kReplayDelay, engine::Action<>::Owned(this, [this, back] {
                           DragItem* i = back.Get();
                           if (!i) return;
                           i->ChangeTarget(transform());
                           i->Play();
                       }));
}

void ShoppingBasketCtrl::Reflect(engine::TypeBuilder<ShoppingBasketCtrl>& t) { t.Method("AnimPlay", &ShoppingBasketCtrl::AnimPlay); }
