/*
 * Takes one object through a chain of stages, the later ones started by a timer and then by a
 * tween's completion; both look the object up again, so a vanished object ends the chain.
 */
#include "ui/characters/AnimTest.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"

void AnimTest::AnimPlay(engine::GameObject* targetGO) {
    engine::Transform* to = pos1.Get();
    if (!targetGO || !to) {
        engine::Log::Warning(std::string("AnimTest.AnimPlay: ") + (targetGO ? "no pos1" : "no object to animate") +
                             " on " + gameObject()->name);
        return;
    }
    engine::Transform* t = targetGO->transform();
    // Records the latest object only; the callbacks below keep their own reference, so a second
    // call with another object does not redirect them.
    target = t;
    engine::Tweens::Move(t, to->position(), kMoveTime);
    engine::Tweens::Rotate(t, to->eulerAngles(), kMoveTime);  // the short way
    engine::Ref<engine::GameObject> animated(targetGO);
    // The delay counts from this call: the move ends at 0.5 s, so the object rests about 2 s at
    // pos1 before it turns back.
    MySuperInvoke::Run(kTurnBackAt, engine::Action<>::Owned(this, [animated] {
                           engine::GameObject* g = animated.Get();
                           if (!g) return;
                           engine::Tweens::Rotate(g->transform(), {0, 0, 0}, kMoveTime).OnComplete([animated] {
                               engine::GameObject* done = animated.Get();
                               DragItem* item = done ? done->GetComponent<DragItem>() : nullptr;
                               if (!item) return;
                               item->BackHome();
                               // BackHome finishes an item whose trigger has no target left itself.
                               if (!item->isFinish()) item->PlayNext();
                           });
                       }));
}
