/*
 * Ties the shadow's alpha to the follower's drag start and drag end events, changing it in one go
 * without a timed fade.
 */
#include "ui/steps/UIInteractiveItemShadow.h"

#include "engine/core/Transform.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/follow/FollowMouse.h"

void UIInteractiveItemShadow::OnEnable() {
    // OnEnable runs at each activation; the flag keeps Hide and Show from being added again. It is
    // set before the search, so the search happens once.
    if (bound_) return;
    bound_ = true;
    if (!followMouse)
        if (engine::Transform* parent = transform()->parent())
            followMouse = parent->gameObject()->GetComponentInChildren<FollowMouse>(true);
    FollowMouse* follower = followMouse.Get();
    if (!follower) return;
    follower->dragStartEvent.AddListener(engine::Action<>::Method(this, &UIInteractiveItemShadow::Hide));
    follower->dragEndEvent.AddListener(engine::Action<>::Method(this, &UIInteractiveItemShadow::Show));
}

void UIInteractiveItemShadow::Hide() { MyUGUI::FadeImmediate(transform(), 0); }

void UIInteractiveItemShadow::Show() { MyUGUI::FadeImmediate(transform(), 1); }
