// The idle hint of a repeated-drag item: AnimPlay ("AnimPlay" in the log) plays the ParticleGuide
// sparkle on its object and makes itself the one listener of its follower's drag end; the follower's
// drag start stops it ("AnimStop"). So the sparkle shows until the item is picked up and again after
// every release. Without a sparkle or a follower those parts are skipped.
#pragma once

#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class FollowMouse;

class RepeatedlyDragItem : public engine::Behaviour {
    ENGINE_COMPONENT(RepeatedlyDragItem, engine::Behaviour)
public:
    RepeatedlyDragItem() = default;
    RepeatedlyDragItem(const RepeatedlyDragItem&) = default;

    bool isFinish = false;
    MyMessage actionMessage;

    void Play() {}
    void AnimPlay();
    void AnimStop();

    static void Reflect(engine::TypeBuilder<RepeatedlyDragItem>& t);

protected:
    void OnEnable() override;

private:
    engine::Ref<FollowMouse> follower_;
    bool enabledOnce_ = false;
};
