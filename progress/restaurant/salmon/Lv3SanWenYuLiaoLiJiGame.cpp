/*
 * Drives the blending step as a chain in which each finished action opens the next: bowl, milk,
 * switch, Blend, Part2, cup. Listeners are attached just before the item or button they watch is
 * offered, and references are read again inside each delayed callback because time has passed
 * since the last check. Losing a dragged item or the switch stops the chain, while the views and
 * the progress bar are optional.
 */
#include "progress/restaurant/salmon/Lv3SanWenYuLiaoLiJiGame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr float kShakeStrength = 10;
constexpr int kShakeVibrato = 50;
constexpr float kShakeRandomness = 90;
}  // namespace

// The switch stays hidden from here until the milk's finEvent shows it.
void Lv3SanWenYuLiaoLiJiGame::Start() { GameObjectTools::SetActive(kaiGuan.Get(), false); }

void Lv3SanWenYuLiaoLiJiGame::Play() {
    if (ViewItemDisplay* view = liaoLiJiView.Get()) view->Show();
    MySuperInvoke::Run(kGap, engine::Action<>::Owned(this, [this] {
                           DragItem* bowl = wan.Get();
                           DragItem* milk = niuNai.Get();
                           // Both are checked before either is offered, so the player never places
                           // the bowl with no milk to follow.
                           if (!bowl || !milk) {
                               engine::Log::Error("Lv3SanWenYuLiaoLiJiGame: no bowl or no milk");
                               return;
                           }
                           bowl->finEvent.AddListener(engine::Action<>::Owned(this, [this] {
                               if (DragItem* m = niuNai.Get()) m->PlayWithAnim();
                           }));
                           // Attached before the bowl is offered, so the milk's listener is in
                           // place however soon the milk is dropped.
                           milk->finEvent.AddListener(engine::Action<>::Owned(this, [this] {
                               engine::Button* button = kaiGuan.Get();
                               if (!button) {
                                   engine::Log::Error("Lv3SanWenYuLiaoLiJiGame: no switch");
                                   return;
                               }
                               GameObjectTools::SetActive(button, true);
                               // Blend is connected only now, so a press cannot start the blender
                               // before both ingredients are in.
                               button->onClick.AddListener(engine::Action<>::Method(this, &Lv3SanWenYuLiaoLiJiGame::Blend));
                           }));
                           bowl->PlayWithAnim();
                       }));
}

void Lv3SanWenYuLiaoLiJiGame::Blend() {
    // Hidden first, so a second press cannot start another blend while this one runs.
    GameObjectTools::SetActive(kaiGuan.Get(), false);
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->Show(kBlendTime);
    if (ViewItemDisplay* view = liaoLiJiView.Get())
        engine::Tweens::ShakePosition(view->transform(), kBlendTime, {kShakeStrength, kShakeStrength, kShakeStrength},
                                      kShakeVibrato, kShakeRandomness, true);
    MyPlaySound::Play("搅拌机Loop", 0);
    ParticleManager::Play(jiaoBanLiZi.Get());
    // The sauce fades in over the same kBlendTime as the bar, the shake and the timer below, so
    // all of them end together at 3 s; change the length through that constant only.
    MyUGUI::Fade(jiang.Get(), 1, kBlendTime);
    MySuperInvoke::Run(kBlendTime, engine::Action<>::Owned(this, [this] {
                           // The ingredients vanish at once rather than fading, at the moment the
                           // sauce's own fade is due to be complete.
                           if (engine::Transform* content = caiLiao.Get()) MyUGUI::FadeImmediate(content, 0);
                           MyPlaySound::Stop("搅拌机Loop");
                           ParticleManager::SmallSuccess(liaoLiJiView ? liaoLiJiView->transform() : transform());
                           MyPlaySound::SmallSuccess();
                           Part2();
                       }));
}

// The bowl view is optional but the cup is not: without the cup nothing would raise finEvent, so
// that case is logged.
void Lv3SanWenYuLiaoLiJiGame::Part2() {
    if (ViewItemDisplay* bowl = wan2.Get()) bowl->Show();
    MySuperInvoke::Run(kGap, engine::Action<>::Owned(this, [this] {
                           DragItem* cup = beiZi.Get();
                           if (!cup) {
                               engine::Log::Error("Lv3SanWenYuLiaoLiJiGame: no cup");
                               return;
                           }
                           // The cup's finEvent is passed on as this step's own finEvent, which is
                           // what marks the step as done.
                           cup->finEvent.AddListener(engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
                           cup->Play();
                       }));
}

void Lv3SanWenYuLiaoLiJiGame::Reflect(engine::TypeBuilder<Lv3SanWenYuLiaoLiJiGame>& t) {
    t.Method("Play", &Lv3SanWenYuLiaoLiJiGame::Play).Method("Part2", &Lv3SanWenYuLiaoLiJiGame::Part2);
}
