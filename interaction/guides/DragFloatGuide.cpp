#include "interaction/guides/DragFloatGuide.h"

#include "foundation/timing/MySuperInvoke.h"
#include "interaction/guide/Guide.h"
#include "interaction/follow/FollowMouse.h"
#include "interaction/guides/GuideHints.h"
#include "interaction/pads/DragWithFloatValue2.h"

namespace {
constexpr float kHintDelay = 1.5f;
}

void DragFloatGuide::Start() {
    if (!isActiveWithDragItem) return;
    dragItem = GetComponent<DragWithFloatValue2>();
    if (!dragItem) {
        guides::LogMissing();
        isActive = false;
    }
    // The follower under the value drag's dragged item points at its targets too.
    if (DragWithFloatValue2* drag = dragItem.Get())
        if (engine::Transform* item = drag->DragItem.Get())
            if (auto* follower = item->gameObject()->GetComponentInChildren<FollowMouse>(true)) follower->isShowGuide = true;
}

void DragFloatGuide::Update() {
    if (DragWithFloatValue2* drag = dragItem.Get()) isActive = drag->isPlaying;
    if (isActive && guides::RateAllows(this) && !guides::PointerHeld())
        MySuperInvoke::Run(kHintDelay, engine::Action<>::Method(this, &DragFloatGuide::Play));
}

void DragFloatGuide::Play() {
    auto* drag = GetComponent<DragWithFloatValue2>();
    if (!drag || !isActive || guides::PointerHeld()) return;
    if (engine::Transform* ui = drag->UI.Get()) Guide::Instance()->CreateAt(ui);
}

void DragFloatGuide::Reflect(engine::TypeBuilder<DragFloatGuide>& t) {
    t.Method("Play", &DragFloatGuide::Play).Method("Finish", &DragFloatGuide::Finish);
}
