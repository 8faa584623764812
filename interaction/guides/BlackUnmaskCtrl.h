// A spotlight: a dark overlay (this object's group) with one hole (`unmaskImage`, carrying an
// engine Unmask that cuts the overlay) that shrinks from 10 to 1 onto the spot the player should
// touch. Hidden at creation; Show makes the overlay opaque and blocking, so presses outside the
// hole are caught while presses inside it reach what lies below; Hide grows the hole back over 1 s
// and takes the overlay away at the end of that second. `blockImg` and the optional hand follow the
// hole.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class BlackUnmaskCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(BlackUnmaskCtrl, engine::Behaviour)
public:
    BlackUnmaskCtrl() = default;
    BlackUnmaskCtrl(const BlackUnmaskCtrl&) = default;

    engine::Ref<engine::Transform> unmaskImage;  // the hole
    engine::Ref<engine::Transform> blockImg;     // kept on the hole
    bool withHand = false;
    engine::Ref<engine::Transform> handTran;
    engine::Event<> finEvent;

    void Show();
    void Show(engine::Vector3 position);
    void ShowImmediate();
    void ShowImmediate(engine::Vector3 position);
    void Hide();
    void HideImmediate();
    void UpdateBlockPos();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<BlackUnmaskCtrl>& t);

protected:
    void Awake() override;
};
