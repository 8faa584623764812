/*
 * Slides a dropped copy to this object's position and, when the 0.2 s are over, hides it and
 * reports it to the CounterGame, which counts the arrivals.
 */
#include "supermarket/stations/CounterDropAnim.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/guide/Guide.h"
#include "supermarket/stations/CounterGame.h"

void CounterDropAnim::AnimPlay(engine::GameObject* copy) {
    Guide::Instance()->End();
    if (!copy) return;
    DragItemActionStart(copy);
    // Stops the sliding copy from taking the pointer, so it cannot be dropped again and counted
    // twice.
    copy->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    engine::Tweens::Move(copy->transform(), transform()->position(), kMoveTime);
    MyPlaySound::Play("金币");
    // A Ref, because the copy may be destroyed during the slide; the arrival is still reported
    // then.
    engine::Ref<engine::GameObject> placedCopy(copy);
    MySuperInvoke::Run(kMoveTime, engine::Action<>::Owned(this, [this, placedCopy] {
                           if (engine::GameObject* g = placedCopy.Get()) g->SetActive(false);
                           if (CounterGame* game = counterGame.Get()) game->ItemPlaced();
                           else engine::Log::Info("CounterDropAnim: no counterGame");
                       }));
}

void CounterDropAnim::Reflect(engine::TypeBuilder<CounterDropAnim>& t) { t.Method("AnimPlay", &CounterDropAnim::AnimPlay); }
