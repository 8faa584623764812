/*
 * Links the sparkle to the follower's drag events, so that after one AnimPlay the hint stops and
 * returns by itself with each drag.
 */
#include "interaction/boards/RepeatedlyDragItem.h"

#include "engine/core/Log.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "interaction/follow/FollowMouse.h"
#include "ui/particles/ParticleGuide.h"

void RepeatedlyDragItem::Reflect(engine::TypeBuilder<RepeatedlyDragItem>& t) {
    t.Method("Play", &RepeatedlyDragItem::Play).Method("AnimPlay", &RepeatedlyDragItem::AnimPlay).Method("AnimStop", &RepeatedlyDragItem::AnimStop);
}

void RepeatedlyDragItem::OnEnable() {
    // Later enables stop here; otherwise each would add another AnimStop listener to the follower.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    follower_ = GetComponentInChildren<FollowMouse>(true);
    if (FollowMouse* f = follower_.Get())
        f->dragStartEvent.AddListener(engine::Action<>::Method(this, &RepeatedlyDragItem::AnimStop));
}

void RepeatedlyDragItem::AnimPlay() {
    engine::Log::Info("AnimPlay");
    if (auto* sparkle = GetComponent<ParticleGuide>()) sparkle->Play();
    // AnimPlay is itself the drag-end handler, so it registers again on each run to be called at
    // the next release.
    if (FollowMouse* f = follower_.Get())
        MethodExtensionForVextaEvent::AddListener1Time(f->dragEndEvent, engine::Action<>::Method(this, &RepeatedlyDragItem::AnimPlay));
}

void RepeatedlyDragItem::AnimStop() {
    engine::Log::Info("AnimStop");
    if (auto* sparkle = GetComponent<ParticleGuide>()) sparkle->Stop();
}
