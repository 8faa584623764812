/*
 * Starts all effects of one blender run at once and lets them share kRunTime, so the shake, the
 * cross-fade and the bar end together. Finish does nothing, so no end event comes from here.
 */
#include "progress/restaurant/cooking/Lv3LiaoLiJiAnim.h"

#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"

void Lv3LiaoLiJiAnim::Play() {
    engine::Tweens::ShakePosition(transform(), kRunTime, {10, 10, 10}, 50, 90, true);
    MyUGUI::Fade(displayItem.Get(), 1, kRunTime);
    MyUGUI::Fade(hideItem.Get(), 0, kRunTime);
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->Show(kRunTime);
    ParticleManager::Play(liZi.Get());
    MyPlaySound::Play("搅拌机Loop", 0);
    // The loop is stopped by name after 3 s, so this name must match the one started above.
    MySuperInvoke::Run(kRunTime, engine::Action<>::Owned(this, [] { MyPlaySound::Stop("搅拌机Loop"); }));
}

void Lv3LiaoLiJiAnim::Reflect(engine::TypeBuilder<Lv3LiaoLiJiAnim>& t) {
    t.Method("Play", &Lv3LiaoLiJiAnim::Play).Method("Finish", &Lv3LiaoLiJiAnim::Finish);
}
