/*
 * Takes a spot from the tool's arrival to its release, and holds the tool and effect helpers of
 * namespace mabu. AnimPlay parks the tool and, when that move is over, calls Play, which starts
 * the touch pad; from then on ValueAdd, run by each pad event, decides on the fade, the effects
 * and the end. The spot blocks raycasts only from the end of the parking until Finish.
 */
#include "minigames/mabu/MaBuCaAnim2.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/ActionTriggerItem.h"
#include "interaction/guide/Guide.h"
#include "interaction/pads/MyTouchPad.h"
#include "ui/moves/UIMovePath.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr float kOffDelay = 2.0f;

void SetBlocks(engine::GameObject* g, bool blocks) {
    if (g) g->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(blocks);
}
}  // namespace

namespace mabu {
void EffectOn(engine::ParticleSystem* liZi) {
    if (!liZi) return;
    liZi->gameObject()->SetActive(true);
    liZi->Play();
}

// The delayed call keeps the Ref and resolves it again after 2 s, so an effect destroyed meanwhile
// is skipped.
void EffectOff(engine::Behaviour* owner, engine::Ref<engine::ParticleSystem> liZi) {
    if (engine::ParticleSystem* p = liZi.Get()) p->Stop();
    MySuperInvoke::Run(kOffDelay, engine::Action<>::Owned(owner, [liZi] {
                           if (engine::ParticleSystem* p = liZi.Get()) p->gameObject()->SetActive(false);
                       }));
}

void ResumeTool(engine::GameObject* tool) {
    if (!tool) return;
    SetBlocks(tool, true);
    if (ActionTriggerItem* item = ActionTriggerItem::On(tool)) item->ContinueCtrl();
}

// `tool` must not be null; without a slot it is frozen where it is.
void ParkTool(DragItemAnimLauncher* spot, engine::GameObject* tool, engine::Transform* slot) {
    Guide::Instance()->End();
    SetBlocks(tool, false);
    spot->DragItemActionStart(tool);
    tool->GetOrAddComponent<engine::Canvas>()->SetOverrideSorting(true);
    if (slot) {
        // Reparenting keeps the world position, so the tool glides to the slot from where it was
        // dropped instead of jumping.
        tool->transform()->SetParent(slot, true);
        engine::Tweens::LocalMove(tool->transform(), {0, 0, 0}, MaBuCaAnim2::kParkTime);
    }
}
}  // namespace mabu

void MaBuCaAnim2::Start() { SetBlocks(gameObject(), false); }

void MaBuCaAnim2::AnimPlay(engine::GameObject* targetGO) {
    if (!targetGO) return;
    target = targetGO->transform();
    mabu::ParkTool(this, targetGO, slot.Get());
    // The wait equals the tween time of ParkTool, so rubbing starts only with the tool at rest.
    MySuperInvoke::Run(kParkTime, engine::Action<>::Owned(this, [this] {
                           Play();
                           SetBlocks(gameObject(), true);
                       }));
}

void MaBuCaAnim2::Play() {
    value = 0;
    if (MyTouchPad* pad = touchPad.Get()) {
        pad->Play();
        pad->touchEvent.AddListener(engine::Action<>::Method(this, &MaBuCaAnim2::ValueAdd));
    }
    if (ViewItemDisplay* guide = guideView.Get()) guide->Show();
}

void MaBuCaAnim2::ValueAdd() {
    // With durationTime 3 an event adds about 0.033, so some 30 events clean the spot.
    // durationTime must stay above 0, being the divisor.
    value += 0.1f / durationTime;
    LimitExec* limits = LimitExec::Instance();
    // Each key has its own interval for this spot, so fading every 0.1 s does not hold back the
    // effect and sound, due every 0.5 s.
    if (limits->IsUsable("Fade", 0.1f, this))
        if (engine::Transform* dirt = display.Get()) MyUGUI::Fade(dirt, 1 - value, 0.1f);
    if (limits->IsUsable("Effect", 0.5f, this)) {
        mabu::EffectOn(liZi.Get());
        if (UIMovePath* path = movePath.Get()) path->Move();
        MyPlaySound::Play(soundName);
    }
    // `value` is not clamped and stays past 1, so the "Value1" limit keeps events arriving within
    // the next 3 s from ending the spot again.
    if (value >= 1 && limits->IsUsable("Value1", 3, this)) {
        if (MyTouchPad* pad = touchPad.Get()) pad->Stop();
        if (ViewItemDisplay* guide = guideView.Get()) guide->Hide();
        mabu::EffectOff(this, liZi);
        // `target` is empty if Play was called without AnimPlay; ResumeTool accepts null.
        mabu::ResumeTool(target ? target->gameObject() : nullptr);
        Finish();
    }
}

void MaBuCaAnim2::Finish() {
    SetBlocks(gameObject(), false);
    finEvent.Invoke();
}

void MaBuCaAnim2::Reflect(engine::TypeBuilder<MaBuCaAnim2>& t) {
    t.Method("AnimPlay", &MaBuCaAnim2::AnimPlay)
        .Method("Play", &MaBuCaAnim2::Play)
        .Method("ValueAdd", &MaBuCaAnim2::ValueAdd)
        .Method("Finish", &MaBuCaAnim2::Finish);
}
