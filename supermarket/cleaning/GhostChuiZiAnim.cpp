/*
 * Plays one hit as a timeline that AnimPlay schedules up front: the swatter is attached to the
 * slot and snaps into place, the slot swings, the fly is hit, and the swatter is given back to the
 * drag control. The swing turns the slot rather than the swatter, which follows as its child.
 */
#include "supermarket/cleaning/GhostChuiZiAnim.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "interaction/guide/Guide.h"
#include "supermarket/cleaning/GhostGame.h"
#include "supermarket/cleaning/GhostItemCtrl.h"

void GhostChuiZiAnim::Start() {
    if (engine::GameObject* stars = xingXingGO.Get()) stars->SetActive(false);
}

void GhostChuiZiAnim::AnimPlay(engine::GameObject* swatter) {
    Guide::Instance()->End();
    if (!swatter) return;
    DragItemActionStart(swatter);
    // The fly's own animation is stopped first, because the slot sits inside it and would
    // otherwise move along during the swing.
    if (GhostItemCtrl* fly = GetComponentInParent<GhostItemCtrl>()) fly->AnimStop();
    swatter->GetOrAddComponent<engine::Canvas>()->SetOverrideSorting(true);
    if (engine::Transform* s = slot.Get()) swatter->transform()->SetParent(s, true);
    engine::Tweens::LocalMove(swatter->transform(), {0, 0, 0}, kSnapTime);
    engine::Tweens::LocalRotate(swatter->transform(), {0, 0, 0}, kSnapTime);
    if (GhostGame* game = engine::FindObjectOfType<GhostGame>()) {
        game->RestoreTimeScale();
        // With teaching over, a Teach call still waiting does nothing, and GhostGame starts the
        // swatter again for each new fly.
        game->isTeaching = false;
    } else {
        engine::Time::SetTimeScale(1);
    }
    // The slot turns to -30 degrees in 0.2 s and back in 0.1 s. Started at 0.1 s, the swing ends
    // at 0.4 s, the moment of the hit.
    MySuperInvoke::Run(kSwingAt, engine::Action<>::Owned(this, [this] {
                           engine::Transform* s = slot.Get();
                           if (!s) return;
                           engine::Ref<engine::Transform> swing(s);
                           engine::Tweens::LocalRotate(s, {0, 0, -30}, 0.2f).OnComplete([swing] {
                               if (engine::Transform* back = swing.Get()) engine::Tweens::LocalRotate(back, {0, 0, 0}, 0.1f);
                           });
                       }));
    MySuperInvoke::Run(kHitAt, engine::Action<>::Owned(this, [this] {
                           MyPlaySound::Play("苍蝇拍");
                           if (GhostItemCtrl* fly = GetComponentInParent<GhostItemCtrl>()) fly->BeAttacked();
                       }));
    engine::Ref<engine::GameObject> held(swatter);
    // This step holds only the swatter and is not owned by this component, unlike the two before
    // it, so it does not depend on the fly that was just hit.
    MySuperInvoke::Run(kContinueAt, engine::Action<>([held] {
                           if (engine::GameObject* s = held.Get())
                               if (DragItem* item = s->GetComponent<DragItem>()) item->ContinueCtrl();
                       }));
}

void GhostChuiZiAnim::Reflect(engine::TypeBuilder<GhostChuiZiAnim>& t) {
    t.Method("AnimPlay", &GhostChuiZiAnim::AnimPlay).Method("Play", &GhostChuiZiAnim::Play).Method("Finish", &GhostChuiZiAnim::Finish);
}
