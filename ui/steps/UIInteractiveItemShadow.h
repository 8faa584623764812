// The shadow of a pointer follower's item: invisible (alpha 0) while the follower drags, visible
// again when it lets go. The follower is scene data or the first FollowMouse under this object's
// parent.
#pragma once

#include "engine/core/GameObject.h"

class FollowMouse;

class UIInteractiveItemShadow : public engine::Behaviour {
    ENGINE_COMPONENT(UIInteractiveItemShadow, engine::Behaviour)
public:
    UIInteractiveItemShadow() = default;
    UIInteractiveItemShadow(const UIInteractiveItemShadow&) = default;

    engine::Ref<FollowMouse> followMouse;

protected:
    void OnEnable() override;

private:
    void Hide();
    void Show();
    bool bound_ = false;
};
