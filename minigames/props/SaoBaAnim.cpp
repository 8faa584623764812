/*
 * Runs a timed sweeping scene from one drop. AnimPlay attaches the broom to the holder and, once
 * the snap is over, calls Sweep, which starts the movements and schedules the swings, the litter
 * fade and the return of control. The steps are tied together by their delays alone, so changing
 * one duration means checking the others.
 */
#include "minigames/props/SaoBaAnim.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "ui/views/UIView.h"

void SaoBaAnim::AnimPlay(engine::GameObject* targetGO) {
    if (!targetGO) return;
    if (IsHideUIView) UIView::Hide();
    DragItemActionStart(targetGO);
    if (engine::Transform* slot = saoBaRotateSlot.Get()) {
        // Keeping the world pose lets the broom glide from where it was dropped to the holder's
        // origin.
        targetGO->transform()->SetParent(slot, true);
        engine::Tweens::LocalMove(targetGO->transform(), {0, 0, 0}, kSnapSeconds);
    }
    engine::Ref<engine::GameObject> broom = targetGO;
    // Times in Sweep count from here, so its 2 s mark falls 2.2 s after the drop.
    MySuperInvoke::Run(kSnapSeconds, engine::Action<>::Owned(this, [this, broom] { Sweep(broom); }));
}

void SaoBaAnim::Sweep(engine::Ref<engine::GameObject> broom) {
    MySuperInvoke::Run(2.0f, engine::Action<>::Owned(this, [broom] {
        if (engine::GameObject* b = broom.Get())
            if (auto* item = b->GetComponent<DragItem>()) item->ContinueCtrl();
    }));
    if (engine::Transform* pan = boQi.Get())
        if (engine::Transform* to = boQiPos.Get()) engine::Tweens::Move(pan, to->position(), 0.5f);
    // The linear travel lasts 2 s, so the broom is handed back as it arrives.
    if (engine::Transform* slot = saoBaRotateSlot.Get())
        if (engine::Transform* to = saoBaPos.Get())
            engine::Tweens::Move(slot, to->position(), 2.0f).SetEase(engine::Ease::Linear);
    // A swing takes 0.25 s out and 0.25 s back, which fills the 0.5 s spacing exactly; a longer
    // kSwingSeconds would make swings overlap.
    for (float at : {0.0f, 0.5f, 1.0f, 1.5f}) {
        if (at == 0) {
            RotateOneTime();
        } else {
            MySuperInvoke::Run(at, engine::Action<>::Owned(this, [this] { RotateOneTime(); }));
        }
    }
    MySuperInvoke::Run(1.0f, engine::Action<>::Owned(this, [this] { HideGarbage(lajiArray); }));
    // The flag is read a second time here, so it must not change during the snap, or Hide and Show
    // no longer pair up.
    if (IsHideUIView) MySuperInvoke::Run(2.0f, engine::Action<>::Owned(this, [] { UIView::Show(); }));
}

void SaoBaAnim::RotateOneTime() {
    engine::Transform* slot = saoBaRotateSlot.Get();
    if (!slot) return;
    engine::Ref<engine::Transform> s = slot;
    engine::Ref<SaoBaAnim> self = this;
    engine::Tweens::LocalRotate(slot, {0, 0, kSwingAngle}, kSwingSeconds).OnComplete([self, s] {
        MyPlaySound::Play("shua");
        if (engine::Transform* t = s.Get()) engine::Tweens::LocalRotate(t, {0, 0, 0}, kSwingSeconds);
        SaoBaAnim* me = self.Get();
        // The holder may outlive this component; the swing then still returns, without particles.
        if (engine::ParticleSystem* p = me ? me->saoBaLiZi.Get() : nullptr) {
            p->gameObject()->SetActive(true);
            p->Play();
        }
    });
}

void SaoBaAnim::HideGarbage(const std::vector<engine::Ref<engine::Transform>>& nodes) {
    for (const auto& n : nodes)
        if (engine::Transform* t = n.Get()) MyUGUI::Fade(t, 0, 1.0f);
}

void SaoBaAnim::Reflect(engine::TypeBuilder<SaoBaAnim>& t) { t.Method("RotateOneTime", &SaoBaAnim::RotateOneTime); }
