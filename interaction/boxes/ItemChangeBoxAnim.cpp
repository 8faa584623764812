/*
 * Holds two target animations that share their opening and closing and differ in the middle. Each
 * AnimPlay lands the item at once and schedules two middle steps and the closing, with all delays
 * counted from that same call. The middle steps are tied to the launcher through Owned, while the
 * closing works with references and still releases the item if the launcher has gone.
 */
#include "interaction/boxes/ItemChangeBoxAnim.h"

#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/SuccessFeedback.h"
#include "interaction/boxes/ItemOutBoxAnim.h"
#include "interaction/boxes/TargetAnimSteps.h"
#include "interaction/drag/DragItem.h"
#include "ui/particles/ParticleManager.h"

namespace {
constexpr float kLandSeconds = 0.2f;
// Landing plus travel: 0.2 + 1.0 = 1.2 s, so the change comes as the moving object arrives. Keep
// it in step with kLandSeconds and kTravelSeconds.
constexpr float kChangeAt = 1.2f;
// Leaves 0.5 s after the change, enough for the 0.25 s swap fades to end before the item is
// released.
constexpr float kCloseAt = 1.7f;

// ItemChangeBoxAnim's travel and ItemOutBoxAnim's cross-fade.
constexpr float kTravelSeconds = 1.0f;
constexpr float kSwapSeconds = 0.25f;
// Started at 0.2 s, this fade also ends at 1.2 s, when the success feedback of ItemOutBoxAnim
// comes.
constexpr float kCrossFadeSeconds = 1.0f;

// The opening both share after the common one: busy again, lifted, landed in the slot.
void LandInSlot(engine::GameObject* targetGO, engine::Transform* slot) {
    if (DragItem* item = targetGO->GetComponent<DragItem>()) item->ActionStart();
    if (auto* canvas = targetGO->GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(true);
    engine::Transform* node = targetGO->transform();
    // The world position is kept, so the item glides from where it was dropped; local zero below
    // then means the origin of the slot.
    node->SetParent(slot, true);
    engine::Tweens::LocalMove(node, {0, 0, 0}, kLandSeconds);
    engine::Tweens::LocalRotate(node, {0, 0, 0}, kLandSeconds);
}

// The closing both share: the item released and the launcher's finEvent.
template <class Launcher>
void CloseAt(Launcher* launcher, engine::GameObject* targetGO) {
    engine::Ref<engine::GameObject> target(targetGO);
    MySuperInvoke::Run(kCloseAt, engine::Action<>([self = engine::Ref<Launcher>(launcher), target] {
                           // The item is released before the event is raised, so listeners of
                           // finEvent run after Close.
                           boxanim::Close(target.Get());
                           if (Launcher* l = self.Get()) l->finEvent.Invoke();
                       }));
}
}  // namespace

// ---------------------------------------------------------------- ItemChangeBoxAnim

void ItemChangeBoxAnim::Start() { MyUGUI::FadeImmediate(itemNew.Get(), 0); }

void ItemChangeBoxAnim::AnimPlay(engine::GameObject* targetGO) {
    // A refused opening leaves the item out of the slot and schedules none of the steps, so
    // finEvent is not raised for that drop.
    if (!boxanim::Open(*this, targetGO)) return;
    LandInSlot(targetGO, slot.Get());
    MySuperInvoke::Run(kLandSeconds, engine::Action<>::Owned(this, [this] {
                           // The shadow goes before the object leaves its place. Without
                           // `moveItem` or `slotNew` the travel is skipped, but the later steps
                           // keep their times.
                           if (engine::Transform* shadow = moveItemShadow.Get()) shadow->gameObject()->SetActive(false);
                           if (engine::Transform* mover = moveItem.Get())
                               if (engine::Transform* to = slotNew.Get())
                                   engine::Tweens::Move(mover, to->position(), kTravelSeconds);
                       }));
    MySuperInvoke::Run(kChangeAt, engine::Action<>::Owned(this, [this] {
                           MyUGUI::Fade(moveItem.Get(), 0, kSwapSeconds);
                           if (engine::Transform* shown = itemNew.Get()) {
                               // Switched on before its fade. Start has already made it
                               // transparent, so it appears gradually instead of popping in at
                               // full opacity.
                               shown->gameObject()->SetActive(true);
                               MyUGUI::Fade(shown, 1, kSwapSeconds);
                           }
                           ParticleManager::SmallSuccess(itemNew.Get());
                           MyPlaySound::SmallSuccess();
                       }));
    CloseAt(this, targetGO);
}

// ---------------------------------------------------------------- ItemOutBoxAnim

void ItemOutBoxAnim::Start() {
    MyUGUI::FadeImmediate(displayTran.Get(), 0);
    // The effect stays switched off until the 0.2 s step hands it to PlaceParticle.
    if (engine::ParticleSystem* effect = liZi.Get()) effect->gameObject()->SetActive(false);
}

void ItemOutBoxAnim::AnimPlay(engine::GameObject* targetGO) {
    if (!boxanim::Open(*this, targetGO)) return;
    LandInSlot(targetGO, slot.Get());
    // Nothing travels here: the two objects cross-fade where they stand, while the effect
    // accompanies them.
    MySuperInvoke::Run(kLandSeconds, engine::Action<>::Owned(this, [this] {
                           MyUGUI::Fade(hideTran.Get(), 0, kCrossFadeSeconds);
                           MyUGUI::Fade(displayTran.Get(), 1, kCrossFadeSeconds);
                           if (engine::ParticleSystem* effect = liZi.Get()) interaction::PlaceParticle(effect);
                       }));
    MySuperInvoke::Run(kChangeAt, engine::Action<>::Owned(this, [this] {
                           // The effect was placed at 0.2 s, so it has run for 1 s and stops
                           // together with the cross-fade.
                           if (engine::ParticleSystem* effect = liZi.Get()) effect->Stop();
                           ParticleManager::SmallSuccess(displayTran.Get());
                           MyPlaySound::SmallSuccess();
                       }));
    CloseAt(this, targetGO);
}
