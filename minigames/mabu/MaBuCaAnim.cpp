/*
 * Parks a dropped tool, plays a wiping scene in its place and then gives the tool back. Two timers
 * are set at the drop: the first starts the effect, path, fade and sounds once parking is over,
 * the second ends the effect and resumes the tool.
 */
#include "minigames/mabu/MaBuCaAnim.h"

#include "engine/effects/ParticleSystem.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "minigames/mabu/MaBuCaAnim2.h"
#include "ui/moves/UIMovePath.h"

void MaBuCaAnim::AnimPlay(engine::GameObject* targetGO) {
    if (!targetGO) return;
    engine::Ref<engine::GameObject> tool(targetGO);
    mabu::ParkTool(this, targetGO, slot.Get());
    // Waits for the parking time shared with MaBuCaAnim2, so the wiping path starts with the tool
    // in place.
    MySuperInvoke::Run(MaBuCaAnim2::kParkTime, engine::Action<>::Owned(this, [this] {
                           mabu::EffectOn(liZi.Get());
                           if (UIMovePath* path = movePath.Get()) path->Move();
                           if (engine::Transform* dirt = display.Get()) MyUGUI::Fade(dirt, 0, kWipeTime);
                           for (float at : {0.0f, 1.0f, 2.0f}) MyPlaySound::Play("shua", at);
                       }));
    // Counted from the drop, not from the end of parking.
    MySuperInvoke::Run(kWipeTime, engine::Action<>::Owned(this, [this, tool] {
                           mabu::EffectOff(this, liZi);
                           mabu::ResumeTool(tool.Get());
                       }));
}

void MaBuCaAnim::Reflect(engine::TypeBuilder<MaBuCaAnim>& t) {
    t.Method("AnimPlay", &MaBuCaAnim::AnimPlay).Method("Play", &MaBuCaAnim::Play).Method("Finish", &MaBuCaAnim::Finish);
}
