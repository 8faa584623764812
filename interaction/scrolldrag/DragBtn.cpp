/*
 * Moves a dragged copy with the pointer until it hits a target or is let go. Update places the
 * copy and runs the target test, whose event leads through InTrigger to DestorySelf; a release
 * goes through Cancel, whose two chained tweens end in DestorySelf as well. The static list
 * ActiveDragBtns is shared by all copies, and ClearGroup uses it to remove a group from outside.
 */
#include "interaction/scrolldrag/DragBtn.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/PointerInput.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/triggers/TriggerActivation.h"

void DragBtn::Reflect(engine::TypeBuilder<DragBtn>& t) {
    t.Method("SetActive", &DragBtn::SetActive).Method("Cancel", &DragBtn::Cancel).Method("DestorySelf", &DragBtn::DestorySelf);
}

void DragBtn::Start() {
    defPos = transform()->position();
    myTriggerCheck.InitWithGO(gameObject());
    myTriggerCheck.InTriggerEvent.AddListener(
        engine::Action<engine::Vector3, engine::GameObject*>::Method(this, &DragBtn::InTrigger));
    ActiveDragBtns.emplace_back(this);
}

void DragBtn::Update() {
    if (!isActive) return;
    if (pointer::Held()) {
        pointer::PlaceUnder(transform());
    } else {
        // Cleared before Cancel, so later updates return early and the release is handled once.
        isActive = false;
        Cancel();
    }
    const engine::Vector3 p = transform()->position();
    // The threshold is in canvas units: at 0.01 world units per canvas unit, 20 become 0.2.
    if (engine::Vector3::Distance(p, lastPos) > CoordinateConversion::UIDistance2World() * kTestDistance) {
        lastPos = p;
        // Check can end in DestorySelf, so it stays the last step.
        myTriggerCheck.Check();
    }
}

void DragBtn::InTrigger(engine::Vector3, engine::GameObject* hit) {
    engine::Log::Info("todo: changeItem");
    if (hit)
        if (auto* trigger = hit->GetComponent<TriggerActivation>()) trigger->Activation(gameObject());
    DestorySelf();
}

void DragBtn::Cancel() {
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    // ClearGroup may destroy the copy during the 0.7 s of glide and fade, so both callbacks look
    // it up again.
    engine::Ref<DragBtn> self(this);
    engine::Tweens::Move(transform(), defPos, kBackTime).OnComplete([self] {
        DragBtn* s = self.Get();
        if (!s) return;
        MyUGUI::Fade(s->transform(), 0, kFadeTime).OnComplete([self] {
            if (DragBtn* s2 = self.Get()) s2->DestorySelf();
        });
    });
}

void DragBtn::DestorySelf() {
    isActive = false;
    std::erase_if(ActiveDragBtns, [this](const engine::Ref<DragBtn>& r) { return r.Get() == this; });
    engine::Destroy(gameObject());
}

void DragBtn::ClearGroup(const std::string& id) {
    // Going backwards, an erase shifts only entries already visited. Entries whose copy is gone
    // are dropped on the way.
    for (size_t i = ActiveDragBtns.size(); i-- > 0;) {
        DragBtn* btn = ActiveDragBtns[i].Get();
        if (!btn) {
            ActiveDragBtns.erase(ActiveDragBtns.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (btn->groupId == id) {
            ActiveDragBtns.erase(ActiveDragBtns.begin() + static_cast<std::ptrdiff_t>(i));
            engine::Destroy(btn->gameObject());
        }
    }
}
