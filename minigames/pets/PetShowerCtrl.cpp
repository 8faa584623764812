/*
 * Turns a drag control's progress into one-time drops of foam pieces. Play starts the control and
 * subscribes to it, its value changes are compared with the pieces' thresholds, and its finish
 * event is passed on through finEvent.
 */
#include "minigames/pets/PetShowerCtrl.h"

#include <string>

#include "foundation/timing/LimitExec.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/pads/DragWithFloatValue2.h"

void PetShowerCtrl::Play() {
    DragWithFloatValue2* s = huaSa.Get();
    if (!s) return;
    s->Play();
    auto change = engine::Action<float>::Method(this, &PetShowerCtrl::HuaSaValueChange);
    auto fin = engine::Action<>::Method(this, &PetShowerCtrl::Finish);
    // Removing first keeps a second Play from subscribing twice.
    s->valueChangeEvent.RemoveListener(change);
    s->finEvent.RemoveListener(fin);
    s->valueChangeEvent.AddListener(change);
    s->finEvent.AddListener(fin);
}

void PetShowerCtrl::HuaSaValueChange(float value) {
    const int n = static_cast<int>(shuYeArray.size());
    for (int i = 0; i < n; ++i) {
        // With 4 pieces, a value of 0.6 passes 0.25 and 0.5, so one event can free pieces 0 and 1
        // together.
        if (!(value > static_cast<float>(i + 1) / static_cast<float>(n))) continue;
        // The index in the key gives each piece its own limit.
        if (!LimitExec::Instance()->IsUsable("HuaSaValueChange" + std::to_string(i), -1, this)) continue;
        if (engine::Transform* piece = shuYeArray[static_cast<size_t>(i)].Get())
            MyUGUI::AnchorMoveToWithFade(piece, {0, kDrop}, kDropSeconds);
    }
}

void PetShowerCtrl::Reflect(engine::TypeBuilder<PetShowerCtrl>& t) {
    t.Method("Play", &PetShowerCtrl::Play);
    t.Method("HuaSaValueChange", &PetShowerCtrl::HuaSaValueChange);
    t.Method("Finish", &PetShowerCtrl::Finish);
}
