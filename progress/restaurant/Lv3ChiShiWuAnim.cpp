/*
 * Prepares and runs the eating scene on whatever armatures lie under this object. Init picks the
 * dish and attaches the table, and Play starts the clips and sets the timers that end them. Both
 * rebuild animArray through CollectAndStop first.
 */
#include "progress/restaurant/Lv3ChiShiWuAnim.h"

#include "engine/effects/SkeletonAnimation.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/progress/ProgressBar.h"

void Lv3ChiShiWuAnim::Reflect(engine::TypeBuilder<Lv3ChiShiWuAnim>& t) {
    t.Method("Init", &Lv3ChiShiWuAnim::Init)
        .Method("Play", &Lv3ChiShiWuAnim::Play)
        .Method("Test", &Lv3ChiShiWuAnim::Test)
        .Method("Finish", &Lv3ChiShiWuAnim::Finish);
}

void Lv3ChiShiWuAnim::CollectAndStop() {
    animArray.clear();
    for (engine::SkeletonAnimation* arm : gameObject()->GetComponentsInChildren<engine::SkeletonAnimation>(true)) {
        animArray.emplace_back(arm);
        arm->Stop();
    }
}

void Lv3ChiShiWuAnim::OnEnable() {
    // Stops the armatures on the first enable alone, so switching the view on again does not halt
    // clips that are playing.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    CollectAndStop();
}

void Lv3ChiShiWuAnim::Init(int dish) {
    index = dish;
    GameObjectTools::SetActive(shiWuArray, dish);
    CollectAndStop();
    // Without an armature there is no bone to follow, and front() on an empty list would be
    // undefined.
    if (animArray.empty()) return;
    zhuoZiPackSlot = animArray.front()->FindBone(kTableBone);
    if (engine::Transform* slot = zhuoZiPackSlot.Get())
        if (engine::Transform* table = zhuoZiPack.Get()) table->SetParent(slot, true);
}

// Sets no timers, so after Test the dishes do not fade and nothing here stops the clips.
void Lv3ChiShiWuAnim::StartEating() {
    CollectAndStop();
    for (auto& arm : animArray)
        if (arm) arm->PlayDefault();
    if (ProgressBar* bar = progressBar.Get()) bar->Show(3);
    MyPlaySound::Play("吃东西");
}

void Lv3ChiShiWuAnim::Play() {
    StartEating();
    // The fade ends at 1.5 + 1.5 = 3.0 s, together with the stop below and the bar. finEvent is
    // not raised here; Finish does that.
    MySuperInvoke::Run(1.5f, engine::Action<>::Owned(this, [this] { MyUGUI::Fade(shiWuPack.Get(), 0, 1.5f); }));
    MySuperInvoke::Run(3.0f, engine::Action<>::Owned(this, [this] {
                           MyPlaySound::SmallSuccess();
                           for (auto& arm : animArray)
                               if (arm) arm->Stop();
                       }));
}

void Lv3ChiShiWuAnim::Test() {
    Init(0);
    StartEating();
}
